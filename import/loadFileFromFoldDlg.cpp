/*
 * Adds samples read from the files of a folder to an existing matrix. Ticking a file in the tree
 * puts it in the file list, whose current entry is read into a preview; the counts, the
 * transposition and the axis settings then say how the cells are to be taken. Apply gathers the
 * files' blocks in a FolderImportBundle, merges it with what the target holds and commits it in
 * one go. The path, the preview model and the marks of a cancelled reading are shared by nearly
 * all slots, and many setters here fire further slots, so the order of the statements matters.
 */
#include "import/loadFileFromFoldDlg.h"

#include "base/MyLineEdit.h"
#include "import/FolderBlockImporter.h"
#include "import/FolderFilePreviewer.h"
#include "import/FolderImportPanels.h"
#include "import/ReaderWaitDialog.h"
#include "import/ResampleQuestion.h"
#include "import/core/FolderImportMerge.h"
#include "import/core/LoadModeMatrixBuilder.h"
#include "import/core/PreviewGridModel.h"
#include "import/tree_view.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/AddedRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTreeWidget>

using KVB::Interfaces::NodeMatrix;

namespace {

QString numberText(double v)
{
    // Six significant digits in the shorter of plain and exponent form: 1234.5678 gives "1234.57"
    // and 1234567 gives "1.23457e+06".
    return QStringLiteral("%1").arg(v, 0, 'g', 6);
}

} // namespace

// The previewer and the block importer are handed the dialog before buildWidgets has run, so their
// constructors cannot count on any widget being there.
loadFileFromFoldDlg::loadFileFromFoldDlg(NodeMatrix* target, QWidget* /*parent*/)
    : QDialog(nullptr)
    , m_target(target)
    , m_readerWait(new ReaderWaitDialog(this))
    , m_previewer(std::make_unique<FolderFilePreviewer>(*this))
    , m_blocks(std::make_unique<FolderBlockImporter>(*this))
{
    buildWidgets();
    // Takes the lists and the transpose box as they are now, so it has to follow buildWidgets,
    // which creates them.
    m_choice = std::make_unique<PreviewChoice>(m_fileNames, m_sheetNames, m_transpose);
    m_folderPath = m_tree->currentFilePath();

    connect(m_tree->fileList(), &QTreeWidget::itemChanged, this, &loadFileFromFoldDlg::setComboBox);
    connect(m_tree, &tree_view::currentDirChanged, this, &loadFileFromFoldDlg::clearComBoxItems);
    connect(m_filePathEdit, &QLineEdit::textChanged, this, &loadFileFromFoldDlg::on_lineEdit_filePath_textChanged);
    // The text overloads hand the slots the name of the new entry, which is empty once a list has
    // lost its last one.
    connect(m_fileNames, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &loadFileFromFoldDlg::dataPreview);
    connect(m_sheetNames, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &loadFileFromFoldDlg::excelFileView);
    connect(m_xAxisMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &loadFileFromFoldDlg::isContainX);
    connect(m_ok, &QPushButton::clicked, this, &loadFileFromFoldDlg::btnOKRespond);
    connect(m_apply, &QPushButton::clicked, this, &loadFileFromFoldDlg::btnAppRespond);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_auto, &QRadioButton::toggled, this, &loadFileFromFoldDlg::isAuto);
    connect(m_blank, &QRadioButton::toggled, this, &loadFileFromFoldDlg::isSpacing);
    connect(m_tab, &QRadioButton::toggled, this, &loadFileFromFoldDlg::isTab);
    connect(m_comma, &QRadioButton::toggled, this, &loadFileFromFoldDlg::isComma);
    connect(m_semicolon, &QRadioButton::toggled, this, &loadFileFromFoldDlg::isSemicolon);
    connect(m_deleteRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &loadFileFromFoldDlg::rowDeleted);
    connect(m_deleteCols, QOverload<int>::of(&QSpinBox::valueChanged), this, &loadFileFromFoldDlg::colDeleted);
    connect(m_headerRows, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &loadFileFromFoldDlg::rowSelectHeaders);
    connect(m_headerCols, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &loadFileFromFoldDlg::colSelectHeaders);
    connect(m_transpose, &QCheckBox::stateChanged, this, &loadFileFromFoldDlg::isTrs);
    connect(m_deleteHeader, &QCheckBox::stateChanged, this, &loadFileFromFoldDlg::delSpinBoxChange);
    connect(m_retainHeader, &QCheckBox::stateChanged, this, &loadFileFromFoldDlg::conSpinBoxChange);
    connect(m_xLocation, &QLineEdit::textChanged, this, &loadFileFromFoldDlg::sameChange);
    // What is written to the current fields is copied to the target fields, not the other way
    // round: a target field edited by hand leaves its current field as it was.
    connect(m_curStart, &QLineEdit::textChanged, m_tarStart, &QLineEdit::setText);
    connect(m_curEnd, &QLineEdit::textChanged, m_tarEnd, &QLineEdit::setText);
    connect(m_curLength, &QLineEdit::textChanged, m_tarLength, &QLineEdit::setText);

    // Shows the axis the matrix already has by its first value, last value and length; a matrix
    // without an axis leaves the three fields as built.
    if (m_target) {
        const arma::rowvec axis = m_target->getRowX();
        if (axis.n_elem > 0) {
            m_impStart->setText(numberText(axis[0]));
            m_impEnd->setText(numberText(axis[axis.n_elem - 1]));
            m_impLength->setText(QString::number(axis.n_elem));
        }
    }
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

