/*
 * Divides the samples of a matrix into cross-validation segments, by a preset rule or by hand, and
 * hands the result on as one segment number per sample. A change of the method combo or of either
 * coupled count runs showTable, which normally has Gfun::makeCVindex produce a division and lists
 * it with one table row per segment. For the custom kind the list column is the working state: an
 * edit is written to the current row, its samples are taken out of the other rows, the unplaced
 * samples are listed, and a signal tells whether OK and Apply may be enabled. Sample numbers are
 * 1-based in the texts and 0-based as positions in the index vector. getCVIndex returns the stored
 * vector for the preset kinds and rebuilds it from the table for the custom one.
 */
#include "cvpage/ValidationTabPage.h"

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>

#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "project/DefineRangeDlg.h"

using namespace KVB::Interfaces;
using KVB::CV_Type;
using KVB::CV_LeaveOneOut;
using KVB::CV_Random;
using KVB::CV_Custom;

namespace {

// The values must match the order of the header labels set in buildWidgets. The list column holds
// the real content; the count column is derived from it.
enum SegmentColumn { SegNumberColumn = 0, SegCountColumn = 1, SegListColumn = 2 };

// Writes kind and folds only when the cast succeeds, so a failed try leaves the caller's values
// alone. A null command fails the cast as well.
template <class Command>
bool validationPageSettingsAs(QObject* command, int* kind, int* folds)
{
    auto* c = qobject_cast<Command*>(command);
    if (!c)
        return false;
    *kind = c->getCVType();
    *folds = c->getFold();
    return true;
}

// The first of Commands that command is gives the settings.
template <class... Commands>
bool validationPageSettingsOf(QObject* command, int* kind, int* folds)
{
    // The fold over || stops at the first type that matches, so later casts are not tried. The
    // result is false when none match.
    return (validationPageSettingsAs<Commands>(command, kind, folds) || ...);
}

// The caller gives the item to the table with setItem, which takes ownership.
QTableWidgetItem* validationPageItem(const QString& text)
{
    return new QTableWidgetItem(text);
}

// The inverse of readList: {1, 4, 7} becomes "1,4,7", and an empty vector becomes an empty string.
QString validationPageJoin(const QVector<int>& numbers)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (int v : numbers)
        parts << QString::number(v);
    return parts.join(QLatin1Char(','));
}

} // namespace

// The connections are made before takeCommandSettings, so values it changes already run showTable
// and fill the table. A null matrix gives zero samples.
ValidationTabPage::ValidationTabPage(NodeMatrix* matrix, QObject* command, QWidget* parent)
    : QWidget(parent), m_command(command), m_matrix(matrix), m_n(matrix ? matrix->getRowGUIDs().size() : 0)
{
    buildWidgets();

    connect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ValidationTabPage::showTable);
    // Qt runs slots in the order they were connected. The coupling slot comes before showTable so
    // that the other count has already followed when the table is rebuilt; the same holds for the
    // second spin box.
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ValidationTabPage::setSamplesPerSegValue);
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ValidationTabPage::showTable);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ValidationTabPage::setSegValue);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ValidationTabPage::showTable);
    connect(m_table, &QTableWidget::currentCellChanged, this, &ValidationTabPage::readCol3ToLineEdit);
    connect(m_selectBtn, &QPushButton::clicked, this, &ValidationTabPage::showDefineRowRangeDlg);
    connect(m_currentSegEdit, &QLineEdit::editingFinished, this, &ValidationTabPage::writeLineEditToCol3);
    // These signals are connected back to the page itself. Emitting writeCol3Succ runs
    // updateWholeTableWiget at once, and that in turn emits the signal which refreshes the list of
    // unplaced samples.
    connect(this, &ValidationTabPage::updateNotFoundLineEditSignal, this, &ValidationTabPage::updateNotFoundLineEdit);
    connect(this, &ValidationTabPage::writeCol3Succ, this, &ValidationTabPage::updateWholeTableWiget);
    connect(this, &ValidationTabPage::matChanged, this, &ValidationTabPage::doWhenMatChanged);
    connect(m_notFoundEdit, &QLineEdit::textChanged, this,
            &ValidationTabPage::doWhenSamplesNotFoundLineEditTextChanged);

    // Set explicitly because takeCommandSettings may change no value, in which case showTable does
    // not run and would not set it.
    setCustomEditingEnabled(m_methodCombo->currentIndex() == CV_Custom);
    m_notFoundEdit->setReadOnly(true);
    takeCommandSettings();
}

