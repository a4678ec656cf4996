/*
 * Lists a folder's files in a table, lets the user check those whose sizes agree, plots them and
 * turns them into the content of a new matrix. A change of the folder text leads to
 * slot_directoryChanged, which has addFileRow judge each file; a check mark leads to
 * slot_checkChanged, which keeps or takes back the mark and refreshes the plot. The check marks
 * are the selection that the buttons and the sweep go by. previewMatrix supplies one matrix, the X
 * axis in its first row, to both plotPreview and gatherForImport; landContent puts gathered
 * content into the project tree.
 */
#include "import/spectra/FolderSpectrumImportDlg.h"
#include "import/core/ImportLanding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>

#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedCurve.h"

#include <cmath>

#include "nodes/core/NodeBase.h"
#include "projectmodel/ProjectTreeModel.h"
#include "nodes/props/PropertyBase.h"
#include "nodes/settings/nodePreferenceValue.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

FolderSpectrumImportDlg::FolderSpectrumImportDlg(NodeBase* root, ProjectTreeModel* model, const QString& title,
                                                 const QStringList& columns, const QStringList& nameFilters)
    : QDialog(nullptr)
    , rootNode(root)
    , treeModel(model)
    , m_columns(columns)
    , m_nameFilters(nameFilters)
{
    folderLabel = new QLabel(tr("Enter File Folder Directory"), this);
    dirCombo = new QComboBox(this);
    dirCombo->setEditable(true);
    browseButton = new QPushButton(tr("Browse..."), this);
    browseButton->setToolTip(tr("to Select a File Folder."));
    fileTable = new QTableWidget(0, columns.size(), this);
    fileTable->setHorizontalHeaderLabels(columns);
    fileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    fileTable->setShowGrid(false);
    fileTable->setFixedHeight(200);
    fileTable->setSortingEnabled(true);
    fileTable->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    deselectAllButton = new QPushButton(tr("De-select all"), this);
    autoMatchCheck = new QCheckBox(tr("Select Size-Matched Data automatically."), this);
    previewCheck = new QCheckBox(tr("Data Preview"), this);
    messageLabel = new QLabel(this);
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    messageLabel->setWordWrap(true);
    okButton = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("Ok"), this);
    cancelButton = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), this);
    previewBox = new QGroupBox(this);
    previewBox->setMinimumHeight(200);

    mainLayout = new QVBoxLayout(this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(dirCombo, 1);
    folderRow->addWidget(browseButton);
    mainLayout->addLayout(folderRow);
    mainLayout->addWidget(fileTable);
    deselectRow = new QHBoxLayout;
    deselectRow->addWidget(deselectAllButton);
    deselectRow->addStretch();
    mainLayout->addLayout(deselectRow);
    optionGroup = new QVBoxLayout;
    optionGroup->addWidget(autoMatchCheck);
    optionGroup->addWidget(previewCheck);
    optionGroup->addWidget(previewBox);
    mainLayout->addLayout(optionGroup);
    auto* messageRow = new QHBoxLayout;
    messageRow->addWidget(messageLabel, 1);
    messageRow->addWidget(okButton);
    messageRow->addWidget(cancelButton);
    mainLayout->addLayout(messageRow);

    messageTimer = new QTimer(this);
    messageTimer->setInterval(5000);
    connect(messageTimer, &QTimer::timeout, messageLabel, &QLabel::clear);
    messageTimer->start();

    // A typed folder is listed once typing pauses or the field is left; a
    // folder set in any other way at once.
    m_typingTimer = new QTimer(this);
    m_typingTimer->setSingleShot(true);
    m_typingTimer->setInterval(TypingPauseMs);
    connect(m_typingTimer, &QTimer::timeout, this, &FolderSpectrumImportDlg::listTypedFolder);
    // Qt emits textEdited for the user's edits but not for text set by code, and ahead of the
    // change signal, so m_typed is already true when folderTextChanged runs for that edit.
    connect(dirCombo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(dirCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Without a pending pause the folder is already listed; listing it again whenever the
        // field is left would drop the check marks.
        if (m_typingTimer->isActive())
            listTypedFolder();
    });

    connect(browseButton, &QPushButton::clicked, this, &FolderSpectrumImportDlg::slot_browse);
    connect(dirCombo, &QComboBox::editTextChanged, this, &FolderSpectrumImportDlg::folderTextChanged);
    connect(fileTable, &QTableWidget::cellChanged, this, &FolderSpectrumImportDlg::slot_checkChanged);
    connect(deselectAllButton, &QPushButton::clicked, this, &FolderSpectrumImportDlg::slot_deselectAll);
    connect(previewCheck, &QCheckBox::stateChanged, this, &FolderSpectrumImportDlg::slot_plotPreview);
    connect(autoMatchCheck, &QCheckBox::stateChanged, this, &FolderSpectrumImportDlg::slot_autoMatch);
    connect(okButton, &QPushButton::clicked, this, &FolderSpectrumImportDlg::slot_ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);

    okButton->setEnabled(false);
    deselectAllButton->setEnabled(false);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(title);
    resize(700, 500);
}

