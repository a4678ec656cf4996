/*
 * Shows the rows of a matrix as curves, a group at a time, and lets the user pick the points each
 * row's baseline is fitted to. In mode 0 setMatrix builds one record per row; slot_selected puts
 * presses into a record's selectedPoints, and refreshPlot has the records refresh their curves.
 * m_values keeps the input without the display offset, and correctedMatrix fits from it. The shown
 * group is read back from the attached curves and the current samples from the pen width, so the
 * order of steps that change either matters.
 */
#include "pretreat/BaseLineRemove_Manual_Plot.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>

#include <algorithm>

#include "plot2d/view/NearestPoint.h"
#include "pretreat/BaseLineRemove_SamplePicker.h"
#include "pretreat/ManualToolData.h"
#include "pretreat/Polynomial_fitting_SampleProperty.h"
#include "qwtext/GuidTag.h"
#include "qwtext/QwtPlotZoomerEx2.h"
#include "qwtext/ScaleDraw.h"
#include "qwtext/TaggedCurve.h"

namespace {

QVector<double> baselinePlotValues(const arma::rowvec& v)
{
    return QVector<double>(v.begin(), v.end());
}

bool baselinePlotUntagged(const QwtPlotCurve* curve)
{
    return QwtExt::getGUID(curve).isEmpty();
}

} // namespace

BaseLineRemove_Manual_Plot::BaseLineRemove_Manual_Plot(int mode, QWidget* parent) : ManualToolPlot(mode, parent)
{
    m_picker = new BaseLineRemove_SamplePicker(m_plot->canvas());
}

BaseLineRemove_Manual_Plot::~BaseLineRemove_Manual_Plot()
{
    // Runs while the base class part holding m_plot, which the records were given, still exists.
    removeRecords();
}

void BaseLineRemove_Manual_Plot::setDialogWidgets(QObject* dialog, QPushButton* previous, QPushButton* next,
                                                  QPushButton* applyToSelected, QPushButton* applyToCurrent,
                                                  QPushButton* currentGroup, QCheckBox* nextGroup,
                                                  QCheckBox* previousGroup)
{
    m_dialog = dialog;
    m_preStepBtn = previous;
    m_nextStepBtn = next;
    m_applyToSelectBtn = applyToSelected;
    m_applyToCurrentBtn = applyToCurrent;
    m_applyVariableToOthers = currentGroup;
    m_applyVariableToNext = nextGroup;
    m_applyVariableToPrevious = previousGroup;
}

QCheckBox* BaseLineRemove_Manual_Plot::check(const char* name) const
{
    // Looks the box up by object name on each call, so the names used here must match those set in
    // the dialog. Without a dialog or a match the result is null, which the callers treat as
    // unchecked.
    return m_dialog ? m_dialog->findChild<QCheckBox*>(QLatin1String(name)) : nullptr;
}

void BaseLineRemove_Manual_Plot::removeRecords()
{
    qDeleteAll(m_records);
    m_records.clear();
    // These row indices and the offset already added to the curves belong to the old matrix and
    // would be wrong for the next one.
    m_lastShown.clear();
    m_offset = 0;
    m_values.reset();
}

void BaseLineRemove_Manual_Plot::setMatrix(QObject* matrix)
{
    removeRecords();
    m_matrix = matrix;
    QStringList sampleNames, variableNames;
    if (!ManualToolData::read(matrix, m_values, sampleNames, variableNames)) {
        m_values.reset();
        m_plot->replot();
        return;
    }
    const int n = int(m_values.n_rows);
    const int m = int(m_values.n_cols);
    // The x values start at 1, so an empty label is put in front to line the first variable name
    // up with position 1 instead of 0.
    if (!variableNames.isEmpty())
        m_plot->setAxisScaleDraw(QwtPlot::xBottom, new ScaleDraw(QStringList{QString()} + variableNames));
    else
        m_plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw);
    QVector<double> x(m);
    for (int j = 0; j < m; ++j)
        x[j] = j + 1;
    for (int i = 0; i < n; ++i) {
        auto* curve = new TaggedCurve(sampleNames.at(i));
        curve->setSamples(x, baselinePlotValues(m_values.row(arma::uword(i))));
        curve->setPen(QPen(sampleColor(i), 1, Qt::SolidLine));
        curve->setStyle(QwtPlotCurve::Lines);
        curve->setLegendIconSize(QSize(22, 4));
        // In other modes m_records stays empty, which makes paging and picking return at once.
        if (m_mode == 0)
            m_records.insert(i, new Polynomial_fitting_SampleProperty(0, i, curve, m_plot, m_dialog));
        else
            delete curve;
    }
    // Row 0 starts as the current sample; width 4 is the value currentCurves tests for.
    if (BaseLineRemove_SampleProperty* first = m_records.value(0, nullptr))
        ManualToolData::setPenWidth(first->dataCurve, 4);
    // Connected once, on the first matrix that can be read, because connecting again would run the
    // slots twice per signal. The order box is looked up only at this moment, so setDialogWidgets
    // must have been called and the box created before.
    if (!m_connected) {
        m_connected = true;
        connect(m_picker, &BaseLineRemove_SamplePicker::signal_mousePress, this,
                &BaseLineRemove_Manual_Plot::slot_selected);
        if (m_mode == 0 && m_dialog)
            if (auto* box = m_dialog->findChild<QSpinBox*>(QStringLiteral("Method_Polynomial_fitting_Spinbox")))
                connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                        &BaseLineRemove_Manual_Plot::slot_Polynomial_fitting_SampleProperty_Spinbox);
    }
}

