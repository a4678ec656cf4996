/*
 * Keeps the items of a combined plot in two containers that change together: m_items maps a key to
 * its name, direction and matrices, and m_order holds the same keys in the order they were added.
 * The setters go through item(), which creates a missing item and its style record, while the
 * getters look up without creating. Reading parses the items into temporaries first, so a bad key,
 * flag or slot raises FileFormatError before this node is altered. The matrices in the slots
 * belong to the node, so copying clones them and clearing deletes them.
 */
#include "nodes/plot/SuperNodeMatrixSubSetPlotBase.h"

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/props/SuperProperty.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

// slotCount is clamped to 1 or 2 because Item::matrices has two places; the loops up to m_slots
// rely on it to stay inside the array.
SuperNodeMatrixSubSetPlotBase::SuperNodeMatrixSubSetPlotBase(const QString& name, int slotCount)
    : NodeMatrixSubSetPlot(Kind::SubSet, name, PlotRowFirst, PlotLine, nullptr, QStringList(), QStringList(),
                           fixedRecords2D(), false),
      m_slots(qBound(1, slotCount, 2))
{
    setResultPlot(true);
    setMarkingEnabled(false);
}

SuperNodeMatrixSubSetPlotBase::~SuperNodeMatrixSubSetPlotBase()
{
    // Item holds plain pointers, so destroying the map alone would leak the matrices.
    clearItems();
}

void SuperNodeMatrixSubSetPlotBase::clearItems()
{
    for (Item& it : m_items)
        for (NodeMatrix*& m : it.matrices) {
            delete m;
            m = nullptr;
        }
    // Both containers are emptied together; a key left in m_order would be saved as an item that
    // no longer exists. The style records of the items stay in the style map.
    m_items.clear();
    m_order.clear();
}

bool SuperNodeMatrixSubSetPlotBase::validKey(const QString& key) const
{
    // Item styles share one map with the node's fixed styles, so an item under a fixed key would
    // collide with that record.
    return !key.isEmpty() && !isFixedPropertyKey(key);
}

SuperNodeMatrixSubSetPlotBase::Item* SuperNodeMatrixSubSetPlotBase::item(const QString& key)
{
    if (!validKey(key))
        return nullptr;
    // The returned pointer points into m_items and holds only while the item stays there, so
    // callers use it at once and do not store it.
    auto it = m_items.find(key);
    if (it == m_items.end()) {
        it = m_items.insert(key, Item());
        m_order.append(key);
    }
    // The record is looked up separately from the item: one already filed under the key keeps its
    // settings, and a default is made only where none exists.
    if (!findProperty<SuperProperty>(key))
        insertProperty(key, new SuperProperty);
    return &it.value();
}

QString SuperNodeMatrixSubSetPlotBase::name(const QString& key) const
{
    // An unknown key gives a default Item, hence an empty name, and adds nothing. The temporary
    // copy shares the matrix pointers but does not delete them, since Item has no destructor.
    return m_items.value(key).name;
}

void SuperNodeMatrixSubSetPlotBase::setName(const QString& key, const QString& name)
{
    if (Item* i = item(key))
        i->name = name;
}

bool SuperNodeMatrixSubSetPlotBase::isPlotEachRow(const QString& key) const
{
    // True for an unknown key, the default of Item::eachRow.
    return m_items.value(key).eachRow;
}

void SuperNodeMatrixSubSetPlotBase::setIsPlotEachRow(const QString& key, bool eachRow)
{
    if (Item* i = item(key))
        i->eachRow = eachRow;
}

SuperProperty* SuperNodeMatrixSubSetPlotBase::superProperty(const QString& key) const
{
    // The check against m_items keeps the node's other style records, and those of items since
    // cleared, from being returned as item styles.
    return m_items.contains(key) ? findProperty<SuperProperty>(key) : nullptr;
}

int SuperNodeMatrixSubSetPlotBase::style(const QString& key) const
{
    const SuperProperty* p = superProperty(key);
    return p ? p->style() : -1;
}

NodeMatrix* SuperNodeMatrixSubSetPlotBase::itemMatrix(const QString& key, int slot) const
{
    // The limit is m_slots, not the array length: in a node with one matrix per item, slot 1 gives
    // null.
    if (slot < 0 || slot >= m_slots)
        return nullptr;
    const auto it = m_items.constFind(key);
    return it == m_items.constEnd() ? nullptr : it->matrices[slot];
}

void SuperNodeMatrixSubSetPlotBase::setItemMatrix(const QString& key, int slot, NodeMatrix* matrix)
{
    if (slot < 0 || slot >= m_slots)
        return;
    Item* i = item(key);
    // Setting the matrix already held must do nothing, or the delete below would free it and leave
    // the slot dangling. After a refused key, as after a bad slot, matrix is not taken over and
    // stays with the caller.
    if (!i || i->matrices[slot] == matrix)
        return;
    NodeMatrix* kept = matrix;
    // A matrix with a parent belongs to that tree, so the node takes a clone; owning the original
    // as well would have two owners delete it. A null matrix just empties the slot.
    if (matrix && matrix->GetParent())
        kept = qobject_cast<NodeMatrix*>(matrix->Clone());
    delete i->matrices[slot];
    i->matrices[slot] = kept;
}

void SuperNodeMatrixSubSetPlotBase::resetDescription(bool)
{
    // The entries are joined without a separator, so any break between them has to be part of
    // their text.
    SetDescription(itemDescriptions.join(QString()));
}

// ---------------------------------------------------------------- persistence

