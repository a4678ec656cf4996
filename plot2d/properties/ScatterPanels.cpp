/*
 * Manages the point labels of scatter plots and the panels that control them. createDotRootWidget
 * picks one of four set-ups from the node, restores the stored choice, connects the matching slots
 * and runs the check box slot once to draw the labels. From then on a check box slot turns labels
 * on or off and calls its combo box slot, which chooses the texts and has PlotState create the
 * markers. The second half builds the per-sample panels of result plots, whose changes run the
 * same check box slots again. Labels, symbol curves and per-sample panels live in PlotState, while
 * the label choice is stored in the node's property records.
 */
#include "plot2d/properties/ScatterPanels.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/DotRootProperty2.h"
#include "plot2d/properties/DotRootPropertyWidget.h"
#include "plot2d/properties/DotRootPropertyWidget2.h"
#include "plot2d/properties/InternalScatterColPropertyWidget.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/view/SeriesExtractor.h"
#include "plot2d/view/SymbolCurve.h"

using namespace KVB::Interfaces;

// The dialog is the QObject parent and so owns this object. The node is read from the state once,
// here.
ScatterPanels::ScatterPanels(PlotState* state, Property* dialog, QWidget* container)
    : QObject(dialog), m_state(state), m_dialog(dialog), m_container(container), m_node(state->node())
{
    // The label panel is built from the list of dot curves, so it goes when the series are
    // cleared; createDotRootWidget makes a new one.
    connect(m_state, &PlotState::seriesCleared, this, &ScatterPanels::deleteDotRootPanels);
    connect(m_state, &PlotState::scatterColPanelDropped, this, &ScatterPanels::dropScatterColPanel);
}

void ScatterPanels::dropScatterColPanel(InternalScatterColPropertyWidget* panel)
{
    // The current pointer is cleared before the delete so that it does not keep the address of a
    // dead panel. A different current panel is left alone.
    if (m_currentScatterColPanel == panel)
        m_currentScatterColPanel = nullptr;
    delete panel;
}

// ---------------------------------------------------------------- point labels

bool ScatterPanels::interiorByRows() const
{
    return m_node && m_node->getPlotCurveType() == PlotScatter && m_node->getExteriorPlotType() == 1 &&
           m_node->getPlotRowColType() == 1;
}

bool ScatterPanels::isBiplot() const
{
    // qobject_cast gives null for a null node as well, so no node means no biplot.
    return qobject_cast<NodeModelBiplotBase*>(m_node.data()) != nullptr;
}

// Brings the labels of one curve in line with the chosen text source. Existing markers are reused
// and only the difference in number is deleted or added, which keeps their visibility; the result
// plot slots instead delete all labels and draw them anew.
void ScatterPanels::updateScatterLabels(QwtPlotCurve* curve)
{
    if (!curve || curve->dataSize() == 0 || !m_dotRoot || !m_node)
        return;
    QStringList texts;
    // The combo box has one entry ahead of the name sources, so its index is shifted by one: entry
    // 0 gives -1, entry 1 gives source 0.
    const int n = m_dotRoot->labelComboBox()->currentIndex() - 1;
    if (m_node->getPlotRowColType() == 0)
        SeriesExtractor(m_node).columnLabels(texts, n);
    else
        SeriesExtractor(m_node).rowLabels(texts, n);
    auto existing = m_state->m_labels.find(curve);
    if (existing == m_state->m_labels.end() || existing->isEmpty()) {
        m_state->addLabels(curve, texts);
        return;
    }
    // Relabel in place; a label beyond the texts (or the points) goes.
    QList<QwtPlotItem*>& list = existing.value();
    // Neither a point without a text nor a text without a point gets a label. With 10 points, 8
    // texts and 10 old labels, n2 is 8 and the last two markers are deleted.
    const int n2 = static_cast<int>(std::min(curve->dataSize(), static_cast<size_t>(texts.size())));
    while (list.size() > n2) {
        // The marker is taken out of the list before it is deleted, so the list holds no dangling
        // pointer. Deleting a QwtPlotItem also detaches it from its plot.
        QwtPlotItem* extra = list.takeLast();
        delete extra;
    }
    // Labels take the fill colour of the curve's symbol, or black when the curve has none.
    const QColor colour = curve->symbol() ? curve->symbol()->brush().color() : QColor(Qt::black);
    // The trimming above leaves at most n2 labels, so index i is valid in both the curve's samples
    // and the texts.
    for (int i = 0; i < list.size(); ++i) {
        auto* marker = static_cast<QwtPlotMarker*>(list.at(i));
        marker->setValue(curve->sample(static_cast<size_t>(i)));
        QwtText label(PlotState::labelText(texts.at(i)));
        label.setColor(colour);
        marker->setLabel(label);
    }
    // Added labels take over the visibility of the first old one, so a hidden set does not grow
    // visible members.
    const bool shown = list.isEmpty() || list.first()->isVisible();
    for (int i = list.size(); i < n2; ++i) {
        m_state->addLabel(curve, curve, i, texts.at(i));
        list = m_state->m_labels[curve];
        list.last()->setVisible(shown);
    }
}

