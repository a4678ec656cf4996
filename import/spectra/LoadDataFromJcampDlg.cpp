#include "LoadDataFromJcampDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "JcampReader.h"
#include "NodeMatrix.h"
#include "ProjectTreeModel.h"
#include "nodePreferenceValue.h"

namespace {

enum Column { NameColumn, SampleColumn, CountColumn, FirstColumn, LastColumn };

QString shown(double v) { return QString::number(v, 'g', 6); }

} // namespace

LoadDataFromJcampDlg::LoadDataFromJcampDlg(KVB::Interfaces::NodeBase* root, ProjectTreeModel* model,
                                           QWidget* parent)
    : QDialog(parent), rootNode(root), treeModel(model)
{
    folderLabel = new QLabel(tr("Enter File Folder Directory"));
    dirCombo = new QComboBox;
    dirCombo->setEditable(true);
    browseButton = new QPushButton(tr("Browse..."));
    browseButton->setToolTip(tr("to Select a File Folder."));

    fileTable = new QTableWidget(0, 5);
    fileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    fileTable->setShowGrid(false);
    fileTable->setFixedHeight(200);
    fileTable->setSortingEnabled(true);
    fileTable->horizontalHeader()->setSortIndicator(NameColumn, Qt::DescendingOrder);

    deselectAllButton = new QPushButton(tr("De-select all"));
    autoMatchCheck = new QCheckBox(tr("Select Size-Matched Data automatically."));
    encodingCombo = new QComboBox;
    encodingCombo->addItems({tr("ANSI"), tr("UTF-8"), tr("UTF-8 without BOM")});
    messageLabel = new QLabel;
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    messageLabel->setWordWrap(true);
    okButton = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("Ok"));
    cancelButton = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"));

    auto* layout = new QVBoxLayout(this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(dirCombo, 1);
    folderRow->addWidget(browseButton);
    layout->addLayout(folderRow);
    layout->addWidget(fileTable);
    auto* deselectRow = new QHBoxLayout;
    deselectRow->addWidget(deselectAllButton);
    deselectRow->addStretch();
    layout->addLayout(deselectRow);
    layout->addWidget(autoMatchCheck);
    auto* encodingRow = new QHBoxLayout;
    encodingRow->addWidget(new QLabel(tr("Encoded Model")));
    encodingRow->addWidget(encodingCombo);
    encodingRow->addStretch();
    layout->addLayout(encodingRow);
    layout->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(messageLabel, 1);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    layout->addLayout(buttonRow);

    messageTimer = new QTimer(this);
    messageTimer->setInterval(5000);
    connect(messageTimer, &QTimer::timeout, messageLabel, &QLabel::clear);
    messageTimer->start();

    connect(browseButton, &QPushButton::clicked, this, &LoadDataFromJcampDlg::slot_browse);
    connect(dirCombo, &QComboBox::editTextChanged, this, &LoadDataFromJcampDlg::slot_directoryChanged);
    connect(fileTable, &QTableWidget::cellChanged, this, &LoadDataFromJcampDlg::slot_checkChanged);
    connect(deselectAllButton, &QPushButton::clicked, this, &LoadDataFromJcampDlg::slot_deselectAll);
    connect(autoMatchCheck, &QCheckBox::stateChanged, this, &LoadDataFromJcampDlg::slot_autoMatch);
    connect(okButton, &QPushButton::clicked, this, &LoadDataFromJcampDlg::slot_ok);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);

    okButton->setEnabled(false);
    deselectAllButton->setEnabled(false);
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Load JCAMP-DX Files"));
    resize(700, 500);
}

void LoadDataFromJcampDlg::slot_browse()
{
    auto* basic = KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
    QString start = basic->getOpenPath();
    const QString current = dirCombo->currentText();
    if (dirCombo->count() > 0 && QFileInfo(current).isDir())
        start = current.left(current.lastIndexOf(QLatin1Char('/')));
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Find Files"), start);
    if (!chosen.isEmpty()) {
        const int at = dirCombo->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at < 0) {
            dirCombo->insertItem(0, chosen);
            dirCombo->setCurrentIndex(0);
        } else {
            dirCombo->setCurrentIndex(at);
        }
    }
    basic->setOpenPath(chosen.isEmpty() ? QString() : QFileInfo(chosen).absolutePath());
}

