#include "legacy/group_box.h"

#include "import/core/CellGrid.h"
#include "import/core/SheetModel.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/spcfileViewModel.h"
#include "import/spectra/readers/gramsspc.h"
#include "import/spectra/readers/interpolateFolderData.h"
#include "import/tree_view.h"
#include "nodes/matrix/NodeMatrix.h"
#include "xlsx/AbstractSheet.h"
#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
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
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <vector>

using KVB::Interfaces::NodeMatrix;

namespace {

// Largest preview, in cells: every cell of a text or .xls preview is an
// item of its own, and Apply reads the whole data block.
constexpr qint64 kMaxPreviewCells = 4000000;
// Largest text file previewed.
constexpr qint64 kMaxTextBytes = qint64(128) * 1024 * 1024;
// Largest targeted point count; more is taken as no count at all.
constexpr int kMaxTargetedPoints = 1000000;
// Largest count in the drop and header boxes.
constexpr int kMaxSpinCount = 10000000;

// A number truncated toward zero to an int; 0 for what has no int.
int truncatedInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= double(INT_MAX))
        return INT_MAX;
    if (t <= double(INT_MIN))
        return INT_MIN;
    return int(t);
}

QString number(int v)
{
    return QStringLiteral("%1").arg(v);
}

// True when the row runs like an axis: its Pearson correlation with the
// evenly spaced values from its first to its last value is above 0.9. A
// constant row, or one whose ends are equal, has no correlation.
bool looksLikeAxis(const arma::rowvec& x)
{
    const arma::uword n = x.n_elem;
    if (n < 2)
        return false;
    const arma::rowvec line = arma::linspace<arma::rowvec>(x[0], x[n - 1], n);
    const double mx = arma::mean(x), ml = arma::mean(line);
    double sxy = 0, sxx = 0, sll = 0;
    for (arma::uword i = 0; i < n; ++i) {
        const double dx = x[i] - mx, dl = line[i] - ml;
        sxy += dx * dl;
        sxx += dx * dx;
        sll += dl * dl;
    }
    if (!(sxx > 0) || !(sll > 0) || !std::isfinite(sxx) || !std::isfinite(sll))
        return false;
    const double rho = sxy / std::sqrt(sxx * sll);
    return rho > 0.9;
}

arma::rowvec rowOf(const std::vector<float>& v)
{
    arma::rowvec r(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        r[arma::uword(i)] = double(v[i]);
    return r;
}

} // namespace

group_box::group_box(QWidget* parent) : group_box(nullptr, parent) {}

group_box::group_box(NodeMatrix* target, QWidget* parent) : QGroupBox(parent), m_target(target)
{
    buildWidgets();
    m_folder = m_tree->currentFilePath();
    connectWidgets();
    isContainX(0);
}

group_box::~group_box()
{
    // The preview may show a sheet of the workbook: the model goes first.
    m_preview->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
}

void group_box::setTargetMatrix(NodeMatrix* target)
{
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
    const struct
    {
        const char* caption;
        QLineEdit* fields[3];
    } axisRows[] = {
        {QT_TR_NOOP("Chemical Coordinate of the File"), {m_typedStart, m_typedEnd, m_typedCount}},
        {QT_TR_NOOP("Targeted Coordinate"), {m_targetedStart, m_targetedEnd, m_targetedPoints}},
        {QT_TR_NOOP("Applied Coordinate"), {m_appliedStart, m_appliedEnd, m_appliedPoints}},
    };
    for (int r = 0; r < 3; ++r) {
        axisGrid->addWidget(new QLabel(tr(axisRows[r].caption), right), r + 2, 0);
        for (int c = 0; c < 3; ++c)
            axisGrid->addWidget(axisRows[r].fields[c], r + 2, c + 1);
    }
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
    if (!item || column != 0 || !item->parent())
        return;
    const QString name = item->text(0);
    if (item->checkState(0) == Qt::Checked) {
        m_fileList->addItem(name);
        return;
    }
    const int i = m_fileList->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_fileList->removeItem(i);
}