// Adds labels without removing old ones; the slots that call it run deleteAllLabels first.
void ScatterPanels::createResultLabels(QwtPlotCurve* curve)
{
    if (!curve || !m_dotRoot)
        return;
    QStringList texts;
    m_state->resultScatterLabels(curve, texts, m_dotRoot->labelComboBox()->currentIndex() - 1);
    m_state->addLabels(curve, texts);
}

// Labels a series whose points are spread over several class curves. The texts are numbered by the
// point's place in the whole series, but each marker is attached to the class curve that draws the
// point.
void ScatterPanels::createSymbolCurveLabels(SymbolCurve* sc)
{
    if (!sc || !sc->curve() || !m_dotRoot)
        return;
    QStringList texts;
    m_state->resultScatterLabels(sc->curve(), texts, m_dotRoot->labelComboBox()->currentIndex() - 1);
    // The map key is the point number in the series and pointIndex gives its place within the
    // class curve. If point 7 is number 2 in its class curve, that curve gets a label at index 2
    // with texts.at(7).
    for (auto it = sc->pointCurve().constBegin(); it != sc->pointCurve().constEnd(); ++it)
        if (it.key() < texts.size())
            m_state->addLabel(it.value(), it.value(), sc->pointIndex().value(it.key(), -1), texts.at(it.key()));
}

// Has two modes: with ofSymbolCurve set it labels the class curves of sc from the scores and
// ignores curve; otherwise it labels curve and ignores sc, telling scores from loadings by the
// curve's title. Both need a biplot node and its two-box panel.
void ScatterPanels::createBiplotLabels(QwtPlotCurve* curve, bool ofSymbolCurve, SymbolCurve* sc)
{
    auto* biplot = qobject_cast<NodeModelBiplotBase*>(m_node.data());
    if (!biplot || !m_dotRoot2)
        return;
    // Names, then value lines, of the scores' rows or the loadings' columns.
    auto textsOf = [](const NodeMatrix* m, bool rows, int points, int n) {
        QStringList texts;
        // A negative source, or no matrix, numbers the points from 1, so three points get 1, 2 and
        // 3.
        if (n < 0 || !m) {
            for (int i = 0; i < points; ++i)
                texts << QStringLiteral("%1").arg(i + 1, 0, 10, QChar(' '));
            return texts;
        }
        const QVector<QStringList>& names = rows ? m->getRowNames() : m->getColNames();
        if (n < names.size())
            return names.at(n);
        const int line = n - names.size();
        const arma::mat* v = rows ? m->getY() : m->getX();
        if (rows && arma::uword(line) < v->n_cols)
            for (arma::uword i = 0; i < v->n_rows; ++i)
                texts << QStringLiteral("%1").arg((*v)(i, line), 0, 'g', -1, QChar(' '));
        else if (!rows && arma::uword(line) < v->n_rows)
            for (arma::uword j = 0; j < v->n_cols; ++j)
                texts << QStringLiteral("%1").arg((*v)(line, j), 0, 'g', -1, QChar(' '));
        return texts;
    };
    const int scoresSource = m_dotRoot2->scoresComboBox()->currentIndex() - 1;
    if (ofSymbolCurve) {
        if (!sc || !sc->curve())
            return;
        const QStringList texts =
            textsOf(biplot->getScores(), true, static_cast<int>(sc->curve()->dataSize()), scoresSource);
        for (auto it = sc->pointCurve().constBegin(); it != sc->pointCurve().constEnd(); ++it)
            if (it.key() < texts.size())
                m_state->addLabel(it.value(), it.value(), sc->pointIndex().value(it.key(), -1), texts.at(it.key()));
        return;
    }
    if (!curve)
        return;
    const QString title = curve->title().text();
    const int points = static_cast<int>(curve->dataSize());
    // The titles are compared as literal text, so renaming these curves would leave them without
    // labels. Curves with other titles get none here.
    if (title == QLatin1String("X Scores"))
        m_state->addLabels(curve, textsOf(biplot->getScores(), true, points, scoresSource));
    else if (title == QLatin1String("X Loadings"))
        m_state->addLabels(curve, textsOf(biplot->getLoadings(), false, points,
                                 m_dotRoot2->loadingsComboBox()->currentIndex() - 1));
}

