/*
 * Shows and edits how m_n samples are divided into cross-validation segments. A change of method,
 * start or either count box runs showTable(), which recomputes the division and refills the table,
 * or under "Custom" keeps the rows and adjusts their number. Custom rows are edited through the
 * line edit, and cvIndex() turns them back into one segment number per sample. setSampleCount()
 * has to come first, because most steps do nothing while m_n is 0.
 */
#include "modeling/CVSegmentTable.h"

#include <algorithm>
#include <set>
#include <vector>

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "project/DefineRangeDlg.h"

using namespace KVB::Interfaces;

namespace {

enum SegmentColumn { SegmentNumber = 0, SegmentCount = 1, SegmentList = 2 };

// The sample numbers of a list text that lie in 1..n.
std::vector<int> segmentTableNumbers(const QString& text, int n)
{
    // Blank, non-numeric and out-of-range parts are dropped, while order and repeats are kept: "3,
    // 7,,x,900" with n = 20 gives 3 and 7.
    std::vector<int> numbers;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok, 10);
        if (ok && v >= 1 && v <= n)
            numbers.push_back(v);
    }
    return numbers;
}

// Returns -1 for a missing or blank count, so that callers can tell it from a real 0.
int segmentTableCount(const QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table->item(row, SegmentCount);
    if (!item || item->text().trimmed().isEmpty())
        return -1;
    return item->text().trimmed().toInt();
}

} // namespace

CVSegmentTable::CVSegmentTable(QWidget* parent) : QWidget(parent)
{
    buildUi();
    // Slots run in the order they are connected, so the coupled box is brought in line before
    // showTable() reads both.
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CVSegmentTable::setSamplesPerSegValue);
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CVSegmentTable::showTable);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CVSegmentTable::setSegValue);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CVSegmentTable::showTable);
    connect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CVSegmentTable::showTable);
    connect(m_startSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CVSegmentTable::showTable);
    connect(m_selectBtn, &QPushButton::clicked, this, &CVSegmentTable::showDefineRowRangeDlg);
    // The signal carries four numbers; the slot takes just the first, the new row.
    connect(m_table, &QTableWidget::currentCellChanged, this, &CVSegmentTable::readCurrentRow);
    connect(m_sampleEdit, &QLineEdit::editingFinished, this, &CVSegmentTable::writeCurrentRow);
}

