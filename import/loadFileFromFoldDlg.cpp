#include "import/loadFileFromFoldDlg.h"

#include "base/MyLineEdit.h"
#include "base/NumberBoxWidth.h"
#include "import/core/FolderBlockReader.h"
#include "import/core/FolderImportMerge.h"
#include "import/core/LoadModeMatrixBuilder.h"
#include "import/core/PreviewGridModel.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/XlsxSheetGrid.h"
#include "import/core/spcfileViewModel.h"
#include "import/spectra/readers/SpectrumFile.h"
#include "import/spectra/readers/gramsspc.h"
#include "import/spectra/readers/interpolateFolderData.h"
#include "import/tree_view.h"
#include "nodes/matrix/NodeMatrix.h"
#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using KVB::Interfaces::NodeMatrix;

namespace {

// The longest axis the user may ask the files to be resampled onto.
constexpr int kMaxTargetLength = 1000000;

QString numberText(double v)
{
    return QStringLiteral("%1").arg(v, 0, 'g', 6);
}

bool isBlank(const QVariant& v)
{
    return v.isNull() || (v.type() == QVariant::String && v.toString().trimmed().isEmpty());
}

// A blank line of a text file holds no sample.
void dropBlankRows(CellGrid& g)
{
    QVector<int> blank;
    for (int i = 0; i < g.rowCount(); ++i) {
        bool empty = true;
        for (int j = 0; j < g.columnCount() && empty; ++j)
            empty = isBlank(g.at(i, j));
        if (empty)
            blank << i;
    }
    if (!blank.isEmpty())
        g.removeRows(blank);
}

bool askYesNo(const QString& text)
{
    return QMessageBox::warning(nullptr, loadFileFromFoldDlg::tr("Warning!"), text,
                                QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void warn(const QString& text)
{
    QMessageBox::warning(nullptr, loadFileFromFoldDlg::tr("Warning!"), text, QMessageBox::Yes);
}

} // namespace

loadFileFromFoldDlg::loadFileFromFoldDlg(NodeMatrix* target, QWidget* /*parent*/)
    : QDialog(nullptr)
    , m_target(target)
{
    buildWidgets();
    m_folderPath = m_tree->currentFilePath();

    connect(m_tree->fileList(), &QTreeWidget::itemChanged, this, &loadFileFromFoldDlg::setComboBox);
    connect(m_tree, &tree_view::currentDirChanged, this, &loadFileFromFoldDlg::clearComBoxItems);
    connect(m_filePathEdit, &QLineEdit::textChanged, this, &loadFileFromFoldDlg::on_lineEdit_filePath_textChanged);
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
    connect(m_curStart, &QLineEdit::textChanged, m_tarStart, &QLineEdit::setText);
    connect(m_curEnd, &QLineEdit::textChanged, m_tarEnd, &QLineEdit::setText);
    connect(m_curLength, &QLineEdit::textChanged, m_tarLength, &QLineEdit::setText);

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
    delete m_model;
}

void loadFileFromFoldDlg::buildWidgets()
{
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    const auto spin = [&](const char* name) {
        auto* s = new QSpinBox(this);
        named(s, name);
        s->setRange(0, 99);
        s->setEnabled(false);
        return s;
    };
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(this);
        named(e, name);
        e->setEnabled(false);
        return e;
    };

    m_fileNames = new QComboBox(this);
    named(m_fileNames, "comboBox_fileNames");
    m_sheetNames = new QComboBox(this);
    named(m_sheetNames, "comboBox_sheetNames");
    m_transpose = new QCheckBox(tr("Data Transpose"), this);
    named(m_transpose, "checkBox_transpose");
    auto* separators = new QWidget(this);
    m_auto = new QRadioButton(tr("auto"), separators);
    named(m_auto, "radioButton_auto");
    m_auto->setChecked(true);
    m_blank = new QRadioButton(tr("Blank"), separators);
    named(m_blank, "radioButton_blank");
    m_tab = new QRadioButton(tr("Tab"), separators);
    named(m_tab, "radioButton_tab");
    m_comma = new QRadioButton(tr("Comma"), separators);
    named(m_comma, "radioButton_comma");
    m_semicolon = new QRadioButton(tr("Semicolon"), separators);
    named(m_semicolon, "radioButton_semicolon");
    m_deleteHeader = new QCheckBox(tr("Delete Header"), this);
    named(m_deleteHeader, "checkBox_deleteHeader");
    m_deleteRows = spin("spinBox_deleteRows");
    m_deleteCols = spin("spinBox_deleteCols");
    m_retainHeader = new QCheckBox(tr("Retain Header"), this);
    named(m_retainHeader, "checkBox_retainHeader");
    m_headerRows = spin("spinBox_headerRows");
    m_headerCols = spin("spinBox_headerCols");
    m_xAxisMode = new QComboBox(this);
    named(m_xAxisMode, "comboBox_xAxisMode");
    m_xAxisMode->addItems({tr("No Chemical Coordinate Included and a Mathematical One Generated automatically."),
                           tr("Chemical Coordinate Included and Input the Location Manually."),
                           tr("No Chemical Coordinate Included and Experimental Conditions Input Manually to "
                              "Produce it")});
    m_xLocation = edit("lineEdit_xLocation");
    m_curStart = edit("lineEdit_curStart");
    m_curEnd = edit("lineEdit_curEnd");
    m_curLength = edit("lineEdit_curLength");
    m_impStart = edit("lineEdit_impStart");
    m_impEnd = edit("lineEdit_impEnd");
    m_impLength = edit("lineEdit_impLength");
    m_tarStart = edit("lineEdit_tarStart");
    m_tarEnd = edit("lineEdit_tarEnd");
    m_tarLength = edit("lineEdit_tarLength");
    auto* validator = new QDoubleValidator(1.0, 100000.0, 7, this);
    // The imported data's fields only show numbers; they are as wide as the
    // others.
    for (QLineEdit* e : {m_xLocation, m_curStart, m_curEnd, m_curLength, m_impStart, m_impEnd, m_impLength, m_tarStart,
                         m_tarEnd, m_tarLength})
        e->setValidator(validator);
    NumberBoxWidth::fitAll(this);
    m_preview = new QTableView(this);
    named(m_preview, "tableView_preview");
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_xyPairs = new QCheckBox(tr("Variable X and Dependent Variable y in Pair (Mode xyxyxy)"), this);
    named(m_xyPairs, "checkBox_xyPairs");
    m_ignoreFile = new QCheckBox(tr("Ignore the Current File"), this);
    named(m_ignoreFile, "checkBox_ignoreFile");
    m_sameSetting = new QCheckBox(tr("The Same Setting Applied to all Files"), this);
    named(m_sameSetting, "checkBox_sameSetting");
    m_ok = new QPushButton(QIcon(QStringLiteral(":/res/OK_Btn.png")), tr("OK"), this);
    named(m_ok, "pushButton_OK");
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/res/Cancel_Btn.png")), tr("Cancel"), this);
    named(m_cancel, "pushButton_Cancel");
    m_apply = new QPushButton(QIcon(QStringLiteral(":/res/apply_Btn.png")), tr("Apply"), this);
    named(m_apply, "pushButton_Apply");
    m_ok->setEnabled(false);
    m_apply->setEnabled(false);
    m_ok->setAutoDefault(false);
    m_apply->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    // The folder tree opens at the last folder and fills its file list.
    m_tree = new tree_view();
    m_tree->setMinimumWidth(150);
    m_tree->fileList()->setMinimumWidth(150);
    m_filePathEdit = new MyLineEdit(this);
    named(m_filePathEdit, "lineEdit_filePath");
    m_filePathEdit->setText(tr("Please Input the File Folder Path Directly."));

    // Left pane: path, tree and file list.
    auto* left = new QFrame(this);
    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    auto* treeSplit = new QSplitter(Qt::Horizontal, left);
    treeSplit->setChildrenCollapsible(false);
    treeSplit->addWidget(m_tree);
    treeSplit->addWidget(m_tree->fileList());
    leftGrid->addWidget(m_filePathEdit, 0, 0);
    leftGrid->addWidget(treeSplit, 1, 0);
    leftGrid->setRowStretch(1, 1);

    // Right pane.
    auto* right = new QWidget(this);
    auto* box = new QVBoxLayout(right);

    auto* files = new QGroupBox(right);
    auto* filesRow = new QHBoxLayout(files);
    filesRow->addWidget(new QLabel(tr("File Names for Processing."), files));
    filesRow->addWidget(m_fileNames, 2);
    filesRow->addStretch();
    m_sheetLabel = new QLabel(tr("Sheet Name of the Current Excel File"), files);
    filesRow->addWidget(m_sheetLabel);
    filesRow->addWidget(m_sheetNames, 2);
    box->addWidget(files);

    auto* other = new QGroupBox(tr("Other Parameters Setting."), right);
    auto* otherBox = new QVBoxLayout(other);
    auto* sepRow = new QHBoxLayout;
    sepRow->addWidget(m_transpose);
    sepRow->addStretch();
    sepRow->addWidget(new QLabel(tr("Separator Selection"), other));
    auto* sepLayout = new QHBoxLayout(separators);
    sepLayout->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* r : {m_auto, m_blank, m_tab, m_comma, m_semicolon})
        sepLayout->addWidget(r);
    sepRow->addWidget(separators);
    otherBox->addLayout(sepRow);
    auto* counts = new QGridLayout;
    for (int c : {1, 3, 5})
        counts->setColumnStretch(c, 1);
    counts->addWidget(m_deleteHeader, 0, 0, 1, 2);
    counts->addWidget(new QLabel(tr("Row Number"), other), 0, 2);
    counts->addWidget(m_deleteRows, 0, 3);
    counts->addWidget(new QLabel(tr("Column Number"), other), 0, 4);
    counts->addWidget(m_deleteCols, 0, 5);
    counts->addWidget(m_retainHeader, 1, 0, 1, 2);
    counts->addWidget(new QLabel(tr("Row Number"), other), 1, 2);
    counts->addWidget(m_headerRows, 1, 3);
    counts->addWidget(new QLabel(tr("Column Number"), other), 1, 4);
    counts->addWidget(m_headerCols, 1, 5);
    otherBox->addLayout(counts);
    box->addWidget(other);