// The members become null when their widget is deleted, so a repeated call only deletes null, and
// slots that run later leave at their null test.
void ScatterPanels::deleteDotRootPanels()
{
    delete m_dotRoot.data();
    delete m_dotRoot2.data();
}

DotRootPropertyWidget* ScatterPanels::dotRootWidget() const
{
    return m_dotRoot.data();
}

DotRootPropertyWidget2* ScatterPanels::dotRootWidget2() const
{
    return m_dotRoot2.data();
}

// Replaces the label panel with one that suits the node: a data plot, a biplot, a result with one
// symbol curve per sample, or another result plot. In each case the stored values are set first,
// the signals connected next, and the check box slot called by hand last. The panel stays hidden;
// only the labels appear.
void ScatterPanels::createDotRootWidget()
{
    if (!m_node)
        return;
    const QList<QwtPlotCurve*> dots = m_state->seriesCurves(PlotState::KindDot);
    // A data plot says in its node that it is a scatter; a result window
    // asks for the panel when it has drawn its scatter series (its node
    // keeps no curve type).
    if (m_node->isResultPlot() ? dots.isEmpty() : m_node->getPlotCurveType() != PlotScatter)
        return;
    // Prediction and validation windows (two point sets, the new samples in
    // the node's second matrix) label their sets themselves.
    if (m_node->isResultPlot() && ((m_dialog && m_dialog->m_labelPanel) || m_node->getNodeMatrix2()))
        return;
    // Old panels go before the new one is made, so at most one of m_dotRoot and m_dotRoot2 is set,
    // and the slots of the other kind do nothing.
    deleteDotRootPanels();
    // Must run before wire. Once connected, setting the check box would run a slot that writes the
    // combo box's still unset index into the record and so overwrites the stored source.
    auto load = [this](DotRootPropertyWidget* panel) {
        if (auto* r = m_node->findProperty<DotRootProperty>(NodeMatrixSubSetPlot::dotRootKey())) {
            panel->labelCheckBox()->setChecked(r->labelVisible);
            // A stored source can lie outside the entries of the present matrix; it is then
            // ignored and the box keeps its default.
            if (r->labelSource >= 0 && r->labelSource < panel->labelComboBox()->count())
                panel->labelComboBox()->setCurrentIndex(r->labelSource);
        }
        panel->labelComboBox()->setEnabled(panel->labelCheckBox()->isChecked());
    };
    auto wire = [this](DotRootPropertyWidget* panel, void (ScatterPanels::*onCheck)(),
                       void (ScatterPanels::*onBox)()) {
        connect(panel->labelCheckBox(), &QCheckBox::stateChanged, this, onCheck);
        connect(panel->labelComboBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), this, onBox);
    };
    if (!m_node->isResultPlot()) {
        const NodeMatrix* parent = m_node->getParentMatrix();
        if (!parent)
            return;
        // Type 0 takes the point labels from the column names and X, and the other names from the
        // rows and Y; other types swap the two. updateScatterLabels makes the same choice when it
        // fetches the texts.
        const bool R0 = m_node->getPlotRowColType() == 0;
        const QVector<QString> labels = R0 ? parent->getColNamesTitles() + parent->getX_Title()
                                           : parent->getRowNamesTitles() + parent->getY_Title();
        const QVector<QString> names = R0 ? parent->getRowNamesTitles() + parent->getY_Title()
                                          : parent->getColNamesTitles() + parent->getX_Title();
        m_dotRoot = new DotRootPropertyWidget(m_node, labels, dots, names, m_dialog, m_container);
        load(m_dotRoot);
        // Both pairs of slots are connected to the same two controls. Each pair tests the plot's
        // layout itself and leaves when it does not apply.
        wire(m_dotRoot, &ScatterPanels::scatterLabelChangedCheckBox, &ScatterPanels::scatterLabelChangedComboBox);
        wire(m_dotRoot, &ScatterPanels::scatterLabelChangedInteriorColCheckBox,
             &ScatterPanels::scatterLabelChangedInteriorColComboBox);
        m_dotRoot->hide();
        scatterLabelChangedInteriorColCheckBox();
        scatterLabelChangedCheckBox();
        return;
    }
    if (auto* biplot = qobject_cast<NodeModelBiplotBase*>(m_node.data())) {
        const NodeMatrix* scores = biplot->getScores();
        const NodeMatrix* loadings = biplot->getLoadings();
        const QVector<QString> scoresTitles =
            scores ? scores->getRowNamesTitles() + scores->getY_Title() : QVector<QString>();
        const QVector<QString> loadingsTitles =
            loadings ? loadings->getColNamesTitles() + loadings->getX_Title() : QVector<QString>();
        // The biplot has separate sources for scores and loadings. The order of the titles, names
        // first and then value lines, must match the way textsOf in createBiplotLabels counts
        // sources.
        m_dotRoot2 = new DotRootPropertyWidget2(scoresTitles, loadingsTitles, m_container);
        if (auto* r = m_node->findProperty<DotRootProperty2>(NodeMatrixSubSetPlot::dotRoot2Key())) {
            m_dotRoot2->labelCheckBox()->setChecked(r->labelVisible);
            if (r->scoresLabelSource >= 0 && r->scoresLabelSource < m_dotRoot2->scoresComboBox()->count())
                m_dotRoot2->scoresComboBox()->setCurrentIndex(r->scoresLabelSource);
            if (r->loadingsLabelSource >= 0 && r->loadingsLabelSource < m_dotRoot2->loadingsComboBox()->count())
                m_dotRoot2->loadingsComboBox()->setCurrentIndex(r->loadingsLabelSource);
        }
        // The boxes are set and enabled before the connections below, for the same reason as in
        // load.
        const bool on = m_dotRoot2->labelCheckBox()->isChecked();
        m_dotRoot2->scoresComboBox()->setEnabled(on);
        m_dotRoot2->loadingsComboBox()->setEnabled(on);
        connect(m_dotRoot2->labelCheckBox(), &QCheckBox::stateChanged, this,
                &ScatterPanels::scatterLabelChangedAlgorithmCheckBox2);
        for (QComboBox* box : {m_dotRoot2->scoresComboBox(), m_dotRoot2->loadingsComboBox()})
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &ScatterPanels::scatterLabelChangedAlgorithmComboBox2);
        m_dotRoot2->hide();
        scatterLabelChangedAlgorithmCheckBox2();
        return;
    }
    const NodeMatrix* result = m_node->getResultMatrix();
    if (!result)
        return;
    // This layout is labelled through the symbol curves, because a sample's points may sit on
    // class curves instead of its main curve.
    if (m_node->getPlotRowColType() == 1 && m_node->getExteriorPlotType() == 1) {
        m_dotRoot = new DotRootPropertyWidget(m_node, result->getRowNamesTitles() + result->getY_Title(), dots,
                                              QVector<QString>(), m_dialog, m_container);
        load(m_dotRoot);
        wire(m_dotRoot, &ScatterPanels::scatterLabelChangedAlgorithmInteriorColCheckBox,
             &ScatterPanels::scatterLabelChangedAlgorithmInteriorColComboBox);
        m_dotRoot->hide();
        scatterLabelChangedAlgorithmInteriorColCheckBox();
        return;
    }
    // The label sources follow the direction of the result matrix: row names and Y, or column
    // names and X.
    const QVector<QString> titles = m_node->isResultMatrixRows()
                                        ? result->getRowNamesTitles() + result->getY_Title()
                                        : result->getColNamesTitles() + result->getX_Title();
    m_dotRoot = new DotRootPropertyWidget(m_node, titles, dots, QVector<QString>(), m_dialog, m_container);
    load(m_dotRoot);
    wire(m_dotRoot, &ScatterPanels::scatterLabelChangedAlgorithmCheckBox,
         &ScatterPanels::scatterLabelChangedAlgorithmComboBox);
    m_dotRoot->hide();
    scatterLabelChangedAlgorithmCheckBox();
}