// Only creates and arranges widgets. It must run before the connections in the constructor, which
// need the pointers it sets. Layouts and widgets made without a parent get one when they are added
// to the page's layout.
void ValidationTabPage::buildWidgets()
{
    auto* box = new QGroupBox;
    auto* pageLayout = new QHBoxLayout(this);
    pageLayout->addWidget(box);
    auto* grid = new QGridLayout(box);

    // The kind of division and the two coupled counts.
    auto* methodGrid = new QGridLayout;
    m_methodCombo = new QComboBox;
    m_methodCombo->setObjectName(QStringLiteral("methodCombo"));
    // The index of an entry is used directly as a CV_Type value, in cvType, showTable and
    // refreshFromDivision, so the order here must follow that enum.
    m_methodCombo->addItems({tr("Leave-One-Out (LOO))"), tr("Random"), tr("Systematic Selection (Mode 112233)"),
                             tr("Systematic Selection (Mode 123123)"), tr("Custom")});
    // Never narrower than its longest entry.
    m_methodCombo->setMinimumWidth(std::max(80, m_methodCombo->sizeHint().width()));
    m_segSpin = new QSpinBox;
    m_segSpin->setObjectName(QStringLiteral("segmentSpin"));
    m_segSpin->setMinimumWidth(80);
    m_samplesPerSegSpin = new QSpinBox;
    m_samplesPerSegSpin->setObjectName(QStringLiteral("samplesPerSegmentSpin"));
    methodGrid->addWidget(new QLabel(tr("Cross-validation Methods")), 0, 0);
    methodGrid->addWidget(m_methodCombo, 0, 1, 1, 3);
    methodGrid->addWidget(new QLabel(tr("Number of Segments")), 1, 0);
    methodGrid->addWidget(m_segSpin, 1, 1);
    methodGrid->addWidget(new QLabel(tr("Number of Samples in each Segment")), 1, 2);
    methodGrid->addWidget(m_samplesPerSegSpin, 1, 3);
    methodGrid->setColumnStretch(0, 0);
    methodGrid->setColumnStretch(1, 1);
    methodGrid->setColumnStretch(2, 0);
    methodGrid->setColumnStretch(3, 1);

    // One row per segment.
    m_table = new QTableWidget(0, 3);
    m_table->setObjectName(QStringLiteral("segmentTable"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place. Lists change through the line edit or the Select dialog, so
    // that sorting, removal of duplicates and the recount take place.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(25);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setHorizontalHeaderLabels({tr("Number of Segment"), tr("Number of Samples"), tr("Sample No.")});
    for (int c = 0; c < 2; ++c)
        m_table->horizontalHeader()->resizeSection(
            c, std::max(m_table->horizontalHeader()->sectionSize(c), m_table->horizontalHeader()->sectionSizeHint(c)));

    // Editing the current segment, and the samples placed nowhere.
    auto* editGrid = new QGridLayout;
    m_currentSegEdit = new QLineEdit;
    m_currentSegEdit->setObjectName(QStringLiteral("currentSegmentEdit"));
    // Typed text may be empty or start with a digit from 1 to 9, followed by digits and commas:
    // "12,3" passes, "0,1" and "1-5" do not. Numbers above the sample count and doubled commas
    // still pass here and are dropped later by readList.
    m_currentSegEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(^[1-9][0-9,]*)*")), m_currentSegEdit));
    m_selectBtn = new QPushButton(QIcon(QStringLiteral(":/res/selecteSampleForCurrentSeg_Btn.png")), tr("Select"));
    m_selectBtn->setObjectName(QStringLiteral("selectButton"));
    m_notFoundEdit = new QLineEdit;
    m_notFoundEdit->setObjectName(QStringLiteral("notFoundEdit"));
    editGrid->addWidget(new QLabel(tr("Samples in \n Current Segment:")), 0, 0);
    editGrid->addWidget(m_currentSegEdit, 0, 1);
    editGrid->addWidget(m_selectBtn, 0, 2);
    editGrid->addWidget(new QLabel(tr("Samples not Found \n in any Segment:")), 1, 0);
    editGrid->addWidget(m_notFoundEdit, 1, 1, 1, 2);
    editGrid->setColumnStretch(0, 1);
    editGrid->setColumnStretch(1, 15);
    editGrid->setColumnStretch(2, 1);

    grid->addLayout(methodGrid, 0, 0);
    grid->addWidget(m_table, 1, 0);
    grid->addLayout(editGrid, 2, 0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 20);
    grid->setRowStretch(2, 1);
}

// Restores the three connections that disconnectShowTable removed. Call the two as a pair:
// connecting twice would make showTable run twice for one change.
void ValidationTabPage::connectShowTable()
{
    connect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ValidationTabPage::showTable);
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ValidationTabPage::showTable);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ValidationTabPage::showTable);
}

