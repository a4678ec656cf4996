/*
 * Plots predicted against reference values for a calibration and a validation set, either for
 * plain components or for a model series, as m_orthModels decides. The constructor makes both
 * curves and gives each point the class of its sample; the toolbar restores the choices stored in
 * the node. updatePlot writes the current choices back, works out one reference and one prediction
 * column, and draws each set that is switched on and fits. The m_calDrawn and m_valDrawn flags it
 * leaves behind decide what shownSets and the table contain.
 */
#include "results/MdiModelPredictedReferenceBase.h"

#include <QAction>
#include <QComboBox>
#include <QHash>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

namespace {

// False for a null matrix, for missing data and for a negative column, so callers can pass -1 for
// "no selection".
bool predictedHasColumn(const NodeMatrix* m, int c)
{
    return m && m->getMat() && c >= 0 && arma::uword(c) < m->getMat()->n_cols;
}

// The class of each row of m by its own sample: column `classColumn` of m's
// Y when it has one for every row, else the Y of the row of `reference`
// with the same GUID; NaN where neither knows the sample.
arma::vec predictedSampleClasses(const NodeMatrix* m, const NodeMatrix* reference, int classColumn)
{
    if (!m || !m->getMat())
        return arma::vec();
    const arma::uword n = m->getMat()->n_rows;
    const arma::mat& y = *m->getY();
    // The matrix's own Y is used only when its row count matches, because entry i of the result
    // belongs to row i of m.
    if (classColumn >= 0 && arma::uword(classColumn) < y.n_cols && y.n_rows == n)
        return y.col(arma::uword(classColumn));
    arma::vec out(n);
    // Starting from NaN means that the early returns below, and samples not found, still give one
    // entry per row.
    out.fill(arma::datum::nan);
    if (!reference || reference == m || classColumn < 0)
        return out;
    const arma::mat& ry = *reference->getY();
    if (arma::uword(classColumn) >= ry.n_cols)
        return out;
    // With reference samples A, B, C of classes 1, 2, 3, a matrix holding C, A, D gets 3, 1, NaN.
    // If a GUID occurs twice in the reference, insert replaces the earlier row, so the last one
    // counts.
    QHash<QString, arma::uword> rowOf;
    const QStringList& refGuids = reference->getRowGUIDs();
    // Stops at the shorter of the GUID list and the Y rows, so each stored row can be read from
    // ry.
    for (int i = 0; i < refGuids.size() && arma::uword(i) < ry.n_rows; ++i)
        rowOf.insert(refGuids.at(i), arma::uword(i));
    const QStringList& guids = m->getRowGUIDs();
    for (int i = 0; i < guids.size() && arma::uword(i) < n; ++i) {
        const auto it = rowOf.constFind(guids.at(i));
        if (it != rowOf.constEnd())
            out(arma::uword(i)) = ry(it.value(), arma::uword(classColumn));
    }
    return out;
}

} // namespace

MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelPredictedReferenceBase(plotPage, node, false)
{
}

// The titles are chosen from the parameter, because m_orthModels is not set until the base class
// has been built. It is set before the body runs, where the toolbar and the first drawing may need
// it.
MdiModelPredictedReferenceBase::MdiModelPredictedReferenceBase(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                               bool orthModels)
    : MdiModelResultBase(plotPage, node, NodeModelPredictedReferenceBase::staticMetaObject, MarkRows,
                         orthModels ? Titles{QStringLiteral("Predicted vs. Reference"),
                                             QStringLiteral("Reference Y[y-1, PC1 + 1]"),
                                             QStringLiteral("Predicted Y[y-1, PC1 + 1]")}
                                    : Titles{QStringLiteral("Predicted vs. Reference"),
                                             QStringLiteral("Reference Y[PC 1]"), QStringLiteral("Predicted Y[PC 1]")},
                         true),
      m_orthModels(orthModels)
{
    NodeModelPredictedReferenceBase* n = predictedNode();
    if (!n)
        return;
    n->setCurrentPlotNodeMatrix(n->getPredictedCal(), true);
    // Must come before finishConstruction: updatePlot uses both curves without a null test.
    createSampleCurves();
    finishConstruction();
}

MdiModelPredictedReferenceBase::~MdiModelPredictedReferenceBase()
{
    releasePlotItems();
}

NodeModelPredictedReferenceBase* MdiModelPredictedReferenceBase::predictedNode() const
{
    return static_cast<NodeModelPredictedReferenceBase*>(m_resultNode);
}

