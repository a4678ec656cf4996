/*
 * Shows a worksheet or a text file in a table where rows and columns are marked by role, then
 * turns the marked table into a matrix node. The data stay in cells and the roles in marks;
 * previewModel points at cells but gets a copy of the marks, so changed marks have to be copied to
 * it again. The suffix picks Excel or text mode once, in the constructor, and with it the controls
 * that exist. Editing goes to m_editor, marking to m_marker, and slot_ok hands cells, orientation
 * and marks to MarkedTableAssembler.
 */
#include "import/loadDataFromExcelDlg2.h"

#include "base/FlowLayout.h"
#include "import/ImportPreviewEditor.h"
#include "import/ImportPreviewMarker.h"
#include "import/ReaderWaitDialog.h"
#include "import/core/LoadDataTableModel.h"
#include "import/core/MarkedTableAssembler.h"
#include "base/QLineEditDelegate4QVariant.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/XlsxSheetGrid.h"

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace KVB::Interfaces;

loadDataFromExcelDlg2::loadDataFromExcelDlg2(const QString& fileName, NodeBase* root)
    : QDialog(nullptr)
    , fileInfo(new QFileInfo(fileName))
    , rootNode(root)
    , m_readerWait(new ReaderWaitDialog(this))
    , m_editor(std::make_unique<ImportPreviewEditor>(*this))
    , m_marker(std::make_unique<ImportPreviewMarker>(*this))
{
    // The mode has to be known before buildLayout, which makes sheetCombo in Excel mode and the
    // separator buttons in text mode.
    const QString suffix = fileInfo->suffix().toLower();
    m_excelMode = suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx");
    buildLayout();
    if (m_excelMode) {
        setWindowTitle(tr("Load Excel Data File"));
        openWorkbook();
        excelSheetPreview(sheetCombo->currentText());
        // Connected after the combo is filled: addItems in openWorkbook selects the first entry,
        // and would otherwise have the sheet read before the constructor asks for it.
        connect(sheetCombo, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
                &loadDataFromExcelDlg2::excelSheetPreview);
    } else {
        setWindowTitle(tr("Load Ascii Data File"));
        asciiSheetPreview();
        connect(radioSpace, &QRadioButton::clicked, this, &loadDataFromExcelDlg2::on_decimiter_space_clicked);
        connect(radioTab, &QRadioButton::clicked, this, &loadDataFromExcelDlg2::on_decimiter_tab_clicked);
        connect(radioComma, &QRadioButton::clicked, this, &loadDataFromExcelDlg2::on_decimiter_comma_clicked);
        connect(radioSemicolon, &QRadioButton::clicked, this, &loadDataFromExcelDlg2::on_decimiter_semicolon_clicked);
        connect(radioOther, &QRadioButton::clicked, this, &loadDataFromExcelDlg2::on_decimiter_other_clicked);
        connect(separatorEdit, &QLineEdit::textChanged, this, &loadDataFromExcelDlg2::on_decimiter_customer_changed);
    }
    connect(transposeCheck, &QCheckBox::stateChanged, this, &loadDataFromExcelDlg2::slot_Trs);
    connectSelectionSignals();
    resize(1000, 500);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

int loadDataFromExcelDlg2::exec()
{
    // The constructor has already read the file, so a refused or cancelled reading is known here,
    // and the dialog returns Rejected without opening.
    if (m_refused || m_cancelled)
        return QDialog::Rejected;
    return QDialog::exec();
}

loadDataFromExcelDlg2::~loadDataFromExcelDlg2()
{
    // The view lets go of the model before it is deleted. A view does not own its model or its
    // delegate, and both are made here without a parent, so they are deleted by hand.
    previewView->setModel(nullptr);
    delete previewModel;
    delete fileInfo;
    delete cellDelegate;
}

QPushButton* loadDataFromExcelDlg2::addToolButton(const QString& text, const QString& icon,
                                                  void (loadDataFromExcelDlg2::*slot)(), bool enabled)
{
    auto* b = new QPushButton(QIcon(QStringLiteral(":/res/") + icon), text, this);
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(enabled);
    connect(b, &QPushButton::clicked, this, slot);
    return b;
}

void loadDataFromExcelDlg2::buildLayout()
{
    auto* basic = new QGroupBox(tr("Basic Setting."), this);
    auto* flow = new FlowLayout;
    basic->setLayout(flow);
    // Code outside this function may touch sheetCombo in Excel mode only, and the radio buttons
    // and separatorEdit in text mode only; the others are not made.
    if (m_excelMode) {
        flow->addWidget(new QLabel(tr("Select Sheet in Excel File"), basic));
        sheetCombo = new QComboBox(basic);
        flow->addWidget(sheetCombo);
    }
    transposeCheck = new QCheckBox(tr("Data Transpose"), basic);
    flow->addWidget(transposeCheck);
    if (!m_excelMode) {
        auto* box = new QGroupBox(basic);
        auto* row = new QHBoxLayout(box);
        radioSpace = new QRadioButton(tr("Space"), box);
        radioTab = new QRadioButton(tr("Tab"), box);
        radioComma = new QRadioButton(tr("Comma"), box);
        radioSemicolon = new QRadioButton(tr("Semicolon"), box);
        radioOther = new QRadioButton(tr("Other"), box);
        separatorEdit = new QLineEdit(box);
        separatorEdit->setFixedWidth(50);
        separatorEdit->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(radioSpace), static_cast<QWidget*>(radioTab),
                           static_cast<QWidget*>(radioComma), static_cast<QWidget*>(radioSemicolon),
                           static_cast<QWidget*>(radioOther), static_cast<QWidget*>(separatorEdit)})
            row->addWidget(w);
        flow->addWidget(box);
    }
    btnNames = addToolButton(tr("Names"), QStringLiteral("Names.png"), &loadDataFromExcelDlg2::ConvertNames, false);
    btnX = addToolButton(tr("X"), QStringLiteral("X.png"), &loadDataFromExcelDlg2::ConvertX, false);
    btnY = addToolButton(tr("Y"), QStringLiteral("Y.png"), &loadDataFromExcelDlg2::ConvertY, false);
    btnAxis = addToolButton(tr("Axis"), QStringLiteral("xAxis.png"), &loadDataFromExcelDlg2::ConvertXAxis, false);
    btnSamples = addToolButton(tr("Samples"), QStringLiteral("Samples.png"), &loadDataFromExcelDlg2::ConvertSample,
                               false);
    btnExclude = addToolButton(tr("Exclude"), QStringLiteral("exclude_Btn.png"), &loadDataFromExcelDlg2::Exclude,
                               false);
    btnDelete = addToolButton(tr("Delete Row/Col"), QStringLiteral("deleteCol.png"),
                              &loadDataFromExcelDlg2::on_btn_delete_clicked, false);
    // These two start enabled and are left out of setSelectionButtonsEnabled and the selection
    // slots. Their own slots can therefore run with nothing selected, and even with no grid shown.
    btnInsertSampleIndex = addToolButton(tr("Insert Sample Index"), QStringLiteral("index123.png"),
                                         &loadDataFromExcelDlg2::on_btn_insertSampleIndex_clicked, true);
    btnInsertVariableIndex = addToolButton(tr("Insert Variable Index"), QStringLiteral("index123H.png"),
                                           &loadDataFromExcelDlg2::on_btn_insertVariableIndex_clicked, true);
    btnInsertRow = addToolButton(tr("Insert Row"), QStringLiteral("InsertFixRow.png"),
                                 &loadDataFromExcelDlg2::on_btn_insertRow_clicked, false);
    btnInsertCol = addToolButton(tr("Insert Col"), QStringLiteral("InsertFixCol.png"),
                                 &loadDataFromExcelDlg2::on_btn_insertCol_clicked, false);
    btnCopy = addToolButton(tr("Copy"), QStringLiteral("copy.png"), &loadDataFromExcelDlg2::on_btn_copy_clicked, false);
    btnCut = addToolButton(tr("Cut"), QStringLiteral("cut.png"), &loadDataFromExcelDlg2::on_btn_cut_clicked, false);
    btnPaste = addToolButton(tr("Paste"), QStringLiteral("paste.png"), &loadDataFromExcelDlg2::on_btn_paste_clicked,
                             false);
    btnAscending = addToolButton(tr("Ascending"), QStringLiteral("incsort.png"),
                                 &loadDataFromExcelDlg2::on_btn_oderAscending_clicked, false);
    btnDescending = addToolButton(tr("Descending"), QStringLiteral("decsort.png"),
                                  &loadDataFromExcelDlg2::on_btn_oderDescending_clicked, false);
    btnUp = addToolButton(tr("Up"), QStringLiteral("up.png"), &loadDataFromExcelDlg2::on_btn_Up_clicked, false);
    btnDown = addToolButton(tr("Down"), QStringLiteral("down.png"), &loadDataFromExcelDlg2::on_btn_Down_clicked, false);
    btnAverage = addToolButton(tr("Average"), QStringLiteral("average-sample.png"),
                               &loadDataFromExcelDlg2::on_btn_Average_clicked, false);
    for (QPushButton* b : {btnNames, btnX, btnY, btnAxis, btnSamples, btnExclude, btnDelete, btnInsertSampleIndex,
                           btnInsertVariableIndex, btnInsertRow, btnInsertCol, btnCopy, btnCut, btnPaste,
                           btnAscending, btnDescending, btnUp, btnDown, btnAverage}) {
        flow->addWidget(b);
    }

    auto* ok = new QPushButton(QIcon(QStringLiteral(":/res/OK.png")), tr("OK"), this);
    auto* cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel.png")), tr("Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &loadDataFromExcelDlg2::slot_ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    previewView = new QTableView(this);
    cellDelegate = new QLineEditDelegate4QVariant();
    previewView->setItemDelegate(cellDelegate);
    previewView->verticalHeader()->setDefaultSectionSize(25);
    previewView->verticalHeader()->setMaximumWidth(120);
    previewView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    previewView->horizontalHeader()->setDefaultSectionSize(80);
    previewView->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    previewView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    previewView->setContextMenuPolicy(Qt::CustomContextMenu);
    previewView->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    previewView->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(previewView, &QWidget::customContextMenuRequested, this, &loadDataFromExcelDlg2::on_dataPreviewTabMenu);
    connect(previewView->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &loadDataFromExcelDlg2::on_dataPreviewHHeaderTabMenu);
    connect(previewView->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &loadDataFromExcelDlg2::on_dataPreviewVHeaderTabMenu);

    auto* previewBox = new QGroupBox(tr("Data Preview"), this);
    auto* previewLayout = new QHBoxLayout(previewBox);
    previewLayout->addWidget(previewView);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    main->addWidget(basic);
    main->addWidget(previewBox);
    main->addLayout(buttons);
}

