/*
 * Runs the shared part of an import dialog: it lays out the controls, keeps the axis fields in
 * step with the previewed table, and turns both into one matrix node. A subclass has to call
 * buildLayout first and finishConstruction after it, since the latter connects widgets created
 * before. From then on change signals drive the fields: a location fills the current axis, and
 * current text flows on to the target fields. OK copies the fields into a settings value, which
 * the builder reads together with the preview model.
 */
#include "import/LoadModeImportDlg.h"

#include "base/NumberBoxWidth.h"
#include "import/core/PreviewGridModel.h"
#include "import/core/TextTableReader.h"

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

using namespace KVB::Interfaces;

namespace {

// An empty or unreadable field counts as 0; the result of parseNumber decides, so whatever it may
// have left in v is not used.
double loadModeFieldDouble(const QLineEdit* edit)
{
    double v = 0;
    if (!TextTableReader::parseNumber(edit->text(), v))
        return 0;
    return v;
}

// Reads a plain decimal whole number: " 12 " gives 12, while "12.5", an empty field or a number
// too large for int gives 0. slot_sameChange relies on that 0 to treat an unreadable location as
// no location.
int loadModeFieldInt(const QLineEdit* edit)
{
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok, 10);
    return ok ? v : 0;
}

QString loadModeNumberText(double v)
{
    // The shortest text that reads back as the same number.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// One of the header-line boxes ("delete" or "retain") switched on or off: its
// labels and spin boxes follow, and switched off it counts no lines.
void loadModeSwitchHeaderLines(bool on, QLabel* rowLabel, QLabel* colLabel, QSpinBox* rows, QSpinBox* cols)
{
    for (QWidget* w : std::initializer_list<QWidget*>{rowLabel, colLabel, rows, cols})
        w->setEnabled(on);
    // Boxes switched off must hold 0, because settings() and the column arithmetic read the spin
    // boxes without looking at the check boxes.
    if (!on) {
        rows->setValue(0);
        cols->setValue(0);
    }
}

} // namespace

LoadModeImportDlg::LoadModeImportDlg(const QString& fileName, NodeBase* root, QWidget* parent)
    : QDialog(parent), fileInfo(fileName), rootNode(root)
{
}

LoadModeImportDlg::~LoadModeImportDlg() = default;

int LoadModeImportDlg::exec()
{
    if (m_refused)
        return QDialog::Rejected;
    return QDialog::exec();
}

// Places the header controls in rows row and row + 1, columns 0 to 5, so a caller passing 1 has to
// leave rows 1 and 2 free. buildFirstGroup needs to call this, because finishConstruction and
// installPreview expect these pointers to be set.
void LoadModeImportDlg::addHeaderRows(QGridLayout* grid, int row)
{
    deleteHeaderCheck = new QCheckBox(tr("Delete Header"));
    deleteRowLabel = new QLabel(tr("Row"));
    deleteRowsSpin = new QSpinBox;
    deleteColLabel = new QLabel(tr("Column"));
    deleteColsSpin = new QSpinBox;
    retainHeaderCheck = new QCheckBox(tr("Retain Header"));
    retainRowLabel = new QLabel(tr("Row"));
    retainRowsSpin = new QSpinBox;
    retainColLabel = new QLabel(tr("Column"));
    retainColsSpin = new QSpinBox;
    grid->addWidget(deleteHeaderCheck, row, 0, 1, 2);
    grid->addWidget(deleteRowLabel, row, 2);
    grid->addWidget(deleteRowsSpin, row, 3);
    grid->addWidget(deleteColLabel, row, 4);
    grid->addWidget(deleteColsSpin, row, 5);
    grid->addWidget(retainHeaderCheck, row + 1, 0, 1, 2);
    grid->addWidget(retainRowLabel, row + 1, 2);
    grid->addWidget(retainRowsSpin, row + 1, 3);
    grid->addWidget(retainColLabel, row + 1, 4);
    grid->addWidget(retainColsSpin, row + 1, 5);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
}

