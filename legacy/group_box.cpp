/*
 * Builds the panel's widgets, wires their signals to slots and turns the previewed table into
 * numbers. Picking a file sets the shared path and file info, then hands reading to the reader,
 * which works on this panel's state and puts its result in the preview model. Dropped and header
 * lines never alter that model: they are only counts in spin boxes, which block() turns into
 * offsets and sizes, and dataBlock() and sameChange() read cells through them. Both buttons pass
 * control to the same apply object. Widgets must be built before they are connected, and many
 * slots fire as a side effect of setting another widget's value, so the order of calls inside the
 * slots matters.
 */
#include "legacy/group_box.h"

#include "import/spectra/readers/interpolateFolderData.h"
#include "import/tree_view.h"
#include "legacy/GroupBoxApply.h"
#include "legacy/GroupBoxFileReader.h"
#include "nodes/matrix/NodeMatrix.h"
#include "xlsx/Document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

using KVB::Interfaces::NodeMatrix;

namespace {

// Largest count in the drop and header boxes.
constexpr int kMaxSpinCount = 10000000;

// A number truncated toward zero to an int; 0 for what has no int.
int truncatedInt(double v)
{
    // NaN and infinities are caught first, because the range checks below would let NaN through to
    // the cast.
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(v);
    // Casting a double outside the int range is undefined in C++, so large values are clamped
    // before the cast. For example 3999.8 gives 3999, -2.7 gives -2 and 1e12 gives INT_MAX.
    if (t >= double(INT_MAX))
        return INT_MAX;
    if (t <= double(INT_MIN))
        return INT_MIN;
    return int(t);
}

QString number(int v)
{
    // A plain %1 writes no group separators, so 12000 becomes "12000" and intOf() can read the
    // field back with toInt().
    return QStringLiteral("%1").arg(v);
}

} // namespace

group_box::group_box(QWidget* parent) : group_box(nullptr, parent) {}

group_box::group_box(NodeMatrix* target, QWidget* parent)
    : QGroupBox(parent), m_target(target), m_reader(std::make_unique<GroupBoxFileReader>(*this)),
      m_applyRun(std::make_unique<GroupBoxApply>(*this))
{
    // The widgets must exist before the next three steps use them. The tree may already stand in a
    // folder, and its change signal is not connected yet, so the folder is fetched directly.
    buildWidgets();
    m_folder = m_tree->currentFilePath();
    connectWidgets();
    // Filling the X source box selected entry 0 before any slot was connected, so the matching
    // field states are set here by hand.
    isContainX(0);
}

group_box::~group_box()
{
    // The preview may show a sheet of the workbook: the model goes first.
    m_preview->setModel(nullptr);
    // Members are destroyed before the QObject base deletes its children, so a model left to its
    // parent would outlive m_workbook.
    delete m_model;
    m_model = nullptr;
}

void group_box::setTargetMatrix(NodeMatrix* target)
{
    // The pointer is guarded, so it turns null by itself if the node is destroyed. Callers of
    // targetMatrix() must therefore expect null at any time, not just before a target is set.
    m_target = target;
}

NodeMatrix* group_box::targetMatrix() const
{
    return m_target.data();
}

// ---------------------------------------------------------------- widgets