void MdiModelPredictedReferenceBase::createSampleCurves()
{
    NodeModelPredictedReferenceBase* n = predictedNode();
    NodeMatrix* cal = n->getPredictedCal();
    // Only an empty property is filled, sized by the calibration rows, and this happens before the
    // two styles are read below.
    if (n->getGuid1Proprty().isEmpty() && cal)
        n->setGuid1Guid2Proprty(cal->getRowGUIDs().size());
    // Both sets take the class column of the calibration set's style; each
    // point takes the class of its own sample.
    InternalScatterColProperty* first = n->getProperty1();
    // Without a style the column is -1, and each point's class is then NaN.
    const int classColumn = first ? first->classColumn : -1;
    auto make = [&](const QString& title, const QString& guid, InternalScatterColProperty* property,
                    NodeMatrix* source) {
        auto* curve = new ClassSymbolCurve(title);
        curve->setGuid(guid);
        if (property) {
            curve->setDifferentShapes(property->differentShape);
            QwtPlotEx::applyScatterColProperty(property, curve);
        }
        // The calibration matrix serves as the reference, so validation samples without a class
        // column of their own are looked up there by GUID.
        curve->setClassValues(predictedSampleClasses(source, cal, classColumn));
        return curve;
    };
    m_calCurve = make(tr("Calibration Set"), n->getCurveGUID1(), first, cal);
    ownPlotItem(m_calCurve);
    m_valCurve = make(tr("Validation Set"), n->getCurveGUID2(), n->getProperty2(), n->getPredictedVal());
    ownPlotItem(m_valCurve);
    if (cal && !cal->getY()->is_empty() && m_plotWidget && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->showDotPropertyWidget(n->getCurveGUID1());
}

void MdiModelPredictedReferenceBase::createToolbar()
{
    NodeModelPredictedReferenceBase* n = predictedNode();
    m_calAction = addToolAction("modelToolbarCalAction.png", tr("Calibration Set"), true, n->isCalShown());
    m_valAction = addToolAction("modelToolbarValAction.png", tr("Validation Set"), true, n->isValShown());
    // If both sets were stored as hidden, calibration is switched on, so the window does not open
    // with both off. This precedes the connections, so calAction is not called through them.
    if (!m_calAction->isChecked() && !m_valAction->isChecked())
        m_calAction->setChecked(true);
    connectChecked(m_calAction, &MdiModelPredictedReferenceBase::calAction);
    connectChecked(m_valAction, &MdiModelPredictedReferenceBase::valAction);
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    if (property)
        for (QAction* a : {m_calAction, m_valAction})
            connect(a, &QAction::triggered, property, &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    addToolSeparator();

    // "Suggested PC" stands before both combos; it sets the component combo.
    addSuggestedAction(nullptr);
    m_yCombo = addToolCombo(QString(), 0, 70);
    m_componentCombo = addToolCombo(QString(), 0, 70);

    // The names stored in the node come first; the reference column names are used only when there
    // are none.
    const QStringList yEntries = !n->getYNames().isEmpty() ? n->getYNames() : ResultLines::names(n->getReferenceY(), false);
    fillCombo(m_yCombo, yEntries, n->getYIndex());
    const int nY = yEntries.size();
    const QStringList predictedNames = ResultLines::names(n->getPredictedCal(), false);
    // Predictions hold one column per response for each component: 6 columns and 2 responses give
    // k = 3, offered as "PC 1" to "PC 3". With no responses k is 0, which also avoids dividing by
    // zero.
    const int k = nY > 0 ? predictedNames.size() / nY : 0;
    QStringList components;
    if (m_orthModels)
        components = predictedNames.mid(1);   // the models from model 1 on
    else
        for (int c = 1; c <= k; ++c)
            components << QStringLiteral("PC %1").arg(c);
    fillCombo(m_componentCombo, components, n->getComponentIndex());
    // Done before the connections below, so presetting the component does not reach updatePlot
    // through them.
    if (n->isAtSuggested())
        optimalActionSlot();

    for (QComboBox* c : {m_yCombo, m_componentCombo}) {
        // updatePlot is connected first and therefore runs before the property panel's slot.
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &MdiModelPredictedReferenceBase::updatePlot);
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    }
}

void MdiModelPredictedReferenceBase::calAction()
{
    // The action that was switched goes first and its partner second; valAction passes them the
    // other way round.
    keepAtLeastOne(m_calAction, m_valAction);
}

void MdiModelPredictedReferenceBase::valAction()
{
    keepAtLeastOne(m_valAction, m_calAction);
}

QVector<MdiModelResultBase::ShownSet> MdiModelPredictedReferenceBase::shownSets() const
{
    // The pointers refer to members that updatePlot overwrites in place, so a returned set
    // describes the plot only until the next update.
    QVector<ShownSet> sets;
    if (m_calDrawn)
        sets.append({&m_calX, &m_calY, predictedNode()->getPredictedCal()});
    if (m_valDrawn)
        sets.append({&m_valX, &m_valY, predictedNode()->getPredictedVal()});
    return sets;
}

void MdiModelPredictedReferenceBase::updatePlot()
{
    NodeModelPredictedReferenceBase* n = predictedNode();
    if (!n || !m_yCombo || !m_componentCombo || !m_plotWidget)
        return;
    const int j = m_yCombo->currentIndex(), c = m_componentCombo->currentIndex();
    const bool showCal = m_calAction->isChecked(), showVal = m_valAction->isChecked();
    // The choices are stored before any test of the data, so they are kept even when nothing can
    // be drawn.
    n->setYIndex(j);
    n->setComponentIndex(c);
    n->setCalShown(showCal);
    n->setValShown(showVal);

    NodeMatrix* ref = n->getReferenceY();
    NodeMatrix* cal = n->getPredictedCal();
    NodeMatrix* val = n->getPredictedVal();
    const int nY = m_yCombo->count();
    // The reference of entry j is its own column where the reference holds
    // one per entry, else its only column.
    const int r = predictedHasColumn(ref, j) ? j : 0;
    // Columns are grouped by component, with the responses side by side. With 2 responses, the
    // second component (c = 1) and first response (j = 0) give column 2 * 1 + 0 = 2. In a model
    // series the first group is skipped, so with one response c = 0 gives column 1. An empty combo
    // gives -1, which fails the column test and draws nothing.
    const int p = j >= 0 && c >= 0 ? nY * (m_orthModels ? c + 1 : c) + j : -1;
    updateSuggested(c);

    if (m_orthModels)
        setPlotTitles(QStringLiteral("Predicted vs. Reference"),
                      QStringLiteral("Reference Y [ y-%1, PC1 + %2 ]").arg(j + 1).arg(c + 1),
                      QStringLiteral("Predicted Y [ y-%1, PC1 + %2 ]").arg(j + 1).arg(c + 1));
    else
        setPlotTitles(QStringLiteral("Predicted vs. Reference"),
                      QStringLiteral("Reference Y [ ") + storedText(m_yCombo) + QStringLiteral(" ]"),
                      QStringLiteral("Predicted Y [ ") + storedText(m_yCombo) + QStringLiteral(",  ") +
                          storedText(m_componentCombo) + QStringLiteral(" ]"));

    // Draws one set or clears it, and returns which of the two happened. Both sets are paired with
    // the same reference column, so the row counts must agree: point i is row i of both matrices.
    auto draw = [&](ClassSymbolCurve* curve, NodeMatrix* m, arma::vec& vx, arma::vec& vy, bool show) {
        if (show && predictedHasColumn(ref, r) && predictedHasColumn(m, p) &&
            m->getMat()->n_rows == ref->getMat()->n_rows) {
            vx = ref->getMat()->col(arma::uword(r));
            vy = m->getMat()->col(arma::uword(p));
            m_plotWidget->plotThis(curve, vx, vy, QwtPlotCurve::Dots);
            // Validation is drawn second, so its matrix is the last one set here when both sets
            // are drawn.
            n->setCurrentPlotNodeMatrix(m, true);
            return true;
        }
        // Clearing the vectors as well as detaching the curve keeps old points from outliving the
        // drawing; the curve object itself remains for the next update.
        vx.reset();
        vy.reset();
        curve->detach();
        forgetSeries(curve, 1);
        return false;
    };
    m_calDrawn = draw(m_calCurve, cal, m_calX, m_calY, showCal);
    m_valDrawn = draw(m_valCurve, val, m_valX, m_valY, showVal);

    // Each series lists its predicted values before the reference values.
    if (m_calDrawn && m_valDrawn)
        setTableData(Qt::blue, Qt::red, false, cal, p, ref, r, val, p, ref, r);
    else if (m_calDrawn)
        setTableData(Qt::blue, Qt::blue, false, cal, p, ref, r);
    else if (m_valDrawn)
        setTableData(Qt::red, Qt::red, false, val, p, ref, r);
    else
        setTableData(Qt::blue, Qt::blue, false, nullptr, -1);
    // By now the flags and vectors that shownSets reads are final, so the marks are refreshed
    // against the new points.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