// Calls the pure virtual buildFirstGroup and setValidators, so it has to run from the subclass's
// constructor or later, not from this class's own. Widgets made here without a parent get one when
// their layout is attached to a group or the dialog.
void LoadModeImportDlg::buildLayout(const QString& coordinateGroupTitle)
{
    auto* top = new QVBoxLayout(this);
    top->addWidget(buildFirstGroup());

    auto* coordGroup = new QGroupBox(coordinateGroupTitle);
    auto* cg = new QGridLayout(coordGroup);
    // The order of the entries is the mode number: index 0, 1 or 2 goes unchanged into
    // Settings::mode and into the switch of slot_selectedLoadMode.
    loadModeCombo = new QComboBox;
    loadModeCombo->addItem(tr("No Chemical Coordinate Included and a Mathematical One Generated automatically."));
    loadModeCombo->addItem(tr("Chemical Coordinate Included and Input the Location Manually."));
    loadModeCombo->addItem(
        tr("No Chemical Coordinate Included and Experimental Conditions Input Manually to Produce it"));
    locationLabel = new QLabel(tr("Chemical Coordinate Location"));
    locationEdit = new QLineEdit;
    cg->addWidget(loadModeCombo, 0, 0);
    cg->addWidget(locationLabel, 0, 1);
    cg->addWidget(locationEdit, 0, 2);
    // Builds one start, end and length row. The edits come back through references to the member
    // pointers, and widgets collects all seven pieces of the row so that showLoadModeFields can
    // hide labels and edits together.
    auto fieldRow = [cg](int row, const QString& title, QLineEdit*& start, QLineEdit*& end, QLineEdit*& length,
                         QList<QWidget*>& widgets) {
        auto* label = new QLabel(title);
        auto* startLabel = new QLabel(tr("Starting Value of Chemical Coordinate"));
        auto* endLabel = new QLabel(tr("End Value of Chemical Coordinate"));
        auto* lengthLabel = new QLabel(tr("Data Length"));
        start = new QLineEdit;
        end = new QLineEdit;
        length = new QLineEdit;
        cg->addWidget(label, row, 0);
        cg->addWidget(startLabel, row, 1);
        cg->addWidget(start, row, 2);
        cg->addWidget(endLabel, row, 3);
        cg->addWidget(end, row, 4);
        cg->addWidget(lengthLabel, row, 5);
        cg->addWidget(length, row, 6);
        widgets = {label, startLabel, start, endLabel, end, lengthLabel, length};
    };
    fieldRow(1, tr("Current Data Information"), currentStartEdit, currentEndEdit, currentLengthEdit, currentRow);
    fieldRow(2, tr("Targeted Parameters"), targetStartEdit, targetEndEdit, targetLengthEdit, targetRow);
    for (int c : {0, 1, 3, 5})
        cg->setColumnStretch(c, 0);
    for (int c : {2, 4, 6})
        cg->setColumnStretch(c, 1);
    for (QLineEdit* e : {locationEdit, currentStartEdit, currentEndEdit, currentLengthEdit, targetStartEdit,
                         targetEndEdit, targetLengthEdit})
        e->setEnabled(false);
    // Has to follow both fieldRow calls, which create six of the seven edits.
    setValidators();
    NumberBoxWidth::fitAll(coordGroup);
    top->addWidget(coordGroup);

    auto* previewGroup = new QGroupBox(tr("Data Preview"));
    auto* pl = new QVBoxLayout(previewGroup);
    previewView = new QTableView;
    previewView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewView->setSelectionBehavior(QAbstractItemView::SelectRows);
    previewView->setMinimumHeight(180);
    pl->addWidget(previewView);
    top->addWidget(previewGroup);

    auto* otherGroup = new QGroupBox(tr("Other Parameters Setting."));
    auto* ol = new QHBoxLayout(otherGroup);
    pairModeCheck = new QCheckBox(tr("Variable X and Dependent Variable y in Pair (Mode xyxyxy)"));
    interpolateCheck = new QCheckBox(tr("Data Interpolation Process"));
    ol->addWidget(pairModeCheck);
    ol->addWidget(interpolateCheck);
    top->addWidget(otherGroup);

    auto* buttons = new QHBoxLayout;
    okBtn = new QPushButton(tr("OK"));
    cancelBtn = new QPushButton(tr("Cancel"));
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    top->addLayout(buttons);
}