void CVSegmentTable::buildUi()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* methodGrid = new QGridLayout;
    m_methodCombo = new QComboBox;
    m_methodCombo->setObjectName(QStringLiteral("comboBox_CrossValidationMethod"));
    m_methodCombo->addItems({tr("Leave-one-out(LOO)"), tr("Random"), tr("Systematic Selection(Mode 112233)"),
                             tr("Systematic Selection(Mode 123123)")});
    // Never narrower than its longest entry.
    m_methodCombo->setMinimumWidth(std::max(80, m_methodCombo->sizeHint().width()));
    m_startSpin = new QSpinBox;
    m_startSpin->setObjectName(QStringLiteral("spinBox_StartSample"));
    m_segSpin = new QSpinBox;
    m_segSpin->setObjectName(QStringLiteral("spinBox_NoSegmengt"));
    m_segSpin->setMinimumWidth(80);
    m_samplesPerSegSpin = new QSpinBox;
    m_samplesPerSegSpin->setObjectName(QStringLiteral("spinBox_NoSampleInPerSeg"));
    methodGrid->addWidget(new QLabel(tr("Cross-validation Methods")), 0, 0);
    methodGrid->addWidget(m_methodCombo, 0, 1);
    methodGrid->addWidget(new QLabel(tr("Starting Sample")), 0, 2);
    methodGrid->addWidget(m_startSpin, 0, 3);
    // The second argument keeps this text apart from the same words in the table header, so the
    // two can be translated differently.
    methodGrid->addWidget(new QLabel(tr("Number of Segment", "segment count")), 1, 0);
    methodGrid->addWidget(m_segSpin, 1, 1);
    methodGrid->addWidget(new QLabel(tr("Number of Samples in each Segment")), 1, 2);
    methodGrid->addWidget(m_samplesPerSegSpin, 1, 3);
    methodGrid->setColumnStretch(1, 1);
    methodGrid->setColumnStretch(3, 1);

    m_table = new QTableWidget(0, 3);
    m_table->setObjectName(QStringLiteral("tableWidget_CV"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setDefaultSectionSize(130);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(25);
    m_table->setHorizontalHeaderLabels({tr("Number of Segment"), tr("Number of Samples"), tr("Samples")});
    // Widens the first two columns where a translated heading needs more than the default 130; the
    // last column stretches anyway.
    for (int c = 0; c < 2; ++c)
        m_table->horizontalHeader()->resizeSection(
            c, std::max(m_table->horizontalHeader()->sectionSize(c), m_table->horizontalHeader()->sectionSizeHint(c)));

    auto* editGrid = new QGridLayout;
    m_sampleEdit = new QLineEdit;
    m_sampleEdit->setObjectName(QStringLiteral("m_lineEdit_SamplesInCurrentSeg"));
    m_sampleEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sampleEdit->setMaximumHeight(50);
    // Lets through digits and commas starting with a non-zero digit. Range and repeats are not
    // checked here but sorted out in writeCurrentRow().
    m_sampleEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(^[1-9][0-9,]*)*")), m_sampleEdit));
    m_selectBtn = new QPushButton(QIcon(QStringLiteral(":/res/selecteSampleForCurrentSeg_Btn.png")), tr("Select"));
    m_selectBtn->setObjectName(QStringLiteral("pushButton_SelecteSampleForCurrentSeg"));
    m_selectBtn->setMaximumHeight(40);
    // Otherwise Enter in the line edit could press this button when the widget sits in a dialog.
    m_selectBtn->setAutoDefault(false);
    m_notFoundEdit = new QLineEdit;
    m_notFoundEdit->setObjectName(QStringLiteral("m_lineEdit_SamplesNotFound"));
    m_notFoundEdit->setReadOnly(true);
    m_notFoundEdit->setMaximumHeight(50);
    m_notFoundLabel = new QLabel(tr("Samples not Found \nin any Segment:"));
    editGrid->addWidget(new QLabel(tr("Samples in \nCurrent Segment:")), 0, 0);
    editGrid->addWidget(m_sampleEdit, 0, 1);
    editGrid->addWidget(m_selectBtn, 0, 2);
    editGrid->addWidget(m_notFoundLabel, 1, 0);
    editGrid->addWidget(m_notFoundEdit, 1, 1, 1, 2);
    editGrid->setColumnStretch(0, 1);
    editGrid->setColumnStretch(1, 15);
    editGrid->setColumnStretch(2, 1);

    // Adding the inner layouts also makes this widget the parent, and so the owner, of the
    // controls created above without one.
    grid->addLayout(methodGrid, 0, 0);
    grid->addWidget(m_table, 1, 0);
    grid->addLayout(editGrid, 2, 0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 20);
    grid->setRowStretch(2, 1);
}

void CVSegmentTable::setMatrixSource(std::function<NodeMatrix*()> source)
{
    // The function is asked again at each click on Select, so it may return a different matrix
    // each time. While it is unset or returns null, the click does nothing.
    m_matrixSource = std::move(source);
}

void CVSegmentTable::offerCustomMethod()
{
    // The entry is added only while the list is too short to hold that index, so repeated calls
    // add it once.
    if (m_methodCombo->count() <= CustomMethod)
        m_methodCombo->addItem(tr("Custom"));
}

void CVSegmentTable::setNotFoundShownOnlyWhenNeeded()
{
    auto follow = [this](const QString& text) {
        const bool show = !text.isEmpty();
        m_notFoundLabel->setVisible(show);
        m_notFoundEdit->setVisible(show);
    };
    // textChanged reports later changes only, so the present text is applied once by hand.
    follow(m_notFoundEdit->text());
    connect(m_notFoundEdit, &QLineEdit::textChanged, this, follow);
}

void CVSegmentTable::setSampleCount(int n)
{
    // Set before the ranges, because changing a range can change a box's value and so run the
    // slots that divide m_n.
    m_n = std::max(0, n);
    if (m_n == 0)
        return;
    m_segSpin->setMinimum(2);
    m_samplesPerSegSpin->setMinimum(1);
    m_segSpin->setMaximum(m_n);
    // Half the samples matches the minimum of two segments: 21 samples allow at most 10 in each.
    m_samplesPerSegSpin->setMaximum(m_n / 2);
    m_startSpin->setRange(1, m_n);
    m_startSpin->setValue(1);
    m_methodCombo->setCurrentIndex(KVB::CV_Interleaved);
    // Called directly because selecting a method that is already current sends no signal.
    showTable();
}

void CVSegmentTable::setMethod(int type)
{
    if (type == CustomMethod)
        offerCustomMethod();
    // The combo box index doubles as the method code, here and in showTable(), so the entries must
    // stay in the order of the codes. A type outside the known range falls back to leave-one-out.
    m_methodCombo->setCurrentIndex(type >= KVB::CV_Random && type <= CustomMethod ? type : KVB::CV_LeaveOneOut);
}

int CVSegmentTable::method() const
{
    return m_methodCombo->currentIndex();
}

int CVSegmentTable::segmentCount() const
{
    return m_segSpin->value();
}

int CVSegmentTable::startingSample() const
{
    return m_startSpin->value();
}

// Uses whole division, which does not always lead back: 20 samples in 7 segments give 2 per
// segment, and 2 per segment would answer with 10 segments. Under "Custom" that answer would add
// three unwanted rows, hence the blocker; given a null pointer, it blocks nothing.
void CVSegmentTable::setSamplesPerSegValue(int segments)
{
    if (segments == 0 || m_n == 0)
        return;
    // Under "Custom" the number of segments only adds or removes rows: the
    // coupled box follows without answering back.
    const QSignalBlocker block(m_methodCombo->currentIndex() == CustomMethod ? m_samplesPerSegSpin : nullptr);
    m_samplesPerSegSpin->setValue(m_n / segments);
}

// The two boxes set each other, and this ends because a spin box sends no signal for an unchanged
// value. With 20 samples, 4 per segment sets 5 segments, which sets 4 again.
void CVSegmentTable::setSegValue(int samplesPerSegment)
{
    if (samplesPerSegment != 0 && m_n > 0)
        m_segSpin->setValue(m_n / samplesPerSegment);
}

void CVSegmentTable::showTable()
{
    if (m_n == 0)
        return;
    const int kind = m_methodCombo->currentIndex();
    const bool custom = kind == CustomMethod;
    m_sampleEdit->setEnabled(custom);
    m_selectBtn->setEnabled(custom);
    // Clearing from code does not send editingFinished, so no row is overwritten with an empty
    // list.
    m_sampleEdit->clear();
    if (!custom) {
        m_notFoundEdit->clear();
        emit completeChanged(true);
    }
    const bool loo = kind == KVB::CV_LeaveOneOut;
    // One sample per segment, whatever the boxes held. Each value that changes runs this method
    // again from inside, until the boxes have settled; the outer call then fills the table last.
    if (loo) {
        m_segSpin->setValue(m_n);
        m_samplesPerSegSpin->setValue(1);
        m_startSpin->setValue(1);
    }
    m_segSpin->setEnabled(!loo);
    m_samplesPerSegSpin->setEnabled(!loo);
    m_startSpin->setEnabled(!loo);

    if (custom) {
        // sender() is the object whose signal runs this slot. A change in one of the boxes must
        // keep the rows the user has edited, so the stored division is reloaded only when the call
        // comes from elsewhere and its length matches m_n.
        const QObject* from = sender();
        const bool fromBox = from && (from == m_segSpin || from == m_samplesPerSegSpin || from == m_startSpin);
        if (!fromBox && m_customIndex.n_elem == arma::uword(m_n)) {
            // Back to "Custom": the stored division, with the boxes
            // following its number of segments.
            m_table->clearContents();
            m_cvIndex = m_customIndex;
            fillFromVector(m_customIndex);
            const QSignalBlocker a(m_segSpin), b(m_samplesPerSegSpin);
            m_segSpin->setValue(m_table->rowCount());
            if (m_segSpin->value() != 0)
                m_samplesPerSegSpin->setValue(m_n / m_segSpin->value());
        } else if (m_table->rowCount() == 0) {
            // An empty table starts from an interleaved division. If there are rows but no
            // matching stored division, the rows stay as they are, so the previous method's
            // segments become the starting point for editing.
            arma::Col<unsigned int> index;
            KVB::Gfun::makeCVindex(KVB::CV_Interleaved, m_segSpin->value(), m_startSpin->value(), m_n, index);
            m_cvIndex = index;
            fillFromVector(index);
        }
        // The rows must have their final number before updateNotFound() collects the samples in
        // them.
        resizeCustomRows();
        updateNotFound();
        emit segmentsChanged();
        return;
    }
    m_table->clearContents();
    arma::Col<unsigned int> index;
    KVB::Gfun::makeCVindex(static_cast<KVB::CV_Type>(kind), m_segSpin->value(), m_startSpin->value(), m_n, index);
    // Stored before the table is filled, because fillFromVector() emits segmentsChanged and a
    // listener may ask for cvIndex() at once.
    m_cvIndex = index;
    fillFromVector(index);
}

// Rows are dropped from the end together with their samples, and new ones start empty; the rows in
// between keep their lists. Going from 3 to 5 segments adds empty rows 4 and 5.
void CVSegmentTable::resizeCustomRows()
{
    const int wanted = std::max(0, m_segSpin->value());
    while (m_table->rowCount() > wanted)
        m_table->removeRow(m_table->rowCount() - 1);
    while (m_table->rowCount() < wanted) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        setCell(row, SegmentNumber, QString::number(row + 1));
        setCell(row, SegmentCount, QStringLiteral("0"));
        setCell(row, SegmentList, QString());
    }
}

