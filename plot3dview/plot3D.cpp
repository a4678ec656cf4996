/*
 * Assembles the 3-D scatter plot widget from graph, property dialog, marks, series builder and
 * legend, and connects them by signals. Series are drawn from the node's matrix, the stored style
 * records are laid over them, and the marks are shown. A deletion in the node clears the old
 * series and runs these steps again. The dialog's series map ties each record's key to a series
 * index, so a series must be announced to the dialog before its style can be applied.
 */
#include "plot3dview/plot3D.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QShowEvent>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <cmath>

#include "nodes/core/NodeText.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "nodes/props/ScatterRootProperty_3D.h"
#include "nodes/props/axisXProperty_3D.h"
#include "nodes/props/axisYProperty_3D.h"
#include "nodes/props/axisZProperty_3D.h"
#include "plot2d/properties/StoredFont.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3d/MarkOP_3D.h"
#include "plot3d/Scatter3DSeriesBuilder.h"
#include "plot3d/ScatterLegend3D.h"
#include "plot3dview/Property3D.h"
#include "plot3dview/ScatterLegendPropertyWidget_3D.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

namespace {

QIcon resIcon(const char* file)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(file));
}

// The records of the three axes share AxisStyle3D, so one conversion serves them all.
QFont axisFont(const AxisStyle3D* r)
{
    return StoredFont::toFont(r->axisFontFamily, r->axisFontPointSize, r->axisFontStyle, r->axisFontBold,
                              r->axisFontUnderline, r->axisFontStrikeOut);
}

} // namespace