void group_box::clearComBoxItems(QString folder)
{
    m_folder = folder;
    m_fileList->clear();
}

bool group_box::isExcelFile() const
{
    if (!m_fileInfo)
        return false;
    const QString suffix = m_fileInfo->suffix().toLower();
    return suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx");
}

// ---------------------------------------------------------------- previews

void group_box::setPreviewModel(QAbstractItemModel* model)
{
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
    for (int r = 0, n = m_model->rowCount(); r < n; ++r)
        m_preview->setRowHidden(r, false);
    for (int c = 0, n = m_model->columnCount(); c < n; ++c)
        m_preview->setColumnHidden(c, false);
}

void group_box::resetDropAndHeader()
{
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
    m_fileInfo = std::make_unique<QFileInfo>(m_filePath);
    m_sheetList->clear();
    const QString suffix = m_fileInfo->suffix().toLower();
    const QList<QCheckBox*> separators = {m_space, m_tab, m_comma, m_semicolon};
    if (suffix == QLatin1String("spc")) {
        spcFileView();
        for (QCheckBox* b : separators)
            b->setEnabled(false);
        m_sheetCaption->hide();
        m_sheetList->hide();
        for (QCheckBox* b : {m_transpose, m_dropBox, m_headerBox})
            b->setEnabled(false);
    } else if (suffix == QLatin1String("xls") || suffix == QLatin1String("xlsx")) {
        // The first sheet replaces this as the sheets are listed.
        setEmptyPreview();
        listSheets();
        for (QCheckBox* b : separators)
            b->setEnabled(false);
        m_sheetCaption->show();
        m_sheetList->show();
        for (QCheckBox* b : {m_transpose, m_dropBox, m_headerBox})
            b->setEnabled(true);
    } else {
        readTextFile();
        sameChange(QString());
        for (QCheckBox* b : separators)
            b->setEnabled(true);
        m_sheetCaption->hide();
        m_sheetList->hide();
        for (QCheckBox* b : {m_transpose, m_dropBox, m_headerBox})
            b->setEnabled(true);
    }
}

void group_box::readTextFile()
{
    if (m_filePath.isEmpty())
        return;
    QVector<QStringList> lines;
    int width = 0;
    QFile file(m_filePath);
    if (QFileInfo(m_filePath).isFile() && file.open(QIODevice::ReadOnly)) {
        if (file.size() > kMaxTextBytes) {
            refuse(tr("The file is too large to be previewed."));
            return;
        }
        const QString text = TextTableReader::decode(file.readAll());
        file.close();
        if (TextTableReader::looksBinary(QStringView(text).left(64 * 1024))) {
            refuse(TextTableReader::noTableMessage());
            return;
        }

        // The first separator on among space, tab and comma; else ";".
        QChar sep = QLatin1Char(';');
        if (m_space->isChecked())
            sep = QLatin1Char(' ');
        else if (m_tab->isChecked())
            sep = QLatin1Char('\t');
        else if (m_comma->isChecked())
            sep = QLatin1Char(',');
        const bool simplify = sep != QLatin1Char('\t');

        int from = 0;
        while (from < text.size()) {
            int to = text.indexOf(QLatin1Char('\n'), from);
            if (to < 0)
                to = text.size();
            QString line = text.mid(from, to - from);
            from = to + 1;
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (simplify)
                line = line.simplified();
            QStringList fields = line.split(sep, Qt::KeepEmptyParts);
            width = std::max(width, int(fields.size()));
            if ((qint64(lines.size()) + 1) * width > kMaxPreviewCells) {
                refuse(tr("The file is too large to be previewed."));
                return;
            }
            lines.append(std::move(fields));
        }
    }

    const bool transposed = m_transpose->isChecked();
    auto* model = new QStandardItemModel(transposed ? width : lines.size(), transposed ? lines.size() : width, this);
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList& fields = lines.at(r);
        for (int c = 0; c < fields.size(); ++c) {
            if (transposed)
                model->setItem(c, r, new QStandardItem(fields.at(c)));
            else
                model->setItem(r, c, new QStandardItem(fields.at(c)));
        }
    }
    lines.clear();
    setPreviewModel(model);
    showAllRowsAndColumns();
    resetDropAndHeader();
}

