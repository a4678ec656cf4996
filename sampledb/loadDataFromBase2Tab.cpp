/*
 * Adds samples ticked in the database model to a NodeMatrix as rows, resampled onto one evenly
 * spaced axis where an X axis is in play. The combo box holds each sample's X, Y and GUID, and
 * dataPreview() decodes the current one into m_preview, which the calculations read. A press of
 * "OK" or "Apply" picks a step function by what the matrix already holds, and runPass() applies it
 * to one sample or, with the box ticked, to sample after sample. The steps gather into m_rows and
 * m_guids, which go to the matrix in a single call once the pass ends. A handled sample leaves the
 * list, and the signal of that removal loads the next one, so the passes depend on the connection
 * made in the constructor.
 */
#include "sampledb/loadDataFromBase2Tab.h"

#include "import/ResampleQuestion.h"
#include "import/core/LoadModeMatrixBuilder.h"
#include "import/spectra/readers/interpolateFolderData.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/Variables.h"
#include "nodes/predict/AddedRows.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"
#include "sampledb/core/dataBaseModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <exception>

using KVB::Interfaces::NodeMatrix;

namespace {

// A preview value as a whole number, cut toward zero; "0" when it has none.
QString truncated(double v)
{
    // Converting a double outside the range of int is undefined behaviour, so such values are
    // turned away before the cast. 4000.7 gives "4000" and -3.9 gives "-3", while NaN and infinity
    // give "0".
    if (!std::isfinite(v) || std::fabs(v) >= double(INT_MAX))
        return QStringLiteral("0");
    return QString::number(int(std::trunc(v)));
}

} // namespace

// The list is filled and the first sample previewed before the signals are connected, so filling
// does not set off previews of half-filled entries.
loadDataFromBase2Tab::loadDataFromBase2Tab(NodeMatrix* matrix, dataBaseModel* model, QWidget* parent)
    : QDialog(parent)
{
    buildWidgets();
    m_matrix = matrix;
    m_model = model;
    fillSampleList();
    setWindowTitle(tr("LoadDataFromBase"));
    dataPreview();
    m_firstApply = true;

    // Shows the axis the matrix has now; btnAppRespond() refreshes these fields after it has
    // stored rows on a target axis.
    if (matrix) {
        const arma::rowvec x = matrix->getRowX();
        if (x.n_elem > 0)
            showCurrentAxis(QStringLiteral("%1").arg(x.front()), QStringLiteral("%1").arg(x.back()),
                            QString::number(x.n_elem));
    }

    connect(m_sampleList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int) { dataPreview(); });
    connect(m_xMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &loadDataFromBase2Tab::isContainX);
    // Slots run in the order they were connected: the rows are stored first, then the dialog
    // closes, whatever the outcome of storing was.
    connect(m_okBtn, &QPushButton::clicked, this, &loadDataFromBase2Tab::btnOKRespond);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_applyBtn, &QPushButton::clicked, this, &loadDataFromBase2Tab::btnAppRespond);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(m_location, &QLineEdit::textChanged, this, &loadDataFromBase2Tab::sameChange);
    // Typing a manual axis also fills the target fields. The copy goes one way, so a target edited
    // afterwards can differ from the manual axis, and the values are then resampled from one to
    // the other.
    connect(m_manualStart, &QLineEdit::textChanged, m_targetStart, &QLineEdit::setText);
    connect(m_manualEnd, &QLineEdit::textChanged, m_targetEnd, &QLineEdit::setText);
    connect(m_manualPoints, &QLineEdit::textChanged, m_targetPoints, &QLineEdit::setText);

    m_okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    m_cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    m_applyBtn->setIcon(QIcon(QStringLiteral(":/res/apply_Btn.png")));
}

loadDataFromBase2Tab::~loadDataFromBase2Tab() = default;