plot3D::plot3D(NodeMatrixSubSetPlot_3D* node, QWidget* parent) : QWidget(parent), m_node(node)
{
    // The holder comes first because the dialog, the marks, the builder and the legend are all
    // constructed with it. The dialog gets a null parent, so the destructor has to delete it.
    m_holder = new About3DGraph_Scatter;
    m_property = new Property3D(node, m_holder, nullptr);
    m_mark = new MarkOP_3D(node, m_holder);
    m_builder = new Scatter3DSeriesBuilder(node, m_holder, this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_holder->m_container, 0, 0);
    m_holder->m_container->resize(2000, 2000);

    m_menu = new QMenu;
    m_selectedDataAction = new QAction(resIcon("PlotMatrixView.png"), tr("Selected Data"), this);
    m_legendAction = new QAction(tr("Legend"), this);
    m_legendAction->setCheckable(true);
    if (node)
        if (ScatterLegendProperty_3D* legend = node->getScatterLegendProperty3D())
            m_legendAction->setChecked(legend->visible);
    m_rotationAction = new QAction(tr("Rotation"), this);
    m_rotationAction->setCheckable(true);
    m_propertyAction = new QAction(resIcon("PlotProperty.png"), tr("Property"), this);
    m_menu->addActions({m_selectedDataAction, m_legendAction, m_rotationAction, m_propertyAction});

    m_legend = new ScatterLegend3D(m_holder, this);
    // The graph is a native window inside the widget: the legend floats
    // above it only as a native window of its own.
    m_legend->setAttribute(Qt::WA_NativeWindow);
    m_legend->show();
    m_legend->raise();

    Scatter3D* graph = m_holder->m_graph;
    connect(m_propertyAction, &QAction::triggered, this, &plot3D::showPropertyDialog);
    connect(m_legendAction, &QAction::triggered, this, &plot3D::showHideLegend);
    connect(m_selectedDataAction, &QAction::triggered, this, &plot3D::showDataSignal);
    connect(m_rotationAction, &QAction::triggered, this, &plot3D::rotationActionStateChangedSlot);
    connect(m_rotationAction, &QAction::triggered, graph, &Scatter3D::propertyAnimationSlot);
    if (node) {
        connect(node, &NodeMatrixSubSet::signal_deletedGUIDs, this, &plot3D::slot_deletedGUIDs);
        connect(node, &NodeMatrixSubSet::singal_deletedFixColGUIDs, this, &plot3D::slot_deletedFixColGUIDs);
        connect(node, &NodeMatrixSubSet::singal_deletedFixRowGUIDs, this, &plot3D::slot_deletedFixRowGUIDs);
    }
    connect(graph, &Scatter3D::showContextMenuSignal, this, &plot3D::showContextMenu);
    connect(graph, &Scatter3D::mousePressSignal, m_mark, &MarkOP_3D::mousePressSlot);
    // A press on the graph window (rotating, marking) may restack it over
    // its siblings: the legend is put back on top after each.
    connect(graph, &Scatter3D::mousePressSignal, m_legend, [this] {
        if (m_legend->isVisible())
            m_legend->raise();
    });
    connect(graph, &Scatter3D::updateXorYAxisLabelsSignal, this, &plot3D::updateXorYAxisLabelsSlot);
    connect(m_holder, &About3DGraph_Scatter::add3DScatterRootNodeToPropertyTreeViewSignal, m_property,
            &Property3D::add3DScatterRootNodeToPropertyTreeViewSlot);
    // One announcement feeds both the dialog, which maps the name to its index, and the legend,
    // which adds an item.
    connect(this, &plot3D::add3DScatterNodeToPropertyTreeViewSignal, m_property,
            &Property3D::add3DScatterNodeToPropertyTreeViewSlot);
    connect(this, &plot3D::add3DScatterNodeToPropertyTreeViewSignal, m_legend,
            &ScatterLegend3D::add3DScatterLegendItemToLegendSlot);
    connect(m_property, &Property3D::scatterShapeHasChangedSignal, m_legend,
            &ScatterLegend3D::scatterShapeHasChangedSlot);
    connect(m_property, &Property3D::scatterColorHasChangedSignal, m_legend,
            &ScatterLegend3D::scatterColorHasChangedSlot);
    // The legend hears of its visibility in two ways: through the dialog when the legend panel's
    // check box changes, and straight from this widget when no such panel is open. showHideLegend
    // decides between them.
    connect(m_property, &Property3D::scatterLegendVisbleChangedSignal, m_legend,
            &ScatterLegend3D::scatterLegendVisbleChangedSlot);
    connect(this, &plot3D::scatterLegendVisbleChangedSignal, m_legend,
            &ScatterLegend3D::scatterLegendVisbleChangedSlot);
    connect(m_property, &Property3D::scatterLegendPosChangedSignal, m_legend,
            &ScatterLegend3D::scatterLegendPosChangedSlot);
    connect(this, &plot3D::scatterLegendPosChangedSignal, m_legend, &ScatterLegend3D::scatterLegendPosChangedSlot);
    connect(this, &plot3D::modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSignal, m_property,
            &Property3D::modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSignal);
    connect(m_property, &Property3D::modifyScatterLegendActionCheckStateSignal, this,
            &plot3D::modifyScatterLegendActionCheckStateSlot);
    connect(this, &plot3D::fillContentsOfVecMapIn3DMarkOPSignal, m_mark,
            &MarkOP_3D::fillContentsOfVecMapIn3DMarkOPSlot);
    // The builder announces its series through this widget.
    connect(m_builder, &Scatter3DSeriesBuilder::add3DScatterNodeToPropertyTreeViewSignal, this,
            &plot3D::add3DScatterNodeToPropertyTreeViewSignal);
    connect(m_builder, &Scatter3DSeriesBuilder::fillContentsOfVecMapIn3DMarkOPSignal, this,
            &plot3D::fillContentsOfVecMapIn3DMarkOPSignal);

    // Drawing waits until the connections are made, because the builder announces its series by
    // signal. Drawn any earlier, the series would be missing from the dialog's map, and
    // applyScatterProperties would find no index for their records. buildsSeries also rules out a
    // null node, so node is used here without a test.
    if (buildsSeries()) {
        plotKindsOf3DScatter();
        const int concrete = node->getConcretePlotType3D();
        // Types 2 and 3 take their points from three rows or columns chosen by index, so the
        // indices are corrected before they are used.
        if (concrete == 2 || concrete == 3) {
            judgeIndexXYZValid();
            doWhenIndexXYZChanged(node->getIndexX(), node->getIndexY(), node->getIndexZ());
        }
    }
    // Styles need the series to be there, so they follow the drawing. Stale marks are purged
    // before the remaining ones are shown.
    applyStyles();
    m_mark->purgeStaleMarks();
    m_mark->showMarkedPoints();
}

plot3D::~plot3D()
{
    // What has no parent goes with the widget, before the graph it uses.
    delete m_property;
    delete m_mark;
    delete m_menu;
    // The legend is a child of this widget, but left to the base class it would be destroyed only
    // after this body, when the holder it was given is already gone.
    delete m_legend;
    delete m_holder;
}

// False for a missing node, a result plot or any curve type but Plot3DScatter; the constructor and
// slot_deletedGUIDs then skip plotKindsOf3DScatter.
bool plot3D::buildsSeries() const
{
    return m_node && !m_node->isResultPlot() && m_node->getPlotCurveType() == Plot3DScatter;
}