// Brings the widgets to the state of mode 0 with no header lines and only then connects the
// signals, so none of these first settings runs a slot. transposeCheck is created neither here nor
// in buildLayout or addHeaderRows, so buildFirstGroup has to supply it.
void LoadModeImportDlg::finishConstruction(const QString& title)
{
    showLoadModeFields(0);
    for (QWidget* w : std::initializer_list<QWidget*>{deleteRowLabel, deleteColLabel, retainRowLabel,
                                                      retainColLabel, deleteRowsSpin, deleteColsSpin,
                                                      retainRowsSpin, retainColsSpin})
        w->setEnabled(false);
    for (QSpinBox* s : {deleteRowsSpin, deleteColsSpin, retainRowsSpin, retainColsSpin})
        s->setValue(0);

    connect(loadModeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LoadModeImportDlg::slot_selectedLoadMode);
    connect(transposeCheck, &QCheckBox::stateChanged, this, &LoadModeImportDlg::slot_Trs);
    connect(deleteHeaderCheck, &QCheckBox::stateChanged, this, &LoadModeImportDlg::slot_deleteHeaderState);
    connect(retainHeaderCheck, &QCheckBox::stateChanged, this, &LoadModeImportDlg::slot_retainHeaderState);
    connect(locationEdit, &QLineEdit::textChanged, this, &LoadModeImportDlg::slot_sameChange);
    // Copies one way only: typing 4000 as current start also sets the target start to 4000, but a
    // target then edited to 4200 leaves the current value alone and stays until the current text
    // changes again.
    connect(currentStartEdit, &QLineEdit::textChanged, targetStartEdit, &QLineEdit::setText);
    connect(currentEndEdit, &QLineEdit::textChanged, targetEndEdit, &QLineEdit::setText);
    connect(currentLengthEdit, &QLineEdit::textChanged, targetLengthEdit, &QLineEdit::setText);
    connect(okBtn, &QPushButton::clicked, this, &LoadModeImportDlg::slot_ok);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    setWindowTitle(title);
    resize(1000, 500);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
}

bool LoadModeImportDlg::hasPreview() const
{
    return previewView && previewView->model() != nullptr;
}

// Makes the dialog the model's owner and deletes the previous one, so the argument must not be the
// model already installed. The view and the header controls are used here, so buildLayout has to
// come first.
void LoadModeImportDlg::installPreview(PreviewGridModel* model)
{
    // The view lets go of the old model before it is released.
    PreviewGridModel* old = previewModel;
    previewModel = model;
    if (model)
        model->setParent(this);
    // Setting a model gives the view a new selection model but does not delete the old one, so it
    // is remembered here and deleted by hand.
    QItemSelectionModel* oldSelection = previewView->selectionModel();
    previewView->setModel(model);
    delete oldSelection;
    delete old;
    // Counts chosen for the old table need not fit the new one. Unchecked rows already stand at 0
    // through loadModeSwitchHeaderLines.
    if (deleteHeaderCheck->isChecked()) {
        deleteRowsSpin->setValue(0);
        deleteColsSpin->setValue(0);
    }
    if (retainHeaderCheck->isChecked()) {
        retainRowsSpin->setValue(0);
        retainColsSpin->setValue(0);
    }
}

void LoadModeImportDlg::showWarning(const QString& text)
{
    QMessageBox::warning(this, tr("Warning!"), text, QMessageBox::Ok);
}