loadFileFromFoldDlg::~loadFileFromFoldDlg()
{
    // The two pointers differ only while an Apply has replaced the preview it holds. When they are
    // equal the model must be deleted once, by the line below.
    if (m_heldModel != m_model)
        delete m_heldModel;
    delete m_model;
}

// ---------------------------------------------------------------- cancelled readings

void loadFileFromFoldDlg::settleCancelledReading()
{
    const QString cancelledFile = m_cancelledReading.settle();
    // The user stopped a reading: back to what the preview shows, as if the
    // choice had not been made.
    QString path = m_filePath;
    // The path comes back through the argument. m_filePath and m_fileInfo change together, since
    // suffix() reads the second and setPreviewModel notes the first as the file shown.
    if (m_choice->backToShown(path)) {
        m_filePath = path;
        m_fileInfo = QFileInfo(path);
        enableForFile();
        return;
    }
    // What the preview shows has been imported, or left the list: nothing
    // of it may be applied under the name now chosen.
    setPreviewModel(new PreviewGridModel(CellGrid()));
    // Held back while OK is running, which btnOKRespond marks with m_closing.
    if (!m_closing)
        QMessageBox::information(this, tr("Information"),
                                 tr("The reading of %1 was cancelled.").arg(QFileInfo(cancelledFile).fileName()));
}

void loadFileFromFoldDlg::buildWidgets()
{
    FolderImportPanels::build(*this);
}

// ---------------------------------------------------------------- file list