void loadDataFromBase2Tab::buildWidgets()
{
    // Every field starts disabled, which matches mode 0, the initial choice of the combo box;
    // isContainX() runs only when the mode changes.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEnabled(false);
        return e;
    };

    auto* sampleBox = new QGroupBox(this);
    auto* sampleLayout = new QHBoxLayout(sampleBox);
    m_sampleList = new QComboBox(sampleBox);
    m_sampleList->setObjectName(QStringLiteral("sampleList"));
    sampleLayout->addWidget(new QLabel(tr("Samples for Processing."), sampleBox));
    sampleLayout->addWidget(m_sampleList, 1);
    sampleLayout->addStretch();

    auto* axisBox = new QGroupBox(tr("X-axis Generation"), this);
    auto* grid = new QGridLayout(axisBox);
    m_xMode = new QComboBox(axisBox);
    m_xMode->setObjectName(QStringLiteral("xModeBox"));
    // The order of these entries is their meaning: isContainX() and the step methods test the
    // index, 0 for no axis, 1 for an axis taken from a row of the sample, 2 for an axis generated
    // from the manual fields.
    m_xMode->addItem(tr("Add Mathmatical Coordinate automatically (without Chemical Coordinate"));
    m_xMode->addItem(tr("Select Chemical Coordinate from Raw Data (Included)"));
    m_xMode->addItem(tr("Generate Chemical Coordinate Manually (according to Experimental Conditions)"));
    m_location = edit("locationEdit");
    m_manualStart = edit("manualStartEdit");
    m_manualEnd = edit("manualEndEdit");
    m_manualPoints = edit("manualPointsEdit");
    m_currentStart = edit("currentStartEdit");
    m_currentEnd = edit("currentEndEdit");
    m_currentPoints = edit("currentPointsEdit");
    m_targetStart = edit("targetStartEdit");
    m_targetEnd = edit("targetEndEdit");
    m_targetPoints = edit("targetPointsEdit");

    grid->addWidget(m_xMode, 0, 0);
    grid->addWidget(new QLabel(tr("Chemical Coordinate Location"), axisBox), 0, 1);
    grid->addWidget(m_location, 0, 2);
    auto addTriple = [&](int row, QLineEdit* start, QLineEdit* end, QLineEdit* points) {
        grid->addWidget(new QLabel(tr("Starting Value of Chemical Coordinate"), axisBox), row, 1);
        grid->addWidget(start, row, 2);
        grid->addWidget(new QLabel(tr("End Value of Chemical Coordinate"), axisBox), row, 3);
        grid->addWidget(end, row, 4);
        grid->addWidget(new QLabel(tr("Number of Data Points"), axisBox), row, 5);
        grid->addWidget(points, row, 6);
    };
    addTriple(1, m_manualStart, m_manualEnd, m_manualPoints);
    grid->addWidget(new QLabel(tr("Chemical Coordinate of Current File"), axisBox), 2, 0);
    addTriple(2, m_currentStart, m_currentEnd, m_currentPoints);
    grid->addWidget(new QLabel(tr("Targeted Parameters after Data Interpolation"), axisBox), 3, 0);
    addTriple(3, m_targetStart, m_targetEnd, m_targetPoints);

    auto* previewBox = new QGroupBox(tr("Data Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    m_previewTable = new QTableView(previewBox);
    m_previewTable->setObjectName(QStringLiteral("previewTable"));
    m_previewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    previewLayout->addWidget(m_previewTable);

    auto* settingsBox = new QGroupBox(tr("Additional Settings"), this);
    auto* settingsLayout = new QHBoxLayout(settingsBox);
    m_ignore = new QCheckBox(tr("Ignore the Current File"), settingsBox);
    m_ignore->setObjectName(QStringLiteral("ignoreCheck"));
    m_allSamples = new QCheckBox(tr("Settings Used to all Samples"), settingsBox);
    m_allSamples->setObjectName(QStringLiteral("allSamplesCheck"));
    settingsLayout->addWidget(m_ignore);
    settingsLayout->addWidget(m_allSamples);

    auto* buttons = new QHBoxLayout;
    m_okBtn = new QPushButton(tr("OK"), this);
    m_okBtn->setObjectName(QStringLiteral("okButton"));
    m_cancelBtn = new QPushButton(tr("Cancel"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelButton"));
    m_applyBtn = new QPushButton(tr("Apply"), this);
    m_applyBtn->setObjectName(QStringLiteral("applyButton"));
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_applyBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sampleBox);
    layout->addWidget(axisBox);
    layout->addWidget(previewBox);
    layout->addWidget(settingsBox);
    layout->addLayout(buttons);
}

// Loads the checked records once and keeps their values in the combo box items, so that previews
// and passes do not read the database again. Records that cannot be read are left out.
void loadDataFromBase2Tab::fillSampleList()
{
    if (!m_model)
        return;
    for (int id : m_model->checkedIds()) {
        SampleRecord rec;
        if (!SampleDatabase::readRecord(id, rec))
            continue;
        // The first item added to an empty combo box becomes current at once, before its data
        // roles are set. A preview triggered here would find no values, which is why this runs
        // unconnected and relist() blocks the signals.
        m_sampleList->addItem(rec.Sam_RecordName);
        const int at = m_sampleList->count() - 1;
        m_sampleList->setItemData(at, SampleDatabase::toBlob(rec.Sam_DataX), XBlobRole);
        m_sampleList->setItemData(at, SampleDatabase::toBlob(rec.Sam_DataY), YBlobRole);
        m_sampleList->setItemData(at, rec.Sam_GUIDs, GuidRole);
    }
}

void loadDataFromBase2Tab::showCurrentAxis(const QString& start, const QString& end, const QString& points)
{
    m_currentStart->setText(start);
    m_currentEnd->setText(end);
    m_currentPoints->setText(points);
}

// Rebuilds m_preview and the table from the current sample. With an X, row 0 is X and row 1 is Y;
// without one, Y is the only row. The values are therefore in the last row either way, and the
// steps rely on that. With no current sample m_previewModel stays null, which btnAppRespond() and
// runPass() take as nothing to do.
void loadDataFromBase2Tab::dataPreview()
{
    QStandardItemModel* old = m_previewModel;
    m_previewModel = nullptr;
    m_preview.reset();

    const int at = m_sampleList->currentIndex();
    if (at >= 0) {
        const arma::rowvec x = SampleDatabase::fromBlob(m_sampleList->itemData(at, XBlobRole).toByteArray());
        const arma::rowvec y = SampleDatabase::fromBlob(m_sampleList->itemData(at, YBlobRole).toByteArray());
        // An X that does not pair up with Y value for value cannot be shown
        // above it; the sample then counts as one without X.
        if (x.n_elem > 0 && x.n_elem == y.n_elem)
            m_preview = arma::join_cols(x, y);
        else
            m_preview = y;

        // The cell texts are for display only; the steps calculate from m_preview, so formatting
        // does not cost them any precision.
        m_previewModel = new QStandardItemModel(int(m_preview.n_rows), int(m_preview.n_cols), this);
        for (arma::uword r = 0; r < m_preview.n_rows; ++r)
            for (arma::uword c = 0; c < m_preview.n_cols; ++c)
                m_previewModel->setItem(int(r), int(c),
                                        new QStandardItem(QStringLiteral("%1").arg(m_preview(r, c))));
    }
    // The view does not own its model, so the old one is deleted here, and only after the view has
    // been given its replacement.
    m_previewTable->setModel(m_previewModel);
    delete old;
}

// Enables the fields that suit the mode and clears those that do not. The enabled state matters
// beyond the looks: sameChange() and newMatrixStep() read it to tell which mode is in force.
void loadDataFromBase2Tab::isContainX(int mode)
{
    const QList<QLineEdit*> cleared = {m_location,    m_manualStart, m_manualEnd,  m_manualPoints,
                                       m_targetStart, m_targetEnd,   m_targetPoints};
    switch (mode) {
    case 0:
        for (QLineEdit* e : cleared) {
            // Disabling comes before clearing: clearing m_location emits textChanged, and
            // sameChange() ignores it only while that field is disabled.
            e->setEnabled(false);
            e->clear();
        }
        m_currentStart->setEnabled(false);
        m_currentEnd->setEnabled(false);
        m_currentPoints->setEnabled(false);
        break;
    case 1:
        for (QLineEdit* e : {m_manualStart, m_manualEnd, m_manualPoints}) {
            e->setEnabled(false);
            e->clear();
        }
        m_location->setEnabled(true);
        for (QLineEdit* e : {m_targetStart, m_targetEnd, m_targetPoints})
            e->setEnabled(true);
        break;
    case 2:
        for (QLineEdit* e : {m_manualStart, m_manualEnd, m_manualPoints})
            e->setEnabled(true);
        // The generated axis needs one point for each value of the sample, so the count is
        // suggested here; through the connection it reaches the target points too.
        if (m_previewModel)
            m_manualPoints->setText(QString::number(m_previewModel->columnCount()));
        // Disabled first, so that clearing the location does not make sameChange() overwrite the
        // target fields with zeros, including the point count just copied there.
        m_location->setEnabled(false);
        m_location->clear();
        for (QLineEdit* e : {m_targetStart, m_targetEnd, m_targetPoints})
            e->setEnabled(true);
        break;
    default:
        break;
    }
}

// Suggests target parameters from the row chosen as coordinate. The location counts from 1, and
// text that is not a number reads as 0, giving row -1 and thus zeros. A first row running from
// 400.5 to 2500.9 over 1000 columns gives, for location "1", the targets 400, 2500 and 1000.
void loadDataFromBase2Tab::sameChange(QString text)
{
    if (!m_previewModel || !m_location->isEnabled())
        return;
    const int row = text.toInt() - 1;
    if (row < 0 || row >= int(m_preview.n_rows) || m_preview.n_cols == 0) {
        m_targetStart->setText(QStringLiteral("0"));
        m_targetEnd->setText(QStringLiteral("0"));
        m_targetPoints->setText(QStringLiteral("0"));
        return;
    }
    m_targetStart->setText(truncated(m_preview(arma::uword(row), 0)));
    m_targetEnd->setText(truncated(m_preview(arma::uword(row), m_preview.n_cols - 1)));
    m_targetPoints->setText(QString::number(m_preview.n_cols));
}

void loadDataFromBase2Tab::btnOKRespond()
{
    btnAppRespond();
}

// Handles one press. There are three cases: a matrix with neither data nor X takes the axis of
// this press, one with data but no X takes rows of its own width, and one with both takes rows
// resampled onto the target axis.
void loadDataFromBase2Tab::btnAppRespond()
{
    if (!m_previewModel)
        return;
    // Ignoring drops only the current sample, even when the settings are used for all samples, and
    // the matrix is not touched.
    if (m_ignore->isChecked()) {
        if (m_sampleList->count() > 0)
            m_sampleList->removeItem(m_sampleList->currentIndex());
        return;
    }
    NodeMatrix* matrix = m_matrix.data();
    if (!matrix)
        return;

    // Whole numbers only: anything else counts as 0.
    const int s = m_targetStart->text().toInt();
    const int e = m_targetEnd->text().toInt();
    const int n = m_targetPoints->text().toInt();

    // Starts as true so that branches which never reach a call to the matrix are not reported as a
    // failure to store.
    bool added = true;
    try {
        if (matrix->isMatEmpty() && matrix->isX_Empty()) {
            // The mode is remembered only until a first sample has left through runPass(). Later
            // presses are compared with it in newMatrixStep().
            if (m_firstApply)
                m_rememberedMode = m_xMode->currentIndex();
            runPass([&](const QString& guid) { return newMatrixStep(s, e, n, guid); });
            // Empty target fields read as 0, so in mode 0, where they are cleared, the matrix
            // receives an empty axis. An end value of 0 likewise counts as not given.
            const bool withAxis = n != 0 && e != 0;
            added = matrix->setMatDataFromBase(
                m_rows, withAxis ? LoadModeMatrixBuilder::evenAxis(s, e, n) : arma::rowvec(), m_guids);
            if (added && withAxis)
                showCurrentAxis(QString::number(s), QString::number(e), QString::number(n));
        } else if (matrix->isX_Empty()) {
            runPass([&](const QString& guid) { return noXStep(guid); });
            // treatForRecord() wants an axis it can write to; an empty one stands for a matrix
            // without X.
            arma::rowvec none;
            if (!treatForRecord(*matrix, none))
                return;
            added = matrix->setMatDataFromBaseNoX(m_rows, m_guids);
        } else if (!matrix->isMatEmpty()) {
            if (n != 0 && e != 0) {
                arma::rowvec target = LoadModeMatrixBuilder::evenAxis(s, e, n);
                if (m_firstApply)
                    m_rememberedMode = m_xMode->currentIndex();
                // The pass removes samples from the list as it goes, so the list is copied
                // beforehand, to be put back if the user declines the resampling.
                const Listed before = listed();
                runPass([&](const QString& guid) { return xStep(target, e, guid); });
                // Comes before the axis comparison below because target is passed by reference:
                // the comparison and the question must see the axis as it stands after the
                // treatment.
                if (!treatForRecord(*matrix, target))
                    return;
                // Rows on another axis resample the matrix in place, which
                // takes the columns of its sets and the variables of models
                // made on it: asked first; No adds nothing.
                if (m_rows.n_rows > 0 && !KVB::Interfaces::sameAxis(matrix->getRowX(), target)
                    && !ResampleQuestion::agreed(*matrix, target, this)) {
                    // This return skips the clean-up at the end of the method, so the gathered
                    // rows are dropped here; otherwise the next press would add to them.
                    m_rows.reset();
                    m_guids.clear();
                    relist(before);
                    return;
                }
                added = matrix->setMatDataFromBaseX(m_rows, target, m_guids);
                if (added)
                    showCurrentAxis(QString::number(s), QString::number(e), QString::number(n));
            } else {
                notice(tr("Errors Happen, Please Check the Parameters!"));
            }
        }
        // A matrix without data but with an X axis takes nothing.
    } catch (const std::exception&) {
        // An axis too long to allocate, or rows the matrix cannot take.
        added = false;
    }

    // Read before the reset, since the notice is due only when rows were gathered and not taken.
    // The rows and GUIDs belong to one press and never carry over to the next.
    const bool hadRows = m_rows.n_rows > 0;
    m_rows.reset();
    m_guids.clear();
    if (hadRows && !added)
        notice(tr("The Records could not be Added to the Table."));
}

// Copies what a pass can change: the entries with their data, the current index, and the two
// members that tell whether and with which mode a first sample was handled.
loadDataFromBase2Tab::Listed loadDataFromBase2Tab::listed() const
{
    Listed l;
    for (int i = 0; i < m_sampleList->count(); ++i)
        l.entries.append({m_sampleList->itemText(i), m_sampleList->itemData(i, XBlobRole),
                          m_sampleList->itemData(i, YBlobRole), m_sampleList->itemData(i, GuidRole)});
    l.current = m_sampleList->currentIndex();
    l.firstApply = m_firstApply;
    l.rememberedMode = m_rememberedMode;
    return l;
}

void loadDataFromBase2Tab::relist(const Listed& l)
{
    {
        // With signals blocked, neither the clearing nor the half-filled items start a preview;
        // dataPreview() is called once at the end instead.
        const QSignalBlocker quiet(m_sampleList);
        m_sampleList->clear();
        for (const Listed::Entry& e : l.entries) {
            m_sampleList->addItem(e.name);
            const int at = m_sampleList->count() - 1;
            m_sampleList->setItemData(at, e.x, XBlobRole);
            m_sampleList->setItemData(at, e.y, YBlobRole);
            m_sampleList->setItemData(at, e.guid, GuidRole);
        }
        m_sampleList->setCurrentIndex(l.current);
    }
    m_firstApply = l.firstApply;
    m_rememberedMode = l.rememberedMode;
    dataPreview();
}

// Returns true when the rows may go to the matrix, also when there are none or the matrix has no
// record. On failure it has already emptied m_rows and m_guids and told the user, so the caller
// can simply return. Both m_rows and axis are handed over for changing.
bool loadDataFromBase2Tab::treatForRecord(const NodeMatrix& matrix, arma::rowvec& axis)
{
    // Records joining a matrix that records how it was made go through
    // that record first; when they cannot, none is added.
    if (m_rows.n_rows == 0 || !KVB::Interfaces::AddedRows::recorded(matrix))
        return true;
    QString reason;
    if (KVB::Interfaces::AddedRows::treat(matrix, m_rows, axis, &reason))
        return true;
    m_rows.reset();
    m_guids.clear();
    notice(reason);
    return false;
}

// Runs step on the current sample, and on the following ones while the box is ticked. Taken and
// Skipped both remove the sample; Stopped ends the pass and leaves it listed. With three samples
// and a stop at the second, the first is gone from the list and its rows stay gathered for the
// caller, while the other two remain.
void loadDataFromBase2Tab::runPass(const std::function<Step(const QString&)>& step)
{
    do {
        const int at = m_sampleList->currentIndex();
        if (at < 0 || !m_previewModel)
            return;
        const QString guid = m_sampleList->itemData(at, GuidRole).toString();
        if (step(guid) == Stopped)
            return;
        // Removing the sample previews the next one.
        m_sampleList->removeItem(m_sampleList->currentIndex());
        // Set only after a sample was handled, so a pass stopped at its first sample lets the next
        // press remember a new mode.
        m_firstApply = false;
        if (m_sampleList->count() == 0)
            return;
    } while (m_allSamples->isChecked());
}

arma::rowvec loadDataFromBase2Tab::previewRow(int r) const
{
    return arma::rowvec(m_preview.row(arma::uword(r)));
}

// Keeps m_rows and m_guids in step, one GUID per row. The first rows gathered fix the width; rows
// of another width are left out together with their GUIDs, because join_cols() throws on unequal
// column counts.
void loadDataFromBase2Tab::addRows(const arma::mat& rows, const QString& guid)
{
    if (rows.n_rows == 0 || rows.n_cols == 0)
        return;
    if (m_rows.n_rows == 0)
        m_rows = rows;
    else if (m_rows.n_cols == rows.n_cols)
        m_rows = arma::join_cols(m_rows, rows);
    else
        return;
    for (arma::uword i = 0; i < rows.n_rows; ++i)
        m_guids << guid;
}

// Uses one row of the preview as the sample's own axis and resamples the remaining rows from it
// onto target. With X and Y shown and location 1, row 0 is the axis and row 1 becomes the new row
// of the table. An illegal location falls back to row 1 if the user agrees, else the pass stops.
loadDataFromBase2Tab::Step loadDataFromBase2Tab::takeWithDataAxis(const arma::rowvec& target,
                                                                  const QString& illegalText, const QString& guid)
{
    const int R = int(m_preview.n_rows);
    int location = m_location->text().toInt();
    if (location < 1 || location > R) {
        if (!askOkNo(illegalText, tr("Warning!")))
            return Stopped;
        location = 1;
    }
    const arma::rowvec axis = previewRow(location - 1);
    if (!LoadModeMatrixBuilder::isCoordinate(axis))
        return askOkNo(tr("No Chemical Coordinate in the Current File, whether to Skip it?"), tr("Warning!"))
                   ? Skipped
                   : Stopped;
    // Works on a copy, because m_preview must go on matching the table shown. Shedding the axis
    // can leave no rows, and then there is nothing to resample.
    arma::mat data = m_preview;
    data.shed_row(arma::uword(location - 1));
    if (data.n_rows > 0)
        addRows(interpolateFolderData(data, axis, target), guid);
    return Taken;
}

// Step for a matrix that is still empty. Rows with and without an axis are not mixed: a sample is
// skipped when only one of the remembered and the current mode is 0. Modes 1 and 2 go together, as
// both bring their rows onto the same target.
loadDataFromBase2Tab::Step loadDataFromBase2Tab::newMatrixStep(int s, int e, int n, const QString& guid)
{
    const int C = int(m_preview.n_cols);
    if (C == 0)
        return Skipped;
    const int mode = m_xMode->currentIndex();
    const bool rememberedWithout = m_rememberedMode == 0;
    const bool currentWithout = mode == 0;

    if (rememberedWithout && currentWithout) {
        // The data are the sample's values; its X is not a sample.
        const arma::mat data = previewRow(int(m_preview.n_rows) - 1);
        // Without an axis nothing can be resampled, so the first sample of the pass sets the
        // length. After one of 1000 values, a sample of 900 is skipped.
        if (m_rows.n_rows > 0 && m_rows.n_cols != data.n_cols) {
            notice(tr("Data Length of the Current Sample don't Match the Existing Samples in Basic Table"));
            return Skipped;
        }
        addRows(data, guid);
        return Taken;
    }
    if (rememberedWithout != currentWithout)
        return Skipped;

    // Stopping rather than skipping keeps the sample in the list, so the user can correct the
    // target and press again.
    if (e == 0 || n == 0) {
        notice(tr("Errors Happen, Please Check the Parameters!"));
        return Stopped;
    }
    const arma::rowvec target = LoadModeMatrixBuilder::evenAxis(s, e, n);
    // The location field is enabled only in mode 1 and the manual start only in mode 2, so these
    // two tests tell the modes apart.
    if (m_location->isEnabled())
        return takeWithDataAxis(
            target, tr("Errors Happen, whether to Use the the First Row as Chemical Coordinate to Continue?"), guid);
    if (m_manualStart->isEnabled()) {
        int ms = m_manualStart->text().toInt();
        int me = m_manualEnd->text().toInt();
        int mp = m_manualPoints->text().toInt();
        // The manual axis must have a point for each value. The fields are not refilled from
        // sample to sample, so a following sample of another length lands here. With 500 values
        // and a target of 400 to 2500 in 1000 points, the axis becomes 400 to 2500 in 500 points
        // and the values are resampled to 1000.
        if (mp != C || me == 0) {
            notice(tr("No Chemical Coordinate Found, whether to Use Information of the Current File automatically?"));
            ms = s;
            me = e;
            mp = C;
            // These texts are also copied to the target fields by the connections. The current
            // pass is not affected, as s, e and n were read when the button was pressed.
            m_manualStart->setText(QString::number(ms));
            m_manualEnd->setText(QString::number(me));
            m_manualPoints->setText(QString::number(mp));
        }
        // The generated axis replaces one the record may carry: its values
        // alone are resampled.
        addRows(interpolateFolderData(previewRow(int(m_preview.n_rows) - 1), LoadModeMatrixBuilder::evenAxis(ms, me, mp),
                                      target),
                guid);
        return Taken;
    }
    return Skipped;
}

// Step for a matrix with data and an X axis. Target is the axis all rows of the press must end up
// on; e serves only as the substitute for a missing manual end.
loadDataFromBase2Tab::Step loadDataFromBase2Tab::xStep(const arma::rowvec& target, int e, const QString& guid)
{
    const int C = int(m_preview.n_cols);
    if (C == 0)
        return Skipped;
    switch (m_xMode->currentIndex()) {
    case 1:
        return takeWithDataAxis(target,
                                tr("Chemical Coordinate Location is Illegal, whether to Ignore the Setting to "
                                   "Continue (without Chemical Coordinate)?"),
                                guid);
    case 2: {
        const int ms = m_manualStart->text().toInt();
        int me = m_manualEnd->text().toInt();
        int mp = m_manualPoints->text().toInt();
        if (mp != C || me == 0) {
            if (!askOkNo(tr("No Chemical Coordinate Found, whether to Use Information of the Current File "
                            "automatically?"),
                         tr("Warning!")))
                return Stopped;
            // The manual start is kept and the end is replaced only if it is 0. A start of 400, no
            // end, a target end of 2500 and 500 values give an axis from 400 to 2500 in 500
            // points.
            if (me == 0)
                me = e;
            mp = C;
            m_manualEnd->setText(QString::number(me));
            m_manualPoints->setText(QString::number(mp));
        }
        // The generated axis replaces one the record may carry: its values
        // alone are resampled.
        addRows(interpolateFolderData(previewRow(int(m_preview.n_rows) - 1), LoadModeMatrixBuilder::evenAxis(ms, me, mp),
                                      target),
                guid);
        return Taken;
    }
    default:
        // Mode 0 gives no coordinate to resample from, so the sample cannot be brought onto the
        // target and can only be skipped or left listed.
        return askOkNo(tr("Errors Happen, whether to Skip the Current File?"), tr("Warning!")) ? Skipped : Stopped;
    }
}

// Step for a matrix with data but no X. With no axis to resample along, a sample is taken only in
// mode 0 and only if it has exactly as many values as the matrix has columns.
loadDataFromBase2Tab::Step loadDataFromBase2Tab::noXStep(const QString& guid)
{
    const int C = int(m_preview.n_cols);
    if (C == 0)
        return Skipped;
    if (m_xMode->currentIndex() != 0)
        return askOkNo(tr("The Current Basic Table Isn't Contain X Axis! Do You Want To Skip The File ?"),
                       tr("Warning"))
                   ? Skipped
                   : Stopped;
    const NodeMatrix* matrix = m_matrix.data();
    const bool fits = matrix && C == matrix->getMatCol() && (m_rows.n_rows == 0 || int(m_rows.n_cols) == C);
    if (!fits)
        return askOkNo(tr("Data Length of the Current Sample don't Match the Existing Samples in Basic Table"),
                       tr("Warning!"))
                   ? Skipped
                   : Stopped;
    // The sample's values only; its X is not a sample.
    addRows(previewRow(int(m_preview.n_rows) - 1), guid);
    return Taken;
}

// Blocks until answered, and anything but OK counts as No, which the steps turn into Stopped, so
// dismissing the question leaves the sample in the list.
bool loadDataFromBase2Tab::askOkNo(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::No);
    return box.exec() == QMessageBox::Ok;
}

void loadDataFromBase2Tab::notice(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), text, QMessageBox::Ok);
    box.exec();
}
