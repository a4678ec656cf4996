/*
 * Lets the user tick data files, preview a file or workbook sheet, and store its rows as sample
 * records. Ticked files enter a combo box whose current entry drives dataPreview(); that reads a
 * text file or lists the sheets of a workbook, and the current sheet then drives excelFileView().
 * Readings end in setPreviewModel(), and m_model feeds both the summary and the import.
 * importData() queues records in m_pending, stores them through m_writer and removes the finished
 * entry, which by its signal loads the next one. A reading the user cancels takes the dialog back
 * to an earlier state where possible.
 */
#include "sampledb/databaseLoadFromFile.h"

#include "base/MyLineEdit.h"
#include "import/core/CellGrid.h"
#include "import/core/LoadModeMatrixBuilder.h"
#include "import/core/PreviewGridModel.h"
#include "import/core/SheetModel.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/ReaderWaitDialog.h"
#include "import/tree_view.h"
#include "sampledb/ImportRowValues.h"
#include "sampledb/ImportTextGrid.h"
#include "xlsx/AbstractSheet.h"
#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Limits of the boxes of the X axis.
constexpr int kMaxHeaderRows = 10000000;
constexpr int kMaxLocation = 10000000;
// Serves both as the range of the start and end boxes and as the clamp for values copied into them
// from an axis row.
constexpr double kAxisLimit = 1e9;

void warn(const QString& title, const QString& text)
{
    // The message box is modal, so the caller waits here until the user has answered.
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

} // namespace

databaseLoadFromFile::databaseLoadFromFile(QWidget* parent) : QDialog(parent)
{
    // Has to come first: m_choice is given the two combo boxes and the check box, and the
    // connections below need the widgets.
    buildWidgets();
    m_choice = std::make_unique<PreviewChoice>(m_fileNames, m_sheetNames, m_transpose);
    m_readerWait = new ReaderWaitDialog(this);
    m_folder = m_tree->currentFilePath();

    connect(m_tree->fileList(), &QTreeWidget::itemChanged, this, &databaseLoadFromFile::setComBoxItem);
    connect(m_tree, &tree_view::currentDirChanged, this, &databaseLoadFromFile::clearComBoxItem);
    connect(m_filePathEdit, &QLineEdit::textChanged, this, &databaseLoadFromFile::on_lineEdit_filePath_textChanged);
    // The text is looked up from the index. Emptying the list reports index -1, which gives an
    // empty name, so the called functions must cope with one.
    connect(m_fileNames, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { dataPreview(m_fileNames->itemText(index)); });
    connect(m_sheetNames, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { excelFileView(m_sheetNames->itemText(index)); });
    connect(m_ok, &QPushButton::clicked, this, &databaseLoadFromFile::join_Data_OK);
    connect(m_apply, &QPushButton::clicked, this, &databaseLoadFromFile::join_Data_App);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_transpose, &QCheckBox::stateChanged, this, &databaseLoadFromFile::isTrs);
    connect(m_deleteHeader, &QCheckBox::stateChanged, this, &databaseLoadFromFile::delSpinBoxChange);
    connect(m_auto, &QRadioButton::toggled, this, &databaseLoadFromFile::isAuto);
    connect(m_space, &QRadioButton::toggled, this, &databaseLoadFromFile::isSpacing);
    connect(m_tab, &QRadioButton::toggled, this, &databaseLoadFromFile::isTab);
    connect(m_comma, &QRadioButton::toggled, this, &databaseLoadFromFile::isComma);
    connect(m_semicolon, &QRadioButton::toggled, this, &databaseLoadFromFile::isSemicolon);
    // Qt calls slots in the order of their connection. The boxes are therefore reset and enabled
    // for the new mode before the next connection recomputes the summary from them.
    connect(m_xMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &databaseLoadFromFile::disableSpinBox);
    connect(m_xMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &databaseLoadFromFile::aboutSampleInformation);
    // A change in one of these boxes recomputes the summary, so code that sets several of them at
    // once blocks their signals and makes a single call afterwards.
    for (QSpinBox* box : {m_headerRows, m_headerCols, m_xLocation})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &databaseLoadFromFile::aboutSampleInformation);
    for (QDoubleSpinBox* box : {m_xStart, m_xEnd})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &databaseLoadFromFile::aboutSampleInformation);

    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
}

databaseLoadFromFile::~databaseLoadFromFile()
{
    // The preview may show a sheet of the workbook: it goes first.
    m_preview->setModel(nullptr);
    // The held model is a separate object only while an import of several files has moved on to
    // another preview. While the two pointers are equal, deleting both would free one object
    // twice.
    if (m_heldModel != m_model)
        delete m_heldModel;
    // The model goes here and not with the child objects, since a sheet model reads from
    // m_workbook, which is destroyed as a member right after this body.
    delete m_model;
    m_model = nullptr;
}

// ---------------------------------------------------------------- cancelled readings

void databaseLoadFromFile::settleCancelledReading()
{
    // settle() also tells which file was being read, a name needed for the message at the end.
    const QString cancelledFile = m_cancelledReading.settle();
    // The user stopped a reading: back to what the preview shows, as if the
    // choice had not been made.
    QString path = m_filePath;
    if (m_choice->backToShown(path)) {
        m_filePath = path;
        m_fileInfo = QFileInfo(path);
        // The sheet names are taken back from the combo box, because listSheets() may already have
        // cleared them for the cancelled file. excelFileView() refuses a sheet that is not in this
        // list.
        m_workbookSheets.clear();
        for (int i = 0; i < m_sheetNames->count(); ++i)
            m_workbookSheets << m_sheetNames->itemText(i);
        enableForFile();
        return;
    }
    // What the preview shows has been stored, or left the list: nothing of
    // it may be stored again under the name now chosen.
    setEmptyPreview();
    // The message is left out while OK is being handled, because join_Data_OK() sets m_closing for
    // the time of the import.
    if (!m_closing)
        QMessageBox::information(this, tr("Information"),
                                 tr("The reading of %1 was cancelled.").arg(QFileInfo(cancelledFile).fileName()));
}

