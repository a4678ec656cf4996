#pragma once

#include <QMap>
#include <QString>
#include <QVector>

#include "plot2d/view/MdiChildMatrixPlot.h"

class QwtPlotMultiBarChart;
class SuperExternalMdiPlotItem;

namespace KVB {
namespace Interfaces {
class SuperNodeMatrixSubSetPlotExternal;
}
} // namespace KVB

// The window of an external overlay plot: one item per entry of the node,
// each a line of its own matrix with a selector in the ribbon, drawn as
// line, scatter, stick or area; items drawn as bars share one grouped bar
// chart. The "Plot" group switches every item to one style.
class SuperMdiMatrixSubSetPlotExternal : public MdiChildMatrixPlot
{
    Q_OBJECT
public:
    SuperMdiMatrixSubSetPlotExternal(Qtitan::RibbonPage* page, KVB::Interfaces::NodeBase* node);
    ~SuperMdiMatrixSubSetPlotExternal() override;

    // Places the shared groups, the "Plot" group and the item group on the
    // page, once.
    void createRibbonGroups(Qtitan::RibbonPage* page) override;
    void showRibbonGroups(bool show) override;

    // Rebuilds the bar chart from the items drawn as bars, then draws the
    // other items.
    void plotAll();
    void rebuildBarChart();
    // Fills the table with one or two item lines and shows it.
    void showItemTable(bool byRows, KVB::Interfaces::NodeMatrix* m1, int i1, KVB::Interfaces::NodeMatrix* m2,
                       int i2);

    SuperExternalMdiPlotItem* item(const QString& guid) const { return m_items.value(guid); }
    const QVector<QString>& guids() const { return m_guids; }
    QwtPlotMultiBarChart* barChart() const { return m_barChart; }
    Qtitan::RibbonGroup* plotGroup() const { return m_plotGroup; }
    Qtitan::RibbonGroup* itemGroup() const { return m_ownGroup; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slot_plotLine();
    void slot_plotStick();
    void slot_plotBar();
    void slot_plotArea();
    void slot_plotDot();

private:
    void setStyleOfAll(int style);
    void buildOwnGroups();
    void deleteItems();
    void removeOwnGroups();

    QwtPlotMultiBarChart* m_barChart = nullptr;
    QVector<QString> m_guids;
    QMap<QString, SuperExternalMdiPlotItem*> m_items;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* m_superNode = nullptr;
    Qtitan::RibbonGroup* m_plotGroup = nullptr;
};