void CVSegmentTable::fillFromVector(const arma::Col<unsigned int>& index)
{
    // The map sorts by segment number and closes gaps, so a row's number need not equal the value
    // in the vector. The index 0,2,0,2 gives row 1 with samples "1,3" and row 2 with "2,4".
    QMap<unsigned int, QStringList> segments;
    for (arma::uword i = 0; i < index.n_elem; ++i)
        segments[index(i)] << QString::number(i + 1);
    m_table->setRowCount(segments.size());
    int row = 0;
    for (auto it = segments.cbegin(); it != segments.cend(); ++it, ++row) {
        setCell(row, SegmentNumber, QString::number(row + 1));
        setCell(row, SegmentCount, QString::number(it.value().size()));
        setCell(row, SegmentList, it.value().join(QLatin1Char(',')));
    }
    emit segmentsChanged();
}

// Needs setSampleCount() beforehand, which supplies m_n and also switches the method away from
// "Custom". An index of m_n entries is shown as it is, its distinct values giving the number of
// rows: 0,0,1,1,2,2 sets 3 segments of 2. With any other length, the table gets the given number
// of empty segments.
void CVSegmentTable::setCustomDivision(const arma::Col<unsigned int>& index, int segments)
{
    m_customIndex = index;
    offerCustomMethod();
    const bool fits = index.n_elem == arma::uword(m_n) && m_n > 0;
    const int count = fits ? int(std::set<unsigned int>(index.begin(), index.end()).size()) : segments;
    {
        // The counts follow the stored division; the coupling of the two
        // boxes must not reshape it.
        const QSignalBlocker a(m_methodCombo), b(m_segSpin), c(m_samplesPerSegSpin);
        m_methodCombo->setCurrentIndex(CustomMethod);
        m_segSpin->setValue(count);
        if (m_segSpin->value() != 0)
            m_samplesPerSegSpin->setValue(m_n / m_segSpin->value());
    }
    // With the combo box blocked, showTable() does not run, so the controls it would enable are
    // enabled here.
    m_segSpin->setEnabled(true);
    m_samplesPerSegSpin->setEnabled(true);
    m_startSpin->setEnabled(true);
    m_sampleEdit->setEnabled(true);
    m_selectBtn->setEnabled(true);
    m_sampleEdit->clear();
    m_table->clearContents();
    if (fits) {
        m_cvIndex = index;
        fillFromVector(index);
    } else {
        m_cvIndex.reset();
        // Removing the rows first makes resizeCustomRows() build each one anew, with its number
        // and a count of 0.
        m_table->setRowCount(0);
        resizeCustomRows();
    }
    updateNotFound();
}