namespace {
// Returns null when there is no node or no record. The slots test for that, so the panel still
// works but its choice is not stored.
DotRootProperty* dotRootRecord(NodeMatrixSubSetPlot* node)
{
    return node ? node->findProperty<DotRootProperty>(NodeMatrixSubSetPlot::dotRootKey()) : nullptr;
}
} // namespace

// Unchecking only hides the labels, so they remain for the next check. Plots for which
// interiorByRows holds are left to the interior slots.
void ScatterPanels::scatterLabelChangedCheckBox()
{
    if (!m_dotRoot || interiorByRows())
        return;
    DotRootProperty* r = dotRootRecord(m_node);
    const bool on = m_dotRoot->labelCheckBox()->isChecked();
    if (on)
        scatterLabelChangedComboBox();
    // Has to follow the relabelling: updateScatterLabels keeps old markers hidden if they were
    // hidden, and this call makes them visible again.
    m_state->setLabelsHidden(!on, nullptr);
    m_dotRoot->labelComboBox()->setEnabled(on);
    if (r)
        r->labelVisible = on;
    m_state->replot();
}

void ScatterPanels::scatterLabelChangedComboBox()
{
    if (!m_dotRoot)
        return;
    // The source is stored before the interiorByRows test, so the choice is kept even when this
    // slot draws nothing.
    if (DotRootProperty* r = dotRootRecord(m_node))
        r->labelSource = m_dotRoot->labelComboBox()->currentIndex();
    if (interiorByRows())
        return;
    for (QwtPlotCurve* curve : m_state->seriesCurves(PlotState::KindDot))
        updateScatterLabels(curve);
    m_state->replot();
}