// Silences showTable while several values are set together. The slots that couple the two counts
// stay connected.
void ValidationTabPage::disconnectShowTable()
{
    disconnect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ValidationTabPage::showTable);
    disconnect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ValidationTabPage::showTable);
    disconnect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
               &ValidationTabPage::showTable);
}

int ValidationTabPage::cvType() const
{
    return m_methodCombo->currentIndex();
}

int ValidationTabPage::segmentCount() const
{
    return m_segSpin->value();
}

// Copies the kind and fold count of the command into the widgets. A null command, or one of a type
// not listed here, leaves the widgets as they are.
void ValidationTabPage::takeCommandSettings()
{
    int kind = 0;
    int folds = 0;
    bool known = false;
    if (auto* model = qobject_cast<NodeCommandModel*>(m_command)) {
        // The model commands whose kinds take a cross-validation.
        known = model->crossValidated();
        kind = model->getCVType();
        folds = model->getFold();
    } else {
        // The variable selections that take the batch's cross-validation.
        known = validationPageSettingsOf<NodeCommandVarSelOPLSUVE, NodeCommandVarSelOPLSDAUVE,
                                         NodeCommandVarSelPCRUVE, NodeCommandVarSelPLSUVE,
                                         NodeCommandVarSelPLSDAUVE, NodeCommandVarSelCarsPLS,
                                         NodeCommandVarSelRandomfrogPLS, NodeCommandVarSelRandomfrogPLSDA,
                                         NodeCommandVarSelMIA4SVC, NodeCommandVarSelMIA4SVR>(m_command, &kind, &folds);
    }
    if (!known)
        return;
    // A kind outside this range falls back to leave-one-out, so the combo does not receive an
    // index it has no entry for.
    const bool listed = kind >= CV_Random && kind <= CV_Custom;
    m_methodCombo->setCurrentIndex(listed ? kind : CV_LeaveOneOut);
    // The spin box clamps folds to its current range, which is why doWhenMatChanged sets the
    // ranges before it calls this.
    m_segSpin->setValue(folds);
}

void ValidationTabPage::setCustomEditingEnabled(bool enabled)
{
    m_currentSegEdit->setEnabled(enabled);
    m_selectBtn->setEnabled(enabled);
}

