/*
 * Turns canvas gestures into marks on a plot: a press takes the nearest curve or point, a
 * rectangle takes what it covers, and a reversal goes over the whole plot. Each gesture hands
 * PlotState::runMarking two callbacks, one for an internal scatter and one for the curves it is
 * given. The interior callback returns false unless the plot is an internal scatter, and true once
 * it is, even when nothing was hit. A result plot is left alone by all of them. The object itself
 * holds just two borrowed pointers; the marks live in the state.
 */
#include "plot2d/view/MarkingGestures.h"

#include <algorithm>

#include <QAction>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/view/DeceiveWidget.h"
#include "plot2d/view/NearestPoint.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"

MarkingGestures::MarkingGestures(PlotState* state, PlotPicker* picker) : m_state(state), m_picker(picker) {}

void MarkingGestures::pressed(QPointF point)
{
    // A null action counts as switched off. The matrix plot window hands its action to the state
    // in createRibbonGroups.
    QAction* oneByOne = m_state->m_markOneByOneAction;
    if (oneByOne && oneByOne->isChecked() && !m_state->isResult())
        markOneByOne(point);
}

void MarkingGestures::markOneByOne(const QPointF& pos)
{
    if (m_state->isResult())
        return;
    // The press is cut to whole pixels, so 10.7 is searched from pixel 10.
    const QPoint pixel(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
    m_state->runMarking([&] { return markOneByOneInteriorScatter(pixel); }, false,
                        [&](const QList<QwtPlotCurve*>& curves, bool wholeCurves) {
                            // The plot can carry items that are not data, such as the window's own
                            // mark curve, so the search accepts only the curves handed in.
                            const QSet<const QwtPlotCurve*> own(curves.begin(), curves.end());
                            auto accept = [&own](const QwtPlotCurve* c) { return own.contains(c); };
                            // Scatter curves are dots; the others are searched as lines.
                            const int filter = m_state->seriesCurves(1).isEmpty() ? 0 : 1;
                            QwtPlotCurve* hit = nullptr;
                            int index = -1;
                            if (!PlotSearch::findNearestCurvePoint(m_state->plot(), pixel.x(), pixel.y(), filter,
                                                                   &hit, &index, accept))
                                return false;
                            // Both flags true is also what reverseMark passes; a rectangle passes
                            // false, true to mark and true, false to unmark.
                            if (wholeCurves) {
                                m_state->markCurve(hit, true, true);
                            } else {
                                // The number of the point that was hit picks its GUID. A number
                                // outside the list marks nothing, yet the gesture still returns
                                // true.
                                const QStringList guids = m_state->pointGuids();
                                if (index >= 0 && index < guids.size())
                                    m_state->markPointsOfGuid(guids.at(index), index, true, true);
                            }
                            return true;
                        });
}

// Two settings can be hit: with type 0 and kind 1 a dot stands for a column, with type 1 and kind
// 0 for a row. With other pairs nothing is marked and the result is still true.
bool MarkingGestures::markOneByOneInteriorScatter(const QPoint& pos)
{
    if (m_state->isResult() || !m_state->isInterior())
        return false;
    const int R = m_state->rowColType();
    const int kind = m_state->markKind();
    if (R == 0 && kind == 1) {
        const QList<QwtPlotCurve*> dots = m_state->seriesCurves(1);
        const QSet<const QwtPlotCurve*> own(dots.begin(), dots.end());
        QwtPlotCurve* hit = nullptr;
        int index = -1;
        const QStringList cols = m_state->node()->getColGUIDs();
        // Sample i of a dots curve belongs to column i, so the index must fit both the column list
        // and the curve. The search has to stay first in the condition, because it fills hit,
        // which the last test dereferences.
        if (PlotSearch::findNearestCurvePoint(m_state->plot(), pos.x(), pos.y(), 1, &hit, &index,
                                              [&own](const QwtPlotCurve* c) { return own.contains(c); }) &&
            index >= 0 && index < cols.size() && static_cast<size_t>(index) < hit->dataSize())
            m_state->markPoint(hit->sample(static_cast<size_t>(index)), cols.at(index), true, true);
    } else if (R == 1 && kind == 0) {
        // Several rows can share one curve, so the map from row to curve is reduced to its
        // distinct curves before the search.
        QList<QwtPlotCurve*> curves;
        for (QwtPlotCurve* c : qAsConst(m_state->m_pointCurve))
            if (!curves.contains(c))
                curves << c;
        QwtPlotCurve* hit = nullptr;
        int index = -1;
        if (PlotSearch::findNearestPointOnCurves(curves, pos.x(), pos.y(), &hit, &index)) {
            const QStringList rows = m_state->node()->getRowGUIDs();
            // Goes back from the hit to its row: curve and position must both match. If rows 4 and
            // 7 share a curve at positions 0 and 1, a hit at index 1 skips row 4 and marks row 7.
            // A row without a position reads as -1, which matches no point number from 0 up.
            for (auto it = m_state->m_pointCurve.constBegin(); it != m_state->m_pointCurve.constEnd(); ++it) {
                if (it.value() != hit || m_state->m_pointPosition.value(it.key(), -1) != index)
                    continue;
                if (it.key() < rows.size() && !rows.at(it.key()).isEmpty())
                    m_state->markPoint(hit->sample(static_cast<size_t>(index)), rows.at(it.key()), true, true);
                break;
            }
        }
    }
    return true;
}

namespace {
// The edges count as inside. Unlike QRectF::contains, a rectangle of zero width or height still
// takes the points lying exactly on it.
inline bool insideRect(const QRectF& r, const QPointF& p)
{
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}
} // namespace

void MarkingGestures::markWithRectangle(QPointF from, QPointF to, bool mark)
{
    if (m_state->isResult())
        return;
    // A drag may run in any direction, so the corners are sorted: from (50, 80) to (10, 20) gives
    // left 10, top 20, right 50, bottom 80.
    const QRectF rect(QPointF(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                      QPointF(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    // The overlay has one action for marking and one for unmarking; the rectangle counts only
    // while the one that matches mark is checked. Without a picker or overlay nothing happens.
    const DeceiveWidget* overlay = m_picker ? m_picker->overlay() : nullptr;
    const QAction* own = overlay ? (mark ? overlay->markRectAction() : overlay->unmarkRectAction()) : nullptr;
    if (!own || !own->isChecked())
        return;
    m_state->runMarking([&] { return markRectInteriorScatter(rect, mark); }, true,
                        [&](const QList<QwtPlotCurve*>& curves, bool wholeCurves) {
                            if (wholeCurves) {
                                for (QwtPlotCurve* curve : curves) {
                                    // One sample inside takes the whole curve, and the break keeps
                                    // markCurve to a single call per curve.
                                    for (size_t i = 0; i < curve->dataSize(); ++i) {
                                        if (insideRect(rect, m_state->plotToCanvas(curve->sample(i)))) {
                                            m_state->markCurve(curve, !mark, mark);
                                            break;
                                        }
                                    }
                                }
                                return true;
                            }
                            // Every curve has its points at the same x positions: the
                            // first one tells which points lie in the rectangle's x span.
                            const QStringList guids = m_state->pointGuids();
                            // A point is taken on its x alone, whatever its height. The count is
                            // cut to the shorter list: 10 samples with 8 GUIDs test points 0 to 7.
                            // At least one curve must be given.
                            QwtPlotCurve* first = curves.first();
                            const size_t n = std::min(first->dataSize(), static_cast<size_t>(guids.size()));
                            for (size_t i = 0; i < n; ++i) {
                                const double x = m_state->plotToCanvas(first->sample(i)).x();
                                if (x >= rect.left() && x <= rect.right())
                                    m_state->markPointsOfGuid(guids.at(static_cast<int>(i)), static_cast<int>(i),
                                                              !mark, mark);
                            }
                            return true;
                        });
}

bool MarkingGestures::markRectInteriorScatter(const QRectF& rect, bool mark)
{
    if (m_state->isResult() || !m_state->isInterior())
        return false;
    const int R = m_state->rowColType();
    const int kind = m_state->markKind();
    if (R == 1 && kind == 0) {
        const QStringList rows = m_state->node()->getRowGUIDs();
        for (int i = 0; i < rows.size(); ++i) {
            QPointF p;
            // Rows that have no point on the plot are passed over.
            if (!m_state->interiorPoint(i, &p))
                continue;
            const QPointF pix = m_state->plotToCanvas(p);
            // The position is cut to whole pixels before the test, so a point at 10.9 counts as 10
            // and a rectangle ending at 10 still takes it.
            if (insideRect(rect, QPointF(static_cast<int>(pix.x()), static_cast<int>(pix.y()))))
                m_state->markPoint(p, rows.at(i), !mark, mark);
        }
    } else if (R == 0 && kind == 1) {
        const QStringList cols = m_state->node()->getColGUIDs();
        for (QwtPlotCurve* curve : m_state->seriesCurves(1)) {
            // Samples beyond the column list have no GUID to mark, so the shorter length wins.
            const size_t n = std::min(curve->dataSize(), static_cast<size_t>(cols.size()));
            for (size_t i = 0; i < n; ++i) {
                const QPointF p = curve->sample(i);
                if (insideRect(rect, m_state->plotToCanvas(p)))
                    m_state->markPoint(p, cols.at(static_cast<int>(i)), !mark, mark);
            }
        }
    }
    return true;
}

void MarkingGestures::reverseMark()
{
    if (m_state->isResult())
        return;
    m_state->runMarking([this] { return reverseMarkInteriorScatter(); }, true,
                        [this](const QList<QwtPlotCurve*>& curves, bool wholeCurves) {
                            if (wholeCurves) {
                                for (QwtPlotCurve* curve : curves)
                                    m_state->markCurve(curve, true, true);
                            } else {
                                // Points are reversed by GUID and number, without looking at a
                                // curve.
                                const QStringList guids = m_state->pointGuids();
                                for (int i = 0; i < guids.size(); ++i)
                                    m_state->markPointsOfGuid(guids.at(i), i, true, true);
                            }
                            return true;
                        });
}

bool MarkingGestures::reverseMarkInteriorScatter()
{
    if (m_state->isResult() || !m_state->isInterior())
        return false;
    const int R = m_state->rowColType();
    const int kind = m_state->markKind();
    if (R == 0 && kind == 1) {
        const QStringList cols = m_state->node()->getColGUIDs();
        // Goes over the same dots as the rectangle gesture, without the position test.
        for (QwtPlotCurve* curve : m_state->seriesCurves(1)) {
            const size_t n = std::min(curve->dataSize(), static_cast<size_t>(cols.size()));
            for (size_t i = 0; i < n; ++i)
                m_state->markPoint(curve->sample(i), cols.at(static_cast<int>(i)), true, true);
        }
    } else if (R == 1 && kind == 0) {
        const QStringList rows = m_state->node()->getRowGUIDs();
        for (int i = 0; i < rows.size(); ++i) {
            QPointF p;
            if (m_state->interiorPoint(i, &p))
                m_state->markPoint(p, rows.at(i), true, true);
        }
    }
    return true;
}
