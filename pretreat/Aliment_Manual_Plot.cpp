/*
 * Draws the samples of a matrix in groups beside a reference curve, collects the points picked on
 * them and warps the samples from those points. setMatrix reads the values and builds the curve
 * records; paging, offset and reference changes then only attach, detach or shift these curves,
 * and refreshPlot redraws the marks. The originals stay in m_values, which the display offset
 * never touches, so alignedMatrix and the point transfer work on true values. Because the offset
 * depends on which curves are attached, paging takes it off before the group changes and puts it
 * back afterwards.
 */
#include "pretreat/Aliment_Manual_Plot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_draw.h>

#include <algorithm>

#include "algorithms/pretreat/Alignment.h"
#include "plot2d/view/NearestPoint.h"
#include "pretreat/Aliment_SampleCurve.h"
#include "pretreat/Aliment_SamplePicker.h"
#include "pretreat/ManualToolData.h"
#include "qwtext/QwtPlotZoomerEx2.h"
#include "qwtext/ScaleDraw.h"
#include "qwtext/TaggedCurve.h"
#include "qwtext/TaggedMarker.h"

namespace {

QVector<double> alignToQVector(const arma::rowvec& v)
{
    return QVector<double>(v.begin(), v.end());
}

QVector<double> alignXValues(const arma::rowvec& x)
{
    return QVector<double>(x.begin(), x.end());
}

} // namespace

Aliment_Manual_Plot::Aliment_Manual_Plot(int mode, QWidget* parent) : ManualToolPlot(mode, parent)
{
    // A widget not found among the parent's children leaves a null pointer, which is why later
    // uses test the pointer first.
    if (parent) {
        m_preStepBtn = parent->findChild<QPushButton*>(QStringLiteral("m_preStepBtn"));
        m_nextStepBtn = parent->findChild<QPushButton*>(QStringLiteral("m_nextStepBtn"));
        m_baseLineCombobox = parent->findChild<QComboBox*>(QStringLiteral("m_baseLineCombobox"));
        m_applyVariableToOthers = parent->findChild<QPushButton*>(QStringLiteral("m_applyVariableToOthers"));
        m_applyVariableToNext = parent->findChild<QCheckBox*>(QStringLiteral("m_applyVariableToNext"));
        m_applyVariableToPrevious = parent->findChild<QCheckBox*>(QStringLiteral("m_applyVariableToPrevious"));
    }
    m_picker = new Aliment_SamplePicker(m_plot->canvas());
}

Aliment_Manual_Plot::~Aliment_Manual_Plot()
{
    // Runs before the base classes and their child widgets are destroyed, so the curves leave the
    // plot while it still exists.
    removeCurves();
}

void Aliment_Manual_Plot::removeCurves()
{
    for (QwtPlotMarker* marker : m_markers) {
        marker->detach();
        delete marker;
    }
    m_markers.clear();
    qDeleteAll(m_curves);
    m_curves.clear();
    delete m_mean;
    m_mean = nullptr;
    // m_reference only points at m_mean or at a record in m_curves, both deleted above, so it is
    // reset and must not be deleted itself.
    m_reference = nullptr;
    m_offset = 0;
    m_values.reset();
}