void plot3D::plotKindsOf3DScatter()
{
    m_builder->plotKindsOf3DScatter();
}

// ------------------------------------------------------------------- styles

void plot3D::applyStyles()
{
    applyAxisXProperty();
    applyAxisYProperty();
    applyAxisZProperty();
    applyTitleProperty();
    applyScatterRootProperty();
    applyScatterProperties();
    applyLegendProperty();
}

void plot3D::applyAxisXProperty()
{
    axisXProperty_3D* r = m_node ? m_node->getAxisXProperty3D() : nullptr;
    if (!r)
        return;
    m_holder->setAxisXTitle(NodeText::shown(r->tittle));
    m_holder->m_graph->activeTheme()->setFont(axisFont(r));
    m_holder->setAxisXTitleVisible(r->tittleVisible);
}

void plot3D::applyAxisYProperty()
{
    axisYProperty_3D* r = m_node ? m_node->getAxisYProperty3D() : nullptr;
    if (!r)
        return;
    m_holder->setAxisYTitle(NodeText::shown(r->tittle));
    m_holder->m_graph->activeTheme()->setFont(axisFont(r));
    m_holder->setAxisYTitleVisible(r->tittleVisible);
}

void plot3D::applyAxisZProperty()
{
    axisZProperty_3D* r = m_node ? m_node->getAxisZProperty3D() : nullptr;
    if (!r)
        return;
    m_holder->setAxisZTitle(NodeText::shown(r->tittle));
    m_holder->m_graph->activeTheme()->setFont(axisFont(r));
    m_holder->setAxisZTitleVisible(r->tittleVisible);
}

void plot3D::applyTitleProperty()
{
    PlotTittleProperty_3D* r = m_node ? m_node->getTittleProperty3D() : nullptr;
    QCustom3DLabel* label = m_holder->m_titleLabel;
    if (!r || !label)
        return;
    label->setText(NodeText::shown(r->tittle));
    label->setFont(StoredFont::toFont(r->fontFamily, r->fontPointSize, r->fontStyle, r->fontBold, r->fontUnderline,
                                      r->fontStrikeOut));
    label->setBorderEnabled(r->border);
    label->setBackgroundColor(r->backgroundColor);
    // An empty title shows nothing, as the title panel has it.
    label->setVisible(!r->tittle.isEmpty());
    // The label is added only once; later calls find it among the custom items and have changed it
    // in place above.
    if (!m_holder->m_graph->customItems().contains(label))
        m_holder->m_graph->addCustomItem(label);
}

void plot3D::applyScatterRootProperty()
{
    ScatterRootProperty_3D* r = m_node ? m_node->getScatterRootProperty3D() : nullptr;
    if (!r)
        return;
    Scatter3D* graph = m_holder->m_graph;
    for (QScatter3DSeries* s : graph->seriesList())
        s->setMeshSmooth(r->smooth);
    // Grid, label and background settings live in the active theme, while smoothing belongs to
    // each series and shadow quality to the graph itself.
    Q3DTheme* theme = graph->activeTheme();
    theme->setGridLineColor(r->gridLineColor);
    theme->setGridEnabled(r->gridLineVisible);
    theme->setLabelBackgroundEnabled(r->labelBackground);
    theme->setBackgroundEnabled(r->backgroundVisible);
    theme->setBackgroundColor(r->backgroundColor);
    // The clamp keeps the cast inside the enumeration: a stored 8 becomes 6, the last quality.
    graph->setShadowQuality(QAbstract3DGraph::ShadowQuality(qBound(0, r->shadowQuality, 6)));
}

// Goes from record key to series index through the dialog's map, and from there into the graph's
// series list. A record whose key is not in the map, or whose index lies past the list, is
// skipped, so records may exist without a drawn series.
void plot3D::applyScatterProperties()
{
    if (!m_node)
        return;
    const QList<QScatter3DSeries*> list = m_holder->m_graph->seriesList();
    const QMap<QString, PropertyBase*>& records = m_node->getPropertyMap();
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        auto* r = dynamic_cast<ScatterProperty_3D*>(it.value());
        // One record may stand in the map under several keys. QMap::key gives the first of them,
        // so with keys A and B on the same record it is applied under A and skipped under B.
        if (!r || records.key(it.value()) != it.key())
            continue;
        const int index = m_property->seriesMap().value(it.key(), -1);
        if (index < 0 || index >= list.size())
            continue;
        QScatter3DSeries* s = list.at(index);
        s->setItemSize(float(r->pointSize));
        s->setMesh(About3DGraph_Scatter::shapeMesh(r->shapeCode));
        s->setBaseColor(r->color);
    }
}