void loadFileFromFoldDlg::setComboBox(QTreeWidgetItem* item, int column)
{
    // itemChanged also reports top-level items and other columns; neither stands for a tick at a
    // file.
    if (!item || !item->parent() || column != 0)
        return;
    if (item->checkState(0) == Qt::Checked) {
        // The first entry added to an empty list becomes its current one, which starts dataPreview
        // without further code here.
        m_fileNames->addItem(item->text(0));
    } else {
        const int i = m_fileNames->findText(item->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The entry may be gone already, because removeCurrentEntry takes files off the list
        // without changing the tree here. findText then gives -1.
        if (i >= 0)
            m_fileNames->removeItem(i);
    }
}

void loadFileFromFoldDlg::clearComBoxItems(QString path)
{
    // The folder is set before the clearing, since emptying a filled list runs dataPreview with an
    // empty name, and that builds its path from m_folderPath.
    m_folderPath = path;
    m_fileNames->clear();
}

void loadFileFromFoldDlg::on_lineEdit_filePath_textChanged()
{
    m_tree->filePathChanged(m_filePathEdit->text().trimmed());
}

QString loadFileFromFoldDlg::suffix() const
{
    // The part after the last dot in lower case, so that "run.2.XLSX" compares equal to "xlsx"
    // everywhere below.
    return m_fileInfo.suffix().toLower();
}

void loadFileFromFoldDlg::dataPreview(QString fileName)
{
    // Actions can nest: btnAppRespond holds one while the removal of a list entry brings this slot
    // in, and isTrs holds one while it calls excelFileView.
    const CancelledReading::Action action(m_cancelledReading);
    // Path and file info must be those of the new file before the sheet list is cleared, because
    // clearing a filled list runs excelFileView at once. An empty sheet list is also how
    // removeCurrentEntry tells that a file has nothing left to import.
    m_filePath = m_folderPath + QLatin1Char('/') + fileName;
    m_fileInfo = QFileInfo(m_filePath);
    m_sheetNames->clear();
    const QString s = suffix();
    // Whatever is neither a spectrum file nor a workbook by its suffix is read as delimited text,
    // including a file without a suffix.
    if (s == QLatin1String("spc"))
        spcFileView();
    else if (s == QLatin1String("xls") || s == QLatin1String("xlsx"))
        loadExcelSheetNames();
    else
        textFileView();
    enableForFile();
}

void loadFileFromFoldDlg::enableForFile()
{
    const QString s = suffix();
    const bool spc = s == QLatin1String("spc");
    const bool excel = s == QLatin1String("xls") || s == QLatin1String("xlsx");
    // Separators matter to text files alone. m_auto is not in this list and keeps its state.
    // Disabling changes neither ticks nor counts, so they hold again for the next file that can
    // use them.
    for (QRadioButton* r : {m_blank, m_tab, m_comma, m_semicolon})
        r->setEnabled(!spc && !excel);
    m_sheetLabel->setVisible(excel);
    m_sheetNames->setVisible(excel);
    for (QCheckBox* c : {m_transpose, m_deleteHeader, m_retainHeader})
        c->setEnabled(!spc);
}

// ---------------------------------------------------------------- previews

void loadFileFromFoldDlg::setPreviewModel(QAbstractItemModel* model, bool allMaxima)
{
    // Takes ownership of the model. The old one is deleted after the view has moved to the new
    // one, unless a running Apply holds it to show it again; then releaseHeld or a later
    // replacement deletes it.
    QAbstractItemModel* old = m_model;
    m_model = model;
    m_preview->setModel(model);
    if (old != m_heldModel)
        delete old;
    // Recorded for whatever goes into the view, an empty grid included, so m_filePath must already
    // name the file the model belongs to.
    m_choice->noteShown(m_filePath);
    showAllLines();
    const int rows = model->rowCount(), cols = model->columnCount();
    // Lowering a maximum also lowers a value above it and so fires its slot: with 8 rows
    // discarded, a new file of 5 rows brings the count down to 5. Counts whose box is unticked
    // keep their old limits unless allMaxima is set.
    if (allMaxima || m_deleteHeader->isChecked()) {
        m_deleteRows->setMaximum(rows);
        m_deleteCols->setMaximum(cols);
    }
    if (allMaxima || m_retainHeader->isChecked()) {
        m_headerRows->setMaximum(rows);
        m_headerCols->setMaximum(cols);
    }
    // Rows and columns discarded by the counts stay hidden in the new preview.
    rowDeleted(m_deleteRows->value());
    colDeleted(m_deleteCols->value());
    const bool any = rows > 0 && cols > 0;
    // After one successful Apply, OK stays enabled even when the preview is empty. Apply itself
    // needs at least one cell.
    m_ok->setEnabled(any || m_applied);
    m_apply->setEnabled(any);
}

void loadFileFromFoldDlg::refuseFile(const QString& reason)
{
    // The empty grid goes in before the message opens, so the refused file's predecessor is no
    // longer on show and Apply is disabled.
    setPreviewModel(new PreviewGridModel(CellGrid()));
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Open file '%1' failed").arg(m_filePath),
                    QMessageBox::Ok);
    box.setInformativeText(reason);
    box.exec();
}

void loadFileFromFoldDlg::showAllLines()
{
    // Hiding is a state of the view and not of the model. This clears it completely;
    // setPreviewModel then hides the discarded lines anew from the counts.
    if (!m_model)
        return;
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_preview->setRowHidden(i, false);
    for (int j = 0; j < m_model->columnCount(); ++j)
        m_preview->setColumnHidden(j, false);
}

