#include "import/loadDataFromExcelDlg2.h"

#include "base/FlowLayout.h"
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
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

using namespace KVB::Interfaces;

loadDataFromExcelDlg2::loadDataFromExcelDlg2(const QString& fileName, NodeBase* root)
    : QDialog(nullptr), fileInfo(new QFileInfo(fileName)), rootNode(root)
{
    const QString suffix = fileInfo->suffix().toLower();
    m_excelMode = suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx");
    buildLayout();
    if (m_excelMode) {
        setWindowTitle(tr("Load Excel Data File"));
        openWorkbook();
        excelSheetPreview(sheetCombo->currentText());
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
    if (m_refused)
        return QDialog::Rejected;
    return QDialog::exec();
}

loadDataFromExcelDlg2::~loadDataFromExcelDlg2()
{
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
    QItemSelectionModel* sm = previewView->selectionModel();
    if (!sm)
        return;
    connect(sm, &QItemSelectionModel::currentChanged, this, &loadDataFromExcelDlg2::on_Tabview_currentCellChanged,
            Qt::UniqueConnection);
    connect(sm, &QItemSelectionModel::selectionChanged, this,
            &loadDataFromExcelDlg2::on_Tabview_itemSelectionChanged, Qt::UniqueConnection);
}

void loadDataFromExcelDlg2::setSelectionButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {btnNames, btnX, btnY, btnAxis, btnSamples, btnExclude, btnDelete, btnInsertRow,
                           btnInsertCol, btnCopy, btnCut, btnPaste, btnAscending, btnDescending, btnUp, btnDown,
                           btnAverage})
        b->setEnabled(enabled);
}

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
        QStringList names;
        QString message;
        if (!XlsWorkbookReader::sheetNames(fileInfo->filePath(), names, message))
            showWarning(message, tr("Warning!"));
        sheetCombo->addItems(names);
    }
}

void loadDataFromExcelDlg2::excelSheetPreview(const QString& sheetName)
{
    if (sheetName != currentSheet && previewModel) {
        previewView->setModel(nullptr);
        delete previewModel;
        previewModel = nullptr;
        marks.clear();
    }
    if (previewModel) {
        refreshTable();
        return;
    }
    fileInfo->refresh();
    if (!fileInfo->exists())
        return;
    const QString suffix = fileInfo->suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        if (sheetCombo->count() > 0) {
            QString message;
            CellGrid grid;
            const XlsxSheetGrid::Status st = XlsxSheetGrid::read(fileInfo->filePath(), sheetName, grid, message);
            if (st == XlsxSheetGrid::Ok) {
                cells = std::move(grid);
                installGrid();
            } else if (st == XlsxSheetGrid::Failed) {
                showWarning(message, tr("Warning!"));
            }
        }
        currentSheet = sheetName;
    } else if (suffix == QLatin1String("xls")) {
        XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(fileInfo->filePath(), sheetName);
        if (!r.ok) {
            showWarning(r.message, tr("Warning!"));
            return;
        }
        cells = std::move(r.grid);
        installGrid();
        currentSheet = sheetName;
    }
}