    auto* axis = new QGroupBox(tr("Parameters Setting for Data Length Correction"), right);
    auto* axisGrid = new QGridLayout(axis);
    axisGrid->addWidget(m_xAxisMode, 0, 0, 1, 4);
    axisGrid->addWidget(new QLabel(tr("Chemical Coordinate Location"), axis), 0, 5);
    axisGrid->addWidget(m_xLocation, 0, 6);
    const struct
    {
        const char* title;
        QLineEdit* start;
        QLineEdit* end;
        QLineEdit* length;
    } lines[] = {{QT_TR_NOOP("Current File Information"), m_curStart, m_curEnd, m_curLength},
                 {QT_TR_NOOP("Imported Data Information"), m_impStart, m_impEnd, m_impLength},
                 {QT_TR_NOOP("Targeted Parameters for Data Interpolation"), m_tarStart, m_tarEnd, m_tarLength}};
    int row = 1;
    for (const auto& l : lines) {
        axisGrid->addWidget(new QLabel(tr(l.title), axis), row, 0);
        axisGrid->addWidget(new QLabel(tr("Starting Value of Chemical Coordinate"), axis), row, 1);
        axisGrid->addWidget(l.start, row, 2);
        axisGrid->addWidget(new QLabel(tr("End Value of Chemical Coordinate"), axis), row, 3);
        axisGrid->addWidget(l.end, row, 4);
        axisGrid->addWidget(new QLabel(tr("Data Length"), axis), row, 5);
        axisGrid->addWidget(l.length, row, 6);
        ++row;
    }
    box->addWidget(axis);