void BaseLineRemove_Manual_Plot::clearMatrix()
{
    removeRecords();
    m_matrix = nullptr;
    m_plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtScaleDraw);
    m_plot->replot();
}

bool BaseLineRemove_Manual_Plot::displayChecked() const
{
    for (const char* name : {"Original_Data_Checkbox", "Base_Line_Checkbox", "Result_Data_Checkbox"})
        if (QCheckBox* box = check(name))
            if (box->isChecked())
                return true;
    return false;
}

// The marks follow the original data box because they show points picked on that curve. With show
// false all four curves are detached, whatever the boxes say.
void BaseLineRemove_Manual_Plot::applyChecks(BaseLineRemove_SampleProperty* record, bool show)
{
    auto set = [this](QwtPlotCurve* curve, bool on) {
        if (on)
            curve->attach(m_plot);
        else
            curve->detach();
    };
    QCheckBox* original = check("Original_Data_Checkbox");
    QCheckBox* baseline = check("Base_Line_Checkbox");
    QCheckBox* result = check("Result_Data_Checkbox");
    set(record->dataCurve, show && original && original->isChecked());
    set(record->markCurve, show && original && original->isChecked());
    set(record->baselineCurve, show && baseline && baseline->isChecked());
    set(record->resultCurve, show && result && result->isChecked());
}

// QMap iterates in key order, so the rows come out ascending and first() is the lowest one shown.
// With all display boxes unchecked the list is empty.
QVector<int> BaseLineRemove_Manual_Plot::shownSamples() const
{
    QVector<int> out;
    if (!displayChecked())
        return out;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        if (it.value()->anyAttached())
            out << it.key();
    return out;
}

QVector<int> BaseLineRemove_Manual_Plot::nextGroup() const
{
    // Starting at -1 makes the first group begin at row 0 when nothing is attached. With 12 rows,
    // a group size of 5 and rows 5 to 9 attached, the result is 10 and 11; after the last row it
    // is empty.
    int highest = -1;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        if (it.value()->isAttached())
            highest = std::max(highest, it.key());
    QVector<int> out;
    for (int i = highest + 1; i < sampleCount() && out.size() < m_groupSize; ++i)
        out << i;
    return out;
}

QVector<int> BaseLineRemove_Manual_Plot::previousGroup() const
{
    const QVector<int> shown = shownSamples();
    const int lowest = shown.isEmpty() ? 0 : shown.first();
    QVector<int> out;
    // The group is cut off at row 0: with a group size of 5 and lowest row 3 it is 0, 1, 2, and
    // with lowest row 0 it is empty.
    for (int i = std::max(0, lowest - m_groupSize); i < lowest; ++i)
        out << i;
    return out;
}

// Being current is stored only as pen width 4, so code that changes a data curve's pen width also
// changes the selection. Rows that are not attached do not count.
QVector<QwtPlotCurve*> BaseLineRemove_Manual_Plot::currentCurves() const
{
    QVector<QwtPlotCurve*> out;
    for (BaseLineRemove_SampleProperty* record : m_records)
        if (record->isAttached() && record->dataCurve->style() == QwtPlotCurve::Lines &&
            record->dataCurve->pen().widthF() == 4)
            out << record->dataCurve;
    return out;
}