void plot3D::applyLegendProperty()
{
    ScatterLegendProperty_3D* r = m_node ? m_node->getScatterLegendProperty3D() : nullptr;
    if (!r)
        return;
    // The corner reaches the legend through the signal connected in the constructor. It is clamped
    // to the four positions, so a stored 5 counts as 3.
    emit scatterLegendPosChangedSignal(ScatterLegendProperty_3D::ScatterLegendPosition(qBound(0, r->position, 3)));
    m_legend->setVisible(r->visible);
    m_legend->raise();
}

// ------------------------------------------------------------- context menu

void plot3D::showContextMenu()
{
    m_menu->exec(QCursor::pos());
}

// With the legend panel open, its check box does the work: the signal at the end sets the box, and
// the panel's slot stores the state and tells the legend. With no panel there is no box to do
// this, so the legend and the record are changed here directly.
void plot3D::showHideLegend()
{
    const bool visible = m_legendAction->isChecked();
    if (!m_property->legendPanel()) {
        emit scatterLegendVisbleChangedSignal(visible);
        if (ScatterLegendProperty_3D* r = m_node ? m_node->getScatterLegendProperty3D() : nullptr)
            r->visible = visible;
    }
    emit modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSignal(visible);
}

void plot3D::modifyScatterLegendActionCheckStateSlot(bool state)
{
    // setChecked does not emit triggered, so showHideLegend is not run again and the menu and the
    // check box cannot keep calling each other.
    m_legendAction->setChecked(state);
}

void plot3D::rotationActionStateChangedSlot()
{
    m_rotationAction->setChecked(m_rotationAction->isChecked());
}

void plot3D::showPropertyDialog()
{
    if (m_property->isHidden()) {
        m_property->show();
    } else {
        // An open dialog may be behind other windows or minimised, so it is activated and restored
        // rather than shown again.
        m_property->activateWindow();
        m_property->showNormal();
    }
}

// ---------------------------------------------------------------- drawing

void plot3D::judgeIndexXYZValid()
{
    if (!m_node)
        return;
    const int concrete = m_node->getConcretePlotType3D();
    int last = -1;
    if (concrete == 2)
        last = m_node->getMatRowNum() - 1;
    else if (concrete == 3)
        last = m_node->getMatColNum() - 1;
    else
        return;
    if (m_node->getIndexX() > last)
        m_node->setIndexX(0);
    if (m_node->getIndexY() > last)
        m_node->setIndexY(0);
    if (m_node->getIndexZ() > last)
        m_node->setIndexZ(0);
}

// Draws the points of types 2 and 3 from the three indices. Type 2 reads three rows and makes one
// point per column; type 3 reads three columns and makes one point per row. With type 2, a matrix
// of 5 rows and 100 columns and the indices 0, 2 and 4, point j is made of the values in column j
// of those rows, 100 points in all. Bad indices or an empty matrix leave the graph as it was.
void plot3D::doWhenIndexXYZChanged(int xIndex, int yIndex, int zIndex)
{
    if (!m_node || xIndex < 0 || yIndex < 0 || zIndex < 0)
        return;
    const int R = m_node->getMatRowNum(), C = m_node->getMatColNum();
    const int concrete = m_node->getConcretePlotType3D();
    if (concrete == 2) {
        // Reads stay inside the subset whatever the indices say.
        if (C <= 0 || std::max({xIndex, yIndex, zIndex}) >= R)
            return;
        arma::vec x(C), y(C), z(C);
        for (int j = 0; j < C; ++j) {
            x[j] = m_node->getMatData(xIndex, j);
            y[j] = m_node->getMatData(yIndex, j);
            z[j] = m_node->getMatData(zIndex, j);
        }
        m_holder->setSeriesData(x.memptr(), y.memptr(), z.memptr(), C, About3DGraph_Scatter::FirstDataSeries);
        // The marks are redrawn with the same three indices, so that they follow the points just
        // set.
        m_mark->redrawMarkedColumns(xIndex, yIndex, zIndex);
    } else if (concrete == 3) {
        if (R <= 0 || std::max({xIndex, yIndex, zIndex}) >= C)
            return;
        arma::vec x(R), y(R), z(R);
        for (int i = 0; i < R; ++i) {
            x[i] = m_node->getMatData(i, xIndex);
            y[i] = m_node->getMatData(i, yIndex);
            z[i] = m_node->getMatData(i, zIndex);
        }
        if (m_node->getSymbolColumnKey().isEmpty()) {
            m_holder->setSeriesData(x.memptr(), y.memptr(), z.memptr(), R, About3DGraph_Scatter::FirstDataSeries);
        } else {
            // With a symbol column the rows are split into groups, and each group becomes a series
            // of its own: group 0 goes to FirstDataSeries, group 1 to the next index, and so on.
            const QVector<arma::uvec> groups = m_builder->rowGroups(arma::uword(R));
            for (int g = 0; g < groups.size(); ++g) {
                // The same row numbers pick from x, y and z, which keeps the three coordinates of
                // a point together. Each number must be below R, the length of the vectors.
                const arma::vec gx = x(groups.at(g)), gy = y(groups.at(g)), gz = z(groups.at(g));
                m_holder->setSeriesData(gx.memptr(), gy.memptr(), gz.memptr(), int(gx.n_elem),
                                        About3DGraph_Scatter::FirstDataSeries + g);
            }
        }
        m_mark->redrawMarkedRows(xIndex, yIndex, zIndex);
    } else {
        return;
    }
    // New data resets a series' shape: the stored look comes back.
    applyScatterProperties();
    adjustAxisXZRange(true);
}

