/*
 * Implements the shared behaviour of tree nodes: child-list editing, deletion, lookup, copying,
 * and XML saving and loading. List edits end in InsertChildAt or detach, which keep a child's
 * m_parent and the parent's m_children in step and then call childrenChanged. The constructor,
 * SetGUID and the destructor keep NodeHashMap matched to m_guid, so the rest of the code changes a
 * GUID through SetGUID. Loading restores a node's own fields before creating its children, and a
 * refused child is either dropped or, through an exception, takes a node above it along.
 * References held as GUIDs are rewritten by RemapNodeGUIDs first and resolved by
 * UpdateNodeGUID2NodePtr afterwards, once the tree is complete.
 */
#include "nodes/core/NodeBase.h"

#include <QRandomGenerator>
#include <QSet>
#include <QUuid>

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeHashMap.h"
#include "nodes/core/NodeText.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

namespace {
// Deepest node nesting a project file may hold; a real project is a few
// levels deep, so this only stops hostile files from exhausting the stack.
constexpr int kMaxTreeDepth = 200;
// Counts the nested ReadFromXML calls of this thread, so reads on different threads do not add up.
thread_local int tReadDepth = 0;

// Lives for one ReadFromXML call. Levels 1 to 200 pass and the 201st throws FileStructureError,
// which ReadFromXML_Children passes on instead of dropping a single node.
struct DepthGuard
{
    DepthGuard()
    {
        if (++tReadDepth > kMaxTreeDepth) {
            // A constructor that throws gets no destructor call, so the increment has to be undone
            // here; otherwise the count would stay too high for later reads on this thread.
            --tReadDepth;
            throw FileStructureError(NodeBase::tr("node tree nested deeper than %1 levels").arg(kMaxTreeDepth));
        }
    }
    ~DepthGuard() { --tReadDepth; }
};

// An empty string, which is also what a missing attribute yields, gives fallback. "1" and "true"
// in any case give true; other text, such as "0" or "yes", gives false.
bool toBool(const QString& s, bool fallback)
{
    if (s.isEmpty())
        return fallback;
    return s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Names from the top-level node down to node, as messages name a node: as
// the tree shows them.
QString pathInProject(const NodeBase* node)
{
    QStringList parts;
    // The loop stops before the node without a parent, so for root/A/B the result is "A/B". A root
    // would give nothing, hence its own name is used below.
    for (const NodeBase* n = node; n && n->GetParent(); n = n->GetParent())
        parts.prepend(NodeText::shown(n->GetName()));
    if (parts.isEmpty() && node)
        parts << NodeText::shown(node->GetName());
    return parts.join(QLatin1Char('/'));
}

// Reads content back into a fresh node of node's class with the reader's own
// checks, the matrix blocks coming from what the save just wrote: a content
// the reader would refuse stops the save, naming the node.
void readBack(const NodeBase* node, QDomElement& content)
{
    if (!XMLIO::isSaving())
        return;
    // The probe is a parentless node that exists only for this check; unique_ptr deletes it on
    // each way out, the throwing ones included.
    std::unique_ptr<NodeBase> probe(
        NodeFactrory::CreateNode(node->GetNodeType(), QByteArray(node->metaObject()->className())));
    // A class the factory does not make (the project root, test classes) is
    // read by no one but its own code.
    if (!probe || probe->metaObject() != node->metaObject())
        return;
    // Each path after this call must reach endReadBack before leaving, which is why the handlers
    // call it before they throw.
    XMLIO::beginReadBack();
    try {
        probe->ReadFromXML_Content(content);
    } catch (const FileFormatError& e) {
        XMLIO::endReadBack();
        throw NodeSaveError(NodeBase::tr("\"%1\" would not open again: %2")
                                .arg(pathInProject(node), QString::fromStdString(e.what())));
    } catch (...) {
        XMLIO::endReadBack();
        throw;
    }
    XMLIO::endReadBack();
}

// A class sharing its type code with another is named beside the code.
void writeVariantClass(QDomElement& child, const NodeBase* node)
{
    const QString cls = NodeFactrory::variantClassOf(node);
    if (!cls.isEmpty())
        child.setAttribute(QStringLiteral("Class"), cls);
}
} // namespace

NodeBase::NodeBase(const QString& name, NodeBase* parent)
    : QObject(nullptr), m_name(name), m_guid(NewGUID())
{
    NodeHashMap::insert(m_guid, this);
    // The parent's childrenChanged runs inside this call, before the constructor of a derived
    // class has run; a virtual call on the new child there, such as GetNodeType, still gets
    // NodeBase's answer.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeBase::~NodeBase()
{
    // RemoveChildNode has already announced the whole subtree; the flag stops a second signal. A
    // node deleted directly is announced here, when its derived part is already destroyed.
    if (!m_deletionAnnounced) {
        m_deletionAnnounced = true;
        emit aboutToBeDeleted(m_guid);
    }
    if (m_parent)
        m_parent->detach(this);
    // The children are taken out of the list and lose their parent pointer before deletion, so
    // their destructors do not call detach on this half-destroyed node.
    const QList<NodeBase*> children = m_children;
    m_children.clear();
    for (NodeBase* c : children) {
        c->m_parent = nullptr;
        delete c;
    }
    NodeHashMap::remove(m_guid, this);
}

QString NodeBase::NewGUID()
{
    // A random (version 4) UUID as QUuid::createUuid makes one, from the
    // process's securely seeded generator instead of the system's: that one
    // asks the processor for fresh entropy on every call, which took a fifth
    // of a small workflow's time (its models give every result row a GUID).
    quint32 r[4];
    // Fills 128 random bits: r[0] becomes data1, the two halves of r[1] become data2 and data3,
    // and the bytes of r[2] and r[3] become data4.
    QRandomGenerator::global()->fillRange(r);
    QUuid u(r[0], ushort(r[1] >> 16), ushort(r[1]), uchar(r[2] >> 24), uchar(r[2] >> 16), uchar(r[2] >> 8),
            uchar(r[2]), uchar(r[3] >> 24), uchar(r[3] >> 16), uchar(r[3] >> 8), uchar(r[3]));
    // Replaces the top four bits and keeps the rest, for example 0xABCD becomes 0x4BCD.
    u.data3 = ushort((u.data3 & 0x0FFF) | 0x4000);   // version 4: random
    // Sets the top two bits to 10, for example 0xFF becomes 0xBF, so this byte lies between 0x80
    // and 0xBF.
    u.data4[0] = uchar((u.data4[0] & 0x3F) | 0x80);  // DCE variant
    return u.toString();
}

int NodeBase::GetNodeType() const
{
    return NodeType::Unknown;
}

void NodeBase::SetName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void NodeBase::SetGUID(const QString& guid)
{
    // An empty GUID is ignored, so a node read from an element without one keeps the GUID its
    // constructor made.
    if (guid == m_guid || guid.isEmpty())
        return;
    // The registry entry is filed under the old GUID, so it must go before m_guid changes.
    NodeHashMap::remove(m_guid, this);
    m_guid = guid;
    NodeHashMap::insert(m_guid, this);
}

void NodeBase::SetDescription(const QString& text)
{
    if (text == m_description)
        return;
    m_description = text;
    emit signal_descriptionChanged(this);
}

QString NodeBase::getVersion() const
{
    return QStringLiteral("1.1.0");
}

QString NodeBase::GetIconPath() const
{
    return QStringLiteral(":/res/node.png");
}

QIcon NodeBase::GetIcon() const
{
    return QIcon(GetIconPath());
}

NodeBase* NodeBase::GetRoot() const
{
    const NodeBase* n = this;
    while (n->m_parent)
        n = n->m_parent;
    return const_cast<NodeBase*>(n);
}

QList<NodeBase*> NodeBase::GetChildrenAll() const
{
    QList<NodeBase*> out;
    // Iterative depth-first walk, children in order.
    QList<NodeBase*> stack;
    // Children are pushed last to first because the stack is taken from its end. With children A
    // (holding a1, a2) and B the stack starts as B, A and the result is A, a1, a2, B. This node
    // itself is not in the result.
    for (int i = m_children.size() - 1; i >= 0; --i)
        stack.append(m_children[i]);
    while (!stack.isEmpty()) {
        NodeBase* n = stack.takeLast();
        out.append(n);
        for (int i = n->m_children.size() - 1; i >= 0; --i)
            stack.append(n->m_children[i]);
    }
    return out;
}

bool NodeBase::isAncestorOf(const NodeBase* node) const
{
    for (const NodeBase* p = node ? node->m_parent : nullptr; p; p = p->m_parent)
        if (p == this)
            return true;
    return false;
}

// Refusing this node itself and its ancestors prevents a cycle, in which the upward walks such as
// GetRoot would not end.
bool NodeBase::canAdopt(NodeBase* child) const
{
    return child && child != this && !child->isAncestorOf(this);
}

void NodeBase::detach(NodeBase* child)
{
    if (m_children.removeOne(child)) {
        child->m_parent = nullptr;
        childrenChanged();
    }
}

bool NodeBase::InsertChildAt(int index, NodeBase* child)
{
    if (!canAdopt(child))
        return false;
    if (child->m_parent)
        child->m_parent->detach(child);
    // The bound is taken after the child left its former parent. When it moves within this node,
    // index therefore counts the list without it: in A, B, C, inserting A at 2 gives B, C, A.
    // Out-of-range values are clamped to the front or the end.
    index = qBound(0, index, m_children.size());
    m_children.insert(index, child);
    child->m_parent = this;
    childrenChanged();
    return true;
}

bool NodeBase::PushBackChildNode(NodeBase* child)
{
    if (!canAdopt(child))
        return false;
    if (child->m_parent == this)
        detach(child);
    return InsertChildAt(m_children.size(), child);
}

bool NodeBase::PushFrontChildNode(NodeBase* child)
{
    return InsertChildAt(0, child);
}

bool NodeBase::InsertChildBeforeNote(NodeBase* child, NodeBase* before)
{
    if (!canAdopt(child) || child == before)
        return false;
    // Detaching comes before indexOf because it shifts the positions behind the child. Moving A
    // before C in A, B, C leaves B, C with C at 1 and gives B, A, C; the old position 2 would put
    // A after C. If before is null or not a child here, the node is appended.
    if (child->m_parent)
        child->m_parent->detach(child);
    const int at = m_children.indexOf(before);
    return InsertChildAt(at < 0 ? m_children.size() : at, child);
}

bool NodeBase::InsertChildAfterNote(NodeBase* child, NodeBase* after)
{
    if (!canAdopt(child) || child == after)
        return false;
    // As in InsertChildBeforeNote, the position is looked up after detaching: moving A after B in
    // A, B, C finds B at 0, inserts at 1 and gives B, A, C.
    if (child->m_parent)
        child->m_parent->detach(child);
    const int at = m_children.indexOf(after);
    return InsertChildAt(at < 0 ? m_children.size() : at + 1, child);
}

void NodeBase::emitAboutToBeDeletedRecursive()
{
    if (!m_deletionAnnounced) {
        m_deletionAnnounced = true;
        emit aboutToBeDeleted(m_guid);
    }
    // Iterates over a copy of the list, so a slot that changes the children while handling the
    // signal does not disturb the loop.
    const QList<NodeBase*> children = m_children;
    for (NodeBase* c : children)
        c->emitAboutToBeDeletedRecursive();
}

bool NodeBase::RemoveChildNode(NodeBase* child)
{
    if (!child || child->m_parent != this)
        return false;
    // The announcement comes before detach, so receivers can still reach the node's parent and
    // path.
    child->emitAboutToBeDeletedRecursive();
    detach(child);
    delete child;
    return true;
}

void NodeBase::RemoveAllChildren()
{
    while (!m_children.isEmpty())
        RemoveChildNode(m_children.last());
}

NodeBase* NodeBase::takeChildNode(NodeBase* child)
{
    if (!child || child->m_parent != this)
        return nullptr;
    detach(child);
    return child;
}

void NodeBase::SetParent(NodeBase* parent)
{
    if (parent == m_parent)
        return;
    if (!parent) {
        if (m_parent)
            m_parent->detach(this);
        return;
    }
    parent->PushBackChildNode(this);
}

bool NodeBase::hasChildNamed(const QString& name) const
{
    for (const NodeBase* c : m_children)
        if (c->m_name == name)
            return true;
    return false;
}

QString NodeBase::AssignNewChildName(const QString& base, bool flag) const
{
    if (!flag && !hasChildNamed(base))
        return base;
    // Takes the lowest free number: with "Plot", "Plot1" and "Plot3" present, base "Plot" gives
    // "Plot2". The loop ends because the children are finite in number.
    for (int i = 1;; ++i) {
        const QString candidate = base + QString::number(i);
        if (!hasChildNamed(candidate))
            return candidate;
    }
}

NodeBase* NodeBase::GetSubNode(int type, bool create)
{
    for (NodeBase* c : m_children)
        if (c->GetNodeType() == type)
            return c;
    // For other types a missing child stays missing even with create true, so callers must be
    // ready for null.
    if (!create || !(NodeType::isFolder(type) || type == NodeType::BatchTreatment))
        return nullptr;
    NodeBase* n = NodeFactrory::CreateNode(type);
    if (!n)
        return nullptr;
    PushBackChildNode(n);
    return n;
}

NodeBase* NodeBase::GetSubNodeByTag(int type, const QString& tag, bool recursive) const
{
    const QList<NodeBase*> candidates = recursive ? GetChildrenAll() : m_children;
    for (NodeBase* c : candidates)
        if (c->GetNodeType() == type && c->m_tag == tag)
            return c;
    return nullptr;
}

NodeBase* NodeBase::FindNodeInWholeTree(const QString& guid) const
{
    if (guid.isEmpty())
        return nullptr;
    NodeBase* root = GetRoot();
    // The registry answers in constant time; it is only trusted when the node
    // it names lives in this tree (several trees can exist at once).
    NodeBase* hit = NodeHashMap::FindNode(guid);
    // Two trees can hold the same GUIDs, for instance when one file is read twice. A registry hit
    // in the other tree is passed over and this tree is searched instead.
    if (hit && (hit == root || root->isAncestorOf(hit)))
        return hit;
    if (root->m_guid == guid)
        return root;
    for (NodeBase* n : root->GetChildrenAll())
        if (n->m_guid == guid)
            return n;
    return nullptr;
}

// Unlike pathInProject, includes the root's name and uses the names as stored.
QString NodeBase::GetPath() const
{
    QStringList parts;
    for (const NodeBase* n = this; n; n = n->m_parent)
        parts.prepend(n->m_name);
    return parts.join(QLatin1Char('/'));
}

NodeBase* NodeBase::GetCurrentRootNode() const
{
    const NodeBase* n = this;
    while (n->m_parent && n->m_parent->m_parent)
        n = n->m_parent;
    return const_cast<NodeBase*>(n);
}

QString NodeBase::GetModifiedName() const
{
    QString out;
    out.reserve(m_name.size());
    for (const QChar c : m_name)
        if (!c.isSpace())
            out.append(c);
    return out;
}

NodeBase* NodeBase::Clone() const
{
    // The class name goes along with the type code because several classes can share one code.
    NodeBase* copy = NodeFactrory::CreateNode(GetNodeType(), QByteArray(metaObject()->className()));
    if (!copy)
        return nullptr;
    if (!copy->CloneFrom(this)) {
        delete copy;
        return nullptr;
    }
    return copy;
}

NodeBase* NodeBase::CloneForComputation() const
{
    std::unique_ptr<NodeBase> copy(NodeFactrory::CreateNode(GetNodeType(), QByteArray(metaObject()->className())));
    // The filter is applied to descendants only, not to this node, and a rejected node's whole
    // subtree stays out. The call goes straight to copyTreeFrom, so an override of CloneFrom has
    // no effect here, while Clone does use it.
    if (!copy || !copy->copyTreeFrom(this, [](const NodeBase* n) {
            return !n->isPresentation() && n->GetNodeType() != NodeType::FolderPlots
                   && n->GetNodeType() != NodeType::FolderCustomPlots;
        }))
        return nullptr;
    return copy.release();
}

bool NodeBase::CloneFrom(const NodeBase* other)
{
    return copyTreeFrom(other, nullptr);
}

bool NodeBase::copyTreeFrom(const NodeBase* other, const std::function<bool(const NodeBase*)>& keep)
{
    // Both type code and exact class must match, since CopyContentFrom expects a source of the
    // same class. The test stands before RemoveAllChildren, so a refused copy leaves this node
    // unchanged.
    if (!other || other == this || other->GetNodeType() != GetNodeType()
        || other->metaObject() != metaObject())
        return false;
    RemoveAllChildren();

    // Copy this node, then the subtree with fresh GUIDs, remembering which
    // GUID became which so that references inside the subtree follow.
    QHash<QString, QString> oldToNew;
    // This node keeps its GUID, so references to the source's top node must be led to it.
    oldToNew.insert(other->m_guid, m_guid);
    m_name = other->m_name;
    m_tag = other->m_tag;
    m_note = other->m_note;
    m_description = other->m_description;
    m_nameEditable = other->m_nameEditable;
    m_deleteEditable = other->m_deleteEditable;
    m_contentEditable = other->m_contentEditable;
    m_expanded = other->m_expanded;
    CopyContentFrom(other);

    struct Pending { const NodeBase* src; NodeBase* dst; };
    QList<Pending> work{{other, this}};
    QList<NodeBase*> created;
    // Works level by level with a queue instead of recursion. Each source child is appended in
    // order, so siblings keep their order, and a child that is skipped is never queued, which
    // leaves out its descendants too.
    while (!work.isEmpty()) {
        const Pending p = work.takeFirst();
        for (const NodeBase* srcChild : p.src->m_children) {
            if (keep && !keep(srcChild))
                continue;
            NodeBase* dstChild = NodeFactrory::CreateNode(srcChild->GetNodeType(),
                                                          QByteArray(srcChild->metaObject()->className()));
            if (!dstChild)
                continue; // a kind this build cannot create: left out of the copy
            oldToNew.insert(srcChild->m_guid, dstChild->m_guid);
            dstChild->m_name = srcChild->m_name;
            dstChild->m_tag = srcChild->m_tag;
            dstChild->m_note = srcChild->m_note;
            dstChild->m_description = srcChild->m_description;
            dstChild->m_nameEditable = srcChild->m_nameEditable;
            dstChild->m_deleteEditable = srcChild->m_deleteEditable;
            dstChild->m_contentEditable = srcChild->m_contentEditable;
            dstChild->m_expanded = srcChild->m_expanded;
            dstChild->CopyContentFrom(srcChild);
            p.dst->PushBackChildNode(dstChild);
            created.append(dstChild);
            work.append({srcChild, dstChild});
        }
    }
    // References can point to a node copied later, so rewriting waits until the map is complete.
    // The pointers are resolved last, from the rewritten GUIDs; resolved earlier, they would lead
    // to the source nodes.
    RemapNodeGUIDs(oldToNew);
    for (NodeBase* n : created)
        n->RemapNodeGUIDs(oldToNew);
    UpdateNodeGUID2NodePtr();
    return true;
}

void NodeBase::CopyContentFrom(const NodeBase* other)
{
    QDomDocument doc;
    QDomElement content = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(content);
    // Inline mode has to be popped on the throwing path as well, or it would stay on for whatever
    // is written next.
    XMLIO::pushInline();
    try {
        const_cast<NodeBase*>(other)->Save2XML_Content(doc, content);
        ReadFromXML_Content(content);
    } catch (...) {
        XMLIO::popInline();
        throw;
    }
    XMLIO::popInline();
}

void NodeBase::RemapNodeGUIDs(const QHash<QString, QString>&)
{
}

void NodeBase::Save2XML(QDomDocument& doc, QDomElement& elem)
{
    Save2XML_Children(doc, elem);
    Save2XML_NodeElement(doc, elem);
}

// keepChild decides on direct children only; an accepted child writes its whole subtree through
// Save2XML.
void NodeBase::Save2XMLFiltered(QDomDocument& doc, QDomElement& elem,
                                const std::function<bool(const NodeBase*)>& keepChild)
{
    QDomElement children = doc.createElement(QStringLiteral("Children"));
    int count = 0;
    for (NodeBase* c : m_children) {
        if (keepChild && !keepChild(c))
            continue;
        QDomElement child = doc.createElement(QStringLiteral("Child"));
        child.setAttribute(QStringLiteral("NodeType"), c->GetNodeType());
        writeVariantClass(child, c);
        child.setAttribute(QStringLiteral("Name"), XmlText::cleanText(c->GetName()));
        c->Save2XML(doc, child);
        children.appendChild(child);
        ++count;
    }
    // The count is known only after filtering, so it is set after the loop.
    children.setAttribute(QStringLiteral("Count"), count);
    elem.appendChild(children);
    Save2XML_NodeElement(doc, elem);
}

void NodeBase::Save2XML_NodeElement(QDomDocument& doc, QDomElement& elem)
{
    QDomElement node = doc.createElement(QStringLiteral("Node"));
    node.setAttribute(QStringLiteral("GUID"), m_guid);
    node.setAttribute(QStringLiteral("Name"), XmlText::cleanText(m_name));
    node.setAttribute(QStringLiteral("NodeType"), GetNodeType());
    if (!m_tag.isEmpty())
        node.setAttribute(QStringLiteral("Tag"), XmlText::cleanText(m_tag));
    node.setAttribute(QStringLiteral("NameEditable"), m_nameEditable ? 1 : 0);
    node.setAttribute(QStringLiteral("DeleteEditable"), m_deleteEditable ? 1 : 0);
    node.setAttribute(QStringLiteral("ContentEditable"), m_contentEditable ? 1 : 0);
    node.setAttribute(QStringLiteral("Expanded"), m_expanded ? 1 : 0);
    if (!m_note.isEmpty())
        XmlText::appendTextElement(doc, node, QStringLiteral("Note"), m_note);
    if (!m_description.isEmpty())
        XmlText::appendTextElement(doc, node, QStringLiteral("Description"), m_description);
    QDomElement content = doc.createElement(QStringLiteral("Content"));
    // The returned value must be handed back to endContent on both paths. The read-back happens
    // before endContent, while what this content just wrote is still being recorded.
    const bool recording = XMLIO::beginContent();
    try {
        Save2XML_Content(doc, content);
        if (recording)
            readBack(this, content);
    } catch (...) {
        XMLIO::endContent(recording);
        throw;
    }
    XMLIO::endContent(recording);
    // Attached only after the content was written and checked; when either throws, elem gets no
    // Node element.
    node.appendChild(content);
    elem.appendChild(node);
}

// Fields come before children, whatever their order in elem. Values are assigned directly, so
// loading emits neither nameChanged nor signal_descriptionChanged. Without a Node element the node
// keeps its fields and only the children are read.
void NodeBase::ReadFromXML(QDomElement& elem)
{
    DepthGuard depth;
    QDomElement node = elem.firstChildElement(QStringLiteral("Node"));
    if (!node.isNull()) {
        // A GUID that another node already bears is accepted here; RenewDuplicateGUIDs separates
        // such nodes afterwards.
        SetGUID(node.attribute(QStringLiteral("GUID")));
        if (node.hasAttribute(QStringLiteral("Name")))
            m_name = node.attribute(QStringLiteral("Name"));
        m_tag = node.attribute(QStringLiteral("Tag"));
        m_nameEditable = toBool(node.attribute(QStringLiteral("NameEditable")), m_nameEditable);
        m_deleteEditable = toBool(node.attribute(QStringLiteral("DeleteEditable")), m_deleteEditable);
        m_contentEditable = toBool(node.attribute(QStringLiteral("ContentEditable")), m_contentEditable);
        m_expanded = toBool(node.attribute(QStringLiteral("Expanded")), m_expanded);
        m_note = node.firstChildElement(QStringLiteral("Note")).text();
        m_description = node.firstChildElement(QStringLiteral("Description")).text();
        QDomElement content = node.firstChildElement(QStringLiteral("Content"));
        // Called even when there is no Content element; overrides then receive a null element.
        ReadFromXML_Content(content);
    }
    ReadFromXML_Children(elem);
}

void NodeBase::Save2XML_Content(QDomDocument&, QDomElement&)
{
}

void NodeBase::ReadFromXML_Content(QDomElement&)
{
}

void NodeBase::Save2XML_Children(QDomDocument& doc, QDomElement& elem)
{
    QDomElement children = doc.createElement(QStringLiteral("Children"));
    // Count is informative for this class: ReadFromXML_Children walks the Child elements and does
    // not look at it.
    children.setAttribute(QStringLiteral("Count"), m_children.size());
    for (NodeBase* c : m_children) {
        QDomElement child = doc.createElement(QStringLiteral("Child"));
        child.setAttribute(QStringLiteral("NodeType"), c->GetNodeType());
        writeVariantClass(child, c);
        child.setAttribute(QStringLiteral("Name"), XmlText::cleanText(c->GetName()));
        c->Save2XML(doc, child);
        children.appendChild(child);
    }
    elem.appendChild(children);
}

void NodeBase::ReadFromXML_Children(QDomElement& elem)
{
    QDomElement children = elem.firstChildElement(QStringLiteral("Children"));
    for (QDomElement child = children.firstChildElement(QStringLiteral("Child")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("Child"))) {
        bool ok = false;
        const int type = child.attribute(QStringLiteral("NodeType")).toInt(&ok);
        // A type that is not a number, or one the factory does not make, skips the element with
        // everything below it; the unreadable number is noted as -1.
        NodeBase* n = ok ? NodeFactrory::CreateNode(type, child.attribute(QStringLiteral("Class")).toLatin1()) : nullptr;
        if (!n) {
            XMLIO::noteSkippedNode(ok ? type : -1, child.attribute(QStringLiteral("Name")));
            continue;
        }
        n->m_name = child.attribute(QStringLiteral("Name"));
        // The child joins the tree before it is read, because the error handling climbs from it to
        // its ancestors for the path in the message and for essentialPartOwner.
        PushBackChildNode(n);
        // Outside a file read nothing is left out: an exception goes straight to the caller.
        if (!XMLIO::isReadingFile()) {
            n->ReadFromXML(child);
            continue;
        }
        // A node whose content the reader refuses is left out with its
        // subtree and named; the rest of the file is read. A fault of the
        // file as a whole ends the reading.
        try {
            n->ReadFromXML(child);
        } catch (const FileStructureError&) {
            throw;
        } catch (const IncompletePartError& e) {
            // A part of a node further up goes up to it; a part of n takes n.
            if (e.owner() != n)
                throw;
            leaveOutChild(n, QString::fromStdString(e.what()));
        } catch (const FileFormatError& e) {
            leaveOutChild(n, QString::fromStdString(e.what()));
        }
    }
}

void NodeBase::leaveOutChild(NodeBase* n, const QString& why)
{
    if (const NodeBase* owner = n->essentialPartOwner()) {
        // Read without that part, owner would stand incomplete (a model
        // applying fewer methods than it was made with, or none of the
        // methods that made its data): it is left out whole.
        QStringList below;
        // Collects the names from just below owner down to n, so for M, F and P the message says
        // "F/P".
        for (const NodeBase* p = n; p && p != owner; p = p->m_parent)
            below.prepend(NodeText::shown(p->GetName()));
        // n is not removed here; it goes when owner's subtree is removed further up. If owner is
        // in turn a needed part of a higher node, the same step repeats there.
        throw IncompletePartError(owner, tr("incomplete without %1 \"%2\", which cannot be read: %3")
                                             .arg(owner->essentialPartName(n), below.join(QLatin1Char('/')), why));
    }
    // The path must be built before the removal, which deletes n; callers must not use n
    // afterwards.
    XMLIO::noteLeftOutNode(tr("\"%1\": %2").arg(pathInProject(n), why));
    RemoveChildNode(n);
}

QString NodeBase::essentialPartName(const NodeBase*) const
{
    return QString();
}

NodeBase* NodeBase::essentialPartOwner() const
{
    // Each ancestor is asked about this node itself, not about the nodes between, and the nearest
    // one that claims it wins.
    for (NodeBase* a = m_parent; a; a = a->m_parent)
        if (!a->essentialPartName(this).isEmpty())
            return a;
    return nullptr;
}

// The base class has no references of its own and only passes the call down, so an override must
// call this version or its children stay unresolved.
void NodeBase::UpdateNodeGUID2NodePtr()
{
    for (NodeBase* c : m_children)
        c->UpdateNodeGUID2NodePtr();
}

QStringList NodeBase::RenewDuplicateGUIDs()
{
    QStringList renewed;
    QSet<QString> seen;
    seen.insert(m_guid);
    for (NodeBase* n : GetChildrenAll()) {
        if (!seen.contains(n->m_guid)) {
            seen.insert(n->m_guid);
            continue;
        }
        // Kept before SetGUID overwrites it, since the remapping below needs the old value as its
        // key.
        const QString old = n->m_guid;
        n->SetGUID(NewGUID());
        seen.insert(n->m_guid);
        renewed << pathInProject(n);
        // The top-level node (below this one) that holds n, unless it also
        // holds the node that keeps the GUID: then nothing can tell which of
        // the two its references meant.
        NodeBase* top = n;
        while (top->m_parent && top->m_parent != this)
            top = top->m_parent;
        if (top->m_parent != this)
            continue;
        // If top-level nodes A and B each hold a node with GUID g, B's node gets a new one and
        // references to g inside B follow it, while those in A stay. If A holds both nodes, its
        // references are left as they are.
        const QList<NodeBase*> part = QList<NodeBase*>{top} + top->GetChildrenAll();
        bool holdsKept = false;
        for (const NodeBase* m : part)
            holdsKept = holdsKept || (m != n && m->m_guid == old);
        if (holdsKept)
            continue;
        const QHash<QString, QString> oldToNew{{old, n->m_guid}};
        for (NodeBase* m : part)
            m->RemapNodeGUIDs(oldToNew);
    }
    return renewed;
}

void NodeBase::sendMsg(const QString& text, int type, int level)
{
    // The message travels in a shared pointer, so it lives as long as some receiver holds it.
    emit reportMsg(QSharedPointer<Msg>::create(text, type, level));
}

} // namespace Interfaces
} // namespace KVB
