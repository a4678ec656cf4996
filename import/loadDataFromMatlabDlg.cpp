#include "import/loadDataFromMatlabDlg.h"
#include "import/ReaderWaitDialog.h"
#include "import/core/ImportLanding.h"

#include "import/core/MarkedTableAssembler.h"
#include "import/core/MatFileReader.h"

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

using namespace KVB::Interfaces;

loadDataFromMatlabDlg::loadDataFromMatlabDlg(const QString& fileName, NodeBase* root)
    : QDialog(nullptr), m_fileName(fileName), m_root(root), m_readerWait(new ReaderWaitDialog(this))
{
    setupUi();
    fillVariableLists();
    setWindowTitle(tr("Load Mat File"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

void loadDataFromMatlabDlg::setupUi()
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(18);
    auto* grid = new QGridLayout;
    m_xCombo = new QComboBox(this);
    m_yCombo = new QComboBox(this);
    m_axisCombo = new QComboBox(this);
    m_xTrans = new QCheckBox(tr("Transpose"), this);
    m_yTrans = new QCheckBox(tr("Transpose"), this);
    m_axisTrans = new QCheckBox(tr("Transpose"), this);
    grid->addWidget(new QLabel(tr("X Variable"), this), 0, 0);
    grid->addWidget(m_xCombo, 0, 1);
    grid->addWidget(m_xTrans, 0, 2);
    grid->addWidget(new QLabel(tr("Y Variable"), this), 1, 0);
    grid->addWidget(m_yCombo, 1, 1);
    grid->addWidget(m_yTrans, 1, 2);
    grid->addWidget(new QLabel(tr("Axis"), this), 3, 0);
    grid->addWidget(m_axisCombo, 3, 1);
    grid->addWidget(m_axisTrans, 3, 2);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 0);
    main->addLayout(grid);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("variableNotes"));
    m_notes->setWordWrap(true);
    m_notes->setVisible(false);
    main->addWidget(m_notes);
    for (QComboBox* c : {m_xCombo, m_yCombo, m_axisCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &loadDataFromMatlabDlg::updateNotes);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    row->addWidget(ok);
    row->addWidget(cancel);
    main->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &loadDataFromMatlabDlg::slot_ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

bool loadDataFromMatlabDlg::offersVariables() const
{
    return m_xCombo->count() > 1;
}

int loadDataFromMatlabDlg::exec()
{
    if (!offersVariables())
        return QDialog::Rejected;
    return QDialog::exec();
}

void loadDataFromMatlabDlg::fillVariableLists()
{
    // A level 7.3 file that its reader process could not read says why.
    QString why;
    const int listed = MatFileReader::listMatVariables(QFile::encodeName(m_fileName), m_infos, &why, m_readerWait);
    // The user cancelled the listing: the import stops, nothing to say.
    if (listed == MatFileReader::Cancelled)
        return;
    if (listed != 0) {
        QMessageBox::warning(this, tr("Warning!"), why.isEmpty() ? tr("The file cannot be read as a MATLAB file.") : why,
                             QMessageBox::Ok);
        return;
    }
    // Each entry carries the variable's stored name, which finds it again
    // whatever its text looks like (a name that is no text is shown by its
    // bytes), and its place in m_infos.
    QComboBox* const pickers[] = {m_xCombo, m_yCombo, m_axisCombo};
    for (QComboBox* c : pickers) {
        const QSignalBlocker quiet(c);
        c->clear();
        c->addItem(tr("Select"));
    }
    for (int k = 0; k < m_infos.size(); ++k) {
        const MatVariableInfo& v = m_infos.at(k);
        // Complex arrays are not offered: the matrix holds real values only.
        if (!v.isNumericClass() || v.isComplex)
            continue;
        QStringList dims;
        for (int i = 0; i < v.rank && i < 16; ++i)
            dims.append(QString::number(v.dims[size_t(i)]));
        if (v.rank == 1)
            dims.append(QStringLiteral("1"));
        const QString entry = MatVariableInfo::nameText(v.name) + QStringLiteral(" (") + dims.join(QLatin1Char('x'))
                              + QStringLiteral(")");
        for (QComboBox* c : pickers) {
            const QSignalBlocker quiet(c);
            c->addItem(entry, v.name);
            c->setItemData(c->count() - 1, k, InfoIndexRole);
        }
    }
    updateNotes();
    // Structures, cells, objects, text and complex or sparse arrays are not offered.
    if (m_xCombo->count() == 1)
        QMessageBox::warning(this, tr("Warning!"), tr("The file holds no numeric matrix that can be imported."),
                             QMessageBox::Ok);
}

const MatVariableInfo* loadDataFromMatlabDlg::chosenInfo(const QComboBox* picker) const
{
    if (picker->currentIndex() <= 0)
        return nullptr;
    bool ok = false;
    const int k = picker->currentData(InfoIndexRole).toInt(&ok);
    return ok && k >= 0 && k < m_infos.size() ? &m_infos.at(k) : nullptr;
}

void loadDataFromMatlabDlg::updateNotes()
{
    // What the import of the chosen variables will not keep as the file has
    // it, said while they are chosen: a name that is no text, and the pages
    // after the first of a variable of more than two dimensions.
    QStringList notes;
    for (const QComboBox* c : {m_xCombo, m_yCombo, m_axisCombo}) {
        const MatVariableInfo* v = chosenInfo(c);
        if (!v)
            continue;
        const QString name = MatVariableInfo::nameText(v->name);
        if (!MatVariableInfo::nameIsText(v->name))
            notes.append(tr("The name of the variable %1 cannot be read as text: it is shown by its bytes.")
                             .arg(name));
        if (v->pageCount() > 1)
            notes.append(tr("The variable %1 has %2 pages of %3 × %4 values: only the first page is read.")
                             .arg(name, QString::number(v->pageCount()), QString::number(v->dims[0]),
                                  QString::number(v->dims[1])));
    }
    notes.removeDuplicates();
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
}

void loadDataFromMatlabDlg::slot_ok()
{
    auto warn = [](const QString& text) { QMessageBox::warning(nullptr, tr("Warning!"), text, QMessageBox::Ok); };
    if (m_xCombo->currentIndex() <= 0) {
        warn(tr("Please set the X variable first"));
        return;
    }
    auto nameOf = [](QComboBox* c) {
        if (c->currentIndex() <= 0)
            return QByteArray();
        return c->currentData().toByteArray();
    };
    const QByteArray file = QFile::encodeName(m_fileName);
    arma::mat X, Y, A;
    // A variable of a damaged file is not read: its reason is shown, as is
    // the reason a level 7.3 file could not be read at all. A file that has
    // gone since it was listed ends the import silently, and so does a
    // reading the user cancelled: the dialog stays as it was.
    QString why;
    auto unreadable = [&warn](int read, const QString& why) {
        if (read != MatFileReader::Cancelled && !why.isEmpty())
            warn(why);
    };
    // A variable that is no numeric data gives a reason with the zeros of
    // its shape: it is refused like one that could not be read.
    const auto readOne = [&](arma::mat& target, const QByteArray& name) {
        const int read = MatFileReader::readMatFile(file, {{&target, name}}, &why, m_readerWait);
        if (read == 0 && !why.isEmpty())
            target.reset();
        return read;
    };
    if (const int read = readOne(X, nameOf(m_xCombo)); read != 0) {
        unreadable(read, why);
        return;
    }
    if (m_xTrans->isChecked())
        X = X.t();
    if (X.is_empty()) {
        warn(why.isEmpty() ? tr("The X variable readed is empty") : why);
        return;
    }
    const QByteArray yName = nameOf(m_yCombo);
    if (!yName.isEmpty()) {
        if (const int read = readOne(Y, yName); read != 0) {
            unreadable(read, why);
            return;
        }
        if (m_yTrans->isChecked())
            Y = Y.t();
        if (Y.is_empty()) {
            warn(why.isEmpty() ? tr("The Y variable readed is empty") : why);
            return;
        }
    }
    const QByteArray axisName = nameOf(m_axisCombo);
    if (!axisName.isEmpty()) {
        if (const int read = readOne(A, axisName); read != 0) {
            unreadable(read, why);
            return;
        }
        if (m_axisTrans->isChecked())
            A = A.t();
        if (A.is_empty()) {
            warn(why.isEmpty() ? tr("The axis data readed is empty") : why);
            return;
        }
    }
    if (!Y.is_empty() && Y.n_rows != X.n_rows) {
        warn(tr("The length of the Y variable is not the same as the number of samples"));
        return;
    }
    if (!A.is_empty() && A.n_cols != X.n_cols) {
        warn(tr("The length of the axis is not the same as the number of X variables"));
        return;
    }
    const QString rule = MarkedTableAssembler::yRuleViolation(MarkedTableAssembler::projectKindOf(m_root),
                                                              int(Y.n_cols));
    if (!rule.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), rule, QMessageBox::Ok);
        return;
    }

    QStringList rowNames;
    for (arma::uword i = 0; i < X.n_rows; ++i)
        rowNames.append(QStringLiteral("S") + QString::number(i + 1));
    QVector<QStringList> colNames;
    QVector<QString> colTitles;
    if (A.is_empty()) {
        QStringList names;
        for (arma::uword j = 0; j < X.n_cols; ++j)
            names.append(QStringLiteral("V") + QString::number(j + 1));
        colNames.append(names);
        colTitles.append(tr("Var. Name"));
    }
    QVector<QString> yTitles;
    for (arma::uword k = 0; k < Y.n_cols; ++k)
        yTitles.append(Y.n_cols == 1 ? QStringLiteral("Y") : QString(QStringLiteral("Y") + QString::number(k + 1)));
    QVector<QString> axisTitles;
    for (arma::uword k = 0; k < A.n_rows; ++k)
        axisTitles.append(A.n_rows == 1 ? QStringLiteral("Axis") : QString(QStringLiteral("Axis ") + QString::number(k + 1)));

    if (!m_root)
        return;
    ImportedMatrixContent content;
    content.data = X;
    content.rowNames = {rowNames};
    content.colNames = colNames;
    content.rowNamesTitles = {QStringLiteral("#")};
    content.colNamesTitles = colTitles;
    content.y = Y;
    content.yTitles = yTitles;
    content.x = A;
    content.xTitles = axisTitles;
    QString error;
    NodeMatrix* added = ImportLanding::land(m_root, QFileInfo(m_fileName).fileName(), content, error, true);
    if (!added) {
        warn(tr("Load data failed."));
        return;
    }
    emit selectedNewNode(added->GetGUID());
    accept();
}