void group_box::buildWidgets()
{
    const auto named = [](QWidget* w, const char* name) { w->setObjectName(QLatin1String(name)); };
    setTitle(tr("Data Files"));

    // Created without a parent; the splitter below takes it over. It takes the tree's file list
    // too, which becomes a sibling of the tree while m_tree->fileList() still reaches it.
    m_tree = new tree_view();
    named(m_tree, "treeView_folders");
    m_tree->setMinimumWidth(180);
    m_tree->fileList()->setObjectName(QStringLiteral("treeWidget_files"));
    m_tree->fileList()->setHeaderLabel(tr("Files"));
    auto* left = new QSplitter(Qt::Vertical, this);
    left->setChildrenCollapsible(false);
    left->addWidget(m_tree);
    left->addWidget(m_tree->fileList());

    auto* right = new QWidget(this);
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(0, 0, 0, 0);

    // The file and its sheet.
    auto* fileRow = new QHBoxLayout;
    m_fileList = new QComboBox(right);
    named(m_fileList, "comboBox_files");
    m_fileList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sheetCaption = new QLabel(tr("Sheet"), right);
    named(m_sheetCaption, "label_sheet");
    m_sheetList = new QComboBox(right);
    named(m_sheetList, "comboBox_sheets");
    fileRow->addWidget(new QLabel(tr("Current File"), right));
    fileRow->addWidget(m_fileList, 1);
    fileRow->addWidget(m_sheetCaption);
    fileRow->addWidget(m_sheetList, 1);
    m_sheetCaption->hide();
    m_sheetList->hide();
    rightBox->addLayout(fileRow);

    // Reading the table.
    auto* readRow = new QHBoxLayout;
    m_space = new QCheckBox(tr("Space"), right);
    named(m_space, "checkBox_space");
    m_tab = new QCheckBox(tr("Tab"), right);
    named(m_tab, "checkBox_tab");
    m_comma = new QCheckBox(tr("Comma"), right);
    named(m_comma, "checkBox_comma");
    m_semicolon = new QCheckBox(tr("Semicolon"), right);
    named(m_semicolon, "checkBox_semicolon");
    m_transpose = new QCheckBox(tr("Transpose"), right);
    named(m_transpose, "checkBox_transpose");
    readRow->addWidget(new QLabel(tr("Separator"), right));
    for (QCheckBox* b : {m_space, m_tab, m_comma, m_semicolon})
        readRow->addWidget(b);
    readRow->addStretch();
    readRow->addWidget(m_transpose);
    rightBox->addLayout(readRow);

    // The count boxes start disabled and at 0. They open only when their check box is ticked, see
    // delSpinBoxChange() and conSpinBoxChange(). The lower limit of 0 keeps negative counts out of
    // block().
    const auto spin = [right](const char* name) {
        auto* s = new QSpinBox(right);
        s->setObjectName(QLatin1String(name));
        s->setRange(0, kMaxSpinCount);
        s->setEnabled(false);
        return s;
    };
    auto* blockGrid = new QGridLayout;
    m_dropBox = new QCheckBox(tr("Ignore Leading Lines"), right);
    named(m_dropBox, "checkBox_drop");
    m_dropRows = spin("spinBox_dropRows");
    m_dropCols = spin("spinBox_dropColumns");
    m_headerBox = new QCheckBox(tr("Names in Leading Lines"), right);
    named(m_headerBox, "checkBox_header");
    m_headerRows = spin("spinBox_headerRows");
    m_headerCols = spin("spinBox_headerColumns");
    blockGrid->addWidget(m_dropBox, 0, 0);
    blockGrid->addWidget(new QLabel(tr("Rows"), right), 0, 1);
    blockGrid->addWidget(m_dropRows, 0, 2);
    blockGrid->addWidget(new QLabel(tr("Columns"), right), 0, 3);
    blockGrid->addWidget(m_dropCols, 0, 4);
    blockGrid->addWidget(m_headerBox, 1, 0);
    blockGrid->addWidget(new QLabel(tr("Rows"), right), 1, 1);
    blockGrid->addWidget(m_headerRows, 1, 2);
    blockGrid->addWidget(new QLabel(tr("Columns"), right), 1, 3);
    blockGrid->addWidget(m_headerCols, 1, 4);
    blockGrid->setColumnStretch(5, 1);
    rightBox->addLayout(blockGrid);

    // The X axis of the file and the targeted axis.
    const auto edit = [right](const char* name) {
        auto* e = new QLineEdit(right);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto* axisGrid = new QGridLayout;
    m_xSource = new QComboBox(right);
    named(m_xSource, "comboBox_xSource");
    // The order of these entries is fixed by the switch in isContainX(): 0 is no axis, 1 a row of
    // the table, 2 typed values.
    m_xSource->addItems({tr("No Chemical Coordinate"), tr("Chemical Coordinate in a Row"),
                         tr("Chemical Coordinate Typed In")});
    m_xRow = edit("lineEdit_xRow");
    axisGrid->addWidget(m_xSource, 0, 0, 1, 3);
    axisGrid->addWidget(new QLabel(tr("Row of the Chemical Coordinate"), right), 0, 3);
    axisGrid->addWidget(m_xRow, 0, 4);
    axisGrid->addWidget(new QLabel(tr("Start"), right), 1, 1);
    axisGrid->addWidget(new QLabel(tr("End"), right), 1, 2);
    axisGrid->addWidget(new QLabel(tr("Points"), right), 1, 3);
    m_typedStart = edit("lineEdit_typedStart");
    m_typedEnd = edit("lineEdit_typedEnd");
    m_typedCount = edit("lineEdit_typedCount");
    m_targetedStart = edit("lineEdit_targetedStart");
    m_targetedEnd = edit("lineEdit_targetedEnd");
    m_targetedPoints = edit("lineEdit_targetedPoints");
    m_appliedStart = edit("lineEdit_appliedStart");
    m_appliedEnd = edit("lineEdit_appliedEnd");
    m_appliedPoints = edit("lineEdit_appliedPoints");
    // QT_TR_NOOP only marks the captions for the translation tools; tr() in the loop below does
    // the translating.
    const struct
    {
        const char* caption;
        QLineEdit* fields[3];
    } axisRows[] = {
        {QT_TR_NOOP("Chemical Coordinate of the File"), {m_typedStart, m_typedEnd, m_typedCount}},
        {QT_TR_NOOP("Targeted Coordinate"), {m_targetedStart, m_targetedEnd, m_targetedPoints}},
        {QT_TR_NOOP("Applied Coordinate"), {m_appliedStart, m_appliedEnd, m_appliedPoints}},
    };
    // Grid rows 0 and 1 hold the X source and the column captions, so entry r lands in row r + 2
    // and field c in column c + 1. For example r = 1, c = 2 puts m_targetedPoints at row 3, column
    // 3, under Points.
    for (int r = 0; r < 3; ++r) {
        axisGrid->addWidget(new QLabel(tr(axisRows[r].caption), right), r + 2, 0);
        for (int c = 0; c < 3; ++c)
            axisGrid->addWidget(axisRows[r].fields[c], r + 2, c + 1);
    }
    // These three only show a result, so the user can't type in them.
    for (QLineEdit* e : {m_appliedStart, m_appliedEnd, m_appliedPoints})
        e->setReadOnly(true);
    rightBox->addLayout(axisGrid);

    // The run and the buttons.
    auto* runRow = new QHBoxLayout;
    m_interleaved = new QCheckBox(tr("Chemical Coordinate before Each Spectrum"), right);
    named(m_interleaved, "checkBox_interleaved");
    m_skip = new QCheckBox(tr("Skip the Current File"), right);
    named(m_skip, "checkBox_skip");
    m_allFiles = new QCheckBox(tr("Apply to All Files"), right);
    named(m_allFiles, "checkBox_allFiles");
    m_ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("OK"), right);
    named(m_ok, "pushButton_OK");
    m_apply = new QPushButton(tr("Apply"), right);
    named(m_apply, "pushButton_Apply");
    for (QPushButton* b : {m_ok, m_apply}) {
        // Inside a dialog, an auto-default button would be pressed by Enter in one of the line
        // edits and start a run by accident. Both buttons stay disabled until setPreviewModel()
        // gets a table with a cell.
        b->setAutoDefault(false);
        b->setEnabled(false);
    }
    runRow->addWidget(m_interleaved);
    runRow->addWidget(m_skip);
    runRow->addWidget(m_allFiles);
    runRow->addStretch();
    runRow->addWidget(m_ok);
    runRow->addWidget(m_apply);
    rightBox->addLayout(runRow);

    m_preview = new QTableView(right);
    named(m_preview, "tableView_preview");
    // Values are read from the model behind the preview, so an edited cell would change the data
    // that is taken over.
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::SingleSelection);
    rightBox->addWidget(m_preview, 1);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(split);
}

