/*
 * Builds and draws two sample scatters, calibration and validation, over columns picked from pairs
 * of matrices. Derived windows call the protected steps: the curves and the two set actions must
 * exist before drawSets, which uses them without a null test. drawSets copies the chosen columns
 * into member vectors, plots or removes each curve, and records the x matrix of each drawn set.
 * shownSets and the table work from that result, so vectors, drawn pointers and curves have to
 * change together.
 */
#include "results/MdiModelInfluenceCommon.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelResultPlot.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/ClassSymbolCurve.h"

using namespace KVB::Interfaces;

namespace {

// Column `classColumn` of a matrix's own Y when it has one per row; NaN
// (no class) otherwise.
arma::vec influenceClassesOf(const NodeMatrix* m, int classColumn)
{
    const arma::mat* v = m ? m->getMat() : nullptr;
    if (!v)
        return arma::vec();
    const arma::mat& y = *m->getY();
    // The sign is tested before the cast to the unsigned arma::uword. A Y with a different row
    // count is refused because its entries could not be paired with the points by row.
    if (classColumn >= 0 && arma::uword(classColumn) < y.n_cols && y.n_rows == v->n_rows)
        return y.col(arma::uword(classColumn));
    arma::vec none(v->n_rows);
    none.fill(arma::datum::nan);
    return none;
}

bool influenceHasColumn(const NodeMatrix* m, int c)
{
    return m && m->getMat() && c >= 0 && arma::uword(c) < m->getMat()->n_cols;
}

} // namespace

MdiModelInfluenceCommon::MdiModelInfluenceCommon(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                 const QMetaObject& typedClass, const Titles& titles,
                                                 bool orthModels)
    : MdiModelResultBase(plotPage, node, typedClass, MarkRows, titles, true), m_orthModels(orthModels)
{
}

MdiModelInfluenceCommon::~MdiModelInfluenceCommon()
{
    releasePlotItems();
}