// Mode 0 shows no axis fields, mode 1 the location and the target row, mode 2 the current and
// target rows. Another value, such as the -1 of a combo box without a selection, leaves the
// display as it is.
void LoadModeImportDlg::showLoadModeFields(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    locationLabel->setVisible(mode == 1);
    locationEdit->setVisible(mode == 1);
    for (QWidget* w : currentRow)
        w->setVisible(mode == 2);
    for (QWidget* w : targetRow)
        w->setVisible(mode != 0);
}

void LoadModeImportDlg::slot_selectedLoadMode(int index)
{
    const QList<QLineEdit*> current{currentStartEdit, currentEndEdit, currentLengthEdit};
    const QList<QLineEdit*> target{targetStartEdit, targetEndEdit, targetLengthEdit};
    switch (index) {
    case 0:
        for (QLineEdit* e : current + target + QList<QLineEdit*>{locationEdit}) {
            e->setEnabled(false);
            e->clear();
        }
        break;
    case 1:
        // The current fields are not typed in this mode: slot_sameChange fills them from the
        // location row.
        for (QLineEdit* e : current) {
            e->setEnabled(false);
            e->clear();
        }
        locationEdit->setEnabled(true);
        for (QLineEdit* e : target)
            e->setEnabled(true);
        break;
    case 2:
        for (QLineEdit* e : current)
            e->setEnabled(true);
        if (hasPreview())
            currentLengthEdit->setText(QString::number(previewModel->columnCount() - retainColsSpin->value()
                                                       - deleteColsSpin->value()));
        locationEdit->setEnabled(false);
        locationEdit->clear();
        for (QLineEdit* e : target)
            e->setEnabled(true);
        break;
    default:
        break;
    }
    showLoadModeFields(index);
}

// Refills both axis rows when the location text changes. The typed location counts from 1 and
// starts after the deleted and retained rows: with 1 deleted row, 1 retained row, 1 retained
// column and 101 columns, location 3 gives l = 2 and r = 4, the fifth preview row. The start then
// comes from column index 1, the end from index 100, and the length is 101 - 1 - 0 = 100.
void LoadModeImportDlg::slot_sameChange(const QString&)
{
    if (!hasPreview())
        return;
    const int l = loadModeFieldInt(locationEdit) - 1;
    const int dr = deleteRowsSpin->value(), dc = deleteColsSpin->value();
    const int rr = retainRowsSpin->value(), rc = retainColsSpin->value();
    const int rows = previewModel->rowCount();
    const int cols = previewModel->columnCount();
    // An empty or unreadable location arrives here as -1; the axis fields are emptied so that no
    // values of an earlier row remain.
    if (l < 0 || l >= rows) {
        for (QLineEdit* e : {targetStartEdit, targetEndEdit, targetLengthEdit, currentStartEdit, currentEndEdit,
                             currentLengthEdit})
            e->clear();
        return;
    }
    const int r = l + rr + dr;
    // The check above covers l but not r: with 10 rows, 1 deleted row and location 10, r is 10 and
    // past the end. Such a cell yields an invalid QVariant, which locationText has to accept.
    auto cell = [this, rows, cols](int row, int col) {
        if (row < 0 || col < 0 || row >= rows || col >= cols)
            return QVariant();
        return previewModel->data(previewModel->index(row, col), Qt::DisplayRole);
    };
    const QString start = locationText(cell(r, dc + rc));
    const QString end = locationText(cell(r, cols - 1));
    // setText signals only a real change, so an unchanged current text would not reach the target
    // field; setting both makes sure that a target edited by hand is overwritten.
    currentStartEdit->setText(start);
    targetStartEdit->setText(start);
    currentEndEdit->setText(end);
    targetEndEdit->setText(end);
    const QString width = QString::number(cols - rc - dc);
    currentLengthEdit->setText(width);
    targetLengthEdit->setText(width);
}

void LoadModeImportDlg::slot_deleteHeaderState(int state)
{
    loadModeSwitchHeaderLines(state != 0, deleteRowLabel, deleteColLabel, deleteRowsSpin, deleteColsSpin);
}