void Aliment_Manual_Plot::setMatrix(QObject* matrix)
{
    removeCurves();
    m_matrix = matrix;
    QStringList sampleNames, variableNames;
    // After a failed read m_matrix is set but there are no values, curves or mean, so the slots
    // cannot rely on m_matrix alone.
    if (!ManualToolData::read(matrix, m_values, sampleNames, variableNames)) {
        m_values.reset();
        m_plot->replot();
        return;
    }
    if (m_baseLineCombobox) {
        // Clearing and refilling the box changes its current index; unblocked, that would call
        // slot_baseLineChaged while the curves are only half built.
        m_baseLineCombobox->blockSignals(true);
        m_baseLineCombobox->clear();
    }
    const int n = int(m_values.n_rows);
    const int m = int(m_values.n_cols);
    m_x = arma::linspace<arma::rowvec>(1, m, arma::uword(m));
    m_sampleMean = arma::mean(m_values, 0);
    // Row 0 is the mean and row i is sample i - 1; slot_baseLineChaged depends on this order.
    if (m_baseLineCombobox)
        m_baseLineCombobox->addItem(tr("Sample Mean"));
    // The x values start at 1, so an empty entry is put at position 0 to keep the first variable
    // name at 1.
    if (!variableNames.isEmpty())
        m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(QStringList{QString()} + variableNames));
    else
        m_plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw);
    const QVector<double> x = alignXValues(m_x);
    for (int i = 0; i < n; ++i) {
        auto* curve = new TaggedCurve(sampleNames.at(i));
        curve->setSamples(x, alignToQVector(m_values.row(arma::uword(i))));
        curve->setPen(QPen(sampleColor(i), 1, Qt::SolidLine));
        curve->setStyle(QwtPlotCurve::Lines);
        curve->setLegendIconSize(QSize(22, 4));
        if (m_baseLineCombobox)
            m_baseLineCombobox->addItem(sampleNames.at(i));
        // Only mode 0 keeps the sample curves. In other modes m_curves stays empty, so paging
        // returns early and alignedMatrix gives an empty matrix.
        if (m_mode == 0)
            m_curves.insert(i, new Aliment_SampleCurve(0, i, curve, m_plot));
        else
            delete curve;
    }
    if (m_baseLineCombobox)
        m_baseLineCombobox->blockSignals(false);
    auto* mean = new TaggedCurve(tr("Sample Mean"));
    mean->setSamples(x, alignToQVector(m_sampleMean));
    mean->setPen(QPen(Qt::blue, 4, Qt::SolidLine));
    mean->setStyle(QwtPlotCurve::Lines);
    mean->setLegendIconSize(QSize(22, 4));
    m_mean = new Aliment_SampleCurve(0, -1, mean, m_plot);
    // setMatrix runs again for each new matrix; a second connect would make one click or selection
    // call its slot twice.
    if (!m_connected) {
        m_connected = true;
        connect(m_picker, &Aliment_SamplePicker::signal_mousePress, this, &Aliment_Manual_Plot::slot_selected);
        if (m_baseLineCombobox)
            connect(m_baseLineCombobox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &Aliment_Manual_Plot::slot_baseLineChaged);
    }
    // The box's signals were blocked while it was filled, so the mean is made the reference by a
    // direct call. m_reference is null here, which skips the clean-up of a previous reference.
    slot_baseLineChaged(0);
}

void Aliment_Manual_Plot::clearMatrix()
{
    removeCurves();
    m_matrix = nullptr;
    if (m_baseLineCombobox) {
        m_baseLineCombobox->blockSignals(true);
        m_baseLineCombobox->clear();
        m_baseLineCombobox->blockSignals(false);
    }
    m_plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw);
    m_plot->replot();
}

QVector<int> Aliment_Manual_Plot::shownSamples() const
{
    QVector<int> out;
    for (auto it = m_curves.cbegin(); it != m_curves.cend(); ++it)
        if (it.value()->isAttached())
            out << it.key();
    return out;
}

int Aliment_Manual_Plot::lowestShownNonReference() const
{
    // -2 stands for no reference and equals no sample index. The map is ordered by index, so the
    // first match below is the lowest.
    const int ref = m_reference ? m_reference->sampleIndex : -2;
    for (int i : shownSamples())
        if (i != ref)
            return i;
    return -1;
}

// Counts on from the highest shown sample other than the reference, which stays visible on every
// page and would distort the count. With 12 samples, groups of 5, samples 0 to 4 shown and sample
// 9 as reference, the result is 5 to 9; counting the reference would give 10 and 11. With nothing
// shown it starts at 0, and past the last sample it is empty.
QVector<int> Aliment_Manual_Plot::nextGroup() const
{
    const int ref = m_reference ? m_reference->sampleIndex : -2;
    int highest = -1;
    for (int i : shownSamples())
        if (i != ref)
            highest = std::max(highest, i);
    QVector<int> out;
    for (int i = highest + 1; i < sampleCount() && out.size() < m_groupSize; ++i)
        out << i;
    return out;
}