void LoadDataFromJcampDlg::slot_directoryChanged(const QString& text)
{
    currentDir = QDir(text);
    if (!currentDir.exists()) {
        messageLabel->setText(tr("Invalid Directory!"));
        return;
    }
    messageLabel->clear();
    const bool sorting = fileTable->isSortingEnabled();
    fileTable->setSortingEnabled(false);   // rows are built cell by cell
    fileTable->setRowCount(0);
    fileTable->clear();
    fileTable->setHorizontalHeaderLabels({tr("File Name"), tr("Sample Number"), tr("Dataset X Number"),
                                          tr("Starting Point of Chemical Coordinate"),
                                          tr("End Point of Chemical Coordinate")});
    const QFileInfoList files = currentDir.entryInfoList(
        {QStringLiteral("*.jdx"), QStringLiteral("*.dx"), QStringLiteral("*.jcm")}, QDir::Files);
    for (const QFileInfo& f : files)
        addFileRow(f.absoluteFilePath());
    fileTable->setSortingEnabled(sorting);
    updateButtons();
    reportProblems(tr("These files were not listed:"));
}

bool LoadDataFromJcampDlg::readJcampFile(const QString& path, ReadJcamp_Result& result)
{
    QStringList warnings;
    QString error;
    const bool ok = JcampReader::readJcampFile(path, encodingCombo->currentIndex(), result, warnings, error);
    const QString name = QFileInfo(path).fileName();
    if (!ok)
        m_problems << name + QStringLiteral(": ")
                          + (error == QLatin1String("Unknown or unrecognised JCAMP-DX format")
                                 ? QCoreApplication::translate("General", "Unknown or unrecognised JCAMP-DX format")
                                 : error);
    else
        for (const QString& w : warnings)
            m_problems << name + QStringLiteral(": ") + w;
    return ok;
}

void LoadDataFromJcampDlg::addFileRow(const QString& path)
{
    ReadJcamp_Result r;
    if (!readJcampFile(path, r))
        return;
    const int row = fileTable->rowCount();
    fileTable->insertRow(row);
    auto* name = new QTableWidgetItem(QFileInfo(path).fileName());
    name->setData(Qt::UserRole, path);
    name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
    name->setCheckState(Qt::Unchecked);
    fileTable->setItem(row, NameColumn, name);
    fileTable->setItem(row, SampleColumn, new QTableWidgetItem(QString::number(r.sampleNames.size())));
    fileTable->setItem(row, CountColumn, new QTableWidgetItem(QString::number(r.xCount)));
    fileTable->setItem(row, FirstColumn, new QTableWidgetItem(shown(r.firstX)));
    fileTable->setItem(row, LastColumn, new QTableWidgetItem(shown(r.lastX)));
}

bool LoadDataFromJcampDlg::isChecked(int row) const
{
    const QTableWidgetItem* item = fileTable->item(row, NameColumn);
    return item && item->checkState() == Qt::Checked;
}

void LoadDataFromJcampDlg::updateButtons()
{
    bool any = false;
    for (int r = 0; r < fileTable->rowCount() && !any; ++r)
        any = isChecked(r);
    okButton->setEnabled(any);
    deselectAllButton->setEnabled(any);
}

void LoadDataFromJcampDlg::slot_checkChanged(int row, int column)
{
    Q_UNUSED(column)
    auto text = [this](int r, int c) {
        const QTableWidgetItem* item = fileTable->item(r, c);
        return item ? item->text() : QString();
    };
    if (isChecked(row)) {
        int reference = -1;
        for (int r = 0; r < fileTable->rowCount() && reference < 0; ++r)
            if (r != row && isChecked(r))
                reference = r;
        if (reference >= 0
            && (text(row, CountColumn).toInt() != text(reference, CountColumn).toInt()
                || text(row, FirstColumn).toDouble() != text(reference, FirstColumn).toDouble()
                || text(row, LastColumn).toDouble() != text(reference, LastColumn).toDouble())) {
            fileTable->item(row, NameColumn)->setCheckState(Qt::Unchecked);
            messageLabel->setText(tr("Data Length not Matched with the Selected Samples!"));
        } else {
            if (reference >= 0)
                messageLabel->clear();
            if (autoMatchCheck->isChecked())
                matchSweep();
        }
    }
    updateButtons();
}

