/*
 * Holds what the prediction windows share: two curves, one for the calibration set and one for a
 * second set, with the data last drawn for each. Derived constructors call createSeries, their
 * toolbars call addSetToggles, and their updatePlot calls drawLine or drawScatter. These either
 * fill a set's entry in m_sets and plot it or clear the entry through hideSet. Labels, table, axis
 * names and shownSets then work from m_sets alone, so they have to run after the drawing.
 */
#include "predict/MdiPredictionWindowBase.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/properties/DotRootPropertyPredictionWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"

using namespace KVB::Interfaces;

namespace {

// Tells whether column c can be drawn: the matrix exists, has at least one row and contains the
// column. With 5 columns, 0 to 4 pass; -1, the value for "nothing chosen", fails before the
// conversion to unsigned.
bool hasColumnOf(const NodeMatrix* m, int c)
{
    return m && m->getMat() && m->getMat()->n_rows > 0 && c >= 0 && arma::uword(c) < m->getMat()->n_cols;
}

} // namespace

// Only passes the settings on and keeps the form. Curves and toolbar are left to the derived
// constructor, since virtual calls made from here would not reach its overrides.
MdiPredictionWindowBase::MdiPredictionWindowBase(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                 const QMetaObject& typedClass, Marking marking,
                                                 const Titles& titles, Form form)
    : MdiModelResultBase(plotPage, node, typedClass, marking, titles, form == Scatter), m_form(form)
{
}

MdiPredictionWindowBase::~MdiPredictionWindowBase()
{
    // Repeats the call made in the derived destructors, so a window class without its own is
    // covered too.
    releasePlotItems();
}

NodePredictionResultPlot* MdiPredictionWindowBase::predictionNode() const
{
    return static_cast<NodePredictionResultPlot*>(m_resultNode);
}

// Decides by position in the node tree: the second set's matrix lies in a folder, and the folder's
// parent must be a NodeValidation. A missing node, matrix or parent counts as no validation, and
// secondSetName then says "Prediction Set".
bool MdiPredictionWindowBase::isValidationSet() const
{
    NodePredictionResultPlot* n = predictionNode();
    if (!n)
        return false;
    NodeMatrix* second = n->getNodeMatrix2();
    // Some plots have no second matrix under getNodeMatrix2; the matrix stored under this name
    // then serves to find the folder.
    if (!second)
        second = n->resultMatrix(QStringLiteral("xResSecond"));
    NodeBase* folder = second ? second->GetParent() : nullptr;
    return folder && qobject_cast<NodeValidation*>(folder->GetParent());
}

bool MdiPredictionWindowBase::isOrth() const
{
    // A node without this property yields an invalid QVariant, which toBool turns into false.
    return m_resultNode && m_resultNode->property("IsOrthNode").toBool();
}

QString MdiPredictionWindowBase::secondSetName() const
{
    return isValidationSet() ? tr("Validation Set") : tr("Prediction Set");
}

void MdiPredictionWindowBase::createSeries(const QString& calName, const QString& secondName)
{
    NodePredictionResultPlot* n = predictionNode();
    // Index 0 is the calibration set and 1 the second set; the Set values used to index m_sets
    // must keep this order.
    for (int i = 0; i < 2; ++i) {
        const QString name = i == 0 ? calName : secondName;
        const QString guid = i == 0 ? n->getCurveGUID1() : n->getCurveGUID2();
        if (m_form == Scatter) {
            auto* curve = new ClassSymbolCurve(name);
            curve->setGuid(guid);
            // Stored settings are optional; without them the curve keeps its default look.
            if (InternalScatterColProperty* p = i == 0 ? n->getProperty1() : n->getProperty2()) {
                curve->setDifferentShapes(p->differentShape);
                QwtPlotEx::applyScatterColProperty(p, curve);
            }
            m_sets[i].curve = curve;
        } else {
            auto* curve = new TaggedCurve(name);
            const QString role = i == 0 ? QStringLiteral("cal") : QStringLiteral("second");
            // Line curves take both their GUID and their style by role name, while scatter curves
            // use the numbered getters.
            curve->setGuid(n->curveGUID(role));
            if (LineProperty* p = n->lineProperty(role)) {
                // The new samples in red where their style is still the
                // calibration's default blue.
                if (i == 1 && p->lineColor == QColor(0, 0, 255)) {
                    // Changes the node's own property, not a copy. The test therefore fails the
                    // next time, as the line colour is no longer this blue.
                    p->lineColor = p->symbolBrushColor = p->symbolPenColor = QColor(Qt::red);
                }
                QwtPlotEx::applyLineProperty(p, curve);
            }
            m_sets[i].curve = curve;
        }
        // Registers the curve with the window, whichever form it has.
        ownPlotItem(m_sets[i].curve);
    }
}