void loadFileFromFoldDlg::textFileView()
{
    m_previewer->showText();
}

void loadFileFromFoldDlg::loadExcelSheetNames()
{
    m_previewer->loadSheetNames();
}

void loadFileFromFoldDlg::excelFileView(QString sheetName)
{
    const CancelledReading::Action action(m_cancelledReading);
    m_previewer->showSheet(sheetName);
}

void loadFileFromFoldDlg::spcFileView()
{
    m_previewer->showSpc();
}

void loadFileFromFoldDlg::isAuto(bool on)
{
    // A change of separator toggles two buttons, the one left and the one chosen. Acting on the
    // chosen one alone reads the file once; the four slots below do the same.
    if (on)
        textFileView();
}

void loadFileFromFoldDlg::isSpacing(bool on)
{
    if (on)
        textFileView();
}

void loadFileFromFoldDlg::isTab(bool on)
{
    if (on)
        textFileView();
}

void loadFileFromFoldDlg::isComma(bool on)
{
    if (on)
        textFileView();
}

void loadFileFromFoldDlg::isSemicolon(bool on)
{
    if (on)
        textFileView();
}

void loadFileFromFoldDlg::isTrs(int)
{
    const CancelledReading::Action action(m_cancelledReading);
    // The transposition is not applied to the model shown: the file is read again with the new
    // setting, so it must still exist on disk.
    if (!m_model || !m_fileInfo.exists())
        return;
    const QString s = suffix();
    if (s == QLatin1String("xls") || s == QLatin1String("xlsx"))
        excelFileView(m_sheetNames->currentText());
    else
        textFileView();
}

// ---------------------------------------------------------------- header counts and axis

void loadFileFromFoldDlg::delSpinBoxChange(int state)
{
    m_deleteRows->setEnabled(state != 0);
    m_deleteCols->setEnabled(state != 0);
    // The counts are read elsewhere without a look at the tick box, so they must go back to 0
    // here. Setting them fires rowDeleted and colDeleted, which show the hidden lines again.
    if (state == 0) {
        m_deleteRows->setValue(0);
        m_deleteCols->setValue(0);
    }
}

void loadFileFromFoldDlg::conSpinBoxChange(int state)
{
    m_headerRows->setEnabled(state != 0);
    m_headerCols->setEnabled(state != 0);
    if (state == 0) {
        m_headerRows->setValue(0);
        m_headerCols->setValue(0);
    }
}

void loadFileFromFoldDlg::rowDeleted(int n)
{
    if (!m_model)
        return;
    // A count of 2 hides rows 0 and 1. They stay in the model, which is why sameChange has to add
    // the discarded count to its row and column positions.
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_preview->setRowHidden(i, i < n);
    sameChange();
}

void loadFileFromFoldDlg::colDeleted(int n)
{
    if (!m_model)
        return;
    for (int j = 0; j < m_model->columnCount(); ++j)
        m_preview->setColumnHidden(j, j < n);
    sameChange();
}

void loadFileFromFoldDlg::rowSelectHeaders(int n)
{
    if (m_model && n > 0)
        m_preview->selectRow(n - 1);
    sameChange();
}

void loadFileFromFoldDlg::colSelectHeaders(int n)
{
    if (m_model && n > 0)
        m_preview->selectColumn(n - 1);
    sameChange();
}