void plot3D::adjustAxisXZRange(bool inner)
{
    // The ranges the axes would take from the data series (the graph fits
    // its axes only when it renders next, so they are computed here).
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    bool any = false;
    const QList<QScatter3DSeries*> list = m_holder->m_graph->seriesList();
    // Counting from FirstDataSeries keeps the points of earlier series from stretching the axes.
    for (int i = About3DGraph_Scatter::FirstDataSeries; i < list.size(); ++i) {
        const QScatterDataArray* items = list.at(i)->dataProxy() ? list.at(i)->dataProxy()->array() : nullptr;
        if (!items)
            continue;
        for (const QScatterDataItem& item : *items) {
            const float x = item.x(), z = item.z();
            // A NaN or infinite value would spoil the minimum and maximum. y is not tested because
            // the Y axis gets no range here.
            if (!std::isfinite(x) || !std::isfinite(z))
                continue;
            // The first usable point sets all four limits; starting from the zeros above would
            // pull 0 into ranges such as 5 to 9.
            if (!any) {
                xMin = xMax = x;
                zMin = zMax = z;
                any = true;
            }
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            zMin = std::min(zMin, z);
            zMax = std::max(zMax, z);
        }
    }
    // Without a single usable point the axes keep their ranges.
    if (!any)
        return;
    // Both horizontal axes span the union of the two (inner plots), or only
    // Z is widened to X's range (exterior plots).
    const float lo = std::min(xMin, zMin), hi = std::max(xMax, zMax);
    // With X from 2 to 8 and Z from -1 to 5, both axes run from -1 to 8. If all values are 3, the
    // range becomes 3 to 4 so that it is not empty.
    if (inner)
        m_holder->m_graph->axisX()->setRange(lo, hi > lo ? hi : lo + 1);
    m_holder->m_graph->axisZ()->setRange(lo, hi > lo ? hi : lo + 1);
}

void plot3D::updateXorYAxisLabelsSlot()
{
    if (!m_node)
        return;
    const int concrete = m_node->getConcretePlotType3D();
    // Types 2 and 3 plot matrix values on their axes, so they get no row or column texts; a
    // non-zero exterior plot type is left alone too.
    if (concrete == 2 || concrete == 3 || m_node->getExteriorPlotType() != 0)
        return;
    const int R = m_node->getMatRowNum(), C = m_node->getMatColNum();
    if (R < 1 || C < 1)
        return;
    const int type = m_node->getExteriorPlotType3D();
    // Types 8 and 9 stand in both lists and get texts on both axes. Types 6, 7, 10 and 11 get them
    // on X only, types 2, 3, 14 and 15 on Y only.
    const bool xLabels = type == 6 || type == 7 || type == 10 || type == 11 || type == 8 || type == 9;
    const bool yLabels = type == 2 || type == 3 || type == 14 || type == 15 || type == 8 || type == 9;
    if (xLabels) {
        QStringList texts;
        m_node->getSelectedAxisXContents(texts);
        // The leading "0" moves the texts up by one place, so the number passed is C + 1, 5 for a
        // matrix of 4 columns. The Y axis does the same with R + 1.
        m_holder->m_graph->setAxisXLabels(QStringList{QStringLiteral("0")} + texts, C + 1);
    }
    if (yLabels) {
        QStringList texts;
        m_node->getSelectedAxisYContents(texts);
        m_holder->m_graph->setAxisYLabels(QStringList{QStringLiteral("0")} + texts, R + 1);
    }
}