// The argument is ignored and the state is read from the widgets, so one slot serves the combo and
// both spin boxes. The sender decides whether a custom division is resized or built anew.
void ValidationTabPage::showTable(int)
{
    const int code = m_methodCombo->currentIndex();
    // When doWhenMatChanged calls this directly, the sender is not a spin box, so the table is
    // rebuilt even for the custom kind.
    const QObject* from = sender();
    const bool fromSpin = from && (from == m_segSpin || from == m_samplesPerSegSpin);

    setCustomEditingEnabled(code == CV_Custom);
    m_currentSegEdit->clear();
    // Clearing a non-empty field fires textChanged, which reports through enableOKApplyBtnSignal
    // that no sample is unplaced.
    if (code != CV_Custom)
        m_notFoundEdit->clear();

    if (code == CV_LeaveOneOut) {
        // Leave-one-out has one sample per segment, so both counts are fixed and locked. Setting
        // them can enter this slot again through valueChanged; that ends because setting an
        // unchanged value emits nothing.
        m_segSpin->setValue(m_n);
        m_samplesPerSegSpin->setValue(1);
        m_segSpin->setEnabled(false);
        m_samplesPerSegSpin->setEnabled(false);
    } else {
        m_segSpin->setEnabled(true);
        m_samplesPerSegSpin->setEnabled(true);
    }

    if (fromSpin && code == CV_Custom) {
        // The user's segments stay; only rows are added or taken away at
        // the end, the samples of a removed row becoming unplaced.
        const int wanted = std::max(0, m_segSpin->value());
        while (m_table->rowCount() > wanted) {
            m_table->removeRow(m_table->rowCount() - 1);
            // Emitted after each removal so that the samples of the dropped row show up as
            // unplaced. Adding empty rows below changes no placement and needs no signal.
            emit updateNotFoundLineEditSignal();
        }
        while (m_table->rowCount() < wanted) {
            const int row = m_table->rowCount();
            m_table->insertRow(row);
            m_table->setItem(row, SegNumberColumn, validationPageItem(QString::number(row + 1)));
            m_table->setItem(row, SegCountColumn, validationPageItem(QStringLiteral("0")));
            m_table->setItem(row, SegListColumn, validationPageItem(QString()));
        }
        // Returning here keeps refreshFromDivision from replacing the lists entered by hand.
        return;
    }
    refreshFromDivision();
}

// Replaces the whole table with a fresh division for the current kind and segment count.
void ValidationTabPage::refreshFromDivision()
{
    arma::Col<unsigned int> index;
    KVB::Gfun::makeCVindex(static_cast<CV_Type>(m_methodCombo->currentIndex()), m_segSpin->value(), 1, m_n, index);
    // Kept so that getCVIndex returns the very division shown, without computing another one.
    m_cvIndex = index;

    // The samples of each segment value, ascending by value and by sample.
    QMap<unsigned int, QVector<int>> segments;
    for (arma::uword i = 0; i < index.n_elem; ++i)
        segments[index(i)].append(static_cast<int>(i) + 1);

    // Going through zero rows discards the old items and the current row, so writeLineEditToCol3
    // does nothing until a row becomes current again.
    m_table->setRowCount(0);
    m_table->setRowCount(segments.size());
    int row = 0;
    for (auto it = segments.cbegin(); it != segments.cend(); ++it, ++row) {
        m_table->setItem(row, SegNumberColumn, validationPageItem(QString::number(row + 1)));
        m_table->setItem(row, SegCountColumn, validationPageItem(QString::number(it.value().size())));
        m_table->setItem(row, SegListColumn, validationPageItem(validationPageJoin(it.value())));
    }
}

// Half of the coupling with setSegValue. With 20 samples, 5 segments set 4 per segment, which sets
// 5 segments again; that is no change, so no further signal follows. Zero is skipped to avoid
// dividing by it.
void ValidationTabPage::setSamplesPerSegValue(int segments)
{
    if (segments != 0)
        m_samplesPerSegSpin->setValue(m_n / segments);
}

void ValidationTabPage::setSegValue(int samplesPerSegment)
{
    if (samplesPerSegment != 0)
        m_segSpin->setValue(m_n / samplesPerSegment);
}