    auto* preview = new QGroupBox(tr("Data Preview"), right);
    auto* previewBox = new QVBoxLayout(preview);
    previewBox->addWidget(m_preview);
    box->addWidget(preview, 1);

    auto* basic = new QGroupBox(tr("Basic Parameters Setting."), right);
    auto* basicRow = new QHBoxLayout(basic);
    basicRow->addWidget(m_xyPairs);
    basicRow->addWidget(m_ignoreFile);
    basicRow->addWidget(m_sameSetting);
    box->addWidget(basic);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    box->addLayout(buttons);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setChildrenCollapsible(false);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(split);

    m_sheetLabel->hide();
    m_sheetNames->hide();
    resize(1300, 650);
    setWindowTitle(tr("Load Data from File Folder"));
}

// ---------------------------------------------------------------- file list

void loadFileFromFoldDlg::setComboBox(QTreeWidgetItem* item, int column)
{
    if (!item || !item->parent() || column != 0)
        return;
    if (item->checkState(0) == Qt::Checked) {
        m_fileNames->addItem(item->text(0));
    } else {
        const int i = m_fileNames->findText(item->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            m_fileNames->removeItem(i);
    }
}

void loadFileFromFoldDlg::clearComBoxItems(QString path)
{
    m_folderPath = path;
    m_fileNames->clear();
}

void loadFileFromFoldDlg::on_lineEdit_filePath_textChanged()
{
    m_tree->filePathChanged(m_filePathEdit->text().trimmed());
}

QString loadFileFromFoldDlg::suffix() const
{
    return m_fileInfo.suffix().toLower();
}

void loadFileFromFoldDlg::dataPreview(QString fileName)
{
    m_filePath = m_folderPath + QLatin1Char('/') + fileName;
    m_fileInfo = QFileInfo(m_filePath);
    m_sheetNames->clear();
    const QString s = suffix();
    const bool spc = s == QLatin1String("spc");
    const bool excel = s == QLatin1String("xls") || s == QLatin1String("xlsx");
    if (spc)
        spcFileView();
    else if (excel)
        loadExcelSheetNames();
    else
        textFileView();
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
    QAbstractItemModel* old = m_model;
    m_model = model;
    m_preview->setModel(model);
    delete old;
    showAllLines();
    const int rows = model->rowCount(), cols = model->columnCount();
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
    m_ok->setEnabled(any || m_applied);
    m_apply->setEnabled(any);
}

void loadFileFromFoldDlg::refuseFile(const QString& reason)
{
    setPreviewModel(new PreviewGridModel(CellGrid()));
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Open file '%1' failed").arg(m_filePath),
                    QMessageBox::Ok);
    box.setInformativeText(reason);
    box.exec();
}