void LoadModeImportDlg::slot_retainHeaderState(int state)
{
    loadModeSwitchHeaderLines(state != 0, retainRowLabel, retainColLabel, retainRowsSpin, retainColsSpin);
}

LoadModeMatrixBuilder::Settings LoadModeImportDlg::settings() const
{
    LoadModeMatrixBuilder::Settings s;
    s.mode = loadModeCombo->currentIndex();
    s.deleteRows = deleteRowsSpin->value();
    s.deleteCols = deleteColsSpin->value();
    s.retainRows = retainRowsSpin->value();
    s.retainCols = retainColsSpin->value();
    s.location = loadModeFieldInt(locationEdit);
    s.pairMode = pairModeCheck->isChecked();
    s.interpolate = interpolateCheck->isChecked();
    s.currentStart = loadModeFieldDouble(currentStartEdit);
    s.currentEnd = loadModeFieldDouble(currentEndEdit);
    s.currentLength = loadModeFieldInt(currentLengthEdit);
    s.targetStart = loadModeFieldDouble(targetStartEdit);
    s.targetEnd = loadModeFieldDouble(targetEndEdit);
    s.targetLength = loadModeFieldInt(targetLengthEdit);
    s.fileName = fileInfo.fileName();
    return s;
}

// An early return leaves the dialog open with its fields, so the user can correct them and press
// OK again; accept comes only after addMatrix has returned a node.
void LoadModeImportDlg::slot_ok()
{
    if (!hasPreview() || !rootNode)
        return;
    const LoadModeMatrixBuilder::Settings s = settings();
    LoadModeMatrixBuilder::Result r = LoadModeMatrixBuilder::buildForLoadMode(*previewModel, s);
    switch (r.outcome) {
    case LoadModeMatrixBuilder::BadTarget:
    case LoadModeMatrixBuilder::BadLocation:
    case LoadModeMatrixBuilder::TooLarge:
        showWarning(LoadModeMatrixBuilder::message(r.outcome));
        return;
    case LoadModeMatrixBuilder::NoCoordinate:
        // Yes skips the file: nothing is imported. No imports it without a
        // chemical coordinate, the location row staying a data row.
        if (QMessageBox::question(this, tr("Warning!"), LoadModeMatrixBuilder::message(r.outcome),
                                  QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::No)
            return;
        // Works from the same settings as the first attempt; its result replaces r, so the checks
        // below judge the second build.
        r = LoadModeMatrixBuilder::buildWithoutCoordinate(*previewModel, s);
        break;
    default:
        break;
    }
    // The build is already done, so this only brings the fields in line with the values it used.
    // The connections copy them into the target fields as well, which alters neither s nor r.
    if (r.currentAxisReset) {
        showWarning(tr("Illegal Parameters Found, and Targeted Parameters Applied to Re-set them."));
        currentStartEdit->setText(loadModeNumberText(r.usedStart));
        currentEndEdit->setText(loadModeNumberText(r.usedEnd));
        currentLengthEdit->setText(QString::number(r.usedLength));
    }
    // Catches outcomes that have no message of their own above, a second build that failed, and a
    // matrix without elements.
    if (r.outcome != LoadModeMatrixBuilder::Built || r.content.data.is_empty()) {
        showWarning(tr("Nothing could be imported from the table."));
        return;
    }
    QString error;
    NodeMatrix* node = LoadModeMatrixBuilder::addMatrix(rootNode, fileInfo.fileName(), r.content, error);
    if (!node) {
        showWarning(error);
        return;
    }
    if (r.notNumbers > 0)
        QMessageBox::information(this, tr("Information"), LoadModeMatrixBuilder::notNumbersMessage(r.notNumbers),
                                 QMessageBox::Ok);
    // The GUID is announced before accept, so directly connected receivers run while the dialog
    // has not yet closed.
    emit signal_selectedNode(node->GetGUID());
    accept();
}