// A cell without an item reads as empty text, so callers need no null check.
QString ValidationTabPage::listText(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, SegListColumn);
    return item ? item->text() : QString();
}

void ValidationTabPage::setListText(int row, const QString& text)
{
    if (QTableWidgetItem* item = m_table->item(row, SegListColumn))
        item->setText(text);
    else
        m_table->setItem(row, SegListColumn, validationPageItem(text));
}

// Drops parts that are not numbers or lie outside 1 to m_n, and keeps order and duplicates: with
// 10 samples, "3, 3,x,0,12" gives 3, 3. Callers rely on this range when they use the numbers as
// indexes without a check of their own.
QVector<int> ValidationTabPage::readList(const QString& text) const
{
    QVector<int> numbers;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok, 10);
        if (ok && v >= 1 && v <= m_n)
            numbers.append(v);
    }
    return numbers;
}

void ValidationTabPage::readCol3ToLineEdit(int currentRow, int, int, int)
{
    // The row is -1 when the table loses its current cell, for example when its rows are cleared.
    if (currentRow < 0 || currentRow >= m_table->rowCount())
        return;
    m_currentRow = currentRow;
    m_currentSegEdit->setText(listText(currentRow));
}

// Stores the edited list in the current row in normal form. m_currentRow must be set before
// writeCol3Succ is emitted, because updateWholeTableWiget uses it to tell which row was just
// written.
void ValidationTabPage::writeLineEditToCol3()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_currentRow = row;

    // With 20 samples, "5,2,5,40" becomes "2,5": readList drops 40, sorting brings equal numbers
    // together, and unique removes the second 5. The line edit then shows the stored text.
    QVector<int> numbers = readList(m_currentSegEdit->text());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const QString text = validationPageJoin(numbers);
    setListText(row, text);
    m_currentSegEdit->setText(text);
    emit writeCol3Succ();
}

// Keeps a sample from standing in two segments. If row 0 holds "1,2,3" and "3,4" is written to row
// 1, row 0 becomes "1,2" and both counts become 2.
void ValidationTabPage::updateWholeTableWiget()
{
    const int rows = m_table->rowCount();
    if (m_currentRow >= 0 && m_currentRow < rows) {
        // The list just written wins: its samples leave every other segment.
        const QVector<int> written = readList(listText(m_currentRow));
        // One slot more than there are samples, so that the 1-based number can be the index; slot
        // 0 stays unused.
        std::vector<bool> taken(static_cast<size_t>(m_n) + 1, false);
        for (int v : written)
            taken[static_cast<size_t>(v)] = true;
        for (int row = 0; row < rows; ++row) {
            if (row == m_currentRow)
                continue;
            const QStringList parts = listText(row).split(QLatin1Char(','), Qt::SkipEmptyParts);
            QStringList kept;
            for (const QString& part : parts) {
                bool ok = false;
                const int v = part.trimmed().toInt(&ok, 10);
                // Only a valid number that the written row has taken is removed; other parts are
                // kept as they stand.
                if (!(ok && v >= 1 && v <= m_n && taken[static_cast<size_t>(v)]))
                    kept << part;
            }
            if (kept.size() != parts.size())
                setListText(row, kept.join(QLatin1Char(',')));
        }
    }
    // Recounts all rows, even when m_currentRow names no row and nothing was moved.
    for (int row = 0; row < rows; ++row) {
        const int count = listText(row).split(QLatin1Char(','), Qt::SkipEmptyParts).size();
        if (QTableWidgetItem* item = m_table->item(row, SegCountColumn))
            item->setText(QString::number(count));
        else
            m_table->setItem(row, SegCountColumn, validationPageItem(QString::number(count)));
    }
    // Must come last, since the unplaced samples are worked out from the lists as they stand after
    // the removal.
    emit updateNotFoundLineEditSignal();
}