void loadDataFromExcelDlg2::showWarning(const QString& text, const QString& title)
{
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

bool loadDataFromExcelDlg2::isTransposed() const
{
    return transposeCheck->isChecked();
}

// ---------------------------------------------------------------- grid and model

void loadDataFromExcelDlg2::installGrid()
{
    // Shows a grid just stored in cells: callers assign cells first, since the new model works on
    // it by pointer. The view is detached before the old model is deleted, so it does not hold a
    // dangling one. autoMark comes before copyTo, so what it puts in marks reaches the model as
    // well. The view makes a new selection model for the new data model, hence the fresh
    // connections.
    previewView->setModel(nullptr);
    delete previewModel;
    previewModel = new QXlsx::LoadDataTableModel(&cells, isTransposed());
    marks.autoMark(*previewModel);
    marks.copyTo(*previewModel);
    previewView->setModel(previewModel);
    connectSelectionSignals();
    setSelectionButtonsEnabled(false);
}

void loadDataFromExcelDlg2::connectSelectionSignals()
{
    // Null while the view has no model. UniqueConnection lets this be called again for the same
    // selection model without the slots running twice for one change.
    QItemSelectionModel* sm = previewView->selectionModel();
    if (!sm)
        return;
    connect(sm, &QItemSelectionModel::currentChanged, this, &loadDataFromExcelDlg2::on_Tabview_currentCellChanged,
            Qt::UniqueConnection);
    connect(sm, &QItemSelectionModel::selectionChanged, this,
            &loadDataFromExcelDlg2::on_Tabview_itemSelectionChanged, Qt::UniqueConnection);
}

// Switches the buttons that depend on a selection. The grid functions turn them off because a new
// or reset table has none; on_Tabview_itemSelectionChanged then sets each by what is selected.
void loadDataFromExcelDlg2::setSelectionButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {btnNames, btnX, btnY, btnAxis, btnSamples, btnExclude, btnDelete, btnInsertRow,
                           btnInsertCol, btnCopy, btnCut, btnPaste, btnAscending, btnDescending, btnUp, btnDown,
                           btnAverage})
        b->setEnabled(enabled);
}