void CVSegmentTable::showDefineRowRangeDlg()
{
    NodeMatrix* matrix = m_matrixSource ? m_matrixSource() : nullptr;
    if (!matrix)
        return;
    DefineRowRangeDlg dlg(matrix, m_sampleEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_sampleEdit->setText(dlg.rangeText());
    // Setting the text from code does not send editingFinished, so the row is written by hand.
    writeCurrentRow();
}

void CVSegmentTable::readCurrentRow(int currentRow)
{
    // The row is -1 when the table has no current cell.
    if (currentRow < 0 || currentRow >= m_table->rowCount())
        return;
    m_currentRow = currentRow;
    m_sampleEdit->setText(listText(currentRow));
}

void CVSegmentTable::writeCurrentRow()
{
    if (m_currentRow < 0 || m_currentRow >= m_table->rowCount() || m_n == 0)
        return;
    // Going through a set sorts the numbers and removes repeats: "7,3,3,900" with 20 samples is
    // stored as "3,7".
    const std::vector<int> typed = segmentTableNumbers(m_sampleEdit->text(), m_n);
    QStringList parts;
    for (int v : std::set<int>(typed.begin(), typed.end()))
        parts << QString::number(v);
    const QString text = parts.join(QLatin1Char(','));
    setCell(m_currentRow, SegmentList, text);
    m_sampleEdit->setText(text);
    // The order matters: the new list is already in the table, the other rows then give up its
    // samples, and only after that are the counts and the missing samples worked out.
    takeFromOtherRows();
    updateCounts();
    updateNotFound();
    emit segmentsChanged();
}

// Keeps a sample in one segment at most, the row just edited winning. If row 1 holds "1,2,3" and
// the current row receives "3,4", row 1 is left with "1,2".
void CVSegmentTable::takeFromOtherRows()
{
    const int rows = std::min(m_segSpin->value(), m_table->rowCount());
    QStringList current;
    for (const QString& p : listText(m_currentRow).split(QLatin1Char(','), Qt::SkipEmptyParts))
        current << p.trimmed();
    for (int row = 0; row < rows; ++row) {
        if (row == m_currentRow)
            continue;
        QStringList kept;
        bool lost = false;
        for (const QString& p : listText(row).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (current.contains(p.trimmed()))
                lost = true;
            else
                kept << p.trimmed();
        }
        if (lost)
            setCell(row, SegmentList, kept.join(QLatin1Char(',')));
    }
}

void CVSegmentTable::updateCounts()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString text = listText(row);
        // Splitting an empty text gives one empty part, which would count as one sample, so it is
        // handled apart.
        setCell(row, SegmentCount,
                text.isEmpty() ? QStringLiteral("0") : QString::number(text.split(QLatin1Char(',')).size()));
    }
}