void group_box::connectWidgets()
{
    // The two file list connections work as a chain: ticking a file adds it to the combo box, and
    // the first entry added becomes current, which starts its preview. Removing the current entry
    // likewise moves on to another one.
    connect(m_tree->fileList(), &QTreeWidget::itemChanged, this, &group_box::setComboBox);
    connect(m_tree, &tree_view::currentDirChanged, this, &group_box::clearComBoxItems);
    connect(m_fileList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { dataPreview(m_fileList->itemText(i)); });
    connect(m_sheetList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int i) { excelFileView(m_sheetList->itemText(i)); });
    connect(m_xSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &group_box::isContainX);
    connect(m_ok, &QPushButton::clicked, this, &group_box::btnOKRespond);
    connect(m_apply, &QPushButton::clicked, this, &group_box::btnAppRespond);
    connect(m_space, &QCheckBox::toggled, this, &group_box::isSpacing);
    connect(m_tab, &QCheckBox::toggled, this, &group_box::isTab);
    connect(m_comma, &QCheckBox::toggled, this, &group_box::isComma);
    connect(m_semicolon, &QCheckBox::toggled, this, &group_box::isSemicolon);
    connect(m_dropRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &group_box::rowDeleted);
    connect(m_dropCols, QOverload<int>::of(&QSpinBox::valueChanged), this, &group_box::colDeleted);
    connect(m_headerRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &group_box::rowSelectHeaders);
    connect(m_headerCols, QOverload<int>::of(&QSpinBox::valueChanged), this, &group_box::colSelectHeaders);
    connect(m_transpose, &QCheckBox::stateChanged, this, &group_box::isTrs);
    connect(m_dropBox, &QCheckBox::stateChanged, this, &group_box::delSpinBoxChange);
    connect(m_headerBox, &QCheckBox::stateChanged, this, &group_box::conSpinBoxChange);
    connect(m_xRow, &QLineEdit::textChanged, this, &group_box::sameChange);
}