QLineEdit* databaseLoadFromFile::informationField(int index) const
{
    // An index out of range gives null and never reaches the list.
    return index >= 0 && index < m_fields.size() ? m_fields.at(index) : nullptr;
}

void databaseLoadFromFile::buildWidgets()
{
    const auto named = [](QWidget* w, const char* name) { w->setObjectName(QLatin1String(name)); };

    // Left pane: the folder path above the folder tree and its file list.
    auto* left = new QFrame(this);
    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    m_filePathEdit = new MyLineEdit(left);
    named(m_filePathEdit, "lineEdit_filePath");
    // The hint is set before the constructor connects textChanged, so it isn't passed to the tree
    // as a folder path.
    m_filePathEdit->setText(tr("Please Input the File Folder Path Directly."));
    // Created without a parent; adding it to the layout below makes the left frame its parent.
    m_tree = new tree_view();
    m_tree->setObjectName(QStringLiteral("treeView_folders"));
    m_tree->setMinimumWidth(150);
    m_tree->fileList()->setObjectName(QStringLiteral("treeWidget_files"));
    m_tree->fileList()->setMinimumWidth(150);
    leftGrid->addWidget(m_filePathEdit, 0, 0, 1, 2);
    leftGrid->addWidget(m_tree, 1, 0);
    leftGrid->addWidget(m_tree->fileList(), 1, 1);
    leftGrid->setRowStretch(1, 1);

    auto* right = new QGroupBox(this);
    auto* rightBox = new QVBoxLayout(right);

    // 1. The files and the sheets.
    auto* files = new QGroupBox(right);
    auto* filesRow = new QHBoxLayout(files);
    m_fileNames = new QComboBox(files);
    named(m_fileNames, "comboBox_fileName");
    m_fileNames->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sheetNames = new QComboBox(files);
    named(m_sheetNames, "comboBox_excelFile");
    filesRow->addWidget(new QLabel(tr("Current File Name"), files));
    filesRow->addWidget(m_fileNames, 1);
    filesRow->addStretch();
    filesRow->addWidget(new QLabel(tr("Excel File"), files));
    filesRow->addWidget(m_sheetNames, 1);
    rightBox->addWidget(files);

    // 2. Reading the file and the X axis.
    auto* reading = new QGroupBox(right);
    auto* readingBox = new QVBoxLayout(reading);
    auto* sepRow = new QHBoxLayout;
    m_transpose = new QCheckBox(tr("Data Transpose"), reading);
    named(m_transpose, "checkBox_transpose");
    m_auto = new QRadioButton(tr("auto"), reading);
    named(m_auto, "radioButton_auto");
    // Checked before the constructor connects toggled, so no reading starts here. The five
    // separator buttons share one parent, which keeps exactly one of them checked after this.
    m_auto->setChecked(true);
    m_space = new QRadioButton(tr("Space"), reading);
    named(m_space, "radioButton_space");
    m_tab = new QRadioButton(tr("Tab"), reading);
    named(m_tab, "radioButton_tab");
    m_comma = new QRadioButton(tr("Comma"), reading);
    named(m_comma, "radioButton_comma");
    m_semicolon = new QRadioButton(tr("Semicolon"), reading);
    named(m_semicolon, "radioButton_semicolon");
    sepRow->addWidget(m_transpose);
    sepRow->addStretch();
    sepRow->addWidget(new QLabel(tr("Separator"), reading));
    for (QRadioButton* r : {m_auto, m_space, m_tab, m_comma, m_semicolon})
        sepRow->addWidget(r);
    readingBox->addLayout(sepRow);

    auto* headerRow = new QHBoxLayout;
    m_deleteHeader = new QCheckBox(tr("Delete Header"), reading);
    named(m_deleteHeader, "checkBox_deleteHeader");
    m_headerRows = new QSpinBox(reading);
    named(m_headerRows, "spinBox_row");
    m_headerRows->setRange(0, kMaxHeaderRows);
    // The two header boxes stay locked at 0 until Delete Header is ticked; delSpinBoxChange()
    // switches them.
    m_headerRows->setEnabled(false);
    m_headerCols = new QSpinBox(reading);
    named(m_headerCols, "spinBox_column");
    m_headerCols->setEnabled(false);
    headerRow->addWidget(m_deleteHeader, 1);
    headerRow->addWidget(new QLabel(tr("Row"), reading));
    headerRow->addWidget(m_headerRows, 1);
    headerRow->addStretch();
    headerRow->addWidget(new QLabel(tr("Column"), reading));
    headerRow->addWidget(m_headerCols, 1);
    readingBox->addLayout(headerRow);

    auto* axisGrid = new QGridLayout;
    m_xMode = new QComboBox(reading);
    named(m_xMode, "comboBox_xAxisMode");
    m_xMode->addItems({tr("No Chemical Coordinate Included and a Mathematical One Generated automatically."),
                       tr("Chemical Coordinate Included and Input the Location Manually."),
                       tr("No Chemical Coordinate Included and Experimental Conditions Input Manually to "
                          "Produce it.")});
    m_xLocation = new QSpinBox(reading);
    named(m_xLocation, "spinBox_xLocation");
    m_xLocation->setRange(0, kMaxLocation);
    m_xLocation->setEnabled(false);
    m_xStart = new QDoubleSpinBox(reading);
    named(m_xStart, "doubleSpinBox_xStart");
    m_xEnd = new QDoubleSpinBox(reading);
    named(m_xEnd, "doubleSpinBox_xEnd");
    for (QDoubleSpinBox* box : {m_xStart, m_xEnd}) {
        // The range is set before any value, since a spin box forces values into its current
        // range.
        box->setRange(-kAxisLimit, kAxisLimit);
        box->setValue(0);
        box->setEnabled(false);
    }
    axisGrid->addWidget(m_xMode, 0, 0);
    axisGrid->addWidget(new QLabel(tr("Chemical Coordinate Location"), reading), 0, 1);
    axisGrid->addWidget(m_xLocation, 0, 2);
    axisGrid->addWidget(new QLabel(tr("Starting of Chemical Coordinate"), reading), 1, 1);
    axisGrid->addWidget(m_xStart, 1, 2);
    axisGrid->addWidget(new QLabel(tr("End of Chemical Coordinate"), reading), 2, 1);
    axisGrid->addWidget(m_xEnd, 2, 2);
    readingBox->addLayout(axisGrid);
    rightBox->addWidget(reading);

    // 3. The sample information: seven rows of label-field pairs.
    auto* information = new QGroupBox(right);
    auto* infoGrid = new QGridLayout(information);
    // The position of a label is also the index of its edit field in m_fields, and the code reads
    // those fields by the named indices. A new label must therefore go in at the same position as
    // its index, and rowStarts below has to be adapted. QT_TR_NOOP only marks the texts; tr()
    // translates them in the loop.
    const char* const labels[InformationFieldCount] = {
        QT_TR_NOOP("Record Name"),        QT_TR_NOOP("User Name"),
        QT_TR_NOOP("Company Name"),       QT_TR_NOOP("Sample Name"),
        QT_TR_NOOP("Data Quality"),       QT_TR_NOOP("File Type"),
        QT_TR_NOOP("Record Time"),        QT_TR_NOOP("Experimental Condition"),
        QT_TR_NOOP("Instrumental Class"), QT_TR_NOOP("Instrumental Name"),
        QT_TR_NOOP("Instrumental Model"), QT_TR_NOOP("Note1"),
        QT_TR_NOOP("Note2"),              QT_TR_NOOP("Note3"),
        QT_TR_NOOP("Number of Data Point"), QT_TR_NOOP("Minimum Value of Data X"),
        QT_TR_NOOP("Maximum Value of Data X"), QT_TR_NOOP("Minimum Value of Data y"),
        QT_TR_NOOP("Maximum Value of Data y"), QT_TR_NOOP("Remark Mean Data")};
    // First field of each grid row.
    const int rowStarts[] = {0, 3, 6, 8, 11, 14, 17, InformationFieldCount};
    m_fields.resize(InformationFieldCount);
    // A row takes the fields from its own start up to the next row's start, which is why the list
    // has one entry more than there are rows. Row 2, for example, runs from 6 up to but not
    // including 8 and holds fields 6 and 7.
    for (int row = 0; row < 7; ++row) {
        for (int i = rowStarts[row]; i < rowStarts[row + 1]; ++i) {
            // A pair takes three grid columns, one for the label and two for the field. The second
            // pair of a row has its label in column 3 and its field in columns 4 and 5; the wide
            // field spans five columns, 4 to 8, and so ends level with a row of three pairs.
            const int col = 3 * (i - rowStarts[row]);
            auto* edit = new QLineEdit(information);
            edit->setObjectName(QStringLiteral("lineEdit_info_%1").arg(i));
            m_fields[i] = edit;
            infoGrid->addWidget(new QLabel(tr(labels[i]), information), row, col);
            infoGrid->addWidget(edit, row, col + 1, 1, i == ExperimentalCondition ? 5 : 2);
            // These fields are filled by aboutSampleInformation() and can't be typed into. The
            // import computes their values again and doesn't read the texts.
            if (i == RecordTime || i >= NumberOfDataPoint)
                edit->setEnabled(false);
        }
    }
    rightBox->addWidget(information);

    // 4. The preview.
    m_preview = new QTableView(right);
    named(m_preview, "tableView_preview");
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Numbers are drawn as the summary writes them: "1234.57", whatever the
    // user's locale would group.
    m_preview->setLocale(QLocale::c());
    rightBox->addWidget(m_preview, 1);

    // 5. The run settings.
    auto* settings = new QGroupBox(tr("Parameters Setting."), right);
    auto* settingsRow = new QHBoxLayout(settings);
    m_ignoreFile = new QCheckBox(tr("Ignore the Current File"), settings);
    named(m_ignoreFile, "checkBox_ignoreFile");
    m_sameSetting = new QCheckBox(tr("Current Setting used to all Files"), settings);
    named(m_sameSetting, "checkBox_sameSetting");
    settingsRow->addWidget(m_ignoreFile);
    settingsRow->addWidget(m_sameSetting);
    rightBox->addWidget(settings);

    // 6. The buttons.
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("OK"), right);
    named(m_ok, "pushButton_OK");
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), right);
    named(m_cancel, "pushButton_Cancel");
    m_apply = new QPushButton(QIcon(QStringLiteral(":/res/apply_Btn.png")), tr("Apply"), right);
    named(m_apply, "pushButton_Apply");
    // Enter in a field must not start an import.
    for (QPushButton* b : {m_ok, m_cancel, m_apply})
        b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    rightBox->addLayout(buttons);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(right);
    // Extra width goes to the right side, with the preview; the folder side keeps its size.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(split);

    setWindowTitle(tr("Import Data"));
}