void loadFileFromFoldDlg::isContainX(int mode)
{
    switch (mode) {
    case 0:
        // Disabled before it is cleared: the clearing runs sameChange, which takes an enabled
        // location field as the sign that the axis is a row of the file and would write zeros into
        // the fields.
        m_xLocation->setEnabled(false);
        m_xLocation->clear();
        for (QLineEdit* e : {m_curStart, m_curEnd, m_curLength, m_tarStart, m_tarEnd, m_tarLength}) {
            e->setEnabled(false);
            e->clear();
        }
        for (QLineEdit* e : {m_impStart, m_impEnd, m_impLength})
            e->setEnabled(false);
        break;
    case 1:
        m_xLocation->setEnabled(true);
        // Clearing these empties the target fields too through their connection. sameChange fills
        // both groups once a row number is typed.
        for (QLineEdit* e : {m_curStart, m_curEnd, m_curLength}) {
            e->setEnabled(false);
            e->clear();
        }
        for (QLineEdit* e : {m_tarStart, m_tarEnd, m_tarLength})
            e->setEnabled(true);
        break;
    case 2:
        m_xLocation->setEnabled(false);
        m_xLocation->clear();
        for (QLineEdit* e : {m_curStart, m_curEnd, m_curLength, m_tarStart, m_tarEnd, m_tarLength})
            e->setEnabled(true);
        // The axis needs one value for each remaining column: 1030 columns with 2 header columns
        // and 1 discarded give 1027.
        if (m_model)
            m_curLength->setText(QString::number(m_model->columnCount() - m_headerCols->text().toInt()
                                                 - m_deleteCols->text().toInt()));
        break;
    default:
        return;
    }
    // Choosing mode 1 or 2 starts again without header rows, but the box stays enabled and the
    // count can be raised afterwards.
    if (m_retainHeader->isChecked()) {
        m_headerRows->setEnabled(true);
        if (mode == 1 || mode == 2)
            m_headerRows->setValue(0);
    }
}

void loadFileFromFoldDlg::sameChange(QString)
{
    if (!m_model)
        return;
    const int dr = m_deleteRows->text().toInt(), dc = m_deleteCols->text().toInt();
    const int hr = m_headerRows->text().toInt(), hc = m_headerCols->text().toInt();
    const int R = m_model->rowCount(), C = m_model->columnCount();
    // The location field is enabled in mode 1 alone. In mode 2 the length still follows the
    // counts, while start and end are left to the user.
    if (!m_xLocation->isEnabled()) {
        if (m_xAxisMode->currentIndex() == 2)
            m_curLength->setText(QString::number(C - hc - dc));
        return;
    }
    bool whole = false;
    // Text that is no whole number, such as "2.5" or nothing at all, counts as row 0 and so ends
    // in the zeros below.
    int L = m_xLocation->text().toInt(&whole);
    if (!whole)
        L = 0;
    QString start, end, length;
    if (L >= 1 && L <= R) {
        // The typed row counts from 1, after the discarded and header rows: row 1 with 2 discarded
        // and 1 header row is model row 3. The sum can pass the last row although L does not,
        // hence the test for a valid index.
        const int r = L - 1 + dr + hr;
        const auto text = [this](int row, int col) {
            const QModelIndex i = m_model->index(row, col);
            return i.isValid() ? m_model->data(i, Qt::DisplayRole).toString() : QString();
        };
        // With 10 columns, 1 discarded and 2 header columns, the axis starts in column 3, ends in
        // column 9 and has 7 values.
        start = text(r, dc + hc);
        end = text(r, C - 1);
        length = QString::number(C - hc - dc);
    } else {
        start = end = length = QStringLiteral("0");
    }
    // Set directly and not left to the connection, which stays silent when a current field keeps
    // its text and would then leave a hand-edited target value standing.
    m_tarStart->setText(start);
    m_tarEnd->setText(end);
    m_tarLength->setText(length);
    m_curStart->setText(start);
    m_curEnd->setText(end);
    m_curLength->setText(length);
}

// ---------------------------------------------------------------- apply

void loadFileFromFoldDlg::btnOKRespond()
{
    // Read by settleCancelledReading while the Apply runs. The dialog is accepted only if
    // something was added; otherwise it stays open with its settings.
    m_closing = true;
    const bool applied = btnAppRespond();
    m_closing = false;
    if (applied)
        accept();
}

void loadFileFromFoldDlg::removeCurrentEntry()
{
    const QString s = suffix();
    // A workbook gives up one sheet at a time, and its file leaves the list with the last: of two
    // sheets, the first call leaves one and the second removes sheet and file. Other files have no
    // sheets and go at once. Either removal can start a new preview.
    if (m_sheetNames->count() > 0 && (s == QLatin1String("xls") || s == QLatin1String("xlsx")))
        m_sheetNames->removeItem(m_sheetNames->currentIndex());
    if (m_sheetNames->count() == 0)
        m_fileNames->removeItem(m_fileNames->currentIndex());
}