// Keeps the model object and brings it up to date after cells, marks or the orientation changed.
// The reset is announced last, when source, orientation and marks agree, so the view does not read
// a half-changed model. The selection is cleared because its row and column numbers may mean other
// cells now.
void loadDataFromExcelDlg2::refreshTable()
{
    if (previewModel) {
        previewModel->setDataSource(&cells);
        previewModel->setTransposed(isTransposed());
        marks.copyTo(*previewModel);
        previewModel->announceReset();
    }
    previewView->verticalHeader()->reset();
    previewView->horizontalHeader()->reset();
    previewView->reset();
    if (previewView->selectionModel())
        previewView->selectionModel()->clear();
    setSelectionButtonsEnabled(false);
}

// Builds a new model as installGrid does, but without autoMark, so the marks already set stay as
// they are.
void loadDataFromExcelDlg2::refreshModel()
{
    previewView->setModel(nullptr);
    delete previewModel;
    previewModel = new QXlsx::LoadDataTableModel(&cells, isTransposed());
    marks.copyTo(*previewModel);
    previewView->setModel(previewModel);
    setSelectionButtonsEnabled(false);
    connectSelectionSignals();
}

// Turns the table over without reading the file again: while the current sheet or text is shown,
// the preview functions just refresh the model, and cells itself is not turned. The marks are
// turned first, so that they fit the new orientation when they are copied to the model. With no
// grid shown, the same calls try to read the file.
void loadDataFromExcelDlg2::slot_Trs(int)
{
    if (!previewView->model() && !fileInfo->exists())
        return;
    marks.transpose();
    if (m_excelMode)
        excelSheetPreview(sheetCombo->currentText());
    else
        asciiSheetPreview();
    refreshTable();
}