void BaseLineRemove_Manual_Plot::showSamples(const QVector<int>& samples)
{
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        applyChecks(it.value(), samples.contains(it.key()));
}

void BaseLineRemove_Manual_Plot::setCurrentCurve(QwtPlotCurve* curve, bool add)
{
    // Without add, the thick curves go back to width 1 first, also those outside the shown group,
    // so that one curve at most stays current.
    if (!add)
        for (BaseLineRemove_SampleProperty* record : m_records)
            if (record->dataCurve->pen().widthF() == 4)
                ManualToolData::setPenWidth(record->dataCurve, 1);
    if (curve)
        ManualToolData::setPenWidth(curve, 4);
}

void BaseLineRemove_Manual_Plot::showCurrentOrder()
{
    const QVector<QwtPlotCurve*> current = currentCurves();
    if (current.size() == 1)
        if (BaseLineRemove_SampleProperty* owner = curveOwner(current.first()))
            owner->showParas();
}

void BaseLineRemove_Manual_Plot::updateButtons()
{
    const bool several = currentCurves().size() > 1;
    const bool previous = !previousGroup().isEmpty();
    const bool next = !nextGroup().isEmpty();
    // Copying points needs a single source, so several current samples disable the copy controls
    // and leave the button that applies parameters to the selected samples. Otherwise copying
    // within the group needs at least two shown rows, and copying to a neighbouring group needs
    // that group to exist.
    if (several) {
        if (m_applyVariableToOthers)
            m_applyVariableToOthers->setEnabled(false);
        if (m_applyVariableToNext)
            m_applyVariableToNext->setEnabled(false);
        if (m_applyVariableToPrevious)
            m_applyVariableToPrevious->setEnabled(false);
        if (m_applyToSelectBtn)
            m_applyToSelectBtn->setEnabled(true);
    } else {
        if (m_applyToSelectBtn)
            m_applyToSelectBtn->setEnabled(false);
        if (m_applyVariableToOthers)
            m_applyVariableToOthers->setEnabled(shownSamples().size() > 1);
        if (m_applyVariableToPrevious)
            m_applyVariableToPrevious->setEnabled(previous);
        if (m_applyVariableToNext)
            m_applyVariableToNext->setEnabled(next);
    }
    if (m_preStepBtn)
        m_preStepBtn->setEnabled(previous);
    if (m_nextStepBtn)
        m_nextStepBtn->setEnabled(next);
}

// Spreads the shown curves vertically for display. Each row is moved by its place in the group
// times d percent of the first row's value range; m_offset remembers the shift the curves already
// contain.
void BaseLineRemove_Manual_Plot::setOffset(int d)
{
    if (m_values.is_empty()) {
        m_offset = 0;
        return;
    }
    QVector<double> x(int(m_values.n_cols));
    for (int j = 0; j < x.size(); ++j)
        x[j] = j + 1;
    // Zero reloads every row from m_values, attached or not, which also removes rounding errors
    // left by repeated shifts.
    if (d == 0) {
        for (auto it = m_records.begin(); it != m_records.end(); ++it)
            it.value()->dataCurve->setSamples(x, baselinePlotValues(m_values.row(arma::uword(it.key()))));
        m_offset = 0;
        return;
    }
    QVector<BaseLineRemove_SampleProperty*> shifted;
    for (BaseLineRemove_SampleProperty* record : m_records)
        if (record->isAttached())
            shifted << record;
    if (!shifted.isEmpty()) {
        const arma::rowvec first = ManualToolData::curveValues(shifted.first()->dataCurve);
        const double range = first.is_empty() ? 0.0 : first.max() - first.min();
        for (int p = 1; p < shifted.size(); ++p) {
            arma::rowvec y = ManualToolData::curveValues(shifted[p]->dataCurve);
            // Only the difference to the present offset is added. With a range of 50 and p = 2,
            // going from 0 to 10 adds 2 * 10 * 50 * 0.01 = 10, and going on to 15 adds 5 more. The
            // first row is never moved, so its range stays a fixed measure.
            y += double(p) * double(d - m_offset) * range * 0.01;
            shifted[p]->dataCurve->setSamples(x, baselinePlotValues(y));
        }
    }
    m_offset = d;
}