bool loadFileFromFoldDlg::btnAppRespond()
{
    // Works in stages: read into a bundle, merge with the target's content, ask where needed,
    // commit. True is returned only after a commit, and an emptied bundle is how the stages report
    // failure to the final check.
    const CancelledReading::Action action(m_cancelledReading);
    if (!m_preview->model() || !m_target)
        return false;
    // Ignoring a file counts as nothing added, so OK does not close the dialog on it.
    if (m_ignoreFile->isChecked()) {
        removeCurrentEntry();
        return false;
    }
    // An Apply to all files reads one file after another: should the user
    // cancel one of those readings, nothing is added and everything goes
    // back to how it is now.
    const bool all = m_sameSetting->isChecked();
    const PreviewChoice::State before = m_choice->current(m_filePath);
    // Saved apart from the choice because previews shown during the reading may lower the counts
    // to fit smaller files.
    const int counts[] = {m_deleteRows->value(), m_deleteCols->value(), m_headerRows->value(), m_headerCols->value()};
    // The preview shown now is kept until the Apply ends, so that an Apply
    // that adds nothing can show it again.
    m_heldModel = m_model;
    const auto releaseHeld = [this] {
        // The held model is deleted only if another one took its place; if it is still shown,
        // m_model goes on owning it.
        QAbstractItemModel* held = m_heldModel;
        m_heldModel = nullptr;
        if (held && held != m_model)
            delete held;
    };
    FolderImportBundle b;
    const bool noData = m_target->isMatEmpty(), noX = m_target->isX_Empty();
    // Samples joining a matrix that records how it was made go through
    // that record first; when they cannot, nothing is added.
    QString refused;
    const auto treatAdded = [&] {
        if (!KVB::Interfaces::AddedRows::recorded(*m_target))
            return true;
        // The record may change both data and axis. The first row of b.X serves as the axis, and
        // the result is written back as a single row. A refusal empties the bundle, which skips
        // the merge and the commit.
        arma::rowvec axis = b.X.n_rows > 0 ? arma::rowvec(b.X.row(0)) : arma::rowvec();
        if (!KVB::Interfaces::AddedRows::treat(*m_target, b.data, axis, &refused)) {
            b = FolderImportBundle();
            return false;
        }
        if (b.X.n_rows > 0)
            b.X = arma::mat(axis);
        return true;
    };
    bool resampling = false;
    if (noData && noX) {
        importIntoEmptyTarget(b);
    } else if (!noData && !noX) {
        importIntoTargetWithAxis(b);
        // The order of the tests matters: treatAdded works on the bundle and may empty it, so it
        // runs only when data and axis were read. The merge can empty it as well, hence the second
        // look at the data.
        if (!b.data.is_empty() && !b.X.is_empty() && treatAdded()) {
            mergeWithAxis(m_target, b);
            resampling = !b.data.is_empty() && FolderImportMerge::resamples(*m_target, b);
        }
    } else if (!noData && noX) {
        importIntoTargetWithoutAxis(b);
        if (!b.data.is_empty() && b.X.is_empty() && treatAdded())
            mergeWithoutAxis(m_target, b);
    }
    // Back to the lists and the preview as they were when Apply was pressed.
    const auto putBack = [&] {
        // m_heldModel is cleared first, so that setPreviewModel below deletes the model it
        // replaces instead of sparing it. Ownership of the held model returns to m_model, and no
        // releaseHeld is needed after this.
        QAbstractItemModel* held = m_heldModel;
        m_heldModel = nullptr;
        m_filePath = before.path;
        m_fileInfo = QFileInfo(before.path);
        m_choice->restore(before);
        if (held != m_model)
            setPreviewModel(held);
        // The counts come after the model, because setPreviewModel sets their maxima and a value
        // above a smaller file's maximum would be cut.
        QSpinBox* boxes[] = {m_deleteRows, m_deleteCols, m_headerRows, m_headerCols};
        for (int i = 0; i < 4; ++i)
            boxes[i]->setValue(counts[i]);
        enableForFile();
    };
    if (all && m_cancelledReading.pending()) {
        const QString cancelledFile = m_cancelledReading.settle();
        putBack();
        QMessageBox::information(this, tr("Information"),
                                 tr("The reading of %1 was cancelled. Nothing was added to the matrix.")
                                     .arg(QFileInfo(cancelledFile).fileName()));
        return false;
    }
    // Resampling the target's samples onto the files' axis takes the
    // columns of its sets and the variables of models made on it: asked
    // first; No adds nothing, and the files can be applied again.
    if (resampling && !ResampleQuestion::agreed(*m_target, b.X.row(0), this)) {
        putBack();
        return false;
    }
    releaseHeld();
    if (!refused.isEmpty()) {
        QMessageBox::warning(this, tr("Warning!"), refused, QMessageBox::Ok);
        return false;
    }
    // After the merge the bundle holds the target's rows together with the new ones, so it must
    // have more rows than the target has row GUIDs: 40 samples and 3 new ones give 43 > 40. An
    // emptied bundle has 0 rows and fails here.
    if (int(b.data.n_rows) > m_target->getRowGUIDs().size() && FolderImportMerge::commit(*m_target, b)) {
        m_applied = true;
        m_ok->setEnabled(true);
        if (b.notNumbers > 0)
            QMessageBox::information(nullptr, tr("Information"),
                                     LoadModeMatrixBuilder::notNumbersMessage(b.notNumbers));
        return true;
    }
    QMessageBox::warning(nullptr, tr("Warning!"), tr("Load Failed"), QMessageBox::Ok);
    return false;
}