// ---------------------------------------------------------------- reading

void loadDataFromExcelDlg2::openWorkbook()
{
    // QFileInfo caches what it has learned, so refresh makes the test below ask the disk again.
    fileInfo->refresh();
    if (!fileInfo->exists())
        return;
    const QString suffix = fileInfo->suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        QString message;
        const QStringList names = XlsxSheetGrid::sheetNames(fileInfo->filePath(), message);
        sheetCombo->addItems(names);
        if (names.isEmpty() && !message.isEmpty())
            showWarning(message, tr("Warning!"));
    } else if (suffix == QLatin1String("xls")) {
        const XlsWorkbookReader::Sheets listed = XlsWorkbookReader::listSheets(fileInfo->filePath(), m_readerWait);
        // The user stopped the import before it had anything to show.
        if (listed.cancelled) {
            m_cancelled = true;
            return;
        }
        if (!listed.ok)
            showWarning(listed.message, tr("Warning!"));
        sheetCombo->addItems(listed.names);
    }
}

void loadDataFromExcelDlg2::excelSheetPreview(const QString& sheetName)
{
    // Three cases follow. Sheet A shown and A asked for: refresh, no reading. A shown and B asked
    // for: otherSheet is true, and A is given up further down. No model yet, or none after a
    // failed reading: otherSheet is false and the sheet is read, even if currentSheet has the same
    // name.
    const bool otherSheet = sheetName != currentSheet && previewModel;
    if (previewModel && !otherSheet) {
        refreshTable();
        return;
    }
    fileInfo->refresh();
    const QString suffix = fileInfo->suffix().toLower();
    // An .xls sheet is read before the shown one is given up, so that a
    // reading the user cancels leaves the dialog as it was: the sheet shown,
    // with its marks, and the combo back on it.
    XlsWorkbookReader::Result xls;
    if (suffix == QLatin1String("xls") && fileInfo->exists() && sheetCombo->count() > 0) {
        xls = XlsWorkbookReader::readSheet(fileInfo->filePath(), sheetName, m_readerWait);
        if (xls.cancelled) {
            if (previewModel && m_shownSheet >= 0 && m_shownSheet < sheetCombo->count()) {
                // Putting the index back would otherwise call this slot again and start a new
                // reading.
                const QSignalBlocker quiet(sheetCombo);
                sheetCombo->setCurrentIndex(m_shownSheet);
            }
            return;
        }
    }
    // The marks belong to rows and columns of the old sheet, so they go with it. From here a
    // failed reading leaves the view without a model, and slot_ok then does nothing.
    if (otherSheet) {
        previewView->setModel(nullptr);
        delete previewModel;
        previewModel = nullptr;
        marks.clear();
    }
    if (!fileInfo->exists())
        return;
    if (suffix == QLatin1String("xlsx")) {
        if (sheetCombo->count() > 0) {
            QString message;
            CellGrid grid;
            const XlsxSheetGrid::Status st = XlsxSheetGrid::read(fileInfo->filePath(), sheetName, grid, message);
            // NotWorksheet brings neither grid nor message: choosing a chart sheet leaves the
            // preview empty.
            if (st == XlsxSheetGrid::Ok) {
                cells = std::move(grid);
                installGrid();
            } else if (st == XlsxSheetGrid::Failed) {
                showWarning(message, tr("Warning!"));
            }
        }
        // Recorded even when nothing could be shown, unlike in the .xls branch. Choosing the sheet
        // again still reads it, because previewModel is null then.
        currentSheet = sheetName;
        m_shownSheet = sheetCombo->currentIndex();
    } else if (suffix == QLatin1String("xls")) {
        if (sheetCombo->count() == 0) // the workbook did not open: its message has been shown
            return;
        if (!xls.ok) {
            showWarning(xls.message, tr("Warning!"));
            return;
        }
        cells = std::move(xls.grid);
        installGrid();
        currentSheet = sheetName;
        m_shownSheet = sheetCombo->currentIndex();
    }
}

