/*
 * Keeps a one-column table with an icon and a name for each data series. A series index becomes a
 * table row by subtracting FirstDataSeries, while shape and colour are read from the graph's own
 * series list at the index itself. Adding an entry or changing a shape sets a plain icon first and
 * then runs the colour slot, which replaces it by a tinted one. The row count sets the legend's
 * height, and the corner placement works from that height and the plot size.
 */
#include "plot3d/ScatterLegend3D.h"

#include <QBitmap>
#include <QHeaderView>
#include <QPixmap>
#include <QtDataVisualization/QScatter3DSeries>

#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

// The cast gives null for a holder of another type, and the methods that read the graph check for
// that.
ScatterLegend3D::ScatterLegend3D(QObject* graphHolder, QWidget* parent)
    : QTableView(parent), m_graph(qobject_cast<About3DGraph_Scatter*>(graphHolder))
{
    // Icons are keyed 1 to 7. Shape 0 means none, and looking it up in the map yields an empty
    // icon.
    for (int shape = 1; shape <= 7; ++shape)
        m_shapeIcons.insert(shape, QIcon(shapeImage(shape)));
    m_model.clear();
    setStyleSheet(QStringLiteral("background-color:white;"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(&m_model);
}

QString ScatterLegend3D::shapeImage(int shape)
{
    static const char* const names[7] = {"Sphere", "Cube", "Pyramid", "Cone", "Cylinder", "Minimal", "Arrow"};
    // Shapes count from 1 and the array from 0: shape 3 gives ":/res/ScatterShape_Pyramid.png".
    return shape >= 1 && shape <= 7 ? QStringLiteral(":/res/ScatterShape_%1.png").arg(QLatin1String(names[shape - 1]))
                                    : QString();
}

int ScatterLegend3D::shapeOfSeries(int seriesIndex) const
{
    if (!m_graph || !m_graph->m_graph)
        return 0;
    const QList<QScatter3DSeries*> series = m_graph->m_graph->seriesList();
    if (seriesIndex < 0 || seriesIndex >= series.size())
        return 0;
    return About3DGraph_Scatter::meshShape(series.at(seriesIndex)->mesh());
}

QColor ScatterLegend3D::colourOfSeries(int seriesIndex) const
{
    if (!m_graph || !m_graph->m_graph)
        return QColor();
    const QList<QScatter3DSeries*> series = m_graph->m_graph->seriesList();
    return seriesIndex >= 0 && seriesIndex < series.size() ? series.at(seriesIndex)->baseColor() : QColor();
}

void ScatterLegend3D::clearLegend()
{
    m_model.clear();
}

void ScatterLegend3D::add3DScatterLegendItemToLegendSlot(QString name, int seriesIndex)
{
    // Indices below FirstDataSeries have no legend row and are ignored.
    const int row = seriesIndex - About3DGraph_Scatter::FirstDataSeries;
    if (row < 0 || !m_graph)
        return;
    int shape = 0;
    if (QScatter3DSeries* s = m_graph->m_dataSeries.value(seriesIndex))
        shape = About3DGraph_Scatter::meshShape(s->mesh());
    if (m_model.columnCount() < 1)
        m_model.setColumnCount(1);
    // The table only grows here. If row 3 arrives first, rows 0 to 2 exist without items until
    // their own series are added; the slots below check for such a null item.
    if (m_model.rowCount() <= row)
        m_model.setRowCount(row + 1);
    m_model.setItem(row, 0, new QStandardItem(m_shapeIcons.value(shape), name));
    // 30 pixels per row plus 2: 3 rows give 92 and 9 give 272, while 10 would give 302 and are
    // held at 300.
    m_legendHeight = std::min(300.0, m_model.rowCount() * 30.0 + 2.0);
    setFixedHeight(int(m_legendHeight));
    scatterColorHasChangedSlot(seriesIndex, colourOfSeries(seriesIndex));
}

void ScatterLegend3D::scatterColorHasChangedSlot(int seriesIndex, QColor colour)
{
    const int shape = shapeOfSeries(seriesIndex);
    QStandardItem* item = m_model.item(seriesIndex - About3DGraph_Scatter::FirstDataSeries, 0);
    // With no known shape or no table item the icon stays as it was.
    if (shape == 0 || !item)
        return;
    // The shape's silhouette in the colour, its white ground transparent.
    QPixmap pixmap(shapeImage(shape));
    // The mask has to be taken before the fill, which overwrites the picture it is made from.
    const QBitmap mask = pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor);
    pixmap.fill(colour);
    pixmap.setMask(mask);
    item->setIcon(QIcon(pixmap));
}

// The colour slot reads the shape from the graph again, so the series needs its new mesh before
// this call; otherwise the tinted icon shows the old shape. The plain icon remains when the graph
// has no such series.
void ScatterLegend3D::scatterShapeHasChangedSlot(int seriesIndex, int shape)
{
    if (QStandardItem* item = m_model.item(seriesIndex - About3DGraph_Scatter::FirstDataSeries, 0))
        item->setIcon(m_shapeIcons.value(shape));
    scatterColorHasChangedSlot(seriesIndex, colourOfSeries(seriesIndex));
}

void ScatterLegend3D::scatterLegendVisbleChangedSlot(bool visible)
{
    setVisible(visible);
}

void ScatterLegend3D::scatterLegendPosChangedSlot(ScatterLegendProperty_3D::ScatterLegendPosition position)
{
    const int w = int(m_legendWidth), h = int(m_legendHeight);
    // Leaves a margin of 20 pixels: in an 800 by 600 area a legend 92 high gets right = 680 and
    // bottom = 488. The sizes are read at the time of the call, so a later resize or added row
    // needs another call to move the legend.
    const int right = int(m_areaWidth - m_legendWidth - 20), bottom = int(m_areaHeight - m_legendHeight - 20);
    switch (position) {
    case ScatterLegendProperty_3D::TopLeft: setGeometry(20, 20, w, h); break;
    case ScatterLegendProperty_3D::TopRight: setGeometry(right, 20, w, h); break;
    case ScatterLegendProperty_3D::BottomLeft: setGeometry(20, bottom, w, h); break;
    case ScatterLegendProperty_3D::BottomRight: setGeometry(right, bottom, w, h); break;
    default: break;
    }
}