// ---------------------------------------------------------------- file list

void group_box::setComboBox(QTreeWidgetItem* item, int column)
{
    // Top-level items of the tree are not files to list, and changes in other columns say nothing
    // about the tick.
    if (!item || column != 0 || !item->parent())
        return;
    const QString name = item->text(0);
    if (item->checkState(0) == Qt::Checked) {
        m_fileList->addItem(name);
        return;
    }
    // Unticking removes the first entry with exactly this name. A name that is no longer listed,
    // for instance because it was already processed, is ignored.
    const int i = m_fileList->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_fileList->removeItem(i);
}

void group_box::clearComBoxItems(QString folder)
{
    // The folder is set before the list is cleared, since clearing a filled list changes its index
    // and so calls dataPreview(), which builds its path from m_folder.
    m_folder = folder;
    m_fileList->clear();
}

bool group_box::isExcelFile() const
{
    if (!m_fileInfo)
        return false;
    // Only the part after the last dot counts, in lower case, so "run.2.XLSX" is a workbook.
    const QString suffix = m_fileInfo->suffix().toLower();
    return suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx");
}

// ---------------------------------------------------------------- previews

void group_box::setPreviewModel(QAbstractItemModel* model)
{
    // Takes ownership of model, which must be a heap object other than the one already shown. The
    // view switches over before the old model is deleted, so it is never left with a destroyed
    // one. An empty or null model leaves the buttons as they are.
    QAbstractItemModel* old = m_model;
    m_model = model;
    m_preview->setModel(model);
    delete old;
    // OK and Apply once any preview (text, workbook sheet or SPC) shows a cell.
    if (model && model->rowCount() >= 1 && model->columnCount() >= 1) {
        m_ok->setEnabled(true);
        m_apply->setEnabled(true);
    }
}

void group_box::setEmptyPreview()
{
    // A model without rows or columns is used rather than none, so m_model stays non-null and
    // value() and text() find no valid cell.
    setPreviewModel(new QStandardItemModel(this));
}

void group_box::refuse(const QString& text)
{
    // Nothing of an earlier file may stay in the preview, to be taken under
    // this file's name.
    setEmptyPreview();
    QMessageBox::warning(nullptr, tr("Warning!"), text, QMessageBox::Ok);
}

void group_box::showAllRowsAndColumns()
{
    if (!m_model)
        return;
    // Undoes the hiding done by rowDeleted() and colDeleted(), which is a state of the view. The
    // spin boxes keep their counts; resetDropAndHeader() sets those back.
    for (int r = 0, n = m_model->rowCount(); r < n; ++r)
        m_preview->setRowHidden(r, false);
    for (int c = 0, n = m_model->columnCount(); c < n; ++c)
        m_preview->setColumnHidden(c, false);
}