FolderSpectrumImportDlg::~FolderSpectrumImportDlg() = default;

void FolderSpectrumImportDlg::keyPressEvent(QKeyEvent* event)
{
    // The field has listed the folder on editingFinished; the key must not
    // go on to the dialog's default button (which would open "Browse...").
    const QWidget* focus = focusWidget();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (focus == dirCombo || focus == dirCombo->lineEdit())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FolderSpectrumImportDlg::putOptionsBesideDeselect()
{
    optionGroup->removeWidget(autoMatchCheck);
    optionGroup->removeWidget(previewCheck);
    deselectRow->insertWidget(1, autoMatchCheck);
    deselectRow->insertWidget(2, previewCheck);
}

void FolderSpectrumImportDlg::showMessage(const QString& text)
{
    messageLabel->setText(text);
    // The clearing period starts again, so that every message stays as long.
    messageTimer->start();
}

QString FolderSpectrumImportDlg::namedList(const QString& heading, const QStringList& entries)
{
    auto shortened = [](const QString& s) {
        // An entry of 121 characters keeps its first 117 and gets three dots, 120 in all; together
        // with NamedFiles this bounds the size of a message.
        const int most = 120;
        return s.size() > most ? s.left(most - 3) + QStringLiteral("...") : s;
    };
    QStringList lines{heading};
    for (int i = 0; i < entries.size() && i < NamedFiles; ++i)
        lines.append(shortened(entries[i]));
    if (entries.size() > NamedFiles)
        lines.append(tr("and %1 more").arg(entries.size() - NamedFiles));
    return lines.join(QLatin1Char('\n'));
}

// Turns a reader's message into a list entry: for /d/a.spc, "Cannot open: /d/a.spc" loses the
// path, then the colon, and becomes "a.spc: Cannot open". An empty message, or one that holds
// nothing but the path, becomes "cannot be read".
void FolderSpectrumImportDlg::leaveOut(const QString& path, const QString& reason)
{
    // Readers end their messages with the file's path; the name leads the entry.
    QString why = reason.trimmed();
    if (why.endsWith(path)) {
        why.chop(path.size());
        why = why.trimmed();
        if (why.endsWith(QLatin1Char(':')))
            why.chop(1);
    }
    if (why.isEmpty())
        why = tr("cannot be read");
    m_leftOut.append(QFileInfo(path).fileName() + QStringLiteral(": ") + why);
}

void FolderSpectrumImportDlg::remark(const QString& path, const QString& text)
{
    m_remarks.append(QFileInfo(path).fileName() + QStringLiteral(": ") + text.trimmed());
}

// Six significant digits: 1234.5678 gives 1234.57. rowsAgree turns cell texts back into numbers,
// so values written this way that differ only further down count as equal.
QString FolderSpectrumImportDlg::realText(double v)
{
    return QString::number(v, 'g', 6);
}

// Both ends are included: 400 to 700 with count 4 gives 400, 500, 600, 700. A count below 2, zero
// included, gives the single value last.
arma::rowvec FolderSpectrumImportDlg::evenAxis(double first, double last, int count)
{
    if (count < 2)
        return arma::rowvec{last};
    arma::rowvec axis(count);
    for (int i = 0; i < count - 1; ++i)
        axis[i] = first + i * (last - first) / (count - 1);
    // Set directly, so that rounding in the step formula cannot shift the end point.
    axis[count - 1] = last;
    return axis;
}

void FolderSpectrumImportDlg::slot_browse()
{
    auto* basic = KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
    QString start = basic->getOpenPath();
    const QString current = dirCombo->currentText();
    // The parent of the shown folder is the start, D:/data for D:/data/run1, so that its
    // neighbours are offered. An empty text needs its own test because QDir takes it as the
    // current directory, which exists.
    if (dirCombo->count() > 0 && QDir(current).exists() && !current.isEmpty())
        start = current.left(current.lastIndexOf(QLatin1Char('/')));
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Find Files"), start,
                                                             QFileDialog::ShowDirsOnly);
    // Nothing is listed here: making the entry current changes the field's text, and
    // folderTextChanged does the rest. A folder already in the combo box is selected again instead
    // of being added twice.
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

void FolderSpectrumImportDlg::folderTextChanged(const QString& text)
{
    // While the user types, every keystroke (and the completion it brings)
    // only postpones the listing.
    if (m_typed || m_typingTimer->isActive()) {
        m_typed = false;
        m_typingTimer->start();
        return;
    }
    slot_directoryChanged(text);
}

void FolderSpectrumImportDlg::listTypedFolder()
{
    m_typingTimer->stop();
    m_typed = false;
    slot_directoryChanged(dirCombo->currentText());
}

void FolderSpectrumImportDlg::slot_directoryChanged(const QString& text)
{
    m_typingTimer->stop();
    const QDir dir(text);
    // An invalid folder leaves the former list, its check marks and currentDir as they are.
    if (!dir.exists()) {
        showMessage(tr("Invalid Directory!"));
        return;
    }
    currentDir = dir;
    messageLabel->clear();
    // Filling a row emits cellChanged; slot_checkChanged ignores this while m_filling is set.
    // Sorting is off as well, since it would move rows while they are being filled.
    m_filling = true;
    fileTable->setSortingEnabled(false);
    fileTable->setRowCount(0);
    fileTable->clear();
    fileTable->setHorizontalHeaderLabels(m_columns);
    const QFileInfoList files = currentDir.entryInfoList(m_nameFilters, QDir::Files | QDir::NoDotAndDotDot);
    m_leftOut.clear();
    m_remarks.clear();
    for (const QFileInfo& f : files) {
        // The count tells whether addFileRow has given a reason of its own; if it refused the file
        // without one, the file is still named, with the default reason.
        const int reasons = m_leftOut.size();
        if (!addFileRow(f.absoluteFilePath()) && m_leftOut.size() == reasons)
            leaveOut(f.absoluteFilePath(), QString());
    }
    fileTable->setSortingEnabled(true);
    m_filling = false;
    // plotPreview may put its own text into the label, so it runs before the notes on the folder
    // are shown.
    if (previewCheck->isChecked())
        plotPreview();
    QStringList parts;
    if (!m_leftOut.isEmpty()) {
        m_leftOut.sort(Qt::CaseInsensitive);
        parts << namedList(tr("Left out of the list:"), m_leftOut);
    }
    if (!m_remarks.isEmpty()) {
        m_remarks.sort(Qt::CaseInsensitive);
        parts << namedList(tr("Read with remarks:"), m_remarks);
    }
    m_leftOut.clear();
    m_remarks.clear();
    if (!parts.isEmpty())
        showMessage(parts.join(QLatin1Char('\n')));
    okButton->setEnabled(false);
    deselectAllButton->setEnabled(false);
}

void FolderSpectrumImportDlg::appendRow(const QString& path, const QStringList& cells)
{
    // With sorting on, setting the name could move the new row at once, and the remaining cells
    // would land in another file's row.
    const bool sorting = fileTable->isSortingEnabled();
    fileTable->setSortingEnabled(false);
    const int row = fileTable->rowCount();
    fileTable->insertRow(row);
    auto* name = new QTableWidgetItem(QFileInfo(path).fileName());
    // The full path travels with the name item, so sorting cannot part them; checkedPaths reads it
    // back.
    name->setData(Qt::UserRole, path);
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    name->setCheckState(Qt::Unchecked);
    fileTable->setItem(row, 0, name);
    for (int c = 0; c < cells.size() && c + 1 < fileTable->columnCount(); ++c)
        fileTable->setItem(row, c + 1, new QTableWidgetItem(cells[c]));
    fileTable->setSortingEnabled(sorting);
}

bool FolderSpectrumImportDlg::isChecked(int row) const
{
    const QTableWidgetItem* item = fileTable->item(row, 0);
    return item && item->checkState() == Qt::Checked;
}

QStringList FolderSpectrumImportDlg::checkedPaths() const
{
    QStringList paths;
    for (int r = 0; r < fileTable->rowCount(); ++r)
        if (isChecked(r))
            paths.append(fileTable->item(r, 0)->data(Qt::UserRole).toString());
    return paths;
}

// Matches the name shown in column 0, not the path. True means only that the file was found:
// slot_checkChanged runs inside setCheckState and may take the mark back at once.
bool FolderSpectrumImportDlg::setFileChecked(const QString& fileName, bool checked)
{
    for (int r = 0; r < fileTable->rowCount(); ++r) {
        QTableWidgetItem* item = fileTable->item(r, 0);
        if (item && item->text() == fileName) {
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
            return true;
        }
    }
    return false;
}

// Finds the first checked row in the table's present order, or -1; pass -1 as except to leave no
// row out. It does not matter which checked row sorts first, since a mark is kept only if its row
// agrees with one checked earlier.
int FolderSpectrumImportDlg::referenceRow(int except) const
{
    for (int r = 0; r < fileTable->rowCount(); ++r)
        if (r != except && isChecked(r))
            return r;
    return -1;
}

// Compares numbers, not texts: 1.50 agrees with 1.5. A missing cell or a text that is no number
// counts as 0 and so agrees with another such cell.
bool FolderSpectrumImportDlg::rowsAgree(int row, int reference) const
{
    auto text = [this](int r, int c) {
        const QTableWidgetItem* item = fileTable->item(r, c);
        return item ? item->text() : QString();
    };
    for (int c : intColumns())
        if (text(row, c).toLongLong() != text(reference, c).toLongLong())
            return false;
    for (int c : realColumns())
        if (text(row, c).toDouble() != text(reference, c).toDouble())
            return false;
    return true;
}

void FolderSpectrumImportDlg::slot_checkChanged(int row, int column)
{
    Q_UNUSED(column);
    if (m_filling || row < 0 || row >= fileTable->rowCount())
        return;
    // The changed row is left out, as it would otherwise be compared with itself whenever it sorts
    // first.
    const int reference = referenceRow(row);
    if (isChecked(row)) {
        if (reference < 0) {
            if (previewCheck->isChecked())
                plotPreview();
            if (autoMatchCheck->isChecked())
                matchingSweep();
        } else if (!rowsAgree(row, reference)) {
            // Taking the mark back runs this slot again for the now unchecked row, which may
            // redraw the preview; the message is set afterwards so that plotPreview cannot replace
            // it.
            fileTable->item(row, 0)->setCheckState(Qt::Unchecked);
            showMessage(tr("Data Length not Matched with the Selected Samples!"));
        } else {
            messageLabel->clear();
            if (previewCheck->isChecked())
                plotPreview();
            if (autoMatchCheck->isChecked())
                matchingSweep();
        }
    } else if (previewCheck->isChecked()) {
        plotPreview();
    }
    updateButtons();
}

void FolderSpectrumImportDlg::updateButtons()
{
    const bool any = referenceRow(-1) >= 0;
    okButton->setEnabled(any);
    deselectAllButton->setEnabled(any);
}

// Checks the rows that match the first checked one. A mark set here runs slot_checkChanged, which
// tests the row with rowsAgree and, with automatic matching on, sweeps again from inside. This
// ends because only a kept mark leads to a further sweep, and rows already checked are passed
// over.
void FolderSpectrumImportDlg::matchingSweep()
{
    const int reference = referenceRow(-1);
    if (reference < 0) {
        showMessage(tr("Please Select Data First!"));
        return;
    }
    auto text = [this](int r, int c) {
        const QTableWidgetItem* item = fileTable->item(r, c);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < fileTable->rowCount(); ++r) {
        if (r == reference || isChecked(r))
            continue;
        bool same = true;
        for (int c : sweepIntColumns())
            same = same && text(r, c).toLongLong() == text(reference, c).toLongLong();
        // Without this comparison, rows that differ only in their real columns are marked here and
        // then unmarked by slot_checkChanged, with its message.
        if (sweepComparesReals())
            for (int c : realColumns())
                same = same && std::abs(text(r, c).toDouble() - text(reference, c).toDouble()) < 1e-15;
        if (same)
            fileTable->item(r, 0)->setCheckState(Qt::Checked);
    }
}

void FolderSpectrumImportDlg::slot_autoMatch(int state)
{
    if (state != Qt::Unchecked)
        matchingSweep();
}

void FolderSpectrumImportDlg::slot_deselectAll()
{
    for (int r = 0; r < fileTable->rowCount(); ++r)
        if (isChecked(r))
            fileTable->item(r, 0)->setCheckState(Qt::Unchecked);
    okButton->setEnabled(false);
    deselectAllButton->setEnabled(false);
}

void FolderSpectrumImportDlg::slot_plotPreview(int state)
{
    if (state != Qt::Unchecked) {
        previewBox->setVisible(true);
        plotPreview();
    } else {
        removePreview();
    }
}

// Plot and layout exist together or not at all. The layout must be deleted too, as a widget that
// still has one does not accept another through setLayout.
void FolderSpectrumImportDlg::removePreview()
{
    if (!previewPlot)
        return;
    previewPlot->hide();
    delete previewPlot;
    delete previewLayout;
    previewPlot = nullptr;
    previewLayout = nullptr;
}

void FolderSpectrumImportDlg::plotPreview()
{
    arma::mat matrix;
    QStringList names;
    QStringList failed;
    previewMatrix(matrix, names, failed);
    // Row 0 is the X axis, so fewer than two rows mean no spectrum. The old plot is removed too,
    // so that it cannot pass for the present selection.
    if (matrix.n_rows < 2) {
        removePreview();
        showMessage(failed.isEmpty() ? tr("Please Select Data First!") : namedList(tr("Cannot read:"), failed));
        return;
    }
    // A drawn preview replaces an earlier "nothing to draw".
    if (!failed.isEmpty())
        showMessage(namedList(tr("Not shown:"), failed));
    else if (messageLabel->text() == tr("Please Select Data First!"))
        messageLabel->clear();

    auto* plot = new QwtPlot;
    auto* canvas = new QwtPlotCanvas;
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    canvas->setPalette(Qt::white);
    plot->setCanvas(canvas);
    QPalette palette(Qt::white);
    plot->setPalette(palette);
    plot->setAutoFillBackground(true);
    auto* magnifier = new QwtPlotMagnifier(canvas);
    magnifier->setMouseButton(Qt::NoButton);
    auto* zoomer = new QwtPlotZoomerEx(canvas, true);

    const KVB::Interfaces::PropertyBase style;
    const QVector<QColor>& colours = style.getColorList();
    const arma::rowvec x = matrix.row(0);
    for (arma::uword r = 1; r < matrix.n_rows; ++r) {
        // The plot owns the attached curves and deletes them with itself; setSamples copies the
        // values, so x and y may go out of scope.
        auto* curve = new TaggedCurve;
        const arma::rowvec y = matrix.row(r);
        curve->setSamples(x.memptr(), y.memptr(), int(x.n_elem));
        curve->setPen(QPen(colours[int((r - 1) % arma::uword(colours.size()))], 0, Qt::SolidLine));
        curve->attach(plot);
    }
    // Runs before the axes are scaled, so that items attached here can count in the scaling.
    decoratePreview(plot, matrix, names);
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    plot->replot();
    // Taken after replot() has scaled the axes, so the base of the zoom stack is the full range of
    // the curves.
    zoomer->setZoomBase(true);

    removePreview();
    previewLayout = new QHBoxLayout;
    previewLayout->addWidget(plot);
    previewBox->setLayout(previewLayout);
    // A child added to a box that is already on screen stays hidden until shown.
    plot->show();
    previewPlot = plot;
}

void FolderSpectrumImportDlg::decoratePreview(QwtPlot*, const arma::mat&, const QStringList&)
{
}

bool FolderSpectrumImportDlg::reportFailures(const QStringList& failed)
{
    if (failed.isEmpty())
        return false;
    QMessageBox::warning(this, tr("Warning!"),
                         tr("These files could not be read and were left out of the import:\n%1")
                             .arg(failed.join(QLatin1Char('\n'))));
    return true;
}

// Reads the files again through previewMatrix rather than taking the plotted data, so no preview
// is needed. Files that fail are reported and the rest is still gathered; if no spectrum is left,
// content stays untouched and false is returned.
bool FolderSpectrumImportDlg::gatherForImport(ImportedMatrixContent& content, const QString& warningTitle)
{
    arma::mat matrix;
    QStringList names;
    QStringList failed;
    previewMatrix(matrix, names, failed);
    reportFailures(failed);
    if (matrix.n_rows < 2) {
        QMessageBox::warning(this, warningTitle, tr("No spectrum could be read; nothing was imported."));
        return false;
    }
    content = contentOf(matrix, names);
    return true;
}

// Splits the matrix: a 3 x 100 preview gives an axis of 100 values and 2 x 100 data, and names
// must then hold two entries, in row order. With fewer than two rows there is no row 1 to take,
// and the content stays empty.
ImportedMatrixContent FolderSpectrumImportDlg::contentOf(const arma::mat& preview, const QStringList& names)
{
    ImportedMatrixContent c;
    if (preview.n_rows < 2)
        return c;
    c.x = preview.row(0);
    c.xTitles = {QStringLiteral("X")};
    c.data = preview.rows(1, preview.n_rows - 1);
    c.rowNames = {names};
    c.rowNamesTitles = {tr("file")};
    return c;
}

// The first heading belongs to the name column that appendRow fills itself; its cells supply the
// other five in this order.
QStringList FolderSpectrumImportDlg::countedFileColumns()
{
    return {tr("File Name"), tr("Sample Number"), tr("Dataset X Number"), tr("Dataset Y Number"),
            tr("Starting Point of Chemical Coordinate"), tr("End Point of Chemical Coordinate")};
}

void FolderSpectrumImportDlg::landContent(const QString& name, const ImportedMatrixContent& content)
{
    // The reset encloses land(), which may change the tree behind the model, and it is ended
    // before the error return, because a view must not be left between the two calls.
    if (treeModel)
        treeModel->beginResetModel();
    QString error;
    NodeMatrix* node = ImportLanding::land(rootNode, name, content, error);
    if (treeModel)
        treeModel->endResetModel();
    if (!node) {
        showMessage(error);
        return;
    }
    // Sent after the reset, because a view drops its selection when its model is reset, and before
    // accept() ends the dialog.
    emit selectedNewNode(node->GetGUID());
    // The modal run reports the import as done, so that the caller goes on
    // to the first step; a run that made nothing ends Rejected.
    accept();
}