// Checking draws the labels anew through the combo box slot, whereas unchecking only hides them.
void ScatterPanels::scatterLabelChangedInteriorColCheckBox()
{
    if (!m_dotRoot || !m_node || !m_node->isInteriorScatterCol())
        return;
    const bool on = m_dotRoot->labelCheckBox()->isChecked();
    if (on)
        scatterLabelChangedInteriorColComboBox();
    else
        m_state->setLabelsHidden(true, nullptr);
    m_dotRoot->labelComboBox()->setEnabled(on);
    if (DotRootProperty* r = dotRootRecord(m_node))
        r->labelVisible = on;
    m_state->replot();
}

void ScatterPanels::scatterLabelChangedInteriorColComboBox()
{
    if (!m_dotRoot || !m_node || !m_node->isInteriorScatterCol())
        return;
    const int source = m_dotRoot->labelComboBox()->currentIndex();
    if (DotRootProperty* r = dotRootRecord(m_node))
        r->labelSource = source;
    QStringList texts;
    SeriesExtractor(m_node).rowLabels(texts, source - 1);
    // Old labels are removed first because the loop below only adds.
    m_state->deleteAllLabels();
    // Sample i is found through m_pointCurve (its curve) and m_pointPosition (its place in that
    // curve). The shorter of the map and the texts sets the limit: 12 samples with 10 texts give
    // 10 labels.
    const int n = std::min(m_state->m_pointCurve.size(), texts.size());
    for (int i = 0; i < n; ++i) {
        QwtPlotCurve* curve = m_state->m_pointCurve.value(i, nullptr);
        m_state->addLabel(curve, curve, m_state->m_pointPosition.value(i, -1), texts.at(i));
    }
    m_state->replot();
}