void group_box::resetDropAndHeader()
{
    // Only ticked boxes need this, because unticking one already sets its counts to 0. The ticks
    // stay, and a count that really changes runs its slot, which shows hidden lines again and
    // updates the targeted axis.
    if (m_dropBox->isChecked()) {
        m_dropRows->setValue(0);
        m_dropCols->setValue(0);
    }
    if (m_headerBox->isChecked()) {
        m_headerRows->setValue(0);
        m_headerCols->setValue(0);
    }
}

void group_box::dataPreview(QString fileName)
{
    m_filePath = m_folder + QLatin1Char('/') + fileName;
    // Path and file info are replaced before the sheet list is cleared: clearing a filled list
    // signals index -1 and so calls excelFileView(), which must not find the previous file's
    // details.
    m_fileInfo = std::make_unique<QFileInfo>(m_filePath);
    m_sheetList->clear();
    const QString suffix = m_fileInfo->suffix().toLower();
    const QList<QCheckBox*> separators = {m_space, m_tab, m_comma, m_semicolon};
    if (suffix == QLatin1String("spc")) {
        spcFileView();
        // Separators, transposing and the drop and header counts don't apply to an SPC file, so
        // their controls are locked. The other two branches unlock those that fit the format.
        for (QCheckBox* b : separators)
            b->setEnabled(false);
        m_sheetCaption->hide();
        m_sheetList->hide();
        for (QCheckBox* b : {m_transpose, m_dropBox, m_headerBox})
            b->setEnabled(false);
    } else if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx")) {
        // The first sheet replaces this as the sheets are listed.
        setEmptyPreview();
        m_reader->listSheets();
        for (QCheckBox* b : separators)
            b->setEnabled(false);
        m_sheetCaption->show();
        m_sheetList->show();
        for (QCheckBox* b : {m_transpose, m_dropBox, m_headerBox})
            b->setEnabled(true);
    } else {
        m_reader->readTextFile();
        // The new table may hold other values in the chosen X row, so the targeted axis is worked
        // out again.
        sameChange(QString());
        for (QCheckBox* b : separators)
            b->setEnabled(true);
        m_sheetCaption->hide();
        m_sheetList->hide();
        for (QCheckBox* b : {m_transpose, m_dropBox, m_headerBox})
            b->setEnabled(true);
    }
}


void group_box::excelFileView(QString sheetName)
{
    m_reader->readSheet(sheetName);
}

void group_box::spcFileView()
{
    m_reader->readSpc();
}

// ---------------------------------------------------------------- settings

void group_box::isContainX(const int& index)
{
    // Sets which axis fields can be used for an X source: 0 none, 1 a row, 2 typed values. Any
    // other index, such as -1 for no selection, changes nothing. The applied fields are disabled
    // by case 0 and not enabled by the others.
    const QList<QLineEdit*> typed = {m_typedStart, m_typedEnd, m_typedCount};
    const QList<QLineEdit*> applied = {m_appliedStart, m_appliedEnd, m_appliedPoints};
    const QList<QLineEdit*> targeted = {m_targetedStart, m_targetedEnd, m_targetedPoints};
    switch (index) {
    case 0:
        m_xRow->setEnabled(false);
        for (const QList<QLineEdit*>& fields : {typed, applied, targeted})
            for (QLineEdit* e : fields)
                e->setEnabled(false);
        m_xRow->clear();
        for (const QList<QLineEdit*>& fields : {typed, targeted})
            for (QLineEdit* e : fields)
                e->clear();
        // Without an X axis, rows of names are allowed again, provided the header box is ticked.
        if (m_headerBox->isChecked())
            m_headerRows->setEnabled(true);
        break;
    case 1:
        for (QLineEdit* e : typed) {
            e->setEnabled(false);
            e->clear();
        }
        // The row field is empty at this point, because the other two cases clear it. The targeted
        // fields are filled by sameChange() once a row is typed.
        m_xRow->setEnabled(true);
        for (QLineEdit* e : targeted)
            e->setEnabled(true);
        // Next to an X axis no rows of names are taken, so their count is forced to 0 and locked.
        // The count of header columns stays open.
        if (m_headerBox->isChecked()) {
            m_headerRows->setValue(0);
            m_headerRows->setEnabled(false);
        }
        break;
    case 2:
        for (QLineEdit* e : typed)
            e->setEnabled(true);
        // Suggests one axis point for each data column: a table of 20 columns with 1 header column
        // gives 19.
        if (m_model)
            m_typedCount->setText(number(block().cols));
        // Disabled before it is cleared, since clearing runs sameChange(), which returns early for
        // a disabled row field. In the other order the empty field would count as row 0 and write
        // "0" over the targeted values.
        m_xRow->setEnabled(false);
        m_xRow->clear();
        for (QLineEdit* e : targeted)
            e->setEnabled(true);
        if (m_headerBox->isChecked()) {
            m_headerRows->setValue(0);
            m_headerRows->setEnabled(false);
        }
        break;
    default:
        break;
    }
}