void LoadDataFromJcampDlg::matchSweep()
{
    int reference = -1;
    for (int r = 0; r < fileTable->rowCount() && reference < 0; ++r)
        if (isChecked(r))
            reference = r;
    if (reference < 0) {
        messageLabel->setText(tr("Please Select Data First!"));
        return;
    }
    auto number = [this](int r, int c) { return fileTable->item(r, c)->text().toDouble(); };
    for (int r = 0; r < fileTable->rowCount(); ++r) {
        if (r == reference || isChecked(r))
            continue;
        if (number(r, CountColumn) == number(reference, CountColumn)
            && std::abs(number(r, FirstColumn) - number(reference, FirstColumn)) < 1e-15
            && std::abs(number(r, LastColumn) - number(reference, LastColumn)) < 1e-15)
            fileTable->item(r, NameColumn)->setCheckState(Qt::Checked);
    }
}

void LoadDataFromJcampDlg::slot_autoMatch(int state)
{
    if (state != Qt::Unchecked)
        matchSweep();
}

void LoadDataFromJcampDlg::slot_deselectAll()
{
    for (int r = 0; r < fileTable->rowCount(); ++r)
        if (QTableWidgetItem* item = fileTable->item(r, NameColumn))
            item->setCheckState(Qt::Unchecked);
    okButton->setEnabled(false);
    deselectAllButton->setEnabled(false);
}

void LoadDataFromJcampDlg::reportProblems(const QString& heading)
{
    if (m_problems.isEmpty())
        return;
    const QString text = heading + QLatin1Char('\n') + m_problems.join(QLatin1Char('\n'));
    m_problems.clear();
    QMessageBox::warning(this, tr("Warning"), text);
}

void LoadDataFromJcampDlg::slot_ok()
{
    QStringList paths;
    for (int r = 0; r < fileTable->rowCount(); ++r)
        if (isChecked(r))
            paths << fileTable->item(r, NameColumn)->data(Qt::UserRole).toString();
    if (paths.isEmpty())
        return;

    // Every checked file is read again; when one fails, nothing is imported
    // and the user learns which files failed.
    QStringList names;
    std::vector<double> values;
    arma::rowvec axis;
    QStringList failed;
    for (const QString& path : paths) {
        ReadJcamp_Result r;
        if (!readJcampFile(path, r) || (!axis.is_empty() && arma::uword(r.xCount) != axis.n_elem)) {
            failed << QFileInfo(path).fileName();
            continue;
        }
        if (axis.is_empty()) {
            axis.set_size(arma::uword(r.xCount));
            for (int i = 0; i < r.xCount - 1; ++i)
                axis[arma::uword(i)] = r.firstX + i * (r.lastX - r.firstX) / (r.xCount - 1);
            axis[axis.n_elem - 1] = r.lastX;
        }
        names << r.sampleNames;
        values.insert(values.end(), r.xValues.begin(), r.xValues.end());
    }
    if (!failed.isEmpty()) {
        m_problems.clear();
        QMessageBox::warning(this, tr("Warning"),
                             tr("These files could not be read; nothing was imported:") + QLatin1Char('\n')
                                 + failed.join(QLatin1Char('\n')));
        return;
    }
    m_problems.clear();   // warnings were shown when the files were listed

    // One row per spectrum: the values are stored spectrum after spectrum.
    const arma::mat data = arma::mat(values.data(), axis.n_elem, arma::uword(names.size())).t();
    auto* node = new KVB::Interfaces::NodeMatrix(QString(), nullptr);
    node->resetData(QStringLiteral("new Data"), data, {names}, {}, {tr("file")}, {}, {}, arma::mat(), {},
                    arma::mat(axis), {QStringLiteral("X")}, nullptr, true);
    if (treeModel)
        treeModel->beginResetModel();
    rootNode->PushBackChildNode(node);
    if (treeModel)
        treeModel->endResetModel();
    emit selectedNewNode(node->GetGUID());
}