// Without a delimiter the reader finds the separator itself. Later calls, from slot_Trs, find a
// model and just redraw, so edits in cells are kept.
void loadDataFromExcelDlg2::asciiSheetPreview()
{
    if (previewModel) {
        refreshTable();
        return;
    }
    TextTableReader::Result r = TextTableReader::readAuto(fileInfo->filePath());
    if (!r.ok) {
        // A failure that has a message also stops exec from opening the dialog; one without a
        // message lets it open with an empty preview.
        if (!r.message.isEmpty()) {
            showWarning(r.message, tr("Warning!"));
            m_refused = true;
        }
        return;
    }
    const QChar sep = r.separator;
    // Shows the separator that was found; one not listed here leaves the radio buttons as they
    // are. setChecked does not emit clicked, so the file is not read a second time.
    QRadioButton* radio = sep == QLatin1Char(',')    ? radioComma
                          : sep == QLatin1Char(';')  ? radioSemicolon
                          : sep == QLatin1Char('\t') ? radioTab
                          : sep == QLatin1Char(' ')  ? radioSpace
                                                     : nullptr;
    if (radio)
        radio->setChecked(true);
    cells = std::move(r.grid);
    installGrid();
}

// Reads the file anew with the separator the user chose, so changes made in cells are lost. After
// a failure the grid shown so far stays.
void loadDataFromExcelDlg2::asciiSheetPreview(const QString& delimiter)
{
    TextTableReader::Result r = TextTableReader::readWith(fileInfo->filePath(), delimiter);
    if (!r.ok) {
        if (!r.message.isEmpty())
            showWarning(r.message, tr("Warning!"));
        return;
    }
    cells = std::move(r.grid);
    installGrid();
}