void group_box::isSpacing(bool on)
{
    // The file is read again only when a separator is switched on; switching one off leaves the
    // preview as it is. The three slots below follow the same rule.
    if (on)
        m_reader->readTextFile();
}

void group_box::isTab(bool on)
{
    if (on)
        m_reader->readTextFile();
}

void group_box::isComma(bool on)
{
    if (on)
        m_reader->readTextFile();
}

void group_box::isSemicolon(bool on)
{
    if (on)
        m_reader->readTextFile();
}

void group_box::rowDeleted(int n)
{
    if (!m_model)
        return;
    // Every row is set, not just the first n, so that lowering the count brings rows back: going
    // from 3 to 1 shows rows 1 and 2 again. The model keeps all rows, and block() applies the
    // count.
    for (int r = 0, rows = m_model->rowCount(); r < rows; ++r)
        m_preview->setRowHidden(r, r < n);
    sameChange(QString());
}

void group_box::colDeleted(int n)
{
    if (!m_model)
        return;
    // Works like rowDeleted(), for columns. The first data column moves, so the start and the
    // number of points of the targeted axis change with it.
    for (int c = 0, cols = m_model->columnCount(); c < cols; ++c)
        m_preview->setColumnHidden(c, c < n);
    sameChange(QString());
}

void group_box::rowSelectHeaders(int n)
{
    m_preview->selectRow(n - 1);
    // Header rows stay visible but push the data block down, so the X row is looked up again.
    sameChange(QString());
}

void group_box::colSelectHeaders(int n)
{
    m_preview->selectColumn(n - 1);
    sameChange(QString());
}

void group_box::isTrs(int)
{
    // The source is read again instead of turning the model in place. Before a first preview, or
    // when the file is gone, nothing happens.
    if (!m_model || !m_fileInfo || !m_fileInfo->exists())
        return;
    if (isExcelFile())
        excelFileView(m_sheetList->currentText());
    else
        m_reader->readTextFile();
}

void group_box::delSpinBoxChange(int state)
{
    m_dropRows->setEnabled(state != 0);
    m_dropCols->setEnabled(state != 0);
    // Setting the counts to 0 also shows the hidden rows and columns again, through rowDeleted()
    // and colDeleted(). It keeps the rule that an unticked box means counts of 0, which lets
    // block() read the counts without looking at the ticks.
    if (state == 0) {
        m_dropRows->setValue(0);
        m_dropCols->setValue(0);
    }
}

void group_box::conSpinBoxChange(int state)
{
    m_headerRows->setEnabled(state != 0);
    m_headerCols->setEnabled(state != 0);
    // The same rule as for the drop counts: unticked means 0 header rows and columns.
    if (state == 0) {
        m_headerRows->setValue(0);
        m_headerCols->setValue(0);
    }
}