void SuperNodeMatrixSubSetPlotBase::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeMatrixSubSetPlot::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("CombinedPlot"));
    e.setAttribute(QStringLiteral("itemCount"), XmlText::cleanText(itemCount));
    XMLIO::saveStringList(doc, e, QStringLiteral("Descriptions"), itemDescriptions, false);
    // Written in m_order, since the map is sorted by key and would lose the order in which the
    // items were added.
    for (const QString& key : m_order) {
        const Item& it = m_items[key];
        QDomElement ie = doc.createElement(QStringLiteral("Item"));
        ie.setAttribute(QStringLiteral("key"), XmlText::cleanText(key));
        ie.setAttribute(QStringLiteral("name"), XmlText::cleanText(it.name));
        ie.setAttribute(QStringLiteral("eachRow"), it.eachRow ? 1 : 0);
        for (int s = 0; s < m_slots; ++s) {
            // Empty slots are left out and the slot number tells the rest apart: an item with only
            // its second matrix is saved with a single Matrix of slot 1.
            if (!it.matrices[s])
                continue;
            QDomElement me = doc.createElement(QStringLiteral("Matrix"));
            me.setAttribute(QStringLiteral("slot"), s);
            it.matrices[s]->Save2XML(doc, me);
            ie.appendChild(me);
        }
        e.appendChild(ie);
    }
    content.appendChild(e);
}

void SuperNodeMatrixSubSetPlotBase::ReadFromXML_Content(QDomElement& content)
{
    // Without this element the loop below finds no items and the node ends up with none.
    const QDomElement e = content.firstChildElement(QStringLiteral("CombinedPlot"));

    struct ReadItem
    {
        QString key, name;
        bool eachRow = true;
        // Owned here until the end, so that an error in a later item frees the matrices already
        // read.
        std::unique_ptr<NodeMatrix> matrices[2];
    };
    std::vector<ReadItem> read;
    QSet<QString> seen;
    for (QDomElement ie = e.firstChildElement(QStringLiteral("Item")); !ie.isNull();
         ie = ie.nextSiblingElement(QStringLiteral("Item"))) {
        ReadItem r;
        r.key = ie.attribute(QStringLiteral("key"));
        // A repeated key would lead item() to the first item again, and its matrices would be
        // overwritten without being deleted.
        if (!validKey(r.key) || seen.contains(r.key))
            throw FileFormatError(tr("combined plot: item key \"%1\" is empty, reserved or repeated")
                                      .arg(r.key.left(40)));
        seen.insert(r.key);
        r.name = ie.attribute(QStringLiteral("name"));
        const QString each = ie.attribute(QStringLiteral("eachRow"), QStringLiteral("1"));
        if (each != QLatin1String("0") && each != QLatin1String("1"))
            throw FileFormatError(tr("combined plot: eachRow holds \"%1\"").arg(each.left(40)));
        r.eachRow = each == QLatin1String("1");
        for (QDomElement me = ie.firstChildElement(QStringLiteral("Matrix")); !me.isNull();
             me = me.nextSiblingElement(QStringLiteral("Matrix"))) {
            bool ok = false;
            const int slot = me.attribute(QStringLiteral("slot")).toInt(&ok);
            // A second matrix for the same slot is refused too, as is slot 1 in a node whose items
            // hold one matrix.
            if (!ok || slot < 0 || slot >= m_slots || r.matrices[slot])
                throw FileFormatError(tr("combined plot: bad matrix slot \"%1\"")
                                          .arg(me.attribute(QStringLiteral("slot")).left(40)));
            r.matrices[slot].reset(new NodeMatrix);
            r.matrices[slot]->ReadFromXML(me);
            // A copy held by a plot has no children of its own.
            r.matrices[slot]->RemoveAllChildren();
        }
        read.push_back(std::move(r));
    }
    // The items are whole; now the rest of the node, then the items.
    NodeMatrixSubSetPlot::ReadFromXML_Content(content);

    // Cleared only after the base part was read without an error. item() then keeps the style
    // records it finds under the item keys instead of adding defaults.
    clearItems();
    itemCount = e.attribute(QStringLiteral("itemCount"));
    itemDescriptions = XMLIO::readStringList(e, QStringLiteral("Descriptions"), false);
    for (ReadItem& r : read) {
        // Never null, since validKey has passed each key above. The items are new, so their slots
        // are empty and release() can hand the matrices over without a delete.
        Item* i = item(r.key);
        i->name = r.name;
        i->eachRow = r.eachRow;
        for (int s = 0; s < m_slots; ++s)
            i->matrices[s] = r.matrices[s].release();
    }
}

void SuperNodeMatrixSubSetPlotBase::CopyContentFrom(const NodeBase* other)
{
    NodeMatrixSubSetPlot::CopyContentFrom(other);
    const auto* src = qobject_cast<const SuperNodeMatrixSubSetPlotBase*>(other);
    // From a node of another class only the base part is copied, and the items here stay as they
    // are.
    if (!src)
        return;
    clearItems();
    itemCount = src->itemCount;
    itemDescriptions = src->itemDescriptions;
    for (const QString& key : src->m_order) {
        const Item& from = src->m_items[key];
        Item* to = item(key);
        to->name = from.name;
        to->eachRow = from.eachRow;
        // Cloned, so that no two nodes own the same matrix. Both arrays have two places, so a
        // source with fewer slots simply gives null.
        for (int s = 0; s < m_slots; ++s)
            to->matrices[s] = from.matrices[s] ? qobject_cast<NodeMatrix*>(from.matrices[s]->Clone()) : nullptr;
    }
}

} // namespace Interfaces
} // namespace KVB