void MdiPredictionWindowBase::addSetToggles(const QString& calText, bool keepPredictionText)
{
    NodePredictionResultPlot* n = predictionNode();
    m_calAction = addToolAction("modelToolbarCalAction.png", calText, true, n->isCalShown());
    m_secondAction = addToolAction("modelToolbarValAction.png",
                                   keepPredictionText ? tr("Prediction Set") : secondSetName(), true,
                                   n->isSecondShown());
    // Neither set shown (a damaged view state): the calibration set.
    if (!m_calAction->isChecked() && !m_secondAction->isChecked())
        m_calAction->setChecked(true);
    // Connected only after the correction above, so checking the calibration set there does not
    // run slot_calAction.
    connectChecked(m_calAction, &MdiPredictionWindowBase::slot_calAction);
    connectChecked(m_secondAction, &MdiPredictionWindowBase::slot_preAction);
    // Scatter windows also tell the property dialog of each click; line windows skip this.
    if (m_form == Scatter && m_plotWidget && m_plotWidget->getProperty())
        for (QAction* a : {m_calAction, m_secondAction})
            connect(a, &QAction::triggered, m_plotWidget->getProperty(),
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
}

// Call it once the combos are filled and before they are connected.
void MdiPredictionWindowBase::applyStoredSuggestion()
{
    // The node asks for the suggestion once ("Suggested PC" pressed before
    // it was stored), or the window stood on it when it was last shown.
    if (predictionNode()->isSuggestedOn() || predictionNode()->isAtSuggested())
        optimalActionSlot();
}

void MdiPredictionWindowBase::slot_calAction()
{
    // The pressed action comes first, the other second; slot_preAction swaps them. This keeps the
    // plot from losing both sets.
    keepAtLeastOne(m_calAction, m_secondAction);
}

void MdiPredictionWindowBase::slot_preAction()
{
    keepAtLeastOne(m_secondAction, m_calAction);
}

// Also false before the toolbar exists, so drawing too early hides the set rather than using a
// null action.
bool MdiPredictionWindowBase::shown(Set set) const
{
    QAction* a = set == Calibration ? m_calAction : m_secondAction;
    return a && a->isChecked();
}

void MdiPredictionWindowBase::createLabelPanel(const QString& caption1, const QString& caption2)
{
    Property* dialog = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    NodePredictionResultPlot* n = predictionNode();
    if (!dialog || !n)
        return;
    // A missing matrix gives an empty title list, so the panel can be built with only one set
    // present.
    auto titles = [](const NodeMatrix* m) { return m ? m->getFixedRowTitles().toVector() : QVector<QString>(); };
    m_labelPanel = new DotRootPropertyPredictionWidget(n, titles(n->getNodeMatrix1()), titles(n->getNodeMatrix2()),
                                                       caption1, caption2, dialog->widgetContainer());
    m_labelPanel->hide();
    // The dialog gets the same pointer, and the panel is a child of the dialog's container.
    dialog->m_labelPanel = m_labelPanel;
    connect(m_labelPanel, &DotRootPropertyPredictionWidget::signal_labelChanged, this,
            &MdiPredictionWindowBase::slot_labelChanged);
    if (m_labelPanel->labelCheckBox()->isChecked())
        slot_labelChanged();     // labels kept with the node come back
}

// Labels both sets first and replots once at the end.
void MdiPredictionWindowBase::slot_labelChanged()
{
    labelSet(Calibration);
    labelSet(Second);
    if (m_plotWidget && m_plotWidget->getPlot())
        m_plotWidget->getPlot()->replot();
}

void MdiPredictionWindowBase::labelSet(Set set)
{
    Property* dialog = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    const SeriesSet& s = m_sets[set];
    if (!m_labelPanel || !dialog || !s.curve)
        return;
    // Stays empty when the set is not drawn or labels are switched off; passing the empty list on
    // below removes earlier labels.
    QStringList texts;
    if (s.drawn && m_labelPanel->labelCheckBox()->isChecked()) {
        const int source =
            (set == Calibration ? m_labelPanel->labelComboBox1() : m_labelPanel->labelComboBox2())->currentIndex();
        NodePredictionResultPlot* n = predictionNode();
        const NodeMatrix* names = set == Calibration ? n->getNodeMatrix1() : n->getNodeMatrix2();
        // Entry 0, or no entry, numbers the samples from 1. Later entries are shifted by one:
        // entry 2 takes the fixed row names at index 1.
        if (source <= 0) {
            for (arma::uword i = 0; i < s.x.n_elem; ++i)
                texts << QString::number(i + 1);
        } else if (names) {
            texts = names->getFixedRowNames(source - 1);
        }
    }
    dialog->plotState()->setCurveLabels(s.curve, texts);
}

void MdiPredictionWindowBase::hideSet(Set set)
{
    SeriesSet& s = m_sets[set];
    s.x.reset();
    s.y.reset();
    s.matrix = s.ymatrix = nullptr;
    // Has to be false before labelSet runs, which then clears the labels instead of setting them
    // again.
    s.drawn = false;
    labelSet(set);
    if (s.curve) {
        s.curve->detach();
        // Runs after the curve is detached, so no other part of the window goes on treating it as
        // a visible series.
        forgetSeries(s.curve, m_form == Scatter ? 1 : 0);
    }
}

bool MdiPredictionWindowBase::drawScatter(Set set, NodeMatrix* mx, int xc, NodeMatrix* my, int yc)
{
    SeriesSet& s = m_sets[set];
    // Both columns must exist and have equally many rows, since row i of one is paired with row i
    // of the other. Anything else hides the set, so no old points remain.
    if (!shown(set) || !s.curve || !m_plotWidget || !hasColumnOf(mx, xc) || !hasColumnOf(my, yc) ||
        mx->getMat()->n_rows != my->getMat()->n_rows) {
        hideSet(set);
        return false;
    }
    // The columns are copied into the set, while the matrices below are kept as plain pointers
    // that the set does not own.
    s.x = mx->getMat()->col(arma::uword(xc));
    s.y = my->getMat()->col(arma::uword(yc));
    s.matrix = mx;
    s.ymatrix = my;
    s.xc = xc;
    s.yc = yc;
    s.drawn = true;
    m_plotWidget->plotThis(s.curve, s.x, s.y, QwtPlotCurve::Dots);
    m_resultNode->setCurrentPlotNodeMatrix(mx, true);
    // Needs drawn and the x values set above, as labelSet counts the samples from them.
    labelSet(set);
    return true;
}

bool MdiPredictionWindowBase::drawLine(Set set, NodeMatrix* m, int c, bool fromZero)
{
    SeriesSet& s = m_sets[set];
    if (!shown(set) || !s.curve || !m_plotWidget || !hasColumnOf(m, c)) {
        hideSet(set);
        return false;
    }
    const double first = fromZero ? 0.0 : 1.0;
    // For 4 rows this gives 1, 2, 3, 4, or 0, 1, 2, 3 from zero. hasColumnOf has ruled out an
    // empty matrix, for which regspace would count down from 1 to 0.
    s.x = arma::regspace(first, first + double(m->getMat()->n_rows) - 1.0);
    s.y = m->getMat()->col(arma::uword(c));
    s.matrix = m;
    // A line has no y matrix; its values come from column xc of matrix, which is also what
    // fillLineTable shows.
    s.ymatrix = nullptr;
    s.xc = c;
    s.drawn = true;
    m_plotWidget->plotThis(s.curve, s.x, s.y, QwtPlotCurve::Lines);
    m_resultNode->setCurrentPlotNodeMatrix(m, true);
    labelSet(set);
    return true;
}

void MdiPredictionWindowBase::fillLineTable(bool secondFirst)
{
    const SeriesSet& c = m_sets[Calibration];
    const SeriesSet& s = m_sets[Second];
    if (c.drawn && s.drawn) {
        // The two columns side by side take the first column's length: the
        // longer set goes first so that no value is cut off; between sets
        // of one length the window's own order holds.
        const arma::uword nc = c.matrix->getMat()->n_rows, ns = s.matrix->getMat()->n_rows;
        // With 20 calibration and 35 second samples the second set goes first whatever the caller
        // asked; with 20 and 20 secondFirst decides.
        const bool second = nc == ns ? secondFirst : ns > nc;
        // The colours change places with the columns, so the second set stays red and the
        // calibration set blue.
        if (second)
            setTableData(Qt::red, Qt::blue, false, s.matrix, s.xc, nullptr, 0, c.matrix, c.xc);
        else
            setTableData(Qt::blue, Qt::red, false, c.matrix, c.xc, nullptr, 0, s.matrix, s.xc);
    } else if (c.drawn) {
        setTableData(Qt::blue, Qt::blue, false, c.matrix, c.xc);
    } else if (s.drawn) {
        setTableData(Qt::red, Qt::red, false, s.matrix, s.xc);
    } else {
        // A null matrix with column -1 stands for an empty table, so values of sets now hidden do
        // not stay.
        setTableData(Qt::blue, Qt::blue, false, nullptr, -1);
    }
}

void MdiPredictionWindowBase::fillScatterTable()
{
    const SeriesSet& c = m_sets[Calibration];
    const SeriesSet& s = m_sets[Second];
    // Calibration always goes first here; the lengths are not compared as they are for lines.
    if (c.drawn && s.drawn)
        setTableData(Qt::blue, Qt::red, c.matrix, c.xc, c.ymatrix, c.yc, s.matrix, s.xc, s.ymatrix, s.yc);
    else if (c.drawn)
        setTableData(Qt::blue, Qt::blue, c.matrix, c.xc, c.ymatrix, c.yc);
    else if (s.drawn)
        setTableData(Qt::red, Qt::red, s.matrix, s.xc, s.ymatrix, s.yc);
    else
        setTableData(Qt::blue, Qt::blue, nullptr, -1, nullptr, -1);
}

void MdiPredictionWindowBase::updateSampleAxis()
{
    // Both sets count their samples from 1: names would say one set only.
    const SeriesSet& c = m_sets[Calibration];
    const SeriesSet& s = m_sets[Second];
    // Set only when exactly one set is drawn; with both or neither it is null and no names are
    // used.
    const NodeMatrix* only = c.drawn && !s.drawn ? c.matrix : (s.drawn && !c.drawn ? s.matrix : nullptr);
    QStringList names;
    if (only && !only->getRowNames().isEmpty() && only->getRowNames().first().size() == int(only->getMat()->n_rows))
        names = only->getRowNames().first();
    // Called with an empty list too, so names from an earlier drawing are replaced. Names are used
    // only if there is one per row: 29 names for 30 rows give an empty list.
    setAxisNames(names);
}

QVector<MdiModelResultBase::ShownSet> MdiPredictionWindowBase::shownSets() const
{
    // The entries point into m_sets, so they hold only until the next drawing or hiding changes a
    // set and must not outlive the window.
    QVector<ShownSet> out;
    for (const SeriesSet& s : m_sets)
        if (s.drawn)
            out.append(ShownSet{&s.x, &s.y, s.matrix});
    return out;
}