QVector<int> Aliment_Manual_Plot::previousGroup() const
{
    const int lowest = lowestShownNonReference();
    QVector<int> out;
    if (lowest < 0)
        return out;
    // The group before may be short: with groups of 5 and 3 as the lowest shown sample, it is 0, 1
    // and 2.
    for (int i = std::max(0, lowest - m_groupSize); i < lowest; ++i)
        out << i;
    return out;
}

void Aliment_Manual_Plot::showSamples(const QVector<int>& samples)
{
    for (auto it = m_curves.begin(); it != m_curves.end(); ++it)
        it.value()->show(samples.contains(it.key()));
}

void Aliment_Manual_Plot::detachAll()
{
    for (Aliment_SampleCurve* record : m_curves)
        record->show(false);
    if (m_mean)
        m_mean->show(false);
}

void Aliment_Manual_Plot::updateButtons()
{
    const bool previous = !previousGroup().isEmpty();
    const bool next = !nextGroup().isEmpty();
    if (m_preStepBtn)
        m_preStepBtn->setEnabled(previous);
    if (m_applyVariableToPrevious)
        m_applyVariableToPrevious->setEnabled(previous);
    if (m_applyVariableToOthers)
        m_applyVariableToOthers->setEnabled(shownSamples().size() > 1);
    if (m_nextStepBtn)
        m_nextStepBtn->setEnabled(next);
    if (m_applyVariableToNext)
        m_applyVariableToNext->setEnabled(next);
}

// Spreads the attached curves vertically by d percent of the first curve's range per position,
// with the mean first if it is attached. Positions come from the attached curves, so callers go
// back to 0 before they change the group.
void Aliment_Manual_Plot::setOffset(int d)
{
    if (m_values.is_empty()) {
        m_offset = 0;
        return;
    }
    const QVector<double> x = alignXValues(m_x);
    // Zero reloads all curves, hidden ones too, from the stored values instead of subtracting, so
    // no rounding is left from earlier shifts.
    if (d == 0) {
        for (auto it = m_curves.begin(); it != m_curves.end(); ++it)
            it.value()->dataCurve->setSamples(x, alignToQVector(m_values.row(arma::uword(it.key()))));
        if (m_mean)
            m_mean->dataCurve->setSamples(x, alignToQVector(m_sampleMean));
        m_offset = 0;
        return;
    }
    QVector<Aliment_SampleCurve*> shifted;
    if (m_mean && m_mean->isAttached())
        shifted << m_mean;
    for (Aliment_SampleCurve* record : m_curves)
        if (record->isAttached())
            shifted << record;
    if (!shifted.isEmpty()) {
        const arma::rowvec first = ManualToolData::curveValues(shifted.first()->dataCurve);
        const double range = first.is_empty() ? 0.0 : first.max() - first.min();
        for (int p = 1; p < shifted.size(); ++p) {
            arma::rowvec y = ManualToolData::curveValues(shifted[p]->dataCurve);
            // The curves already carry m_offset, so only the difference is added. With a range of
            // 2, going from 0 to 10 raises the second curve by 0.2 and the third by 0.4; going on
            // to 15 adds 0.1 and 0.2. The first curve never moves, so the range stays the same.
            y += double(p) * double(d - m_offset) * range * 0.01;
            shifted[p]->dataCurve->setSamples(x, alignToQVector(y));
        }
    }
    m_offset = d;
}