void group_box::listSheets()
{
    if (!m_fileInfo || !m_fileInfo->exists())
        return;
    QStringList names;
    if (m_fileInfo->suffix().toLower() == QLatin1String("xlsx")) {
        // The preview was emptied: no sheet model refers to the old workbook.
        m_workbook = std::make_unique<QXlsx::Document>(m_filePath);
        if (!m_workbook->isLoadPackage()) {
            refuse(tr("Open file '%1' failed").arg(m_filePath));
            return;
        }
        names = m_workbook->sheetNames();
    } else {
        QString message;
        if (!XlsWorkbookReader::sheetNames(m_filePath, names, message)) {
            refuse(tr("Open file '%1' failed").arg(m_filePath));
            return;
        }
    }
    m_sheetList->addItems(names);
}

void group_box::excelFileView(QString sheetName)
{
    if (!m_fileInfo || !m_fileInfo->exists() || sheetName.isEmpty())
        return;
    const bool transposed = m_transpose->isChecked();
    const QString suffix = m_fileInfo->suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        if (!m_workbook)
            return;
        // The old preview may show a sheet of this workbook; it goes first.
        setEmptyPreview();
        QXlsx::AbstractSheet* sheet = m_workbook->sheet(sheetName);
        auto* ws = dynamic_cast<QXlsx::Worksheet*>(sheet);
        if (!ws) {
            // A chart sheet holds nothing to take; a damaged sheet is said.
            if (!sheet && !m_workbook->errorString().isEmpty())
                refuse(tr("Open file '%1' failed").arg(m_filePath));
            return;
        }
        auto* sheetModel = new QXlsx::SheetModel(ws, this);
        const int rows = sheetModel->rowCount(), cols = sheetModel->columnCount();
        if (qint64(rows) * qint64(cols) > kMaxPreviewCells) {
            delete sheetModel;
            refuse(tr("The file is too large to be previewed."));
            return;
        }
        if (!transposed) {
            setPreviewModel(sheetModel);
        } else {
            auto* model = new QStandardItemModel(cols, rows, this);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    model->setItem(j, i,
                                   new QStandardItem(sheetModel->data(sheetModel->index(i, j)).toString()));
            delete sheetModel;
            setPreviewModel(model);
        }
    } else if (suffix == QLatin1String("xls")) {
        XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(m_filePath, sheetName);
        if (!r.ok) {
            refuse(r.message.isEmpty() ? tr("Open file '%1' failed").arg(m_filePath) : r.message);
            return;
        }
        const int rows = r.grid.rowCount(), cols = r.grid.columnCount();
        if (qint64(rows) * qint64(cols) > kMaxPreviewCells) {
            refuse(tr("The file is too large to be previewed."));
            return;
        }
        auto* model = new QStandardItemModel(transposed ? cols : rows, transposed ? rows : cols, this);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < cols; ++j) {
                const QVariant& v = r.grid.at(i, j);
                auto* item = new QStandardItem;
                switch (v.userType()) {
                case QMetaType::UnknownType:
                    item->setText(QStringLiteral(" "));
                    break;
                case QMetaType::Int:
                    item->setText(QStringLiteral("%1").arg(v.toInt()));
                    item->setData(double(v.toInt()), Qt::UserRole);
                    break;
                case QMetaType::Double:
                    // Shown with six digits; the value itself is kept whole.
                    item->setText(QStringLiteral("%1").arg(v.toDouble()));
                    item->setData(v.toDouble(), Qt::UserRole);
                    break;
                default:
                    item->setText(v.toString());
                    break;
                }
                if (transposed)
                    model->setItem(j, i, item);
                else
                    model->setItem(i, j, item);
            }
        }
        setPreviewModel(model);
    } else {
        return;
    }
    showAllRowsAndColumns();
    resetDropAndHeader();
}

