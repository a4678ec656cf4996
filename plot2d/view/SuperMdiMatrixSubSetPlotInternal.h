#pragma once

#include <QMap>
#include <QString>
#include <QVector>

#include "plot2d/view/MdiChildMatrixPlot.h"

class SuperInternalMdiPlotItem;

namespace KVB {
namespace Interfaces {
class SuperNodeMatrixSubSetPlotInternal;
}
} // namespace KVB

// The window of an internal overlay plot: one item per entry of the node,
// each a line of its X matrix against a line of its Y matrix with an X and
// a Y selector in the ribbon, drawn as line or scatter.
class SuperMdiMatrixSubSetPlotInternal : public MdiChildMatrixPlot
{
    Q_OBJECT
public:
    SuperMdiMatrixSubSetPlotInternal(Qtitan::RibbonPage* page, KVB::Interfaces::NodeBase* node);
    ~SuperMdiMatrixSubSetPlotInternal() override;

    // Places the shared groups and the item group on the page, once.
    void createRibbonGroups(Qtitan::RibbonPage* page) override;

    void plotAll();
    // Fills the table with the item's X and Y lines and shows it.
    void showItemTable(bool byRows, KVB::Interfaces::NodeMatrix* m1, int i1, KVB::Interfaces::NodeMatrix* m2,
                       int i2);

    SuperInternalMdiPlotItem* item(const QString& guid) const { return m_items.value(guid); }
    const QVector<QString>& guids() const { return m_guids; }
    Qtitan::RibbonGroup* itemGroup() const { return m_ownGroup; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The internal overlay offers no style group: items are restyled one by
    // one in their panels, and these do nothing.
    void slot_plotLine();
    void slot_plotDot();

private:
    void buildOwnGroups();
    void deleteItems();
    void removeOwnGroups();

    QVector<QString> m_guids;
    QMap<QString, SuperInternalMdiPlotItem*> m_items;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* m_superNode = nullptr;
};