void BaseLineRemove_Manual_Plot::refreshPlot(bool rescale)
{
    for (BaseLineRemove_SampleProperty* record : m_records)
        record->refreshCurves();
    if (rescale) {
        // Zooming sets fixed scales and so turns autoscaling off. It is turned on again and the
        // axes are updated before the zoomer takes the full view as its new base.
        m_plot->setAxisAutoScale(QwtPlot::xBottom);
        m_plot->setAxisAutoScale(QwtPlot::yLeft);
        m_plot->updateAxes();
        m_zoomer->setZoomBase(true);
    }
    m_plot->replot();
}

BaseLineRemove_SampleProperty* BaseLineRemove_Manual_Plot::curveOwner(const QwtPlotCurve* curve) const
{
    // Data and mark curve both lead to the record, so a hit on either can be handled the same way.
    for (BaseLineRemove_SampleProperty* record : m_records)
        if (record->dataCurve == curve || record->markCurve == curve)
            return record;
    return nullptr;
}

// Replaces the points of the given rows with those of the first current sample instead of merging
// them; the fitting order is not copied. Rows without a record are skipped.
void BaseLineRemove_Manual_Plot::copyCurrentPointsTo(const QVector<int>& samples)
{
    const QVector<QwtPlotCurve*> current = currentCurves();
    if (current.isEmpty())
        return;
    BaseLineRemove_SampleProperty* source = curveOwner(current.first());
    if (!source)
        return;
    const QVector<int> points = source->selectedPoints;
    for (int s : samples)
        if (BaseLineRemove_SampleProperty* record = m_records.value(s, nullptr))
            record->selectedPoints = points;
}

void BaseLineRemove_Manual_Plot::page(bool next, int k)
{
    if (!m_matrix || m_records.isEmpty())
        return;
    // Paging in either direction is refused while a shown sample is not fitted, and the message
    // lists those samples by curve title.
    QStringList unfitted;
    for (int s : shownSamples())
        if (!m_records.value(s)->fitted)
            unfitted << m_records.value(s)->dataCurve->title().text();
    if (!unfitted.isEmpty()) {
        QString text = tr("More Data Points need to be Selected for Fitting to the Following Samples:") +
                       QStringLiteral("   ");
        for (const QString& name : unfitted)
            text += name + QStringLiteral(",  ");
        QMessageBox::information(nullptr, QStringLiteral(" "), text, QMessageBox::Ok);
        return;
    }
    // Has to happen before the group changes, because the source is found among the curves that
    // are still attached.
    QCheckBox* apply = next ? m_applyVariableToNext : m_applyVariableToPrevious;
    if (apply && apply->isChecked())
        copyCurrentPointsTo(next ? nextGroup() : previousGroup());
    // The shift depends on a row's place among the attached rows, so it is removed while the old
    // group is still shown and added again for the new one.
    const int keep = m_offset;
    setOffset(0);
    m_groupSize = k;
    // Both group functions read the attached curves, so the target is worked out before
    // showSamples changes them.
    const QVector<int> group = next ? nextGroup() : previousGroup();
    showSamples(QVector<int>());
    showSamples(group);
    updateButtons();
    if (!group.isEmpty() && m_records.value(group.first())->isAttached())
        setCurrentCurve(m_records.value(group.first())->dataCurve, false);
    showCurrentOrder();
    setOffset(keep);
    refreshPlot(true);
}

void BaseLineRemove_Manual_Plot::slot_showNextCurves(int k)
{
    page(true, k);
}

void BaseLineRemove_Manual_Plot::slot_showPreCurves(int k)
{
    page(false, k);
}

void BaseLineRemove_Manual_Plot::slot_curveCntChanged(int k)
{
    if (!m_matrix || m_records.isEmpty())
        return;
    m_groupSize = k;
    const int keep = m_offset;
    setOffset(0);
    const int n = sampleCount();
    const QVector<int> shown = shownSamples();
    QVector<int> group;
    // The group keeps its first row if enough rows follow; otherwise it becomes the last k rows.
    // With 12 rows and 5 to 9 shown, k = 6 gives 5 to 10, but k = 10 finds only 5 + 2 rows and
    // gives 2 to 11. nextGroup counts with the new size, so m_groupSize is set beforehand.
    if (shown.size() + nextGroup().size() >= k) {
        const int start = shown.isEmpty() ? 0 : shown.first();
        for (int i = start; i < std::min(n, start + k); ++i)
            group << i;
    } else {
        for (int i = std::max(0, n - k); i < n; ++i)
            group << i;
    }
    showSamples(group);
    const QVector<QwtPlotCurve*> current = currentCurves();
    // Of several current samples still shown, only the first stays current.
    if (!current.isEmpty())
        setCurrentCurve(current.first(), false);
    showCurrentOrder();
    updateButtons();
    setOffset(keep);
    refreshPlot(true);
}