// ---------------------------------------------------------------- files

void databaseLoadFromFile::clearComBoxItem(QString path)
{
    // The folder has to be set first: clear() can change the current index, and dataPreview() then
    // already builds its path from m_folder.
    m_folder = path;
    m_fileNames->clear();
}

void databaseLoadFromFile::on_lineEdit_filePath_textChanged()
{
    // Runs at each change of the text, so the tree also receives half-typed paths; spaces at both
    // ends are cut off.
    m_tree->filePathChanged(m_filePathEdit->text().trimmed());
}

void databaseLoadFromFile::setComBoxItem(QTreeWidgetItem* item, int column)
{
    // Items without a parent are not files to import, and changes in other columns don't concern
    // the check mark.
    if (!item || !item->parent() || column != 0)
        return;
    if (item->checkState(0) == Qt::Checked) {
        // The first file added to an empty list becomes the current one, and its preview is loaded
        // through the index signal.
        m_fileNames->addItem(item->text(0));
        return;
    }
    // The name is compared exactly and with case, so unticking "a.txt" can't remove "A.txt" or
    // "a.txt2". If the removed entry was the current one, another becomes current and is read.
    const int i = m_fileNames->findText(item->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_fileNames->removeItem(i);
}

bool databaseLoadFromFile::isWorkbook() const
{
    // Goes by the file ending alone, in upper or lower case. It looks at m_fileInfo, so that must
    // be set to the new file before this is asked.
    const QString s = m_fileInfo.suffix().toLower();
    return s == QLatin1String("xls") || s == QLatin1String("xlsx");
}

void databaseLoadFromFile::dataPreview(QString name)
{
    // This object lives until the function returns and so covers the readings started from here,
    // including those that come through the signals of the sheet list.
    const CancelledReading::Action action(m_cancelledReading);
    m_filePath = m_folder + QLatin1Char('/') + name;
    m_fileInfo = QFileInfo(m_filePath);
    // Clearing makes the sheet list report an empty name, which excelFileView() ignores.
    m_sheetNames->clear();
    // For a workbook no cells are read directly here: listSheets() fills the sheet list, whose
    // first entry becomes current and leads to excelFileView().
    if (isWorkbook())
        listSheets();
    else
        readTextFile(m_filePath);
    enableForFile();
    aboutSampleInformation();
}

void databaseLoadFromFile::enableForFile()
{
    // Separators matter to text files alone, so a workbook locks the four fixed ones.
    const bool workbook = isWorkbook();
    for (QRadioButton* r : {m_space, m_tab, m_comma, m_semicolon})
        r->setEnabled(!workbook);
}

// ---------------------------------------------------------------- previews

void databaseLoadFromFile::setPreviewModel(QAbstractItemModel* model)
{
    // Takes over the new model and deletes the one it replaces, after the view has let go of it.
    // The model held by importData() is spared, because it may have to be shown again.
    QAbstractItemModel* old = m_model;
    m_model = model;
    m_preview->setModel(model);
    if (old != m_heldModel)
        delete old;
    // Records which file the preview now belongs to, so m_filePath must already name that file.
    // settleCancelledReading() falls back on this record.
    m_choice->noteShown(m_filePath);
    // A new preview starts with no header rows or columns left out. With the box unticked both
    // counts are 0 already, because delSpinBoxChange() resets them.
    if (m_deleteHeader->isChecked()) {
        // Both counts first, then one summary: with the rows reset but the
        // columns not yet, an empty preview would be warned about.
        {
            const QSignalBlocker rows(m_headerRows);
            const QSignalBlocker cols(m_headerCols);
            m_headerRows->setValue(0);
            m_headerCols->setValue(0);
        }
        aboutSampleInformation();
    }
}

void databaseLoadFromFile::setEmptyPreview()
{
    // An empty model stands in for none: m_model is then not null but has no rows, so the import
    // finds nothing to store.
    setPreviewModel(new PreviewGridModel(CellGrid(), false, this));
}

void databaseLoadFromFile::refuse(const QString& text)
{
    // Nothing of an earlier file may stay in the preview to be imported
    // under this one's name.
    setEmptyPreview();
    warn(tr("Warning!"), text);
}

void databaseLoadFromFile::readTextFile(QString path)
{
    if (path.isEmpty())
        return;
    // Semicolon remains when none of the three other fixed separators is checked. With auto
    // checked the reader is told so by its second argument.
    QChar fixed = QLatin1Char(';');
    if (m_space->isChecked())
        fixed = QLatin1Char(' ');
    else if (m_tab->isChecked())
        fixed = QLatin1Char('\t');
    else if (m_comma->isChecked())
        fixed = QLatin1Char(',');
    CellGrid grid;
    // A file that isn't there just empties the preview, while one that is too large or holds no
    // table is also reported. Each of these outcomes removes the earlier preview, so its rows
    // can't be stored under the new name.
    switch (ImportTextGrid::read(path, m_auto->isChecked(), fixed, maxTextFileBytes, maxPreviewCells, grid)) {
    case ImportTextGrid::NoFile:
        setEmptyPreview();
        return;
    case ImportTextGrid::TooLarge:
        refuse(tr("The file is too large to be previewed."));
        return;
    case ImportTextGrid::NoTable:
        refuse(tr("The file holds no readable table."));
        return;
    case ImportTextGrid::Read:
        break;
    }
    // The grid is kept as read and the model gets the transpose setting, so rows and columns of
    // the preview already mean the turned table to the summary and the import.
    setPreviewModel(new PreviewGridModel(std::move(grid), m_transpose->isChecked(), this));
}

void databaseLoadFromFile::listSheets()
{
    m_workbookSheets.clear();
    if (!m_fileInfo.exists())
        return;
    QStringList names;
    if (m_fileInfo.suffix().toLower() == QLatin1String("xls")) {
        XlsWorkbookReader::Sheets listed = XlsWorkbookReader::listSheets(m_filePath, m_readerWait);
        if (listed.cancelled) {
            // Here the preview is not emptied, unlike in the failures below: it still shows the
            // earlier choice, to which the dialog may return.
            readingCancelled(m_filePath);
            return;
        }
        if (!listed.ok) {
            refuse(tr("Current File Opened in Failure!"));
            return;
        }
        names = std::move(listed.names);
    } else {
        // The preview may show a sheet of the workbook that goes now.
        if (qobject_cast<QXlsx::SheetModel*>(m_model))
            setEmptyPreview();
        m_workbook = std::make_unique<QXlsx::Document>(m_filePath);
        names = m_workbook->sheetNames();
        if (!m_workbook->isLoadPackage()) {
            refuse(tr("Current File Opened in Failure!"));
            return;
        }
    }
    // Must be set before the names enter the combo box: the first name added becomes current at
    // once, and excelFileView() turns away a sheet missing from this list.
    m_workbookSheets = names;
    if (names.isEmpty()) {
        // Nothing of this workbook can be shown or imported.
        setEmptyPreview();
        return;
    }
    m_sheetNames->addItems(names);
}

void databaseLoadFromFile::excelFileView(QString sheetName)
{
    const CancelledReading::Action action(m_cancelledReading);
    // An empty name comes from clearing the sheet list. A name that isn't among the sheets of the
    // current workbook is ignored too, and the preview stays as it is.
    if (!m_fileInfo.exists() || sheetName.isEmpty() || !m_workbookSheets.contains(sheetName))
        return;
    const bool transposed = m_transpose->isChecked();
    if (m_fileInfo.suffix().toLower() == QLatin1String("xlsx")) {
        // The workbook also contains sheets that aren't worksheets, such as charts; for those the
        // cast gives null.
        auto* ws = m_workbook ? dynamic_cast<QXlsx::Worksheet*>(m_workbook->sheet(sheetName)) : nullptr;
        if (!ws) {
            // A chart sheet, or a sheet that cannot be read: nothing to import.
            setEmptyPreview();
            if (m_workbook && !m_workbook->errorString().isEmpty())
                warn(tr("Warning!"), tr("Current File Opened in Failure!"));
            return;
        }
        auto* sheetModel = new QXlsx::SheetModel(ws, this);
        const int rows = sheetModel->rowCount(), cols = sheetModel->columnCount();
        // Multiplied as 64-bit numbers because a full sheet of 1,048,576 rows and 16,384 columns
        // has 17,179,869,184 cells, far more than an int holds.
        if (qint64(rows) * qint64(cols) > maxPreviewCells) {
            delete sheetModel;
            refuse(tr("The file is too large to be previewed."));
            return;
        }
        // Shown as it is, the sheet is read through its own model without a copy, so the preview
        // depends on m_workbook from here on.
        if (!transposed) {
            setPreviewModel(sheetModel);
            return;
        }
        // The cells are copied in their original positions and the model is told to turn them: a
        // sheet of 3 rows and 50 columns is previewed as 50 rows and 3 columns. After the copy the
        // preview no longer needs the workbook.
        CellGrid grid(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.set(r, c, sheetModel->data(sheetModel->index(r, c), Qt::DisplayRole));
        delete sheetModel;
        setPreviewModel(new PreviewGridModel(std::move(grid), true, this));
        return;
    }

    // An xls sheet is read anew each time it is chosen or turned, with a waiting dialog from which
    // the user can cancel.
    XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(m_filePath, sheetName, m_readerWait);
    if (r.cancelled) {
        readingCancelled(m_filePath);
        return;
    }
    if (!r.ok) {
        refuse(tr("Current File Opened in Failure!"));
        return;
    }
    if (qint64(r.grid.rowCount()) * qint64(r.grid.columnCount()) > maxPreviewCells) {
        refuse(tr("The file is too large to be previewed."));
        return;
    }
    // An empty cell shows as one space (and counts as 0).
    const QVariant blank(QStringLiteral(" "));
    for (int i = 0; i < r.grid.rowCount(); ++i) {
        // The cells are changed in place through the row pointer, before the grid is moved into
        // the model.
        QVariant* row = r.grid.rowData(i);
        for (int j = 0; j < r.grid.columnCount(); ++j)
            if (row[j].isNull())
                row[j] = blank;
    }
    setPreviewModel(new PreviewGridModel(std::move(r.grid), transposed, this));
}

// ---------------------------------------------------------------- controls

void databaseLoadFromFile::isTrs(int /*state*/)
{
    const CancelledReading::Action action(m_cancelledReading);
    // Without a model nothing has been previewed yet, so there is nothing to turn; the setting is
    // picked up by the next reading.
    if (!m_model || !m_fileInfo.exists())
        return;
    // The turned preview is made by reading the source again, because the models get the setting
    // when they are created.
    if (isWorkbook())
        excelFileView(m_sheetNames->currentText());
    else
        readTextFile(m_filePath);
}

void databaseLoadFromFile::isAuto(bool on)
{
    // A change of separator reports twice, once for the button going off and once for the one
    // coming on. Acting on the second alone reads the file once. Before a file is chosen the path
    // is empty and readTextFile() returns at once.
    if (on && !isWorkbook())
        readTextFile(m_filePath);
}

void databaseLoadFromFile::isSpacing(bool on)
{
    // The button itself needn't be passed on, since readTextFile() asks which one is checked. The
    // same holds for the three slots below.
    isAuto(on);
}

void databaseLoadFromFile::isTab(bool on)
{
    isAuto(on);
}

void databaseLoadFromFile::isComma(bool on)
{
    isAuto(on);
}

void databaseLoadFromFile::isSemicolon(bool on)
{
    isAuto(on);
}

void databaseLoadFromFile::delSpinBoxChange(int state)
{
    m_headerRows->setEnabled(state != 0);
    m_headerCols->setEnabled(state != 0);
    // The counts go back to 0 when the box is unticked; otherwise rows and columns would still be
    // left out although the locked boxes can't be changed.
    if (state == 0) {
        m_headerRows->setValue(0);
        m_headerCols->setValue(0);
    }
}

void databaseLoadFromFile::disableSpinBox(int index)
{
    // The value is set to 0 first, since clear() merely empties the shown text. A locked box thus
    // looks blank and counts as 0.
    const auto off = [](QAbstractSpinBox* box) {
        box->setEnabled(false);
        if (auto* s = qobject_cast<QSpinBox*>(box))
            s->setValue(0);
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
            d->setValue(0);
        box->clear();
    };
    // Mode 1 takes the axis from a row of the table, so the location can be entered; the two end
    // boxes are locked and get their values from that row in aboutSampleInformation().
    if (index == 1) {
        m_xLocation->setEnabled(true);
        off(m_xStart);
        off(m_xEnd);
    } else if (index == 0) {
        off(m_xLocation);
        off(m_xStart);
        off(m_xEnd);
    } else {
        // Mode 2 builds the axis from a typed start and end, so the location has no meaning here.
        off(m_xLocation);
        m_xStart->setEnabled(true);
        m_xEnd->setEnabled(true);
    }
}

arma::rowvec databaseLoadFromFile::rowValues(int row, int col0, int n) const
{
    // row and col0 count from the top left of the whole preview, header included, so callers add
    // the header counts themselves.
    return ImportRowValues::values(m_model, row, col0, n);
}

void databaseLoadFromFile::aboutSampleInformation()
{
    if (!m_model)
        return;
    const int rows = m_model->rowCount(), cols = m_model->columnCount();
    const int hr = m_headerRows->value();
    // The test for a count other than 0 keeps an empty preview from causing a warning: 0 >= 0
    // holds there, but nothing was asked to be left out.
    if (hr >= rows && hr != 0) {
        warn(tr("Warning"), tr("Please Check the number of the deleted rows."));
        return;
    }
    const int hc = m_headerCols->value();
    if (hc >= cols && hc != 0) {
        warn(tr("Warning"), tr("Please Check the number of the deleted cols."));
        return;
    }
    // With 10 rows and 100 columns, of which 2 rows and 1 column are header, 8 rows and 99 points
    // remain. Location 3 then gives u = 2, which is row 4 of the preview counted from 0.
    const int nR = rows - hr, nC = cols - hc;
    const int mode = m_xMode->currentIndex();
    const int u = mode == 1 ? m_xLocation->value() - 1 : -1;
    // The location names no remaining row: nothing to show.
    if (mode == 1 && (u < 0 || u >= nR))
        return;

    // Per remaining row (but the axis) its extremes; and the digits after
    // the point that the data need, for an axis typed in mode 2.
    const ImportRowValues::Extremes extremes = ImportRowValues::extremes(m_model, hr, nR, hc, nC, u, mode == 2);
    int dataDecimals = extremes.decimals;

    // Changing the digits can round a value and so signal a change, which is connected to this
    // very function; the blocker prevents the repeated call.
    const auto setDecimals = [this](int decimals) {
        for (QDoubleSpinBox* box : {m_xStart, m_xEnd}) {
            const QSignalBlocker block(box);
            box->setDecimals(decimals);
        }
    };
    if (mode == 0) {
        m_fields[MinimumX]->clear();
        m_fields[MaximumX]->clear();
    } else if (mode == 1) {
        // The axis row is read without its header columns, so it has as many values as a data row.
        // It can be empty when the preview has no columns.
        const arma::rowvec x = rowValues(hr + u, hc, nC);
        if (x.n_elem > 0) {
            m_fields[MinimumX]->setText(ImportRowValues::numberText(x.front()));
            m_fields[MaximumX]->setText(ImportRowValues::numberText(x.back()));
            // The digits are set before the values, because a double spin box rounds what it is
            // given: with two decimals 1.2345 would turn into 1.23.
            setDecimals(ImportRowValues::decimalsOf(x, 0));
            const QSignalBlocker blockStart(m_xStart);
            const QSignalBlocker blockEnd(m_xEnd);
            m_xStart->setValue(std::clamp(x.front(), -kAxisLimit, kAxisLimit));
            m_xEnd->setValue(std::clamp(x.back(), -kAxisLimit, kAxisLimit));
        }
    } else {
        // Never fewer digits than the values typed so far.
        dataDecimals = std::max({dataDecimals, ImportRowValues::decimalsOf(m_xStart->value()),
                                 ImportRowValues::decimalsOf(m_xEnd->value())});
        setDecimals(dataDecimals);
        m_fields[MinimumX]->setText(ImportRowValues::numberText(m_xStart->value()));
        m_fields[MaximumX]->setText(ImportRowValues::numberText(m_xEnd->value()));
    }

    // One entry per data row, joined by commas: with five remaining rows, one of them the axis,
    // there are four minima and four maxima.
    m_fields[MinimumY]->setText(extremes.mins.join(QLatin1Char(',')));
    m_fields[MaximumY]->setText(extremes.maxs.join(QLatin1Char(',')));
    m_fields[NumberOfDataPoint]->setText(QString::number(nC));
    m_fields[RemarkMeanData]->setText(QStringLiteral("0"));
    // Shows today's date; the stored date is taken afresh in fillSharedFields().
    m_fields[RecordTime]->setText(QDate::currentDate().toString(Qt::TextDate));
}

// ---------------------------------------------------------------- import

void databaseLoadFromFile::join_Data_OK()
{
    m_closing = true;
    // importData() returns false when the user cancelled a reading during an import of several
    // files. The dialog then stays open with the earlier choice.
    const bool done = importData();
    m_closing = false;
    if (done)
        close();
}

void databaseLoadFromFile::join_Data_App()
{
    importData();
}

void databaseLoadFromFile::fillSharedFields(SampleRecord* record) const
{
    // Takes the texts as they stand in the fields, so an empty field is stored as empty text. The
    // spectrum, its ranges and the GUID are not touched here; importRow() and storePending() set
    // them.
    const auto text = [this](int i) { return m_fields.at(i)->text(); };
    record->Sam_RecordName = text(RecordName);
    record->Sam_RecordUserName = text(UserName);
    record->Sam_CompanyName = text(CompanyName);
    record->Sam_RecordDateTime = QDate::currentDate();
    record->Sam_DataQuality = text(DataQuality);
    record->Sam_InstrumentCategory = text(InstrumentalClass);
    record->Sam_InstrumentName = text(InstrumentalName);
    record->Sam_InstrumentModel = text(InstrumentalModel);
    record->Sam_SampleName = text(SampleName);
    record->Sam_ExperimentCondition = text(ExperimentalCondition);
    record->Sam_DataFileType = text(FileType);
    record->Sam_Note1 = text(Note1);
    record->Sam_Note2 = text(Note2);
    record->Sam_Note3 = text(Note3);
}

void databaseLoadFromFile::dropCurrentItem()
{
    // A workbook loses its current sheet first, and the file follows once its last sheet is gone.
    // With sheets A and B, the first call removes A and B becomes current; the second removes B
    // and then the file. Each change of the current entry reads the next preview through the
    // signals, so a call to this function can start a reading.
    if (m_sheetNames->count() > 0 && isWorkbook()) {
        m_sheetNames->removeItem(std::max(0, m_sheetNames->currentIndex()));
        if (m_sheetNames->count() > 0)
            return;
    }
    if (m_fileNames->count() > 0)
        m_fileNames->removeItem(std::max(0, m_fileNames->currentIndex()));
}

bool databaseLoadFromFile::importData()
{
    const CancelledReading::Action action(m_cancelledReading);
    // One record is filled again for each row of the import; importRow() puts a copy of it into
    // m_pending.
    m_record = std::make_unique<SampleRecord>();
    if (!m_model)
        return true;
    // The current entry is skipped without storing anything, and the next one is loaded by its
    // removal.
    if (m_ignoreFile->isChecked()) {
        dropCurrentItem();
        emit updaModel();
        return true;
    }
    m_writer = std::make_unique<SampleDatabase::Writer>();
    if (!m_writer->ready()) {
        m_writer.reset();
        warn(tr("Warning!"), tr("DataBase Opened in Failure!"));
        return true;
    }
    // With the setting used for all files, one file after another is read:
    // should the user cancel one of those readings, nothing is stored and
    // everything goes back to how it is now.
    const bool all = m_sameSetting->isChecked();
    // The path, the choice, the sheets and the header counts are noted before the loop, because
    // dropCurrentItem() and setPreviewModel() change them on the way.
    const PreviewChoice::State before = m_choice->current(m_filePath);
    const QStringList sheetsBefore = m_workbookSheets;
    const int headerRows = m_headerRows->value(), headerCols = m_headerCols->value();
    // Keeps setPreviewModel() from deleting the first preview while later files are read, so that
    // it can be shown again after a cancel.
    if (all)
        m_heldModel = m_model;
    m_pending.clear();
    bool cancelled = false;
    while (true) {
        const int hr = m_headerRows->value();
        const int rows = m_model ? m_model->rowCount() : 0;
        // Ends the loop without dropping what is already queued: records of earlier files are
        // still stored after it.
        if (hr >= rows && hr != 0) {
            warn(tr("Warning"), tr("Please Check the number of the deleted rows."));
            break;
        }
        const int nR = rows - hr;
        // Goes through the rows below the header. The shared fields are filled for each one, and
        // importRow() decides whether the row is queued; the axis row, for example, is not.
        for (int i = 0; i < nR; ++i) {
            fillSharedFields(m_record.get());
            importRow(m_record.get(), i);
        }
        // One file stored before the next is read; all files only once all
        // of them have been read.
        if (!all)
            storePending();
        // The counts are compared after the removal to see whether anything was removed. If
        // nothing was, the loop ends instead of importing the same preview for ever.
        const int files = m_fileNames->count(), sheets = m_sheetNames->count();
        dropCurrentItem();
        // The user cancelled the reading of the next entry: its preview is
        // not there, the previous one is.
        if (m_cancelledReading.pending()) {
            // For a single import the records are already stored, so it finishes normally and just
            // the next preview is absent. With several files the whole run is undone below.
            cancelled = all;
            break;
        }
        const bool moved = m_fileNames->count() != files || m_sheetNames->count() != sheets;
        if (!moved || m_fileNames->count() == 0 || !all)
            break;
    }
    QAbstractItemModel* held = m_heldModel;
    // From here on setPreviewModel() may delete whatever it replaces again; the local pointer now
    // keeps track of the first preview.
    m_heldModel = nullptr;
    if (cancelled) {
        const QString cancelledFile = m_cancelledReading.settle();
        // Dropping the queue and the writer before anything has been stored is what undoes the
        // run.
        m_pending.clear();
        m_writer.reset();
        // Path and sheets are put back before the preview, because setPreviewModel() notes
        // m_filePath as the file it shows.
        m_filePath = before.path;
        m_fileInfo = QFileInfo(before.path);
        m_workbookSheets = sheetsBefore;
        m_choice->restore(before);
        if (held != m_model)
            setPreviewModel(held);
        {
            const QSignalBlocker rows(m_headerRows);
            const QSignalBlocker cols(m_headerCols);
            // The counts follow the preview, since setPreviewModel() sets them to 0 when Delete
            // Header is ticked. Blocking the signals leaves one summary, made once both are back.
            m_headerRows->setValue(headerRows);
            m_headerCols->setValue(headerCols);
        }
        enableForFile();
        aboutSampleInformation();
        QMessageBox::information(this, tr("Information"),
                                 tr("The reading of %1 was cancelled. Nothing was stored.")
                                     .arg(QFileInfo(cancelledFile).fileName()));
        return false;
    }
    // On the normal path the first preview is not needed any more. If it is still the one shown,
    // it belongs to m_model and stays.
    if (held && held != m_model)
        delete held;
    // For a single import the queue is already empty at this point, and the call does nothing.
    storePending();
    // The writer is given up before the signal, so the table of the database window is queried
    // after the writing has ended.
    m_writer.reset();
    emit updaModel();
    return true;
}

void databaseLoadFromFile::storePending()
{
    for (SampleRecord& record : m_pending) {
        // The GUID is made at the time of storing, so records copied from the same m_record still
        // get different ones.
        record.Sam_GUIDs = QUuid::createUuid().toString();
        // A failed record is reported and the others are still tried. The queue is emptied either
        // way, so a failed one isn't tried again by the next import.
        if (!m_writer || !m_writer->store(record))
            warn(tr("Warning"), tr("Data Inserted in Failure."));
    }
    m_pending.clear();
}

void databaseLoadFromFile::importRow(SampleRecord* record, int row)
{
    // row counts from the first row below the header, as in importData().
    if (!m_model || !record)
        return;
    const int rows = m_model->rowCount(), cols = m_model->columnCount();
    const int hr = m_headerRows->value(), hc = m_headerCols->value();
    bool bad = false;
    if (hr >= rows && hr != 0) {
        warn(tr("Warning"), tr("Please Check the number of the deleted rows."));
        bad = true;
    }
    if (hc >= cols && hc != 0) {
        warn(tr("Warning"), tr("Please Check the number of the deleted cols."));
        bad = true;
    }
    const int nR = rows - hr, nC = cols - hc;
    // Requiring at least one column matters for the code below: front(), back(), min() and max()
    // need a vector that isn't empty.
    if (bad || nR < 0 || nC < 1 || row < 0 || row >= nR)
        return;

    // The record still holds the data of the row before it, so the vectors are emptied; in mode 0
    // nothing else would replace the old axis.
    record->Sam_DataX.reset();
    record->Sam_DataY.reset();
    record->Sam_DataPoints = nC;
    record->Sam_IsMeanData = 0;
    switch (m_xMode->currentIndex()) {
    case 0:
        // Without an axis DataX stays empty and both limits are 0.
        record->Sam_DataXmin = 0;
        record->Sam_DataXmax = 0;
        break;
    case 1: {
        // The location is typed from 1 and counts the rows below the header, so location 1 means u
        // = 0. A location of 0 gives -1 and is refused.
        const int u = m_xLocation->value() - 1;
        if (u < 0 || u >= nR) {
            warn(tr("Warning!"), tr("Illegal X-axis Found!"));
            return;
        }
        // The axis row is not a spectrum. With 8 remaining rows in mode 1, 7 records are queued.
        if (row == u)
            return;
        record->Sam_DataX = rowValues(hr + u, hc, nC);
        record->Sam_DataXmin = record->Sam_DataX.front();
        record->Sam_DataXmax = record->Sam_DataX.back();
        break;
    }
    default: {
        const double s = m_xStart->value(), e = m_xEnd->value();
        // The axis gets as many points as the data have columns left, and the limits are stored as
        // typed.
        record->Sam_DataX = LoadModeMatrixBuilder::evenAxis(s, e, nC);
        record->Sam_DataXmin = s;
        record->Sam_DataXmax = e;
        break;
    }
    }
    // With 1 header row and 2 header columns, row 0 is read from row 1 of the preview starting at
    // column 2, both counted from 0. A preview 12 columns wide then gives 10 points.
    record->Sam_DataY = rowValues(hr + row, hc, nC);
    record->Sam_DataYmin = record->Sam_DataY.min();
    record->Sam_DataYmax = record->Sam_DataY.max();
    // A copy is queued because the caller uses the same record for the next row. Nothing reaches
    // the database before storePending().
    m_pending.push_back(*record);
}

