#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

namespace KVB {
namespace Interfaces {

class SuperProperty;

// Common part of the combined (overlay) plot nodes: a list of items, each
// drawing lines of matrices of its own. An item is known by a key text (a
// GUID); it has a name, whether it draws rows or columns, up to two matrices
// (copies that the node owns and saves with itself) and a SuperProperty
// style record, kept in the node's style map under the item's key.
//
// The node draws nothing by itself (it is a result plot: its window draws the
// items). The public item counter and description list are written by the
// dialog that fills the node.
class SuperNodeMatrixSubSetPlotBase : public NodeMatrixSubSetPlot
{
    Q_OBJECT
public:
    ~SuperNodeMatrixSubSetPlotBase() override;

    // Item keys in the order the items were added.
    QVector<QString> curveGuidVec() const { return m_order; }
    // The setters add the item when its key is new. An empty key, or one of
    // the node's fixed style keys, is refused.
    QString name(const QString& key) const;
    void setName(const QString& key, const QString& name);
    bool isPlotEachRow(const QString& key) const;
    void setIsPlotEachRow(const QString& key, bool eachRow);
    // The item's style record; null for an unknown key.
    SuperProperty* superProperty(const QString& key) const;
    // SuperProperty::style of the item, -1 for an unknown key.
    int style(const QString& key) const;

    // Text of the number of items taken, and one description per item.
    QString itemCount;
    QStringList itemDescriptions;

    // The description lists the items.
    void resetDescription(bool flag) override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // slotCount: how many matrices an item holds (1 or 2).
    SuperNodeMatrixSubSetPlotBase(const QString& name, int slotCount);

    NodeMatrix* itemMatrix(const QString& key, int slot) const;
    // The node keeps matrix when it belongs to no tree, else a copy of it;
    // the matrix the item held before is deleted.
    void setItemMatrix(const QString& key, int slot, NodeMatrix* matrix);
    void CopyContentFrom(const NodeBase* other) override;

private:
    struct Item
    {
        QString name;
        bool eachRow = true;
        NodeMatrix* matrices[2] = {nullptr, nullptr};
    };

    bool validKey(const QString& key) const;
    // The item of key, added when new; null for a refused key.
    Item* item(const QString& key);
    void clearItems();

    int m_slots;
    QVector<QString> m_order;
    QMap<QString, Item> m_items;
};

} // namespace Interfaces
} // namespace KVB
