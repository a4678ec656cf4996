/*
 * Sets up a 3-D scatter graph inside a widget container, then fills and removes its data series.
 * The constructor adds the marked series and the spare series first, which gives data series their
 * positions from FirstDataSeries on. setSeriesData finds a series by its place in the graph's
 * list, so a series must be in the graph before it can be filled. removeDataSeries only detaches
 * series, and the destructor later deletes those that neither the graph nor a parent holds.
 */
#include "plot3d/About3DGraph_Scatter.h"

#include <QFont>
#include <QWidget>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>
#include <QtDataVisualization/QValue3DAxis>

#include "plot3d/NumberAxisFormatter.h"

using namespace QtDataVisualization;

namespace {

// Shape codes 1..7 in order.
const QAbstract3DSeries::Mesh kShapes[7] = {QAbstract3DSeries::MeshSphere,   QAbstract3DSeries::MeshCube,
                                            QAbstract3DSeries::MeshPyramid,  QAbstract3DSeries::MeshCone,
                                            QAbstract3DSeries::MeshCylinder, QAbstract3DSeries::MeshMinimal,
                                            QAbstract3DSeries::MeshArrow};

} // namespace

About3DGraph_Scatter::About3DGraph_Scatter()
{
    m_graph = new Scatter3D;
    // The container takes over the graph window, so the destructor deletes the container and not
    // the graph.
    m_container = QWidget::createWindowContainer(m_graph, nullptr, Qt::WindowFlags());

    QFont font(QStringLiteral("Century Gothic"), 30);
    m_titleLabel = new QCustom3DLabel(QStringLiteral("3D Scatter"), font, QVector3D(0.0f, 1.2f, 0.0f),
                                      QVector3D(3.0f, 1.0f, 0.0f), QQuaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Absolute positions run from -1 to 1 across the axis ranges, so y = 1.2 lies just above the
    // plot and stays there when the data or the ranges change.
    m_titleLabel->setPositionAbsolute(true);
    m_titleLabel->setFacingCamera(true);
    m_titleLabel->setTextColor(Qt::black);

    // The ticks read the real values at any magnitude (a format of fixed
    // decimals shows 0.3 as "0" and -0.2 as "-0"); the axes own their
    // formatters.
    for (QValue3DAxis* axis : {m_graph->axisX(), m_graph->axisY(), m_graph->axisZ()}) {
        // NumberAxisFormatter overwrites the tick texts made with this format, which remain only
        // where its own list of texts has a different length.
        axis->setLabelFormat(QStringLiteral("%.0f"));
        axis->setFormatter(new NumberAxisFormatter);
    }
    m_graph->scene()->activeCamera()->setZoomLevel(80.0f);

    // The order of the two addSeries calls fixes the indexes: marked 0, spare 1. Swapping them
    // would break code that counts data series from 2.
    m_markedProxy = new QScatterDataProxy;
    m_markedSeries = new QScatter3DSeries(m_markedProxy);
    m_graph->addSeries(m_markedSeries);
    m_spareProxy = new QScatterDataProxy;
    m_spareSeries = new QScatter3DSeries(m_spareProxy);
    m_graph->addSeries(m_spareSeries);
}

About3DGraph_Scatter::~About3DGraph_Scatter()
{
    // A series the graph holds is the graph's; one taken out of it is ours.
    const QList<QScatter3DSeries*> inGraph = m_graph ? m_graph->seriesList() : QList<QScatter3DSeries*>();
    // A pointer is null here if its series has already been deleted. The parent test spares a
    // series that another object will delete.
    for (const QPointer<QScatter3DSeries>& s : qAsConst(m_dataSeries))
        if (s && !inGraph.contains(s.data()) && !s->parent())
            delete s.data();
    m_dataSeries.clear();
    m_dataProxies.clear();
    // So is a title label added to it.
    if (m_titleLabel && (!m_graph || !m_graph->customItems().contains(m_titleLabel.data())))
        delete m_titleLabel.data();
    // The container owns the graph window: one that was laid out goes with
    // its parent widget, one that never was is deleted here.
    if (m_container && !m_container->parentWidget())
        delete m_container.data();
}

QAbstract3DSeries::Mesh About3DGraph_Scatter::shapeMesh(int shape)
{
    return shape >= 1 && shape <= 7 ? kShapes[shape - 1] : QAbstract3DSeries::MeshSphere;
}

int About3DGraph_Scatter::meshShape(QAbstract3DSeries::Mesh mesh)
{
    for (int i = 0; i < 7; ++i)
        if (kShapes[i] == mesh)
            return i + 1;
    return 0;
}

int About3DGraph_Scatter::defaultShape(int seriesIndex)
{
    // The seven shapes repeat: index 2 gives 0 and shape 1, index 8 gives shape 7, index 9 shape 1
    // again. Below FirstDataSeries the remainder is negative, so index 0 gives -2, then 5, then
    // shape 6.
    const int k = (seriesIndex - FirstDataSeries) % 7;
    return (k < 0 ? k + 7 : k) + 1;
}

void About3DGraph_Scatter::setSeriesData(const double* x, const double* y, const double* z, int count,
                                         int seriesIndex)
{
    const QList<QScatter3DSeries*> series = m_graph->seriesList();
    if (seriesIndex < 0 || seriesIndex >= series.size() || !series.at(seriesIndex)->dataProxy())
        return;
    // The proxy takes ownership of this array in resetArray. A negative count yields an empty
    // array, which clears the series.
    auto* items = new QScatterDataArray;
    items->resize(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        (*items)[i].setPosition(QVector3D(float(x[i]), float(y[i]), float(z[i])));
    QScatter3DSeries* s = series.at(seriesIndex);
    s->setItemLabelFormat(QStringLiteral("@xLabel, @yLabel, @zLabel"));
    s->dataProxy()->resetArray(items);
    // Each fill sets the default shape again, replacing a mesh chosen for the series earlier.
    s->setMesh(shapeMesh(defaultShape(seriesIndex)));
    emit add3DScatterRootNodeToPropertyTreeViewSignal();
}

void About3DGraph_Scatter::removeDataSeries()
{
    // Each removal moves the later series down by one, so the next one to go is again at
    // FirstDataSeries.
    while (m_graph->seriesList().size() > FirstDataSeries)
        m_graph->removeSeries(m_graph->seriesList().at(FirstDataSeries));
    m_markedProxy->resetArray(new QScatterDataArray);
}

void About3DGraph_Scatter::setAxisXTitle(const QString& title) { m_graph->axisX()->setTitle(title); }
void About3DGraph_Scatter::setAxisXTitleVisible(bool visible) { m_graph->axisX()->setTitleVisible(visible); }
void About3DGraph_Scatter::setAxisYTitle(const QString& title) { m_graph->axisY()->setTitle(title); }
void About3DGraph_Scatter::setAxisYTitleVisible(bool visible) { m_graph->axisY()->setTitleVisible(visible); }
void About3DGraph_Scatter::setAxisZTitle(const QString& title) { m_graph->axisZ()->setTitle(title); }
void About3DGraph_Scatter::setAxisZTitleVisible(bool visible) { m_graph->axisZ()->setTitleVisible(visible); }