// clicked also comes when the button was checked already, so a second click on Space reads the
// file again. The four slots for fixed separators work alike and close the free text field.
void loadDataFromExcelDlg2::on_decimiter_space_clicked(bool checked)
{
    if (!checked)
        return;
    asciiSheetPreview(QStringLiteral(" "));
    separatorEdit->setEnabled(false);
}

void loadDataFromExcelDlg2::on_decimiter_tab_clicked(bool checked)
{
    if (!checked)
        return;
    asciiSheetPreview(QStringLiteral("\t"));
    separatorEdit->setEnabled(false);
}

void loadDataFromExcelDlg2::on_decimiter_comma_clicked(bool checked)
{
    if (!checked)
        return;
    asciiSheetPreview(QStringLiteral(","));
    separatorEdit->setEnabled(false);
}

void loadDataFromExcelDlg2::on_decimiter_semicolon_clicked(bool checked)
{
    if (!checked)
        return;
    asciiSheetPreview(QStringLiteral(";"));
    separatorEdit->setEnabled(false);
}

void loadDataFromExcelDlg2::on_decimiter_other_clicked(bool checked)
{
    if (!checked)
        return;
    // The field opens first. If it is empty, nothing is read until the user types, and
    // on_decimiter_customer_changed then takes over; text left from before is used at once.
    separatorEdit->setEnabled(true);
    if (!separatorEdit->text().isEmpty())
        asciiSheetPreview(separatorEdit->text());
}

// Runs on each change of the text, so typing ab reads the file twice, with a and then with ab.
// Emptying the field brings the warning and keeps the last grid.
void loadDataFromExcelDlg2::on_decimiter_customer_changed(const QString&)
{
    const QString text = separatorEdit->text();
    if (text.isEmpty())
        showWarning(tr("Please input the Separator at first."), tr("Warning!"));
    else
        asciiSheetPreview(text);
}

// ---------------------------------------------------------------- selection and marking

QVector<int> loadDataFromExcelDlg2::wholeRows() const
{
    // Counts a row when all its cells are selected: in a table of 5 columns, 3 selected cells of a
    // row give nothing. The numbers are those of the displayed table, and their order need not be
    // ascending.
    QVector<int> out;
    if (!previewView->selectionModel())
        return out;
    for (const QModelIndex& i : previewView->selectionModel()->selectedRows(0))
        out.append(i.row());
    return out;
}

QVector<int> loadDataFromExcelDlg2::wholeCols() const
{
    QVector<int> out;
    if (!previewView->selectionModel())
        return out;
    for (const QModelIndex& i : previewView->selectionModel()->selectedColumns(0))
        out.append(i.column());
    return out;
}

void loadDataFromExcelDlg2::ConvertColNames()
{
    m_marker->markColNames();
}

void loadDataFromExcelDlg2::ConvertXAxis()
{
    m_marker->markAxis();
}

void loadDataFromExcelDlg2::ExcludeRows()
{
    m_marker->excludeRows();
}

void loadDataFromExcelDlg2::ConvertSample()
{
    m_marker->markSamples();
}