void group_box::spcFileView()
{
    if (m_filePath.isEmpty())
        return;
    gramsspc spc;
    if (!spc.open(m_filePath)) {
        refuse(spc.errorString().isEmpty() ? tr("Open file '%1' failed").arg(m_filePath) : spc.errorString());
        return;
    }
    const int subfiles = std::max(1, spc.subfileCount());
    const bool rising = spc.getXDirection() == 1;
    const QString tooLarge = tr("The file is too large to be previewed.");
    const QString damaged = tr("Open file '%1' failed").arg(m_filePath);
    arma::mat m;
    std::vector<float> x, y;
    switch (spc.getFileType()) {
    case 1:
    case 2: {
        arma::rowvec axis;
        if (spc.getFileType() == 1) {
            spc.getYData(1, y);
            const int n = spc.getNumPoints();
            if (n <= 0) {
                spc.close();
                refuse(damaged);
                return;
            }
            axis = rising ? arma::linspace<arma::rowvec>(spc.getFirstX(), spc.getLastX(), arma::uword(n))
                          : arma::linspace<arma::rowvec>(spc.getLastX(), spc.getFirstX(), arma::uword(n));
        } else {
            spc.getXData(1, x);
            axis = rowOf(x);
            if (!rising)
                axis = arma::fliplr(axis);
        }
        const arma::uword n = axis.n_elem;
        if (n == 0 || (qint64(subfiles) + 1) * qint64(n) > kMaxPreviewCells) {
            spc.close();
            refuse(n == 0 ? damaged : tooLarge);
            return;
        }
        m.set_size(arma::uword(subfiles) + 1, n);
        m.row(0) = axis;
        for (int i = 1; i <= subfiles; ++i) {
            if (!spc.getYData(i, y) || y.size() != size_t(n)) {
                spc.close();
                refuse(damaged);
                return;
            }
            arma::rowvec values = rowOf(y);
            m.row(arma::uword(i)) = rising ? values : arma::rowvec(arma::fliplr(values));
        }
        if (m_transpose->isChecked())
            arma::inplace_trans(m);
        break;
    }
    case 3: {
        spc.readSubheader(1);
        spc.getXData(1, x);
        spc.getSubfileYData(1, y);
        const arma::uword n = arma::uword(x.size());
        if (n == 0 || y.size() != x.size()) {
            spc.close();
            refuse(damaged);
            return;
        }
        if ((qint64(subfiles) + 1) * qint64(n) > kMaxPreviewCells) {
            spc.close();
            refuse(tooLarge);
            return;
        }
        const arma::rowvec axis = rowOf(x);
        m.set_size(arma::uword(subfiles) + 1, n);
        m.row(0) = axis;
        m.row(1) = rowOf(y);
        for (int s = 2; s <= subfiles; ++s) {
            spc.readSubheader(s);
            spc.getXData(s, x);
            spc.getSubfileYData(s, y);
            const arma::mat resampled = interpolateFolderData(arma::mat(rowOf(y)), rowOf(x), axis);
            if (resampled.n_rows == 1 && resampled.n_cols == n)
                m.row(arma::uword(s)) = resampled;
            else
                m.row(arma::uword(s)).zeros();
        }
        break;
    }
    default:
        break;
    }
    spc.close();
    auto* model = new spcfileViewModel;
    model->setParent(this);
    model->setMatrix(std::move(m));
    setPreviewModel(model);
}

// ---------------------------------------------------------------- settings

void group_box::isContainX(const int& index)
{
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
        if (m_headerBox->isChecked())
            m_headerRows->setEnabled(true);
        break;
    case 1:
        for (QLineEdit* e : typed) {
            e->setEnabled(false);
            e->clear();
        }
        m_xRow->setEnabled(true);
        for (QLineEdit* e : targeted)
            e->setEnabled(true);
        if (m_headerBox->isChecked()) {
            m_headerRows->setValue(0);
            m_headerRows->setEnabled(false);
        }
        break;
    case 2:
        for (QLineEdit* e : typed)
            e->setEnabled(true);
        if (m_model)
            m_typedCount->setText(number(block().cols));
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
    if (on)
        readTextFile();
}