void group_box::sameChange(QString)
{
    // An enabled row field is the sign that the X axis comes from a row. With the other sources
    // the targeted fields belong to the user and must not be overwritten. The argument is ignored;
    // it only lets the slot take textChanged.
    if (!m_model || !m_xRow->isEnabled())
        return;
    const int x = intOf(m_xRow);
    // An empty or unreadable field counts as 0 and ends here as well, giving a targeted axis of
    // zeros.
    if (x - 1 < 0 || x - 1 >= m_model->rowCount()) {
        for (QLineEdit* e : {m_targetedStart, m_targetedEnd, m_targetedPoints})
            e->setText(QStringLiteral("0"));
        return;
    }
    const Block b = block();
    // The X row counts from 1 within the data block. With 2 dropped rows, "1" means table row 2
    // counted from 0. With 1 dropped and 1 header column in a table of 20, the start is read from
    // column 2, the end from column 19, and there are 18 points. A start of 400.6 shows as "400".
    const int row = x - 1 + b.headerRows + b.dropRows;
    m_targetedStart->setText(number(truncatedInt(value(row, b.dropCols + b.headerCols))));
    m_targetedEnd->setText(number(truncatedInt(value(row, m_model->columnCount() - 1))));
    m_targetedPoints->setText(number(b.cols));
}

// ---------------------------------------------------------------- the data block

int group_box::intOf(const QLineEdit* edit)
{
    // Text that is no whole number, such as an empty field or "12.5", gives 0.
    return edit->text().toInt();
}

int group_box::intOf(const QSpinBox* box)
{
    // Takes the displayed text without prefix, suffix or surrounding spaces; an empty box gives 0.
    return box->cleanText().toInt();
}

group_box::Block group_box::block() const
{
    Block b;
    b.dropRows = intOf(m_dropRows);
    b.headerRows = intOf(m_headerRows);
    b.dropCols = intOf(m_dropCols);
    b.headerCols = intOf(m_headerCols);
    const int rows = m_model ? m_model->rowCount() : 0;
    const int cols = m_model ? m_model->columnCount() : 0;
    // Sizes are what remains after the dropped and header lines: 100 rows by 20 columns with 2
    // dropped rows, 1 header row and 1 header column leave 97 by 19. They are not clipped, so
    // counts larger than the table give sizes below 0, which users of the block must handle.
    b.rows = rows - b.headerRows - b.dropRows;
    b.cols = cols - b.headerCols - b.dropCols;
    return b;
}

double group_box::value(int row, int col) const
{
    if (!m_model)
        return 0;
    const QModelIndex index = m_model->index(row, col);
    if (!index.isValid())
        return 0;
    // A cell whose text is rounded keeps its whole value beside it.
    const QVariant whole = index.data(Qt::UserRole);
    if (whole.isValid()) {
        bool ok = false;
        const double v = whole.toDouble(&ok);
        if (ok)
            return v;
    }
    // A cell whose text is no number counts as 0, so names inside the data block turn into zeros
    // without a message.
    return index.data(Qt::DisplayRole).toDouble();
}

QString group_box::text(int row, int col) const
{
    if (!m_model)
        return QString();
    const QModelIndex index = m_model->index(row, col);
    return index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
}

arma::mat group_box::dataBlock(const Block& b) const
{
    // Negative sizes become 0 here, because a negative int cast to the unsigned uword would ask
    // for a huge matrix.
    arma::mat data(arma::uword(std::max(0, b.rows)), arma::uword(std::max(0, b.cols)));
    // The block starts after both the dropped and the header lines. With 2 dropped rows, 1 header
    // row and 1 header column, element (0, 0) comes from table cell (3, 1).
    const int r0 = b.dropRows + b.headerRows, c0 = b.dropCols + b.headerCols;
    for (int i = 0; i < b.rows; ++i)
        for (int j = 0; j < b.cols; ++j)
            data(arma::uword(i), arma::uword(j)) = value(r0 + i, c0 + j);
    return data;
}

// ---------------------------------------------------------------- Apply

arma::mat group_box::interpolateDatabaseData(const arma::mat& rows, const arma::rowvec& axis, int start, int end,
                                             int points)
{
    // Without rows or points the result is an empty matrix, which callers must expect. The check
    // also keeps a negative count from the unsigned cast below.
    if (rows.n_rows == 0 || points <= 0)
        return arma::mat();
    // Both ends belong to the target axis: 0 to 10 with 5 points gives 0, 2.5, 5, 7.5 and 10. A
    // single point lies at end, not at start.
    return interpolateFolderData(rows, axis, arma::linspace<arma::rowvec>(start, end, arma::uword(points)));
}

void group_box::btnOKRespond()
{
    // OK and Apply start the same run; neither closes anything here.
    m_applyRun->apply();
}

void group_box::btnAppRespond()
{
    m_applyRun->apply();
}