void CVSegmentTable::updateNotFound()
{
    if (m_n == 0)
        return;
    // One entry more than the samples, so that sample numbers serve as indexes directly. With 5
    // samples and rows "1,2" and "4", the missing text becomes "3,5" and completeChanged reports
    // false.
    std::vector<bool> placed(size_t(m_n) + 1, false);
    const int rows = std::min(m_segSpin->value(), m_table->rowCount());
    for (int row = 0; row < rows; ++row)
        for (int v : segmentTableNumbers(listText(row), m_n))
            placed[size_t(v)] = true;
    QStringList missing;
    for (int v = 1; v <= m_n; ++v)
        if (!placed[size_t(v)])
            missing << QString::number(v);
    m_notFoundEdit->setText(missing.join(QLatin1Char(',')));
    emit completeChanged(missing.isEmpty());
}

bool CVSegmentTable::hasEmptySegment() const
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (listText(row).isEmpty())
            return true;
    return false;
}

int CVSegmentTable::maxSamplesInSegment() const
{
    if (m_table->rowCount() == 0)
        return -1;
    // A blank count reads as -1 and so loses to any real count.
    int most = -1;
    for (int row = 0; row < m_table->rowCount(); ++row)
        most = std::max(most, segmentTableCount(m_table, row));
    return most;
}

int CVSegmentTable::minSamplesInSegment() const
{
    if (m_table->rowCount() == 0)
        return -1;
    int least = -1;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const int v = segmentTableCount(m_table, row);
        // Blank counts are skipped, as their -1 would otherwise pass for the smallest; counts 4,
        // blank and 3 give 3.
        if (v >= 0)
            least = least < 0 ? v : std::min(least, v);
    }
    return least;
}

// Generated methods return the stored vector; under "Custom" it is rebuilt from the rows. Segments
// are numbered from 0 and empty rows take no number: with 4 samples, the rows "1,3", empty and
// "2,4" give 0,1,0,1. The result describes a full division only when each sample is placed, which
// completeChanged reports.
arma::Col<unsigned int> CVSegmentTable::cvIndex()
{
    if (m_methodCombo->currentIndex() != CustomMethod || m_table->rowCount() == 0)
        return m_cvIndex;
    m_cvIndex.zeros(arma::uword(m_n));
    unsigned int segment = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const std::vector<int> samples = segmentTableNumbers(listText(row), m_n);
        if (listText(row).isEmpty())
            continue;
        for (int v : samples)
            m_cvIndex(arma::uword(v - 1)) = segment;
        ++segment;
    }
    return m_cvIndex;
}

QString CVSegmentTable::listText(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, SegmentList);
    // Cells have no item after clearContents(); they read as empty.
    return item ? item->text() : QString();
}

void CVSegmentTable::setCell(int row, int column, const QString& text)
{
    // An existing item is reused; a new one passes to the table, which owns it.
    if (QTableWidgetItem* item = m_table->item(row, column))
        item->setText(text);
    else
        m_table->setItem(row, column, new QTableWidgetItem(text));
}