// The label check box of a scatter group panel: stored, then the labels
// drawn by `fill` or taken away.
void ScatterPanels::applyLabelCheckBox(void (ScatterPanels::*fill)())
{
    if (!m_dotRoot)
        return;
    DotRootProperty* r = dotRootRecord(m_node);
    // The source is stored even when the box is being unchecked, so the selection is there when
    // the panel is rebuilt.
    if (r)
        r->labelSource = m_dotRoot->labelComboBox()->currentIndex();
    const bool on = m_dotRoot->labelCheckBox()->isChecked();
    // fill points to the combo box slot of the calling variant, which clears the old labels before
    // it draws.
    if (on)
        (this->*fill)();
    else
        m_state->deleteAllLabels();
    m_dotRoot->labelComboBox()->setEnabled(on);
    if (r)
        r->labelVisible = on;
    m_state->replot();
}

void ScatterPanels::scatterLabelChangedAlgorithmCheckBox()
{
    applyLabelCheckBox(&ScatterPanels::scatterLabelChangedAlgorithmComboBox);
}

void ScatterPanels::scatterLabelChangedAlgorithmComboBox()
{
    if (!m_dotRoot)
        return;
    if (DotRootProperty* r = dotRootRecord(m_node))
        r->labelSource = m_dotRoot->labelComboBox()->currentIndex();
    m_state->deleteAllLabels();
    for (QwtPlotCurve* curve : m_state->seriesCurves(PlotState::KindDot))
        createResultLabels(curve);
    m_state->replot();
}

void ScatterPanels::scatterLabelChangedAlgorithmInteriorColCheckBox()
{
    applyLabelCheckBox(&ScatterPanels::scatterLabelChangedAlgorithmInteriorColComboBox);
}

void ScatterPanels::scatterLabelChangedAlgorithmInteriorColComboBox()
{
    if (!m_dotRoot)
        return;
    if (DotRootProperty* r = dotRootRecord(m_node))
        r->labelSource = m_dotRoot->labelComboBox()->currentIndex();
    m_state->deleteAllLabels();
    for (SymbolCurve* sc : qAsConst(m_state->m_symbolCurves)) {
        // A curve that is not attached to a plot has a null plot() and gets no labels.
        if (!sc || !sc->curve() || !sc->curve()->plot())
            continue;
        // When the series is split by class, its labels go to the class curves that draw the
        // points; otherwise the main curve carries them.
        if (sc->isDifference() && !sc->classCurves().isEmpty())
            createSymbolCurveLabels(sc);
        else
            createResultLabels(sc->curve());
    }
    m_state->replot();
}

// The two-box counterpart of applyLabelCheckBox: both sources are stored, then labels are drawn or
// deleted, and both boxes follow the check box.
void ScatterPanels::scatterLabelChangedAlgorithmCheckBox2()
{
    if (!m_dotRoot2)
        return;
    auto* r = m_node ? m_node->findProperty<DotRootProperty2>(NodeMatrixSubSetPlot::dotRoot2Key()) : nullptr;
    if (r) {
        r->scoresLabelSource = m_dotRoot2->scoresComboBox()->currentIndex();
        r->loadingsLabelSource = m_dotRoot2->loadingsComboBox()->currentIndex();
    }
    const bool on = m_dotRoot2->labelCheckBox()->isChecked();
    if (on)
        scatterLabelChangedAlgorithmComboBox2();
    else
        m_state->deleteAllLabels();
    m_dotRoot2->scoresComboBox()->setEnabled(on);
    m_dotRoot2->loadingsComboBox()->setEnabled(on);
    if (r)
        r->labelVisible = on;
    m_state->replot();
}

void ScatterPanels::scatterLabelChangedAlgorithmComboBox2()
{
    if (!m_dotRoot2)
        return;
    if (auto* r = m_node ? m_node->findProperty<DotRootProperty2>(NodeMatrixSubSetPlot::dotRoot2Key()) : nullptr) {
        r->scoresLabelSource = m_dotRoot2->scoresComboBox()->currentIndex();
        r->loadingsLabelSource = m_dotRoot2->loadingsComboBox()->currentIndex();
    }
    m_state->deleteAllLabels();
    SymbolCurve* shown = nullptr;
    // Looks for the first series that is split into class curves; the search stops there, so at
    // most one is labelled that way.
    for (SymbolCurve* sc : qAsConst(m_state->m_symbolCurves))
        if (sc && sc->isDifference() && !sc->classCurves().isEmpty()) {
            shown = sc;
            break;
        }
    if (shown)
        createBiplotLabels(nullptr, true, shown);
    for (QwtPlotCurve* curve : m_state->seriesCurves(PlotState::KindDot))
        if (!shown || curve != shown->curve())
            createBiplotLabels(curve, false, nullptr);
    m_state->replot();
}