void loadFileFromFoldDlg::showAllLines()
{
    if (!m_model)
        return;
    for (int i = 0; i < m_model->rowCount(); ++i)
        m_preview->setRowHidden(i, false);
    for (int j = 0; j < m_model->columnCount(); ++j)
        m_preview->setColumnHidden(j, false);
}

void loadFileFromFoldDlg::textFileView()
{
    if (m_filePath.isEmpty())
        return;
    // The list was emptied: the path names the folder, no file.
    if (!m_fileInfo.isFile()) {
        setPreviewModel(new PreviewGridModel(CellGrid()));
        return;
    }
    TextTableReader::Result r;
    if (m_auto->isChecked())
        r = TextTableReader::readEachLineOwnSeparator(m_filePath);
    else if (m_blank->isChecked())
        r = TextTableReader::readWith(m_filePath, QStringLiteral(" "));
    else if (m_tab->isChecked())
        r = TextTableReader::readWith(m_filePath, QStringLiteral("\t"));
    else if (m_comma->isChecked())
        r = TextTableReader::readWith(m_filePath, QStringLiteral(","));
    else
        r = TextTableReader::readWith(m_filePath, QStringLiteral(";"));
    if (!r.ok) {
        // An empty file is no failure: it just holds nothing.
        if (m_fileInfo.size() == 0)
            setPreviewModel(new PreviewGridModel(CellGrid()));
        else
            refuseFile(r.message.isEmpty() ? tr("The file cannot be opened.") : r.message);
        return;
    }
    dropBlankRows(r.grid);
    setPreviewModel(new PreviewGridModel(std::move(r.grid), m_transpose->isChecked()));
}

void loadFileFromFoldDlg::loadExcelSheetNames()
{
    if (!m_fileInfo.exists())
        return;
    QStringList names;
    QString message;
    if (suffix() == QLatin1String("xlsx")) {
        QXlsx::Document doc(m_filePath);
        if (!doc.isLoadPackage()) {
            refuseFile(doc.errorString());
            return;
        }
        for (const QString& name : doc.sheetNames()) {
            auto* ws = dynamic_cast<QXlsx::Worksheet*>(doc.sheet(name));
            if (!ws)
                continue;
            const QXlsx::CellRange d = ws->dimension();
            if (d.isValid() && d.lastRow() - d.firstRow() + 1 > 1 && d.lastColumn() - d.firstColumn() + 1 > 1)
                names << name;
        }
    } else if (!XlsWorkbookReader::nonEmptySheetNames(m_filePath, names, message)) {
        refuseFile(message);
        return;
    }
    if (names.isEmpty()) {
        // Nothing of this workbook can be shown: the previous file's preview
        // must not stay to be applied under its name.
        setPreviewModel(new PreviewGridModel(CellGrid()));
        return;
    }
    m_sheetNames->addItems(names);
}