// Drops points outside the curve, sorts the rest and numbers them by position, so picks at 40 and
// then 12 are labelled 2 and 1. Hidden records are left as they are until they are shown.
void Aliment_Manual_Plot::updateMarks(Aliment_SampleCurve* record)
{
    if (!record || !record->isAttached())
        return;
    QVector<int>& points = record->selectedPoints;
    const int size = int(record->dataCurve->dataSize());
    points.erase(std::remove_if(points.begin(), points.end(), [size](int p) { return p < 0 || p >= size; }),
                 points.end());
    std::sort(points.begin(), points.end());
    QVector<QPointF> marks;
    for (int k = 0; k < points.size(); ++k) {
        // Read from the drawn curve, not from m_values, so that the mark sits on the line when an
        // offset is active.
        const QPointF at = record->dataCurve->sample(points[k]);
        marks << at;
        auto* marker = new TaggedMarker;
        marker->setValue(at);
        marker->setLabel(QwtText(QStringLiteral("%1").arg(k + 1)));
        marker->setLabelAlignment(Qt::AlignTop);
        marker->setSpacing(8);
        marker->attach(m_plot);
        m_markers << marker;
    }
    // With no points left this passes an empty list, which wipes the marks drawn before.
    record->markCurve->setSamples(marks);
    record->markCurve->attach(m_plot);
}

void Aliment_Manual_Plot::refreshPlot(bool rescale)
{
    for (QwtPlotMarker* marker : m_markers) {
        marker->detach();
        delete marker;
    }
    m_markers.clear();
    // showSamples hides a reference sample that is not in the group, so it is attached again here.
    if (m_reference && !m_reference->isAttached())
        m_reference->show(true);
    for (Aliment_SampleCurve* record : m_curves)
        updateMarks(record);
    // The mean is not in m_curves, so as reference it gets its marks only through this call.
    updateMarks(m_reference);
    // The autoscaled axes become the new zoom base, which discards the user's zoom. Picking points
    // passes false to keep the zoomed view.
    if (rescale) {
        m_plot->setAxisAutoScale(QwtPlot::xBottom);
        m_plot->setAxisAutoScale(QwtPlot::yLeft);
        m_plot->updateAxes();
        m_zoomer->setZoomBase(true);
    }
    m_plot->replot();
}

Aliment_SampleCurve* Aliment_Manual_Plot::curveOwner(const QwtPlotCurve* curve) const
{
    if (m_mean && (m_mean->dataCurve == curve || m_mean->markCurve == curve))
        return m_mean;
    for (Aliment_SampleCurve* record : m_curves)
        if (record->dataCurve == curve || record->markCurve == curve)
            return record;
    return nullptr;
}

void Aliment_Manual_Plot::slot_baseLineChaged(int i)
{
    if (!m_matrix || !m_mean || !m_baseLineCombobox || i < 0 || i >= m_baseLineCombobox->count())
        return;
    // Sample rows have no curve outside mode 0, so choosing one leaves the mean as reference.
    if (i > 0 && !m_curves.contains(i - 1))
        return;
    if (m_reference) {
        // Changing the reference starts over: the first group is shown and the points of all
        // samples are cleared, as they were set against the old reference. Points on the mean are
        // kept.
        const int keep = m_offset;
        setOffset(0);
        detachAll();
        // Sample curves return to width 1; the mean was created with width 4 and keeps it.
        if (m_reference != m_mean)
            ManualToolData::setPenWidth(m_reference->dataCurve, 1);
        m_reference = nullptr;
        QVector<int> first;
        for (int k = 0; k < std::min(m_groupSize, sampleCount()); ++k)
            first << k;
        showSamples(first);
        updateButtons();
        for (Aliment_SampleCurve* record : m_curves)
            record->selectedPoints.clear();
        setOffset(keep);
    }
    if (i == 0) {
        m_reference = m_mean;
    } else {
        m_mean->show(false);
        m_reference = m_curves.value(i - 1);
    }
    m_reference->show(true);
    ManualToolData::setPenWidth(m_reference->dataCurve, 4);
    refreshPlot(true);
}