// Marks the samples found in some row and lists the rest: with 5 samples and rows "1,2" and "4",
// the field shows "3,5".
void ValidationTabPage::updateNotFoundLineEdit()
{
    std::vector<bool> placed(static_cast<size_t>(m_n) + 1, false);
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int v : readList(listText(row)))
            placed[static_cast<size_t>(v)] = true;
    QVector<int> missing;
    for (int v = 1; v <= m_n; ++v)
        if (!placed[static_cast<size_t>(v)])
            missing.append(v);
    m_notFoundEdit->setText(validationPageJoin(missing));
}

// Runs only when the text really changes, so the enabling signal is not repeated for an identical
// list.
void ValidationTabPage::doWhenSamplesNotFoundLineEditTextChanged()
{
    emit enableOKApplyBtnSignal(m_notFoundEdit->text().isEmpty());
}

void ValidationTabPage::showDefineRowRangeDlg(bool)
{
    if (!m_matrix)
        return;
    // The dialog starts from the text in the line edit, including edits not yet stored in the
    // table.
    DefineRowRangeDlg dlg(m_matrix, m_currentSegEdit->text(), nullptr);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_currentSegEdit->setText(dlg.rangeText());
    // Setting text from code does not emit editingFinished, so the list has to be written to the
    // table explicitly.
    writeLineEditToCol3();
}

// Moves the page to another matrix, or empties it for null. The sample count and ranges come
// first, then the command's settings, then a single rebuild of the table.
void ValidationTabPage::doWhenMatChanged(NodeMatrix* newNodeMatrix)
{
    m_matrix = newNodeMatrix;
    if (!m_matrix) {
        // No samples: what the table and the vector said of the earlier
        // matrix no longer applies, and nothing may index past n = 0.
        m_n = 0;
        m_currentRow = -1;
        m_table->setRowCount(0);
        m_cvIndex.reset();
        m_currentSegEdit->clear();
        m_notFoundEdit->clear();
        return;
    }

    m_n = m_matrix->getRowGUIDs().size();
    // At least two segments are required, and the upper limit of m_n / 2 per segment matches that.
    m_segSpin->setRange(2, m_n);
    m_samplesPerSegSpin->setRange(1, m_n / 2);

    // Without this, each value set below could rebuild the table from a half-updated set of
    // values.
    disconnectShowTable();
    takeCommandSettings();
    // Needed because an unchanged segment count emits no signal. Going from 20 to 50 samples with
    // 5 segments, the count per segment must still move from 4 to 10.
    const int segments = m_segSpin->value();
    if (segments != 0)
        m_samplesPerSegSpin->setValue(m_n / segments);
    connectShowTable();
    showTable(m_methodCombo->currentIndex());
    // For the custom kind showTable leaves this field alone, so text about the earlier matrix is
    // removed here.
    m_notFoundEdit->clear();
}

// For the custom kind the vector is rebuilt from the table on each call, because edits by hand do
// not touch m_cvIndex. Otherwise, or when the table has no rows, the stored vector is returned.
arma::Col<unsigned int> ValidationTabPage::getCVIndex()
{
    if (m_methodCombo->currentIndex() == CV_Custom && m_table->rowCount() > 0) {
        m_cvIndex.zeros(static_cast<arma::uword>(m_n));
        unsigned int segment = 0;
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QVector<int> samples = readList(listText(row));
            // Empty rows use up no segment number, so the values stay consecutive: rows "1,2", ""
            // and "3,4" give 0, 0, 1, 1.
            if (samples.isEmpty())
                continue;
            // Converts the 1-based sample number to its 0-based place in the vector.
            for (int v : samples)
                m_cvIndex(static_cast<arma::uword>(v - 1)) = segment;
            ++segment;
        }
    }
    return m_cvIndex;
}

// Tells whether no row has an empty list; a table without rows counts as complete. Unplaced
// samples are not considered here but are reported through enableOKApplyBtnSignal.
bool ValidationTabPage::isTableComplete()
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (listText(row).trimmed().isEmpty())
            return false;
    return true;
}