void loadFileFromFoldDlg::excelFileView(QString sheetName)
{
    if (!m_fileInfo.exists() || sheetName.isEmpty())
        return;
    m_preview->clearSelection();
    m_preview->setCurrentIndex(QModelIndex());
    if (suffix() == QLatin1String("xlsx")) {
        CellGrid grid;
        QString message;
        switch (XlsxSheetGrid::read(m_filePath, sheetName, grid, message)) {
        case XlsxSheetGrid::Ok:
            // Workbooks of the newer format are shown as they are.
            setPreviewModel(new PreviewGridModel(std::move(grid)));
            break;
        case XlsxSheetGrid::NotWorksheet:
            break;
        case XlsxSheetGrid::Failed:
            refuseFile(message);
            break;
        }
        return;
    }
    XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(m_filePath, sheetName);
    if (!r.ok) {
        refuseFile(r.message);
        return;
    }
    setPreviewModel(new PreviewGridModel(std::move(r.grid), m_transpose->isChecked()));
}

void loadFileFromFoldDlg::spcFileView()
{
    if (m_filePath.isEmpty())
        return;
    gramsspc reader;
    if (!reader.open(m_filePath)) {
        refuseFile(reader.errorString());
        return;
    }
    const bool ascending = reader.getXDirection() == 1;
    const bool transposed = m_transpose->isChecked();
    std::vector<arma::rowvec> rows;
    const auto widened = [](const std::vector<float>& v, size_t n, bool reversed) {
        arma::rowvec r(n);
        for (size_t i = 0; i < n; ++i)
            r[i] = double(v[reversed ? n - 1 - i : i]);
        return r;
    };
    const int type = reader.getFileType();
    const int readable = reader.subfileCount();
    if (type == 1 || type == 2) {
        std::vector<float> x, y;
        if (type == 2 && !reader.getXData(1, x))
            x.clear();
        if (reader.getYData(1, y)) {
            const size_t n = size_t(reader.getNumPoints());
            if (type == 1) {
                const double f = reader.getFirstX(), l = reader.getLastX();
                rows.push_back(ascending ? FolderBlockReader::evenAxis(f, l, int(n))
                                         : FolderBlockReader::evenAxis(l, f, int(n)));
            } else if (x.size() >= n) {
                rows.push_back(widened(x, n, !ascending));
            }
            int subfiles = int(reader.getNumSubfiles());
            if (type == 1 && subfiles == 0)
                subfiles = 1;
            subfiles = std::min(subfiles, readable);
            for (int s = 1; s <= subfiles && !rows.empty(); ++s) {
                if (!reader.getYData(s, y) || y.size() < n)
                    break;
                rows.push_back(widened(y, n, !ascending));
            }
        }
    } else if (type == 3) {
        std::vector<float> x1, y;
        if (reader.readSubheader(1) && reader.getXData(1, x1) && reader.getSubfileYData(1, y)) {
            const size_t m = std::min({size_t(std::max(0.0, reader.getSubfilePoints())), x1.size(), y.size()});
            const int subfiles = std::min(int(reader.getNumSubfiles()), readable);
            // Every subfile becomes a row as long as the first, whatever few
            // points it holds: what the file's size cannot back is refused.
            const quint64 limit = SpectrumFile::valueLimit(reader.fileSize());
            if (m > 0 && quint64(std::max(subfiles, 1)) > limit / m) {
                const quint64 spectra = quint64(std::max(subfiles, 1));
                refuseFile(SpectrumFile::tooManyValues(
                    spectra * m, tr("values (%1 spectra of %2 points)").arg(spectra).arg(m), limit));
                return;
            }
            const arma::rowvec axis = widened(x1, m, false);
            rows.push_back(axis);
            rows.push_back(widened(y, m, false));
            for (int s = 2; s <= subfiles; ++s) {
                std::vector<float> xs, ys;
                if (!reader.readSubheader(s) || !reader.getXData(s, xs) || !reader.getSubfileYData(s, ys))
                    break;
                const size_t k = std::min({size_t(std::max(0.0, reader.getSubfilePoints())), xs.size(), ys.size()});
                const arma::mat moved = interpolateFolderData(arma::mat(widened(ys, k, false)),
                                                              widened(xs, k, false), axis);
                if (moved.n_cols != m)
                    break;
                rows.push_back(moved.row(0));
            }
        }
    }
    reader.close();

    arma::mat M;
    if (!rows.empty() && rows.front().n_elem > 0) {
        M.set_size(rows.size(), rows.front().n_elem);
        for (size_t i = 0; i < rows.size(); ++i)
            M.row(i) = rows[i];
        if (transposed && type != 3)
            M = M.t();
    }
    auto* model = new spcfileViewModel();
    model->setMatrix(M);
    setPreviewModel(model, false);
}