// Replaces the points of the given samples, so earlier picks on them are lost, and a reference
// without points leaves them with none. Hidden samples can be filled too, since the search uses
// m_values and not the drawn curves.
void Aliment_Manual_Plot::transferTo(const QVector<int>& samples)
{
    if (!m_reference)
        return;
    for (int s : samples) {
        Aliment_SampleCurve* record = m_curves.value(s, nullptr);
        if (!record || record == m_reference)
            continue;
        record->selectedPoints = transferPoints(m_values.row(arma::uword(s)), m_reference->selectedPoints);
    }
}

void Aliment_Manual_Plot::page(bool next, int k)
{
    if (!m_matrix || m_curves.isEmpty())
        return;
    QCheckBox* apply = next ? m_applyVariableToNext : m_applyVariableToPrevious;
    // The transfer must come before showSamples: both groups are counted from the samples shown
    // now, and afterwards nextGroup would name the page after.
    if (apply && apply->isChecked())
        transferTo(next ? nextGroup() : previousGroup());
    const int keep = m_offset;
    setOffset(0);
    m_groupSize = k;
    const QVector<int> group = next ? nextGroup() : previousGroup();
    showSamples(group);
    updateButtons();
    setOffset(keep);
    refreshPlot(true);
}

void Aliment_Manual_Plot::slot_showNextCurves(int k)
{
    page(true, k);
}

void Aliment_Manual_Plot::slot_showPreCurves(int k)
{
    page(false, k);
}

void Aliment_Manual_Plot::slot_curveCntChanged(int k)
{
    if (!m_matrix || m_curves.isEmpty())
        return;
    const int keep = m_offset;
    setOffset(0);
    m_groupSize = k;
    const int n = sampleCount();
    QVector<int> group;
    // Keeps the current first sample if enough samples follow. With 12 samples, 0 to 4 shown and k
    // = 8, 5 shown plus 7 following reach 8, so 0 to 7 appear.
    if (shownSamples().size() + nextGroup().size() >= k) {
        const int start = std::max(0, lowestShownNonReference());
        for (int i = start; i < std::min(n, start + k); ++i)
            group << i;
    } else {
        // Too few follow, so the last k samples are shown: with only 10 and 11 visible and k = 5,
        // that is 7 to 11.
        for (int i = std::max(0, n - k); i < n; ++i)
            group << i;
    }
    showSamples(group);
    updateButtons();
    setOffset(keep);
    refreshPlot(true);
}

void Aliment_Manual_Plot::slot_yOffSet(int offset)
{
    if (!m_matrix || m_values.is_empty())
        return;
    setOffset(offset);
    refreshPlot(true);
}

void Aliment_Manual_Plot::slot_selected(QPoint pt, bool left)
{
    if (m_values.is_empty())
        return;
    QwtPlotCurve* curve = nullptr;
    int index = -1;
    if (left) {
        if (PlotSearch::findNearestCurvePoint(m_plot, pt.x(), pt.y(), 0, &curve, &index)) {
            // The hit can belong to a curve without a record, in which case the click changes
            // nothing.
            if (Aliment_SampleCurve* owner = curveOwner(curve)) {
                owner->addPoint(index);
                refreshPlot(false);
            }
        }
    } else if (PlotSearch::findNearestCurvePoint(m_plot, pt.x(), pt.y(), 1, &curve, &index)) {
        if (Aliment_SampleCurve* owner = curveOwner(curve)) {
            // On a mark curve the index counts marks, not variables, so the variable is taken from
            // x, which starts at 1: x = 8 is variable 7.
            const int variable = int(curve->sample(index).x() - 1);
            owner->selectedPoints.removeAll(variable);
            refreshPlot(false);
        }
    }
    updateButtons();
}

void Aliment_Manual_Plot::slot_applyVariableToOthers()
{
    if (!m_matrix || !m_reference)
        return;
    transferTo(shownSamples());
    refreshPlot(true);
}