// Ends in the same call as ConvertSample, so a change to markSamples affects both; IncludeCols and
// ConvertX share markX in the same way.
void loadDataFromExcelDlg2::IncludeRows()
{
    m_marker->markSamples();
}

void loadDataFromExcelDlg2::ConvertRowNames()
{
    m_marker->markRowNames();
}

void loadDataFromExcelDlg2::ConvertY()
{
    m_marker->markY();
}

void loadDataFromExcelDlg2::ExcludeCols()
{
    m_marker->excludeCols();
}

void loadDataFromExcelDlg2::ConvertX()
{
    m_marker->markX();
}

void loadDataFromExcelDlg2::IncludeCols()
{
    m_marker->markX();
}

void loadDataFromExcelDlg2::ConvertNames()
{
    m_marker->markNames();
}

void loadDataFromExcelDlg2::Exclude()
{
    m_marker->exclude();
}

// Gives the smallest rectangle around the selection, edges included: cells (2,5) and (4,1) give
// rows 2 to 4 and columns 1 to 5, though the cells between are not selected. Without a selection
// it is the current cell, and without that 0 to 0, which callers cannot tell from a selected first
// cell.
void loadDataFromExcelDlg2::getSelectionLeftTop(int& LeftTopRow, int& LeftTopCol, int& BottomRightRow,
                                                int& BottomRightCol)
{
    LeftTopRow = LeftTopCol = BottomRightRow = BottomRightCol = 0;
    QItemSelectionModel* sm = previewView->selectionModel();
    if (!sm)
        return;
    const QModelIndexList sel = sm->selectedIndexes();
    if (sel.isEmpty()) {
        const QModelIndex cur = sm->currentIndex();
        if (cur.isValid()) {
            LeftTopRow = BottomRightRow = cur.row();
            LeftTopCol = BottomRightCol = cur.column();
        }
        return;
    }
    LeftTopRow = LeftTopCol = INT_MAX;
    BottomRightRow = BottomRightCol = -1;
    for (const QModelIndex& i : sel) {
        LeftTopRow = std::min(LeftTopRow, i.row());
        LeftTopCol = std::min(LeftTopCol, i.column());
        BottomRightRow = std::max(BottomRightRow, i.row());
        BottomRightCol = std::max(BottomRightCol, i.column());
    }
}

// Sorting asks for exactly one whole column, averaging for at least two whole rows. Up is off when
// row 0 is selected and Down when the last row is: of 10 rows, 8 and 9 selected disable Down, as 9
// is R - 1.
void loadDataFromExcelDlg2::on_Tabview_itemSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    const QVector<int> rows = wholeRows();
    const QVector<int> cols = wholeCols();
    const int R = displayedRows();
    btnNames->setEnabled(!rows.isEmpty() || !cols.isEmpty());
    btnExclude->setEnabled(!rows.isEmpty() || !cols.isEmpty());
    btnDelete->setEnabled(!rows.isEmpty() || !cols.isEmpty());
    btnX->setEnabled(!cols.isEmpty());
    btnY->setEnabled(!cols.isEmpty());
    btnAxis->setEnabled(!rows.isEmpty());
    btnSamples->setEnabled(!rows.isEmpty());
    btnAscending->setEnabled(cols.size() == 1);
    btnDescending->setEnabled(cols.size() == 1);
    btnUp->setEnabled(!rows.isEmpty() && !rows.contains(0));
    btnDown->setEnabled(!rows.isEmpty() && !rows.contains(R - 1));
    btnAverage->setEnabled(rows.size() > 1);
    // The argument holds just the cells this change added, so it is empty after a deselection; a
    // valid current cell then keeps the clipboard and insert buttons on.
    const bool cellsOn = !selected.isEmpty() || previewView->selectionModel()->currentIndex().isValid();
    for (QPushButton* b : {btnPaste, btnCopy, btnCut, btnInsertCol, btnInsertRow})
        b->setEnabled(cellsOn);
}