void loadFileFromFoldDlg::isAuto(bool on)
{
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
        if (m_model)
            m_curLength->setText(QString::number(m_model->columnCount() - m_headerCols->text().toInt()
                                                 - m_deleteCols->text().toInt()));
        break;
    default:
        return;
    }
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
    if (!m_xLocation->isEnabled()) {
        if (m_xAxisMode->currentIndex() == 2)
            m_curLength->setText(QString::number(C - hc - dc));
        return;
    }
    bool whole = false;
    int L = m_xLocation->text().toInt(&whole);
    if (!whole)
        L = 0;
    QString start, end, length;
    if (L >= 1 && L <= R) {
        const int r = L - 1 + dr + hr;
        const auto text = [this](int row, int col) {
            const QModelIndex i = m_model->index(row, col);
            return i.isValid() ? m_model->data(i, Qt::DisplayRole).toString() : QString();
        };
        start = text(r, dc + hc);
        end = text(r, C - 1);
        length = QString::number(C - hc - dc);
    } else {
        start = end = length = QStringLiteral("0");
    }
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
    if (btnAppRespond())
        accept();
}

void loadFileFromFoldDlg::removeCurrentEntry()
{
    const QString s = suffix();
    if (m_sheetNames->count() > 0 && (s == QLatin1String("xls") || s == QLatin1String("xlsx")))
        m_sheetNames->removeItem(m_sheetNames->currentIndex());
    if (m_sheetNames->count() == 0)
        m_fileNames->removeItem(m_fileNames->currentIndex());
}

bool loadFileFromFoldDlg::btnAppRespond()
{
    if (!m_preview->model() || !m_target)
        return false;
    if (m_ignoreFile->isChecked()) {
        removeCurrentEntry();
        return false;
    }
    FolderImportBundle b;
    const bool noData = m_target->isMatEmpty(), noX = m_target->isX_Empty();
    if (noData && noX) {
        importIntoEmptyTarget(b);
    } else if (!noData && !noX) {
        importIntoTargetWithAxis(b);
        if (!b.data.is_empty() && !b.X.is_empty())
            mergeWithAxis(m_target, b);
    } else if (!noData && noX) {
        importIntoTargetWithoutAxis(b);
        if (!b.data.is_empty() && b.X.is_empty())
            mergeWithoutAxis(m_target, b);
    }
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
    if (m_xAxisMode->currentIndex() == 0)
        readBlockNoAxisMatched(m_target, b);
    else
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Incorrect Settings of the Chemical X-axis, Please Check!"),
                             QMessageBox::Ok);
}

void loadFileFromFoldDlg::mergeWithoutAxis(NodeMatrix* target, FolderImportBundle& b)
{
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
    readBlocks(Reader::NoAxis, b);
}

void loadFileFromFoldDlg::readBlockNoAxisMatched(NodeMatrix*, FolderImportBundle& b)
{
    readBlocks(Reader::NoAxisMatched, b);
}

void loadFileFromFoldDlg::readBlockAxisInFile(FolderImportBundle& b)
{
    readBlocks(Reader::AxisInFile, b);
}

void loadFileFromFoldDlg::readBlockAxisFromConditions(FolderImportBundle& b)
{
    readBlocks(Reader::AxisFromConditions, b);
}