// ---------------------------------------------------------------- per-sample panels

void ScatterPanels::wireScatterColPanel(InternalScatterColPropertyWidget* panel, bool biplotSlots)
{
    // The check box slots are used, not the combo box ones, so a change of symbols redraws the
    // labels when they are switched on and does not bring them up when they are off.
    auto slot = biplotSlots ? &ScatterPanels::scatterLabelChangedAlgorithmCheckBox2
                            : &ScatterPanels::scatterLabelChangedAlgorithmInteriorColCheckBox;
    connect(panel, &InternalScatterColPropertyWidget::showDifferenceShape, this, slot);
    connect(panel, &InternalScatterColPropertyWidget::symbolColChanged, this, slot);
}

// Couples the two per-sample panels so that a change in one is passed to the other. It does
// nothing unless the node asks for it and exactly two panels exist.
void ScatterPanels::linkScatterColPanels()
{
    if (!m_node || !m_node->property("IsNeedSynchronous").toBool() || m_state->m_scatterColPanels.size() != 2)
        return;
    InternalScatterColPropertyWidget* a = m_state->m_scatterColPanels.first();
    InternalScatterColPropertyWidget* b = m_state->m_scatterColPanels.last();
    // This runs each time a panel is shown; the mark prevents a second set of connections, which
    // would deliver each change twice.
    if (a->property("linked").toBool())
        return;
    for (auto pair : {std::make_pair(a, b), std::make_pair(b, a)}) {
        connect(pair.first, &InternalScatterColPropertyWidget::symbolColChanged, pair.second,
                &InternalScatterColPropertyWidget::symbolColComboboxSyn);
        connect(pair.first, &InternalScatterColPropertyWidget::showDifferenceShape, pair.second,
                &InternalScatterColPropertyWidget::showDifferenceShapeSyn);
        pair.first->setProperty("linked", true);
    }
}

// Returns false when the key has no symbol curve or the node is not a per-sample result plot, and
// true once the panel is shown.
bool ScatterPanels::showScatterColPanel(const QString& key)
{
    if (!m_node || !m_node->isResultPlot() || !m_state->m_symbolCurves.value(key, nullptr) ||
        !m_node->isInteriorScatterCol())
        return false;
    if (InternalScatterColPropertyWidget* panel = m_state->m_scatterColPanels.value(key, nullptr)) {
        m_currentScatterColPanel = panel;
        panel->show();
    } else {
        auto build = [&](const QString& k, bool biplotSlots) {
            auto* panel = new InternalScatterColPropertyWidget(m_node, m_state->m_symbolCurves.value(k),
                                                               m_state->plot(), m_dialog, m_container);
            // Panels start hidden, since one click builds several of them but shows only one.
            panel->hide();
            m_state->m_scatterColPanels.insert(k, panel);
            if (m_dialog)
                connect(panel, &InternalScatterColPropertyWidget::symbolSizeChangeSignal, m_dialog,
                        &Property::symbolSizeChangeSlot);
            wireScatterColPanel(panel, biplotSlots);
        };
        build(key, isBiplot());
        // The remaining series get their panels now as well, so that linkScatterColPanels can find
        // both partners after the first click. The contains test skips the panel just built.
        for (auto it = m_state->m_symbolCurves.constBegin(); it != m_state->m_symbolCurves.constEnd(); ++it)
            if (it.value() && !m_state->m_scatterColPanels.contains(it.key()))
                build(it.key(), false);
        // The first click shows its series' panel too, not only builds them.
        m_currentScatterColPanel = m_state->m_scatterColPanels.value(key);
        m_currentScatterColPanel->show();
    }
    linkScatterColPanels();
    return true;
}