void group_box::isTab(bool on)
{
    if (on)
        readTextFile();
}

void group_box::isComma(bool on)
{
    if (on)
        readTextFile();
}

void group_box::isSemicolon(bool on)
{
    if (on)
        readTextFile();
}

void group_box::rowDeleted(int n)
{
    if (!m_model)
        return;
    for (int r = 0, rows = m_model->rowCount(); r < rows; ++r)
        m_preview->setRowHidden(r, r < n);
    sameChange(QString());
}

void group_box::colDeleted(int n)
{
    if (!m_model)
        return;
    for (int c = 0, cols = m_model->columnCount(); c < cols; ++c)
        m_preview->setColumnHidden(c, c < n);
    sameChange(QString());
}

void group_box::rowSelectHeaders(int n)
{
    m_preview->selectRow(n - 1);
    sameChange(QString());
}

void group_box::colSelectHeaders(int n)
{
    m_preview->selectColumn(n - 1);
    sameChange(QString());
}

void group_box::isTrs(int)
{
    if (!m_model || !m_fileInfo || !m_fileInfo->exists())
        return;
    if (isExcelFile())
        excelFileView(m_sheetList->currentText());
    else
        readTextFile();
}

void group_box::delSpinBoxChange(int state)
{
    m_dropRows->setEnabled(state != 0);
    m_dropCols->setEnabled(state != 0);
    if (state == 0) {
        m_dropRows->setValue(0);
        m_dropCols->setValue(0);
    }
}

void group_box::conSpinBoxChange(int state)
{
    m_headerRows->setEnabled(state != 0);
    m_headerCols->setEnabled(state != 0);
    if (state == 0) {
        m_headerRows->setValue(0);
        m_headerCols->setValue(0);
    }
}

void group_box::sameChange(QString)
{
    if (!m_model || !m_xRow->isEnabled())
        return;
    const int x = intOf(m_xRow);
    if (x - 1 < 0 || x - 1 >= m_model->rowCount()) {
        for (QLineEdit* e : {m_targetedStart, m_targetedEnd, m_targetedPoints})
            e->setText(QStringLiteral("0"));
        return;
    }
    const Block b = block();
    const int row = x - 1 + b.headerRows + b.dropRows;
    m_targetedStart->setText(number(truncatedInt(value(row, b.dropCols + b.headerCols))));
    m_targetedEnd->setText(number(truncatedInt(value(row, m_model->columnCount() - 1))));
    m_targetedPoints->setText(number(b.cols));
}

// ---------------------------------------------------------------- the data block

int group_box::intOf(const QLineEdit* edit)
{
    return edit->text().toInt();
}

int group_box::intOf(const QSpinBox* box)
{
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
    arma::mat data(arma::uword(std::max(0, b.rows)), arma::uword(std::max(0, b.cols)));
    const int r0 = b.dropRows + b.headerRows, c0 = b.dropCols + b.headerCols;
    for (int i = 0; i < b.rows; ++i)
        for (int j = 0; j < b.cols; ++j)
            data(arma::uword(i), arma::uword(j)) = value(r0 + i, c0 + j);
    return data;
}

// ---------------------------------------------------------------- Apply