// Must run before drawSets, which passes both curves on unchecked. The GUID setup comes ahead of
// the two make calls because they read GUIDs and properties from the node, and it is skipped when
// the node already has a first GUID.
void MdiModelInfluenceCommon::createSampleCurves()
{
    NodeModelResultPlot* n = m_resultNode;
    NodeMatrix* current = n->getCurrentPlotNodeMatrix();
    if (n->getGuid1Proprty().isEmpty() && current)
        n->setGuid1Guid2Proprty(current->getRowGUIDs().size());
    auto make = [&](const QString& title, const QString& guid, InternalScatterColProperty* property) {
        auto* curve = new ClassSymbolCurve(title);
        curve->setGuid(guid);
        if (property) {
            curve->setDifferentShapes(property->differentShape);
            QwtPlotEx::applyScatterColProperty(property, curve);
        }
        return curve;
    };
    m_calCurve = make(tr("Calibration Set"), n->getCurveGUID1(), n->getProperty1());
    ownPlotItem(m_calCurve);
    m_valCurve = make(tr("Validation Set"), n->getCurveGUID2(), n->getProperty2());
    ownPlotItem(m_valCurve);
    if (current && !current->getY()->is_empty() && m_plotWidget && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->showDotPropertyWidget(n->getCurveGUID1());
}

QComboBox* MdiModelInfluenceCommon::addComponentCombo(NodeMatrix* leverage, int stored)
{
    QComboBox* component = addToolCombo(QString(), 0, 70);
    addSuggestedAction(component);
    const QStringList models =
        leverage && !leverage->getColNames().isEmpty() ? leverage->getColNames().first() : QStringList();
    // For an O-PLS series mid(1) drops the first name: of three models, item 0 is the second name
    // and stands for matrix column 1. An empty name list stays empty.
    fillCombo(component, m_orthModels ? QStringList(models.mid(1)) : models, stored);
    // Connected after filling, so the index changes made while filling do not reach updatePlot
    // through this connection.
    connect(component, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelInfluenceCommon::updatePlot);
    return component;
}

void MdiModelInfluenceCommon::addSetActions(bool calShown, bool valShown)
{
    m_calAction = addToolAction("modelToolbarCalAction.png", tr("Calibration Set"), true, calShown);
    m_valAction = addToolAction("modelToolbarValAction.png", tr("Validation Set"), true, valShown);
    // This fallback precedes the connections below, so checking the action here does not run
    // calActionSlot.
    if (!calShown && !valShown)
        m_calAction->setChecked(true);
    connectChecked(m_calAction, &MdiModelInfluenceCommon::calActionSlot);
    connectChecked(m_valAction, &MdiModelInfluenceCommon::valActionSlot);
}

void MdiModelInfluenceCommon::connectToScatterPanel(std::initializer_list<QAction*> actions, QComboBox* combo)
{
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    if (!property)
        return;
    // QAction emits triggered on user activation but not on setChecked, so a check state changed
    // by code does not reach the panel through this connection.
    for (QAction* a : actions)
        connect(a, &QAction::triggered, property, &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    if (combo)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
}

void MdiModelInfluenceCommon::calActionSlot()
{
    keepAtLeastOne(m_calAction, m_valAction);
}

void MdiModelInfluenceCommon::valActionSlot()
{
    keepAtLeastOne(m_valAction, m_calAction);
}

// Hands out pointers to the member vectors, not copies, so an entry follows the next drawSets and
// is valid only while this window lives. A set is listed only if its drawn pointer is set.
QVector<MdiModelResultBase::ShownSet> MdiModelInfluenceCommon::shownSets() const
{
    QVector<ShownSet> sets;
    if (m_calDrawn)
        sets.append({&m_calX, &m_calY, m_calDrawn});
    if (m_valDrawn)
        sets.append({&m_valX, &m_valY, m_valDrawn});
    return sets;
}

void MdiModelInfluenceCommon::drawSets(int xColumn, int yColumn, NodeMatrix* calX, NodeMatrix* calY,
                                       NodeMatrix* valX, NodeMatrix* valY)
{
    NodeModelResultPlot* n = m_resultNode;
    InternalScatterColProperty* style = n->getProperty1();
    // The class column of the first property serves both sets; without that property, -1 makes
    // influenceClassesOf return NaN for each row.
    const int classColumn = style ? style->classColumn : -1;
    // A set is drawn when shown and both its columns exist (an empty
    // selector gives -1: nothing is drawn), one point per row of both.
    auto draw = [&](ClassSymbolCurve* curve, NodeMatrix* xm, NodeMatrix* ym, arma::vec& vx, arma::vec& vy,
                    bool show) -> NodeMatrix* {
        // Points are paired by row number: with xColumn 0 and yColumn 1, point 5 takes row 5 of
        // column 0 in xm and row 5 of column 1 in ym. Unequal row counts would leave points
        // without a partner, so the set is not drawn.
        if (show && influenceHasColumn(xm, xColumn) && influenceHasColumn(ym, yColumn) &&
            xm->getMat()->n_rows == ym->getMat()->n_rows) {
            vx = xm->getMat()->col(arma::uword(xColumn));
            vy = ym->getMat()->col(arma::uword(yColumn));
            curve->setClassValues(influenceClassesOf(xm, classColumn));
            n->setCurrentPlotNodeMatrix(xm, true);
            m_plotWidget->plotThis(curve, vx, vy, QwtPlotCurve::Dots);
            return xm;
        }
        // A set that is not drawn loses its points as well as its curve, and the null result keeps
        // it out of shownSets and the table.
        vx.reset();
        vy.reset();
        curve->detach();
        forgetSeries(curve, 1);
        return nullptr;
    };
    m_calDrawn = draw(m_calCurve, calX, calY, m_calX, m_calY, m_calAction->isChecked());
    m_valDrawn = draw(m_valCurve, valX, valY, m_valX, m_valY, m_valAction->isChecked());

    // Blue stands for calibration and red for validation. With one set drawn, both colour
    // arguments are the same, and the last case clears the table.
    if (m_calDrawn && m_valDrawn)
        setTableData(Qt::blue, Qt::red, false, calX, xColumn, calY, yColumn, valX, xColumn, valY, yColumn);
    else if (m_calDrawn)
        setTableData(Qt::blue, Qt::blue, false, calX, xColumn, calY, yColumn);
    else if (m_valDrawn)
        setTableData(Qt::red, Qt::red, false, valX, xColumn, valY, yColumn);
    else
        setTableData(Qt::blue, Qt::blue, false, nullptr, -1);
    // Comes after the vectors and drawn pointers are updated, so that shownSets already describes
    // the new state.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