// A peak must be strictly higher than its neighbours, so neither 3 in 1, 3, 3, 2 counts. An end
// point needs to beat only its one neighbour, and a comparison with NaN fails.
bool Aliment_Manual_Plot::isPeak(const arma::rowvec& values, int i)
{
    const int size = int(values.n_elem);
    if (i < 0 || i >= size || size < 2)
        return false;
    if (i > 0 && !(values(arma::uword(i)) > values(arma::uword(i - 1))))
        return false;
    if (i + 1 < size && !(values(arma::uword(i)) > values(arma::uword(i + 1))))
        return false;
    return true;
}

// Keeps a point that is already a peak; otherwise walks towards each higher neighbour up to the
// first peak and takes the one reached in fewer steps. For the values 2, 5, 3, 1, 4, 2 and point
// 3, the left walk finds index 1 in 3 steps and the right walk index 4 in 2, so 4 is taken
// although 5 is the higher peak.
QVector<int> Aliment_Manual_Plot::transferPoints(const arma::rowvec& target, const QVector<int>& referencePoints)
{
    const int size = int(target.n_elem);
    QVector<int> out;
    for (int e : referencePoints) {
        if (e < 0 || e >= size)
            continue;
        if (isPeak(target, e)) {
            out << e;
            continue;
        }
        const double here = target(arma::uword(e));
        // A walk that meets no peak before the curve's end gives no
        // candidate: such an index lies outside the curve.
        int left = -1, countLeft = 0, right = -1, countRight = 0;
        if (e > 0 && target(arma::uword(e - 1)) > here) {
            for (int i = e; i >= 0; --i) {
                ++countLeft;
                if (isPeak(target, i)) {
                    left = i;
                    break;
                }
            }
        }
        if (e + 1 < size && target(arma::uword(e + 1)) > here) {
            for (int i = e; i < size; ++i) {
                ++countRight;
                if (isPeak(target, i)) {
                    right = i;
                    break;
                }
            }
        }
        // Equal step counts go to the left peak. With no candidate on either side, as for index 1
        // in 1, 3, 3, 1, the point is dropped.
        if (left >= 0 && right >= 0)
            out << (countRight < countLeft ? right : left);
        else if (left >= 0)
            out << left;
        else if (right >= 0)
            out << right;
    }
    return out;
}

// Returns a member that the next call overwrites, so a caller that needs the values longer must
// copy them. It is empty without values, sample curves or a reference. The call also removes the
// display offset from the curves, without a redraw.
arma::mat& Aliment_Manual_Plot::alignedMatrix()
{
    setOffset(0);
    m_aligned.reset();
    if (m_values.is_empty() || m_curves.isEmpty() || !m_reference)
        return m_aligned;
    m_aligned.set_size(m_values.n_rows, m_values.n_cols);
    const int m = int(m_values.n_cols);
    // Hidden records have not passed through updateMarks, so the range is checked again before the
    // conversion to unsigned, where -1 would become a huge index.
    auto toCol = [m](const QVector<int>& points) {
        std::vector<unsigned int> kept;
        for (int p : points)
            if (p >= 0 && p < m)
                kept.push_back(unsigned(p));
        return arma::Col<unsigned int>(kept);
    };
    const arma::Col<unsigned int> referencePoints = toCol(m_reference->selectedPoints);
    for (arma::uword i = 0; i < m_values.n_rows; ++i) {
        const arma::rowvec values = m_values.row(i);
        // The original row goes in first, so a sample that is skipped or whose warp is rejected
        // keeps its values.
        m_aligned.row(i) = values;
        Aliment_SampleCurve* record = m_curves.value(int(i), nullptr);
        if (!record || record->selectedPoints.isEmpty())
            continue;
        arma::rowvec out;
        const auto rc =
            KVB::CDataPretreat::Aligns_LocalLS(values, out, referencePoints, toCol(record->selectedPoints));
        // A warp is accepted only with return code 0, the full number of variables and no NaN or
        // infinity.
        if (rc == 0 && out.n_elem == values.n_elem && out.is_finite())
            m_aligned.row(i) = out;
    }
    return m_aligned;
}