void loadDataFromExcelDlg2::asciiSheetPreview()
{
    if (previewModel) {
        refreshTable();
        return;
    }
    TextTableReader::Result r = TextTableReader::readAuto(fileInfo->filePath());
    if (!r.ok) {
        if (!r.message.isEmpty()) {
            showWarning(r.message, tr("Warning!"));
            m_refused = true;
        }
        return;
    }
    const QChar sep = r.separator;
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
    separatorEdit->setEnabled(true);
    if (!separatorEdit->text().isEmpty())
        asciiSheetPreview(separatorEdit->text());
}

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
    for (int r : wholeRows()) {
        ImportLineMarks::addLine(marks.colNameRows, r);
        ImportLineMarks::removeLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.axisRows, r);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::ConvertXAxis()
{
    for (int r : wholeRows()) {
        ImportLineMarks::addLine(marks.axisRows, r);
        ImportLineMarks::removeLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.colNameRows, r);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::ExcludeRows()
{
    for (int r : wholeRows()) {
        ImportLineMarks::addLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.colNameRows, r);
        ImportLineMarks::removeLine(marks.axisRows, r);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::ConvertSample()
{
    for (int r : wholeRows()) {
        ImportLineMarks::removeLine(marks.excludedRows, r);
        ImportLineMarks::removeLine(marks.colNameRows, r);
        ImportLineMarks::removeLine(marks.axisRows, r);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::IncludeRows()
{
    ConvertSample();
}

void loadDataFromExcelDlg2::ConvertRowNames()
{
    for (int c : wholeCols()) {
        ImportLineMarks::addLine(marks.rowNameCols, c);
        ImportLineMarks::removeLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.yCols, c);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::ConvertY()
{
    for (int c : wholeCols()) {
        ImportLineMarks::addLine(marks.yCols, c);
        ImportLineMarks::removeLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.rowNameCols, c);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::ExcludeCols()
{
    for (int c : wholeCols()) {
        ImportLineMarks::addLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.rowNameCols, c);
        ImportLineMarks::removeLine(marks.yCols, c);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::ConvertX()
{
    for (int c : wholeCols()) {
        ImportLineMarks::removeLine(marks.excludedCols, c);
        ImportLineMarks::removeLine(marks.rowNameCols, c);
        ImportLineMarks::removeLine(marks.yCols, c);
    }
    refreshTable();
}

void loadDataFromExcelDlg2::IncludeCols()
{
    ConvertX();
}

void loadDataFromExcelDlg2::ConvertNames()
{
    if (!wholeRows().isEmpty())
        ConvertColNames();
    else if (!wholeCols().isEmpty())
        ConvertRowNames();
}

void loadDataFromExcelDlg2::Exclude()
{
    if (!wholeRows().isEmpty())
        ExcludeRows();
    else if (!wholeCols().isEmpty())
        ExcludeCols();
}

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
    const bool cellsOn = !selected.isEmpty() || previewView->selectionModel()->currentIndex().isValid();
    for (QPushButton* b : {btnPaste, btnCopy, btnCut, btnInsertCol, btnInsertRow})
        b->setEnabled(cellsOn);
}

void loadDataFromExcelDlg2::on_Tabview_currentCellChanged(const QModelIndex& current, const QModelIndex&)
{
    const bool on = current.isValid() && current.row() >= 0 && current.column() >= 0;
    for (QPushButton* b : {btnPaste, btnCopy, btnCut, btnInsertCol, btnInsertRow})
        b->setEnabled(on);
}

void loadDataFromExcelDlg2::on_dataPreviewTabMenu(const QPoint& pos)
{
    if (!wholeCols().isEmpty()) {
        on_dataPreviewHHeaderTabMenu(pos);
        return;
    }
    if (!wholeRows().isEmpty()) {
        on_dataPreviewVHeaderTabMenu(pos);
        return;
    }
    QMenu menu(this);
    connect(menu.addAction(QIcon(QStringLiteral(":/res/cut.png")), tr("Cut")), &QAction::triggered, this,
            &loadDataFromExcelDlg2::on_btn_cut_clicked);
    connect(menu.addAction(QIcon(QStringLiteral(":/res/copy.png")), tr("Copy")), &QAction::triggered, this,
            &loadDataFromExcelDlg2::on_btn_copy_clicked);
    connect(menu.addAction(QIcon(QStringLiteral(":/res/paste.png")), tr("Paste")), &QAction::triggered, this,
            &loadDataFromExcelDlg2::on_btn_paste_clicked);
    menu.exec(QCursor::pos());
}

void loadDataFromExcelDlg2::on_dataPreviewHHeaderTabMenu(const QPoint& pos)
{
    if (!previewModel)
        return;
    const int c = previewView->horizontalHeader()->logicalIndexAt(pos);
    QItemSelectionModel* sm = previewView->selectionModel();
    const QModelIndexList sel = sm->selectedIndexes();
    bool keep = false;
    if (!sel.isEmpty()) {
        int lo = INT_MAX, hi = -1;
        bool hasC = false;
        for (const QModelIndex& i : sel) {
            lo = std::min(lo, i.row());
            hi = std::max(hi, i.row());
            hasC = hasC || i.column() == c;
        }
        keep = (hi - lo + 1 == displayedRows()) && hasC;
    }
    if (!keep && c >= 0)
        previewView->selectColumn(c);

    QMenu menu(this);
    auto add = [&](const QString& text, const QString& icon, void (loadDataFromExcelDlg2::*slot)()) {
        QAction* a = menu.addAction(QIcon(QStringLiteral(":/res/") + icon), text);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(tr("Sample Names"), QStringLiteral("Names.png"), &loadDataFromExcelDlg2::ConvertRowNames);
    add(tr("Y Variable"), QStringLiteral("Y.png"), &loadDataFromExcelDlg2::ConvertY);
    add(tr("X Variable"), QStringLiteral("X.png"), &loadDataFromExcelDlg2::ConvertX);
    add(tr("Exclude"), QStringLiteral("exclude_Btn.png"), &loadDataFromExcelDlg2::ExcludeCols);
    menu.addSeparator();
    add(tr("Delete column"), QStringLiteral("deleteCol.png"), &loadDataFromExcelDlg2::on_btn_delete_clicked);
    add(tr("Insert column"), QStringLiteral("InsertFixCol.png"), &loadDataFromExcelDlg2::on_btn_insertCol_clicked);
    add(tr("Insert Sample Index"), QStringLiteral("index123.png"),
        &loadDataFromExcelDlg2::on_btn_insertSampleIndex_clicked);
    const bool oneCol = wholeCols().size() == 1;
    add(tr("Sort Ascending"), QStringLiteral("incsort.png"), &loadDataFromExcelDlg2::on_btn_oderAscending_clicked)
        ->setEnabled(oneCol);
    add(tr("Sort Descending"), QStringLiteral("decsort.png"), &loadDataFromExcelDlg2::on_btn_oderDescending_clicked)
        ->setEnabled(oneCol);
    menu.addSeparator();
    add(tr("Cut"), QStringLiteral("cut.png"), &loadDataFromExcelDlg2::on_btn_cut_clicked);
    add(tr("Copy"), QStringLiteral("copy.png"), &loadDataFromExcelDlg2::on_btn_copy_clicked);
    add(tr("Paste"), QStringLiteral("paste.png"), &loadDataFromExcelDlg2::on_btn_paste_clicked);
    menu.exec(QCursor::pos());
}

void loadDataFromExcelDlg2::on_dataPreviewVHeaderTabMenu(const QPoint& pos)
{
    if (!previewModel)
        return;
    const int r = previewView->verticalHeader()->logicalIndexAt(pos);
    QItemSelectionModel* sm = previewView->selectionModel();
    const QModelIndexList sel = sm->selectedIndexes();
    bool keep = false;
    if (!sel.isEmpty()) {
        int lo = INT_MAX, hi = -1;
        bool hasR = false;
        for (const QModelIndex& i : sel) {
            lo = std::min(lo, i.column());
            hi = std::max(hi, i.column());
            hasR = hasR || i.row() == r;
        }
        keep = (hi - lo + 1 == displayedCols()) && hasR;
    }
    if (!keep && r >= 0)
        previewView->selectRow(r);

    QMenu menu(this);
    auto add = [&](const QString& text, const QString& icon, void (loadDataFromExcelDlg2::*slot)()) {
        QAction* a = menu.addAction(QIcon(QStringLiteral(":/res/") + icon), text);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(tr("Variable Names"), QStringLiteral("Names.png"), &loadDataFromExcelDlg2::ConvertColNames);
    add(tr("Axis"), QStringLiteral("xAxis.png"), &loadDataFromExcelDlg2::ConvertXAxis);
    add(tr("Samples"), QStringLiteral("Samples.png"), &loadDataFromExcelDlg2::ConvertSample);
    add(tr("Exclude"), QStringLiteral("exclude_Btn.png"), &loadDataFromExcelDlg2::ExcludeRows);
    menu.addSeparator();
    add(tr("Delete row"), QStringLiteral("delete.png"), &loadDataFromExcelDlg2::on_btn_delete_clicked);
    add(tr("Insert row"), QStringLiteral("InsertFixRow.png"), &loadDataFromExcelDlg2::on_btn_insertRow_clicked);
    add(tr("Insert Variable Index"), QStringLiteral("index123H.png"),
        &loadDataFromExcelDlg2::on_btn_insertVariableIndex_clicked);
    const QVector<int> rows = wholeRows();
    add(tr("Shift Up"), QStringLiteral("up.png"), &loadDataFromExcelDlg2::on_btn_Up_clicked)
        ->setEnabled(!rows.contains(0));
    add(tr("Shift Down"), QStringLiteral("down.png"), &loadDataFromExcelDlg2::on_btn_Down_clicked)
        ->setEnabled(!rows.contains(displayedRows() - 1));
    add(tr("Average Samples"), QStringLiteral("average-sample.png"), &loadDataFromExcelDlg2::on_btn_Average_clicked)
        ->setEnabled(rows.size() > 1);
    menu.addSeparator();
    add(tr("Cut"), QStringLiteral("cut.png"), &loadDataFromExcelDlg2::on_btn_cut_clicked);
    add(tr("Copy"), QStringLiteral("copy.png"), &loadDataFromExcelDlg2::on_btn_copy_clicked);
    add(tr("Paste"), QStringLiteral("paste.png"), &loadDataFromExcelDlg2::on_btn_paste_clicked);
    menu.exec(QCursor::pos());
}

// ---------------------------------------------------------------- OK

void loadDataFromExcelDlg2::slot_ok()
{
    if (!previewView->model())
        return;
    QString error;
    NodeMatrix* node = MarkedTableAssembler::assemble(cells, isTransposed(), marks, rootNode, fileInfo->fileName(),
                                                      error);
    if (!node) {
        if (!error.isEmpty())
            showWarning(error, tr("Warning"));
        return;
    }
    emit signal_selectedNode(node->GetGUID());
    accept();
}

// ---------------------------------------------------------------- displayed grid

int loadDataFromExcelDlg2::displayedRows() const
{
    return isTransposed() ? cells.columnCount() : cells.rowCount();
}

int loadDataFromExcelDlg2::displayedCols() const
{
    return isTransposed() ? cells.rowCount() : cells.columnCount();
}

const QVariant& loadDataFromExcelDlg2::displayedCell(int row, int col) const
{
    return isTransposed() ? cells.at(col, row) : cells.at(row, col);
}

void loadDataFromExcelDlg2::setDisplayedCell(int row, int col, const QVariant& v)
{
    if (isTransposed())
        cells.set(col, row, v);
    else
        cells.set(row, col, v);
}

void loadDataFromExcelDlg2::removeDisplayedRows(const QVector<int>& rows)
{
    if (isTransposed())
        cells.removeColumns(rows);
    else
        cells.removeRows(rows);
}

void loadDataFromExcelDlg2::removeDisplayedCols(const QVector<int>& cols)
{
    if (isTransposed())
        cells.removeRows(cols);
    else
        cells.removeColumns(cols);
}

void loadDataFromExcelDlg2::insertDisplayedRows(int p, int n)
{
    if (isTransposed())
        cells.insertColumns(p, n);
    else
        cells.insertRows(p, n);
}

void loadDataFromExcelDlg2::insertDisplayedCols(int p, int n)
{
    if (isTransposed())
        cells.insertRows(p, n);
    else
        cells.insertColumns(p, n);
}

void loadDataFromExcelDlg2::swapDisplayedRows(int a, int b)
{
    if (isTransposed())
        cells.swapColumns(a, b);
    else
        cells.swapRows(a, b);
}

void loadDataFromExcelDlg2::reorderDisplayedRows(const QVector<int>& order)
{
    if (isTransposed())
        cells.reorderColumns(order);
    else
        cells.reorderRows(order);
}

// ---------------------------------------------------------------- editing

void loadDataFromExcelDlg2::on_btn_delete_clicked()
{
    QVector<int> rows = wholeRows();
    QVector<int> cols = wholeCols();
    if (!rows.isEmpty()) {
        std::sort(rows.begin(), rows.end());
        removeDisplayedRows(rows);
        for (int i = rows.size() - 1; i >= 0; --i)
            for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
                ImportLineMarks::removeLineIndex(*l, rows[i]);
    } else if (!cols.isEmpty()) {
        std::sort(cols.begin(), cols.end());
        removeDisplayedCols(cols);
        for (int i = cols.size() - 1; i >= 0; --i)
            for (QVector<int>* l : {&marks.excludedCols, &marks.rowNameCols, &marks.yCols})
                ImportLineMarks::removeLineIndex(*l, cols[i]);
    }
    refreshModel();
}

void loadDataFromExcelDlg2::on_btn_insertRow_clicked()
{
    bool ok = false;
    const int n = QInputDialog::getInt(this, tr("Insert rows"), tr("The number of rows to insert:"), 1, 1, 100000, 1,
                                       &ok);
    if (!ok)
        return;
    int r0, c0, r1, c1;
    getSelectionLeftTop(r0, c0, r1, c1);
    insertDisplayedRows(r0, n);
    for (int k = 0; k < n; ++k)
        for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
            ImportLineMarks::shiftLineIndexes(*l, r0);
    refreshModel();
}

void loadDataFromExcelDlg2::on_btn_insertCol_clicked()
{
    bool ok = false;
    const int n = QInputDialog::getInt(this, tr("Insert columns"), tr("The number of columns to insert:"), 1, 1,
                                       100000, 1, &ok);
    if (!ok)
        return;
    int r0, c0, r1, c1;
    getSelectionLeftTop(r0, c0, r1, c1);
    insertDisplayedCols(c0, n);
    for (int k = 0; k < n; ++k)
        for (QVector<int>* l : {&marks.excludedCols, &marks.rowNameCols, &marks.yCols})
            ImportLineMarks::shiftLineIndexes(*l, c0);
    refreshModel();
}

void loadDataFromExcelDlg2::on_btn_insertSampleIndex_clicked()
{
    if (cells.isEmpty())
        return;
    insertDisplayedCols(0, 1);
    for (QVector<int>* l : {&marks.excludedCols, &marks.rowNameCols, &marks.yCols})
        ImportLineMarks::shiftLineIndexes(*l, 0);
    marks.rowNameCols.prepend(0);
    int counter = 1;
    for (int r = 0; r < displayedRows(); ++r)
        if (!marks.colNameRows.contains(r) && !marks.axisRows.contains(r))
            setDisplayedCell(r, 0, counter++);
    refreshModel();
}

void loadDataFromExcelDlg2::on_btn_insertVariableIndex_clicked()
{
    if (cells.isEmpty())
        return;
    insertDisplayedRows(0, 1);
    for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
        ImportLineMarks::shiftLineIndexes(*l, 0);
    marks.colNameRows.prepend(0);
    int counter = 1;
    for (int c = 0; c < displayedCols(); ++c)
        if (!marks.rowNameCols.contains(c) && !marks.yCols.contains(c))
            setDisplayedCell(0, c, counter++);
    refreshModel();
}

void loadDataFromExcelDlg2::shiftRows(bool up)
{
    const int R = displayedRows();
    QVector<int> rows;
    for (int r : wholeRows())
        if (up ? (r > 0 && r <= R - 1) : (r >= 0 && r < R - 1))
            rows.append(r);
    std::sort(rows.begin(), rows.end());
    if (!up)
        std::reverse(rows.begin(), rows.end());
    QVector<int> moved;
    for (int r : rows) {
        const int other = up ? r - 1 : r + 1;
        swapDisplayedRows(r, other);
        for (QVector<int>* l : {&marks.excludedRows, &marks.colNameRows, &marks.axisRows})
            ImportLineMarks::swapLineMark(*l, r, other);
        moved.append(other);
    }
    refreshTable();
    previewView->setFocus();
    for (int r : moved)
        previewView->selectionModel()->select(previewModel->index(r, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void loadDataFromExcelDlg2::on_btn_Up_clicked()
{
    shiftRows(true);
}

void loadDataFromExcelDlg2::on_btn_Down_clicked()
{
    shiftRows(false);
}

namespace {
bool variantLess(const QVariant& a, const QVariant& b)
{
    const bool an = a.type() == QVariant::Double || a.type() == QVariant::Int || a.type() == QVariant::LongLong;
    const bool bn = b.type() == QVariant::Double || b.type() == QVariant::Int || b.type() == QVariant::LongLong;
    if (an && bn)
        return a.toDouble() < b.toDouble();
    if (a.isNull() != b.isNull())
        return a.isNull();
    return a.toString() < b.toString();
}
} // namespace

void loadDataFromExcelDlg2::sortRows(bool ascending)
{
    const QVector<int> cols = wholeCols();
    if (cols.size() != 1)
        return;
    const int c = cols.first();
    const int R = displayedRows();
    QVector<int> samples;
    for (int r = 0; r < R; ++r)
        if (!marks.colNameRows.contains(r) && !marks.axisRows.contains(r) && !marks.excludedRows.contains(r))
            samples.append(r);
    // Equal keys come out in reverse of their previous order when ascending
    // (each new one goes before its equals); descending is the exact reverse.
    std::reverse(samples.begin(), samples.end());
    std::stable_sort(samples.begin(), samples.end(),
                     [&](int a, int b) { return variantLess(displayedCell(a, c), displayedCell(b, c)); });
    if (!ascending)
        std::reverse(samples.begin(), samples.end());
    QVector<int> order = marks.colNameRows + marks.axisRows + samples + marks.excludedRows;
    reorderDisplayedRows(order);
    const int k = marks.colNameRows.size();
    const int a = marks.axisRows.size();
    const int e = marks.excludedRows.size();
    marks.colNameRows.clear();
    marks.axisRows.clear();
    marks.excludedRows.clear();
    for (int i = 0; i < k; ++i)
        marks.colNameRows.append(i);
    for (int i = 0; i < a; ++i)
        marks.axisRows.append(k + i);
    for (int i = 0; i < e; ++i)
        marks.excludedRows.append(R - e + i);
    refreshModel();
}

void loadDataFromExcelDlg2::on_btn_oderAscending_clicked()
{
    sortRows(true);
}

void loadDataFromExcelDlg2::on_btn_oderDescending_clicked()
{
    sortRows(false);
}

QString loadDataFromExcelDlg2::copySelection()
{
    QItemSelectionModel* sm = previewView->selectionModel();
    if (!sm || !previewModel)
        return QString();
    const QModelIndexList sel = sm->selectedIndexes();
    if (sel.isEmpty())
        return QString();
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QModelIndex& i : sel) {
        top = std::min(top, i.row());
        left = std::min(left, i.column());
        bottom = std::max(bottom, i.row());
        right = std::max(right, i.column());
    }
    const int w = right - left + 1;
    QVector<QString> entries(qsizetype(bottom - top + 1) * w, QStringLiteral("\t"));
    for (const QModelIndex& i : sel) {
        const QString t = previewModel->data(i, Qt::DisplayRole).toString();
        entries[qsizetype(i.row() - top) * w + (i.column() - left)] = i.column() == right ? t : QString(t + QLatin1Char('\t'));
    }
    QStringList lines;
    for (int r = 0; r <= bottom - top; ++r) {
        QString line;
        for (int c = 0; c < w; ++c)
            line += entries[qsizetype(r) * w + c];
        lines.append(line);
    }
    const QString text = lines.join(QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(text);
    return text;
}

void loadDataFromExcelDlg2::on_btn_copy_clicked()
{
    copySelection();
}

void loadDataFromExcelDlg2::on_btn_cut_clicked()
{
    QItemSelectionModel* sm = previewView->selectionModel();
    if (!sm || sm->selectedIndexes().isEmpty())
        return;
    copySelection();
    for (const QModelIndex& i : sm->selectedIndexes())
        setDisplayedCell(i.row(), i.column(), QVariant());
    refreshTable();
}

void loadDataFromExcelDlg2::on_btn_paste_clicked()
{
    QItemSelectionModel* sm = previewView->selectionModel();
    if (!sm)
        return;
    const QModelIndexList sel = sm->selectedIndexes();
    if (sel.isEmpty())
        return;
    int top = INT_MAX, left = INT_MAX;
    for (const QModelIndex& i : sel) {
        top = std::min(top, i.row());
        left = std::min(left, i.column());
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text copied from a spreadsheet ends with a line break: that is no line
    // of its own and must not blank the row below the block.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int R = displayedRows();
    const int C = displayedCols();
    for (int i = 0; i < lines.size(); ++i) {
        const int r = top + i;
        if (r >= R)
            break;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QChar sep;
        for (QChar s : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(','), QLatin1Char(' ')})
            if (line.contains(s)) {
                sep = s;
                break;
            }
        const QStringList fields = sep.isNull() ? QStringList{line} : line.split(sep);
        for (int j = 0; j < fields.size(); ++j) {
            const int c = left + j;
            if (c >= C)
                break;
            double v;
            if (TextTableReader::parseNumber(fields[j], v))
                setDisplayedCell(r, c, v);
            else
                setDisplayedCell(r, c, fields[j]);
        }
    }
    refreshTable();
}

void loadDataFromExcelDlg2::on_btn_Average_clicked()
{
    QVector<int> rows = wholeRows();
    for (int r : rows) {
        QString text;
        if (marks.colNameRows.contains(r))
            text = tr("Row %1 is name row, can't be averaged.");
        else if (marks.excludedRows.contains(r))
            text = tr("Row %1 has been excluded, can't be averaged.");
        else if (marks.axisRows.contains(r))
            text = tr("Row %1 is axis row, can't be averaged.");
        if (!text.isEmpty()) {
            QMessageBox::warning(this, tr("Warning"), text.arg(r + 1), QMessageBox::Ok);
            return;
        }
    }
    if (rows.size() < 2)
        return;
    std::sort(rows.begin(), rows.end());
    bool ok = false;
    const int n = QInputDialog::getInt(this, tr("Average"), tr("Every N samples are averaged:"), 2, 2, rows.size(), 1,
                                       &ok);
    if (!ok)
        return;
    const int C = displayedCols();
    QVector<int> removed;
    for (int g = 0; g < rows.size(); g += n) {
        const int end = std::min<int>(g + n, rows.size());
        if (end - g < 2)
            break;
        const int first = rows[g];
        for (int c = 0; c < C; ++c) {
            if (marks.rowNameCols.contains(c))
                continue;
            double sum = 0;
            int count = 0;
            for (int k = g; k < end; ++k) {
                bool isNum = false;
                const double v = displayedCell(rows[k], c).toDouble(&isNum);
                if (isNum) {
                    sum += v;
                    ++count;
                }
            }
            setDisplayedCell(first, c, count > 0 ? QVariant(sum / count) : QVariant());
        }
        for (int k = g + 1; k < end; ++k)
            removed.append(rows[k]);
    }
    removeDisplayedRows(removed);
    std::sort(removed.begin(), removed.end());
    for (int i = removed.size() - 1; i >= 0; --i)
        for (QVector<int>* l : {&marks.colNameRows, &marks.axisRows, &marks.excludedRows})
            ImportLineMarks::removeLineIndex(*l, removed[i]);
    refreshTable();
}