bool group_box::ask(const QString& title, const QString& text)
{
    return QMessageBox::warning(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

arma::mat group_box::interpolateDatabaseData(const arma::mat& rows, const arma::rowvec& axis, int start, int end,
                                             int points)
{
    if (rows.n_rows == 0 || points <= 0)
        return arma::mat();
    return interpolateFolderData(rows, axis, arma::linspace<arma::rowvec>(start, end, arma::uword(points)));
}

void group_box::btnOKRespond()
{
    apply();
}

void group_box::btnAppRespond()
{
    apply();
}

void group_box::apply()
{
    if (!m_model || m_busy)
        return;
    if (m_skip->isChecked()) {
        removeCurrentEntry();
        return;
    }
    if (!m_target)
        return;
    m_busy = true;
    // A targeted count that no axis can have counts as none.
    const auto targeted = [this](int& s, int& e, int& p) {
        s = intOf(m_targetedStart);
        e = intOf(m_targetedEnd);
        p = intOf(m_targetedPoints);
        if (p < 0 || p > kMaxTargetedPoints)
            p = 0;
    };
    const bool noData = m_target->isMatEmpty(), noX = m_target->isX_Empty();
    int s = 0, e = 0, p = 0;
    if (noData && noX) {
        targeted(s, e, p);
        if (m_recordFlag)
            m_recordedX = m_xSource->currentIndex();
        run(RunKind::NewMatrix, s, e, p);
        if (m_target && m_rows.n_rows > 0) {
            const bool withAxis = p != 0 && e != 0;
            const arma::rowvec axis =
                withAxis ? arma::linspace<arma::rowvec>(s, e, arma::uword(p)) : arma::rowvec();
            if (m_target->setMatData(m_rows, axis, m_rowNames, m_colNames) && withAxis) {
                m_appliedStart->setText(number(s));
                m_appliedEnd->setText(number(e));
                m_appliedPoints->setText(number(p));
            }
        }
    } else if (!noData && !noX) {
        targeted(s, e, p);
        if (p == 0 || e == 0) {
            QMessageBox::warning(nullptr, tr("Warning!"),
                                 tr("Please Input Targeted Parameters for Data Interpolation (including Starting "
                                    "and End Values of Chemical Coordinate, and Number of Data Point)."),
                                 QMessageBox::Ok);
        } else {
            if (m_recordFlag)
                m_recordedX = m_xSource->currentIndex();
            run(RunKind::WithX, s, e, p);
            if (m_target && m_rows.n_rows > 0
                && m_target->setMatDataX(m_rows, arma::linspace<arma::rowvec>(s, e, arma::uword(p)), m_rowNames)) {
                m_appliedStart->setText(number(s));
                m_appliedEnd->setText(number(e));
                m_appliedPoints->setText(number(p));
            }
        }
    } else if (!noData && noX) {
        run(RunKind::WithoutX, 0, 0, 0);
        if (m_target && m_rows.n_rows > 0)
            m_target->setMatDataNoX(m_rows, m_colNames, m_rowNames);
    }
    m_rows.reset();
    m_rowNames.clear();
    m_colNames.clear();
    m_busy = false;
}

void group_box::run(RunKind kind, int s, int e, int p)
{
    m_rowNames.clear();
    for (;;) {
        const Block b = block();
        if (b.rows < 0 || b.cols < 0)
            return;
        QVector<int> kept;
        Step step = Step::End;
        switch (kind) {
        case RunKind::NewMatrix:
            step = newMatrixStep(b, s, e, p, kept);
            break;
        case RunKind::WithX:
            step = withXStep(b, s, e, p, kept);
            break;
        case RunKind::WithoutX:
            step = withoutXStep(b, kept);
            break;
        }
        if (step == Step::End)
            return;
        if (step != Step::Skip)
            namesStep(b, kept);
        const bool removed = removeCurrentEntry();
        if (m_fileList->count() == 0)
            return;
        if (kind != RunKind::WithoutX)
            m_recordFlag = false;
        if (!m_allFiles->isChecked() || !removed)
            return;
    }
}

group_box::Step group_box::newMatrixStep(const Block& b, int s, int e, int p, QVector<int>& kept)
{
    const int c = m_xSource->currentIndex();
    if (m_recordedX > 0) {
        if (c <= 0)
            return Step::NoRows;
        if (e == 0 || p == 0) {
            QMessageBox::warning(nullptr, tr("Warning!"),
                                 tr("Please Input Targeted Parameters for Data Interpolation (including Starting "
                                    "and End Values of Chemical Coordinate, and Number of Data Point)."),
                                 QMessageBox::Yes);
            return Step::End;
        }
        if (m_xRow->isEnabled())
            return xRowStep(b, s, e, p, kept);
        if (m_typedStart->isEnabled()) {
            int xs = intOf(m_typedStart), xe = intOf(m_typedEnd), xn = intOf(m_typedCount);
            if (xn != b.cols || xe == 0) {
                QMessageBox::warning(nullptr, tr("Warning!"),
                                     tr("Blank Setting Replaced by the Targeted Parameters for Data Interpolation."),
                                     QMessageBox::Yes);
                xs = s;
                xe = e;
                xn = b.cols;
                m_typedStart->setText(number(xs));
                m_typedEnd->setText(number(xe));
                m_typedCount->setText(number(xn));
            }
            const arma::mat spectra = dataBlock(b);
            const arma::rowvec axis = arma::linspace<arma::rowvec>(xs, xe, arma::uword(std::max(0, xn)));
            for (int i = 0; i < b.rows; ++i)
                kept << i;
            if (appendResampled(spectra, axis, s, e, p) == 0)
                kept.clear();
            return Step::Appended;
        }
        return Step::NoRows;
    }
    if (c != 0)
        return Step::NoRows;
    if (m_rows.n_rows == 0 || m_rows.n_cols == arma::uword(b.cols)) {
        appendRows(dataBlock(b));
        for (int i = 0; i < b.rows; ++i)
            kept << i;
        addHeaderRowLists(b);
        return Step::Appended;
    }
    QMessageBox::warning(nullptr, tr("Warning!"), tr("Data Length not Matched!"), QMessageBox::Yes);
    return Step::NoRows;
}

group_box::Step group_box::withXStep(const Block& b, int s, int e, int p, QVector<int>& kept)
{
    switch (m_xSource->currentIndex()) {
    case 1:
        return xRowStep(b, s, e, p, kept);
    case 2: {
        const int xs = intOf(m_typedStart);
        int xe = intOf(m_typedEnd), xn = intOf(m_typedCount);
        if (xn != b.cols || xe == 0) {
            if (!ask(tr("Warning!"), tr("Blank Setting Replaced by the Targeted Parameters for Data Interpolation.")))
                return Step::End;
            if (xe == 0)
                xe = e;
            xn = b.cols;
            m_typedEnd->setText(number(xe));
            m_typedCount->setText(number(xn));
        }
        const arma::mat spectra = dataBlock(b);
        const arma::rowvec axis = arma::linspace<arma::rowvec>(xs, xe, arma::uword(std::max(0, xn)));
        for (int i = 0; i < b.rows; ++i)
            kept << i;
        if (appendResampled(spectra, axis, s, e, p) == 0)
            kept.clear();
        return Step::Appended;
    }
    case 0:
        if (!ask(tr("Warning!"), tr("Errors Happen, Skip it to the Next File?")))
            return Step::End;
        return Step::NoRows;
    default:
        return Step::NoRows;
    }
}

group_box::Step group_box::withoutXStep(const Block& b, QVector<int>& kept)
{
    const int c = m_xSource->currentIndex();
    if (c == 1 || c == 2) {
        if (!ask(QStringLiteral("Warning"),
                 QStringLiteral("The Current Basic Table Isn't Contain X Axis! Do You Want To Skip The File ?")))
            return Step::End;
        return Step::Skip;
    }
    if (c != 0)
        return Step::Skip;
    if (!m_target)
        return Step::End;
    if (b.cols != m_target->getMatCol() || (m_rows.n_rows > 0 && m_rows.n_cols != arma::uword(b.cols))) {
        if (!ask(tr("Warning!"), tr("Data Length not Matched, Skip it to the Next File?")))
            return Step::End;
        return Step::Skip;
    }
    appendRows(dataBlock(b));
    for (int i = 0; i < b.rows; ++i)
        kept << i;
    addHeaderRowLists(b);
    return Step::Appended;
}

group_box::Step group_box::xRowStep(const Block& b, int s, int e, int p, QVector<int>& kept)
{
    int x = intOf(m_xRow) - 1;
    if (x < 0 || x >= b.rows) {
        if (!ask(tr("Warning!"), tr("Chemical Coordinate of the Current File is Illegal. whether to Make the First "
                                    "Row as New Coordinate?")))
            return Step::End;
        x = 0;
    }
    if (b.rows <= 0)
        return Step::NoRows;
    const arma::mat data = dataBlock(b);
    const arma::rowvec axis = data.row(arma::uword(x));
    if (!looksLikeAxis(axis)) {
        if (!ask(tr("Warning!"), tr("No Chemical Coordinate Included in the Current File, Skip it the Next One?")))
            return Step::End;
        return Step::NoRows;
    }
    // With an X row before each spectrum the rows 0, 2, 4, ... go; otherwise
    // the X row alone.
    for (int i = 0; i < b.rows; ++i) {
        if (m_interleaved->isChecked() ? (i % 2 == 1) : (i != x))
            kept << i;
    }
    arma::uvec rows(arma::uword(kept.size()));
    for (int i = 0; i < kept.size(); ++i)
        rows[arma::uword(i)] = arma::uword(kept[i]);
    if (appendResampled(data.rows(rows), axis, s, e, p) == 0)
        kept.clear();
    return Step::Appended;
}

int group_box::appendResampled(const arma::mat& spectra, const arma::rowvec& axis, int s, int e, int p)
{
    const arma::mat resampled = interpolateDatabaseData(spectra, axis, s, e, p);
    if (resampled.n_rows == 0 || resampled.n_rows != spectra.n_rows)
        return 0;
    return appendRows(resampled) ? int(resampled.n_rows) : 0;
}

bool group_box::appendRows(const arma::mat& rows)
{
    if (rows.n_rows == 0)
        return true;
    if (m_rows.n_rows == 0) {
        m_rows = rows;
        return true;
    }
    if (m_rows.n_cols != rows.n_cols)
        return false;
    m_rows = arma::join_cols(m_rows, rows);
    return true;
}

void group_box::addHeaderRowLists(const Block& b)
{
    const int c0 = b.dropCols + b.headerCols;
    for (int h = 0; h < b.headerRows; ++h) {
        QStringList texts;
        texts.reserve(std::max(0, b.cols));
        for (int j = 0; j < b.cols; ++j)
            texts << text(b.dropRows + h, c0 + j);
        m_colNames.append(texts);
    }
}

void group_box::namesStep(const Block& b, const QVector<int>& kept)
{
    // One name per row the file added: F alone for one row, F_1 ... F_k for
    // k rows; the header columns give their texts of the same rows.
    const QString f = m_fileList->currentText();
    const int k = kept.size();
    const int before = m_rowNames.isEmpty() ? 0 : m_rowNames.first().size();
    QStringList generated;
    if (k == 1)
        generated << f;
    else
        for (int i = 1; i <= k; ++i)
            generated << f + QStringLiteral("_%1").arg(i);
    if (m_rowNames.isEmpty())
        m_rowNames.append(QStringList());
    m_rowNames[0] += generated;

    const int r0 = b.dropRows + b.headerRows;
    for (int h = 0; h < b.headerCols; ++h) {
        if (m_rowNames.size() <= h + 1) {
            QStringList padding;
            for (int i = 0; i < before; ++i)
                padding << QString();
            m_rowNames.append(padding);
        }
        QStringList& list = m_rowNames[h + 1];
        for (int r : kept)
            list << text(r0 + r, b.dropCols + h);
    }
    // Lists of header columns this file does not have stay in step.
    for (int l = b.headerCols + 1; l < m_rowNames.size(); ++l)
        for (int i = 0; i < k; ++i)
            m_rowNames[l] << QString();
}

bool group_box::removeCurrentEntry()
{
    bool removed = false;
    if (m_sheetList->count() > 0 && isExcelFile()) {
        const int i = m_sheetList->currentIndex();
        if (i >= 0) {
            m_sheetList->removeItem(i);
            removed = true;
        }
    }
    if (m_sheetList->count() == 0) {
        const int i = m_fileList->currentIndex();
        if (i >= 0) {
            m_fileList->removeItem(i);
            removed = true;
        }
    }
    return removed;
}