void loadFileFromFoldDlg::readBlocks(Reader kind, FolderImportBundle& b)
{
    FolderBlockReader::Layout l;
    l.dr = m_deleteRows->text().toInt();
    l.dc = m_deleteCols->text().toInt();
    l.hr = m_headerRows->text().toInt();
    l.hc = m_headerCols->text().toInt();
    const int L = m_xLocation->text().toInt();
    const double tarStart = m_tarStart->text().toDouble();
    const double tarEnd = m_tarEnd->text().toDouble();
    const int tarLength = m_tarLength->text().toInt();
    double curStart = m_curStart->text().toDouble();
    double curEnd = m_curEnd->text().toDouble();
    const bool pairs = m_xyPairs->isChecked();
    const bool all = m_sameSetting->isChecked();
    const bool withAxis = kind == Reader::AxisInFile || kind == Reader::AxisFromConditions;

    arma::rowvec targetAxis;
    if (withAxis) {
        if (tarLength <= 0 || !(tarEnd > 0) || tarLength > kMaxTargetLength || !std::isfinite(tarStart)) {
            warn(tr("Please Check and Re-set the Targeted Parameters."));
            return;
        }
        targetAxis = FolderBlockReader::evenAxis(tarStart, tarEnd, tarLength);
    }

    for (;;) {
        const QAbstractItemModel* m = m_preview->model();
        if (!m)
            return;
        const int nR = l.dataRows(*m), nC = l.dataCols(*m);
        if (nR <= 0 || nC <= 0)
            return;
        if (kind == Reader::AxisFromConditions) {
            m_curLength->setText(QString::number(nC));
            if (curEnd == 0) {
                warn(tr("Illegal Parameters Found, and Targeted Parameters Applied to Re-set them."));
                curStart = tarStart;
                curEnd = tarEnd;
                m_curStart->setText(m_tarStart->text());
                m_curEnd->setText(m_tarEnd->text());
            }
        }
        if (kind == Reader::AxisInFile && (L < 1 || L > nR)) {
            warn(tr("Please Check and Re-set the Targeted Parameters."));
            return;
        }
        int notNumbers = 0;
        arma::mat block = FolderBlockReader::readBlock(*m, l, notNumbers);
        QVector<int> kept;
        for (int i = 0; i < nR; ++i)
            kept << l.firstDataRow() + i;

        bool skip = false;
        if (kind == Reader::NoAxis || kind == Reader::NoAxisMatched) {
            const bool differs = (kind == Reader::NoAxisMatched && m_target && nC != m_target->colCount())
                || (b.data.n_rows > 0 && arma::uword(nC) != b.data.n_cols);
            if (differs) {
                if (!askYesNo(tr("The Current File is Ignored for Processing because of No Matching of Data Size.")))
                    return;
                skip = true;
            }
        } else if (kind == Reader::AxisInFile) {
            const arma::rowvec x = block.row(arma::uword(L - 1));
            if (!FolderBlockReader::isAxisRow(x)) {
                if (!askYesNo(tr("No Chemical Coordinate Included in the Current File, Skip it the Next One?")))
                    return;
                skip = true;
            } else {
                QVector<int> axisRows;
                if (pairs)
                    for (int i = 0; i < nR; i += 2)
                        axisRows << i;
                else
                    axisRows << L - 1;
                std::vector<arma::uword> rows;
                kept.clear();
                for (int i = 0; i < nR; ++i)
                    if (!axisRows.contains(i)) {
                        rows.push_back(arma::uword(i));
                        kept << l.firstDataRow() + i;
                    }
                block = rows.empty() ? arma::mat()
                                     : interpolateFolderData(block.rows(arma::uvec(rows)), x, targetAxis);
            }
        } else {
            const arma::rowvec fileAxis = FolderBlockReader::evenAxis(curStart, curEnd, nC);
            block = interpolateFolderData(block, fileAxis, targetAxis);
        }

        if (!skip && block.n_rows > 0) {
            b.data = b.data.is_empty() ? block : arma::mat(arma::join_cols(b.data, block));
            FolderBlockReader::addNames(b, *m, l, m_fileNames->currentText(), kept, nC);
            FolderBlockReader::addDefaultColumnNames(b);
            b.notNumbers += notNumbers;
            b.Y.reset();
            b.yTitles.clear();
            if (withAxis) {
                b.X = targetAxis;
                b.xTitles = QVector<QString>{QStringLiteral("X")};
            } else {
                b.X.reset();
                b.xTitles.clear();
            }
        }
        removeCurrentEntry();
        if (m_fileNames->count() == 0 || !all)
            return;
    }
}