// The current cell can move while the selection stays as it is, so the five cell buttons are set
// here too. A lone current cell is enough for getSelectionLeftTop.
void loadDataFromExcelDlg2::on_Tabview_currentCellChanged(const QModelIndex& current, const QModelIndex&)
{
    const bool on = current.isValid() && current.row() >= 0 && current.column() >= 0;
    for (QPushButton* b : {btnPaste, btnCopy, btnCut, btnInsertCol, btnInsertRow})
        b->setEnabled(on);
}

void loadDataFromExcelDlg2::on_dataPreviewTabMenu(const QPoint& pos)
{
    m_marker->cellMenu(pos);
}

void loadDataFromExcelDlg2::on_dataPreviewHHeaderTabMenu(const QPoint& pos)
{
    m_marker->columnMenu(pos);
}

void loadDataFromExcelDlg2::on_dataPreviewVHeaderTabMenu(const QPoint& pos)
{
    m_marker->rowMenu(pos);
}

// ---------------------------------------------------------------- OK

void loadDataFromExcelDlg2::slot_ok()
{
    if (!previewView->model())
        return;
    QString error;
    // cells is stored unturned, so the orientation goes with it; marks already follow the
    // displayed table, since slot_Trs turns them.
    NodeMatrix* node = MarkedTableAssembler::assemble(cells, isTransposed(), marks, rootNode, fileInfo->fileName(),
                                                      error);
    // A failure keeps the dialog open with its grid and marks, so the user can change them and
    // press OK again.
    if (!node) {
        if (!error.isEmpty())
            showWarning(error, tr("Warning"));
        return;
    }
    // Sent before accept, so a directly connected receiver has the new node's id while the dialog
    // is still open.
    emit signal_selectedNode(node->GetGUID());
    accept();
}

// ---------------------------------------------------------------- editing

int loadDataFromExcelDlg2::displayedRows() const
{
    // Has to count rows as the view shows them: on_Tabview_itemSelectionChanged compares the
    // result with view row numbers.
    return m_editor->displayedRows();
}

int loadDataFromExcelDlg2::displayedCols() const
{
    return m_editor->displayedCols();
}

void loadDataFromExcelDlg2::on_btn_delete_clicked()
{
    m_editor->deleteLines();
}

void loadDataFromExcelDlg2::on_btn_insertRow_clicked()
{
    m_editor->insertRows();
}

void loadDataFromExcelDlg2::on_btn_insertCol_clicked()
{
    m_editor->insertCols();
}

void loadDataFromExcelDlg2::on_btn_insertSampleIndex_clicked()
{
    m_editor->insertSampleIndex();
}

void loadDataFromExcelDlg2::on_btn_insertVariableIndex_clicked()
{
    m_editor->insertVariableIndex();
}

void loadDataFromExcelDlg2::on_btn_Up_clicked()
{
    // The flag gives the direction, true for up; the button is off while row 0 is among the
    // selected whole rows.
    m_editor->shiftRows(true);
}

void loadDataFromExcelDlg2::on_btn_Down_clicked()
{
    m_editor->shiftRows(false);
}

void loadDataFromExcelDlg2::on_btn_oderAscending_clicked()
{
    // true sorts ascending, false descending. Both sort buttons wait for exactly one whole column,
    // which leaves no doubt about the key.
    m_editor->sortRows(true);
}

void loadDataFromExcelDlg2::on_btn_oderDescending_clicked()
{
    m_editor->sortRows(false);
}

void loadDataFromExcelDlg2::on_btn_copy_clicked()
{
    m_editor->copySelection();
}

void loadDataFromExcelDlg2::on_btn_cut_clicked()
{
    m_editor->cutSelection();
}

void loadDataFromExcelDlg2::on_btn_paste_clicked()
{
    m_editor->pasteClipboard();
}

void loadDataFromExcelDlg2::on_btn_Average_clicked()
{
    // The button asks for two whole rows or more; a single row has nothing to be averaged with.
    m_editor->averageRows();
}