void loadFileFromFoldDlg::importIntoEmptyTarget(FolderImportBundle& b)
{
    // Serves targets with an axis as well, which come here with mode 1 or 2. A mode outside 0 to 2
    // leaves the bundle empty.
    switch (m_xAxisMode->currentIndex()) {
    case 0:
        readBlockNoAxis(b);
        break;
    case 1:
        readBlockAxisInFile(b);
        break;
    case 2:
        readBlockAxisFromConditions(b);
        break;
    default:
        break;
    }
}

void loadFileFromFoldDlg::importIntoTargetWithAxis(FolderImportBundle& b)
{
    // The target has an axis: the files need one too.
    if (m_xAxisMode->currentIndex() == 0)
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Incorrect Settings of the Chemical X-axis, Please Check!"),
                             QMessageBox::Ok);
    else
        importIntoEmptyTarget(b);
}

void loadFileFromFoldDlg::importIntoTargetWithoutAxis(FolderImportBundle& b)
{
    // A target without an axis takes files without one, read by the kind that is matched to the
    // target.
    if (m_xAxisMode->currentIndex() == 0)
        readBlockNoAxisMatched(m_target, b);
    else
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Incorrect Settings of the Chemical X-axis, Please Check!"),
                             QMessageBox::Ok);
}

void loadFileFromFoldDlg::mergeWithoutAxis(NodeMatrix* target, FolderImportBundle& b)
{
    // A failed merge empties the bundle, so that no half-merged rows reach the commit; the row
    // count check in btnAppRespond then turns it down. mergeWithAxis below keeps the same rule.
    if (target && !FolderImportMerge::mergeWithoutAxis(*target, b))
        b = FolderImportBundle();
}

void loadFileFromFoldDlg::mergeWithAxis(NodeMatrix* target, FolderImportBundle& b)
{
    if (target && !FolderImportMerge::mergeWithAxis(*target, b))
        b = FolderImportBundle();
}

void loadFileFromFoldDlg::readBlockNoAxis(FolderImportBundle& b)
{
    m_blocks->read(FolderBlockImporter::Kind::NoAxis, b);
}

void loadFileFromFoldDlg::readBlockNoAxisMatched(NodeMatrix*, FolderImportBundle& b)
{
    // The matrix argument is not used: the importer was given the whole dialog at construction,
    // and the kind alone selects the way of reading.
    m_blocks->read(FolderBlockImporter::Kind::NoAxisMatched, b);
}

void loadFileFromFoldDlg::readBlockAxisInFile(FolderImportBundle& b)
{
    m_blocks->read(FolderBlockImporter::Kind::AxisInFile, b);
}

void loadFileFromFoldDlg::readBlockAxisFromConditions(FolderImportBundle& b)
{
    m_blocks->read(FolderBlockImporter::Kind::AxisFromConditions, b);
}