// --------------------------------------------------------------- deletions

void plot3D::slot_deletedGUIDs(QStringList deletedGUIDs, bool isRow)
{
    if (!m_node)
        return;
    m_holder->removeDataSeries();
    m_property->removeScatterItems();
    m_mark->clearIndexMap();
    m_mark->removeDeletedMarks(deletedGUIDs, isRow);
    m_legend->clearLegend();
    if (buildsSeries())
        plotKindsOf3DScatter();
    const int concrete = m_node->getConcretePlotType3D();
    if (concrete == 2 || concrete == 3) {
        judgeIndexXYZValid();
        doWhenIndexXYZChanged(m_node->getIndexX(), m_node->getIndexY(), m_node->getIndexZ());
    } else {
        updateXorYAxisLabelsSlot();
    }
    m_mark->showMarkedPoints();
    // Records of series that are gone go too.
    const QMap<QString, int>& names = m_property->seriesMap();
    // This is a copy of the map, and the keys are collected before anything is removed, so
    // removing records cannot disturb the loop. The dialog's map must be read after the rebuild,
    // whose announcements have filled it again.
    const QMap<QString, PropertyBase*> records = m_node->getPropertyMap();
    QStringList vanished;
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        if (dynamic_cast<ScatterProperty_3D*>(it.value()) && records.key(it.value()) == it.key()
            && !names.contains(it.key()))
            vanished << it.key();
    for (const QString& key : vanished)
        m_node->removeProperty(key);
    // The rebuilt series do not have the stored look yet, so the styles are applied once more, now
    // without the removed records.
    applyStyles();
}

void plot3D::slot_deletedFixColGUIDs(QStringList deletedGUIDs)
{
    if (!m_node)
        return;
    if (deletedGUIDs.contains(m_node->getSymbolColumnKey()) && !m_node->getSymbolColumnKey().isEmpty()) {
        // The key is emptied before the rebuild because doWhenIndexXYZChanged tests it: with an
        // empty key, type 3 draws one series instead of groups.
        m_node->setSymbolColumnKey(QString());
        slot_deletedGUIDs(QStringList(), false);
    }
    const int concrete = m_node->getConcretePlotType3D();
    if (concrete == 2 || concrete == 3) {
        // For types 2 and 3 this branch only sends the signal and redraws nothing itself.
        emit updateComboxXYZSignal();
    } else if (deletedGUIDs.contains(m_node->getAxisYKey())) {
        // The deleted key is replaced before the rebuild, so the rebuild does not meet the key of
        // a column that is gone. If one deletion covers both the symbol column and this one, the
        // plot is rebuilt twice.
        m_node->setAxisYKey(PlotInterface::numberFromOneKey());
        slot_deletedGUIDs(QStringList(), false);
    }
}

// The counterpart for rows: a deleted row can be the source of the X axis key, as a column can be
// that of Y. Rows have no symbol key to clear.
void plot3D::slot_deletedFixRowGUIDs(QStringList deletedGUIDs)
{
    if (!m_node)
        return;
    const int concrete = m_node->getConcretePlotType3D();
    if (concrete == 2 || concrete == 3) {
        emit updateComboxXYZSignal();
    } else if (deletedGUIDs.contains(m_node->getAxisXKey())) {
        m_node->setAxisXKey(PlotInterface::numberFromOneKey());
        slot_deletedGUIDs(QStringList(), false);
    }
}

void plot3D::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The graph window is mapped again with the widget; the legend goes
    // over it.
    if (m_legend->isVisible())
        m_legend->raise();
}

void plot3D::resizeEvent(QResizeEvent* event)
{
    // The legend gets the new area size before applyLegendProperty sends its corner again, so a
    // place worked out from these fields fits the resized widget. The same call also restores the
    // stored visibility.
    m_legend->m_areaWidth = double(event->size().width());
    m_legend->m_areaHeight = double(event->size().height());
    applyLegendProperty();
    QWidget::resizeEvent(event);
}