void BaseLineRemove_Manual_Plot::slot_selected(QPoint pt, bool left, bool ctrl)
{
    if (m_records.isEmpty())
        return;
    QwtPlotCurve* curve = nullptr;
    int index = -1;
    if (PlotSearch::findNearestCurvePoint(m_plot, pt.x(), pt.y(), left ? 0 : 1, &curve, &index,
                                          baselinePlotUntagged)) {
        if (BaseLineRemove_SampleProperty* owner = curveOwner(curve)) {
            // Points are stored as zero-based variable indices while x starts at 1, so a right
            // press on the point at x = 8 removes index 7.
            if (left)
                owner->addPoint(index);
            else
                owner->selectedPoints.removeAll(int(curve->sample(index).x() - 1));
            // With ctrl the sample joins those already current; without it, it becomes the only
            // one.
            setCurrentCurve(owner->dataCurve, ctrl);
            refreshPlot(false);
        }
    }
    if (currentCurves().size() == 1)
        showCurrentOrder();
    updateButtons();
}

void BaseLineRemove_Manual_Plot::slot_yOffSet(int offset)
{
    if (!m_matrix || m_values.is_empty())
        return;
    setOffset(offset);
    refreshPlot(true);
}

void BaseLineRemove_Manual_Plot::slot_applyVariableToOthers()
{
    if (!m_matrix || currentCurves().isEmpty())
        return;
    copyCurrentPointsTo(shownSamples());
    refreshPlot(true);
}

void BaseLineRemove_Manual_Plot::slot_applyToSelectBtn()
{
    for (QwtPlotCurve* curve : currentCurves())
        if (BaseLineRemove_SampleProperty* owner = curveOwner(curve))
            owner->takeParas();
    refreshPlot(true);
}

void BaseLineRemove_Manual_Plot::slot_applyToCurrentBtn()
{
    // Covers the whole shown group, whether or not a sample is drawn thick, unlike
    // slot_applyToSelectBtn.
    for (int s : shownSamples())
        m_records.value(s)->takeParas();
    refreshPlot(true);
}

void BaseLineRemove_Manual_Plot::slot_Polynomial_fitting_SampleProperty_Spinbox(int val)
{
    const QVector<QwtPlotCurve*> current = currentCurves();
    // With no current sample or several, a changed order is written to no record here.
    if (current.size() != 1)
        return;
    if (auto* owner = dynamic_cast<Polynomial_fitting_SampleProperty*>(curveOwner(current.first()))) {
        owner->order = val;
        refreshPlot(true);
    }
}

void BaseLineRemove_Manual_Plot::slot_replot()
{
    // With every box unchecked shownSamples is empty, so the group last seen is kept in
    // m_lastShown and can be attached again once a box is ticked.
    const QVector<int> shown = shownSamples();
    if (!shown.isEmpty())
        m_lastShown = shown;
    const bool any = displayChecked();
    for (int s : m_lastShown)
        if (BaseLineRemove_SampleProperty* record = m_records.value(s, nullptr))
            applyChecks(record, any);
    refreshPlot(true);
}

// Returns a reference to a member, so the next call overwrites what an earlier one returned. The
// display offset is reset to 0 on the way.
arma::mat& BaseLineRemove_Manual_Plot::correctedMatrix()
{
    setOffset(0);
    // Starting from a full copy means that rows skipped below, or whose fit returns false, keep
    // their input values.
    m_corrected = m_values;
    for (arma::uword i = 0; i < m_values.n_rows; ++i) {
        auto* record = dynamic_cast<Polynomial_fitting_SampleProperty*>(m_records.value(int(i), nullptr));
        if (!record || record->selectedPoints.isEmpty())
            continue;
        // Fitted afresh: the shown corrected curve may be stale or never made
        // (fitted while "Results after Processing." was unchecked).
        arma::rowvec baseline, corrected;
        if (record->fit(m_values.row(i), baseline, corrected))
            m_corrected.row(i) = corrected;
    }
    return m_corrected;
}
