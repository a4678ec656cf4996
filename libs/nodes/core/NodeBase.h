#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

#include "nodes/core/NodeTypes.h"

struct KVB_OrvaneDLL_CallBackFun_Data;

namespace KVB {
namespace Interfaces {

class Msg;

// Base of every node of a project tree.
//
// A node has a name, a GUID string, a type code, a tag, a note, a
// description, an ordered list of children that it owns, and permission
// flags. Ownership lives in the children list, not in QObject's parent
// chain, so nodes created on a worker thread can be put into the tree
// without Qt's cross-thread parenting rules getting in the way.
//
// Persistence: Save2XML writes the node into an element (its children first,
// as <Children><Child NodeType=".." Name="..">...</Child></Children>, then its
// own fields); ReadFromXML reads it back, creating children through
// NodeFactrory. A subclass adds its own fields in Save2XML_Content and
// ReadFromXML_Content, and resolves GUID references to other nodes in
// UpdateNodeGUID2NodePtr once the whole tree is read.
//
// Cloning: Clone() makes a deep copy with fresh node GUIDs. The default
// content copy goes through Save2XML_Content/ReadFromXML_Content; a class
// whose content is written to the binary sections of the project file
// (matrices) overrides CopyContentFrom.
//
// Copies for computations: a computation on the background runner's worker
// thread never reads a node of the project tree; it works on copies made on
// the GUI thread before the run starts (CloneForComputation). Such a copy
// holds what a computation reads and nothing that only presents data: no
// plots, so that no open window is asked to store its drawn objects for it
// and nothing a window watches is shared with the run.
class NodeBase : public QObject
{
    Q_OBJECT
public:
    explicit NodeBase(const QString& name = QString(), NodeBase* parent = nullptr);
    ~NodeBase() override;

    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;

    // Identity
    virtual int GetNodeType() const;
    QString GetName() const { return m_name; }
    void SetName(const QString& name);
    QString GetGUID() const { return m_guid; }
    void SetGUID(const QString& guid);
    QString GetTag() const { return m_tag; }
    void SetTag(const QString& tag) { m_tag = tag; }
    QString GetNote() const { return m_note; }
    void SetNote(const QString& note) { m_note = note; }
    QString GetDescription() const { return m_description; }
    // Emits signal_descriptionChanged when the text changes.
    void SetDescription(const QString& text);
    virtual QString getVersion() const;
    static QString NewGUID();

    // Icon: a resource path that the program's resource file provides.
    virtual QString GetIconPath() const;
    QIcon GetIcon() const;

    // Permissions
    bool GetNameEditAble() const { return m_nameEditable; }
    void SetNameEditAble(bool on) { m_nameEditable = on; }
    bool GetDeleteEditAble() const { return m_deleteEditable; }
    void SetDeleteEditAble(bool on) { m_deleteEditable = on; }
    // Allows or forbids deleting the node, and editing its name and content.
    void SetDeleteEditAble(bool deletable, bool editable)
    {
        m_deleteEditable = deletable;
        m_nameEditable = editable;
        m_contentEditable = editable;
    }
    bool GetContenEditAble() const { return m_contentEditable; }
    void SetContenEditAble(bool on) { m_contentEditable = on; }

    // Expanded flag of the project tree view.
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool on) { m_expanded = on; }

    // Tree
    NodeBase* GetParent() const { return m_parent; }
    NodeBase* GetRoot() const;
    const QList<NodeBase*>& GetChildren() const { return m_children; }
    QList<NodeBase*> GetChildrenAll() const;   // every descendant, depth first, in order
    int indexOfChild(const NodeBase* child) const { return m_children.indexOf(const_cast<NodeBase*>(child)); }
    bool isAncestorOf(const NodeBase* node) const;

    // Appends/prepends/inserts a node, taking it from its former parent.
    // Adding a node to itself or to one of its own descendants is refused.
    bool PushBackChildNode(NodeBase* child);
    bool PushFrontChildNode(NodeBase* child);
    bool InsertChildBeforeNote(NodeBase* child, NodeBase* before);
    bool InsertChildAfterNote(NodeBase* child, NodeBase* after);
    bool InsertChildAt(int index, NodeBase* child);
    // Removes a child and deletes it (with its descendants). Every node of the
    // removed subtree emits aboutToBeDeleted first, while it is still whole.
    bool RemoveChildNode(NodeBase* child);
    void RemoveAllChildren();
    // Removes a child without deleting it; the caller owns it afterwards.
    NodeBase* takeChildNode(NodeBase* child);
    // Moves this node under a new parent (appended); null detaches it.
    void SetParent(NodeBase* parent);

    // A name made from base that no child bears. With flag false base itself
    // is returned when free; with flag true a number is always appended.
    QString AssignNewChildName(const QString& base, bool flag = false) const;
    bool hasChildNamed(const QString& name) const;

    // First direct child of that type. With create true a missing child is
    // created only for folder types and the batch child; otherwise null.
    NodeBase* GetSubNode(int type, bool create = false);
    // Child of that type whose tag equals tag; recursive searches the whole
    // subtree (depth first). Never creates.
    NodeBase* GetSubNodeByTag(int type, const QString& tag, bool recursive = false) const;
    // The node with that GUID anywhere in the tree this node belongs to.
    NodeBase* FindNodeInWholeTree(const QString& guid) const;
    // Names from the root to this node joined by "/".
    QString GetPath() const;
    // The top-level node this node belongs to: the ancestor (or the node
    // itself) whose parent is the root of the tree. A root answers itself.
    NodeBase* GetCurrentRootNode() const;
    // The text a node search looks in: the name without any white space.
    QString GetModifiedName() const;

    // Copies
    virtual NodeBase* Clone() const;
    // The copy a computation works on (see above): Clone() without the plot
    // nodes and plot folders of the subtree; fresh GUIDs as Clone() gives.
    // A data matrix overrides it (NodeMatrix). Made on the thread the node
    // lives on; null when the node cannot be copied.
    virtual NodeBase* CloneForComputation() const;
    // Makes this node a copy of other (same class), children included; this
    // node keeps its own GUID, the copied children get fresh ones.
    virtual bool CloneFrom(const NodeBase* other);

    // Persistence
    virtual void Save2XML(QDomDocument& doc, QDomElement& elem);
    // Save2XML writing only the children keepChild accepts (the node's own
    // fields as Save2XML writes them).
    void Save2XMLFiltered(QDomDocument& doc, QDomElement& elem,
                          const std::function<bool(const NodeBase*)>& keepChild);
    // The <Node> element alone: identity, flags, note, description and the
    // content, without the children.
    void Save2XML_NodeElement(QDomDocument& doc, QDomElement& elem);
    virtual void ReadFromXML(QDomElement& elem);
    virtual void Save2XML_Content(QDomDocument& doc, QDomElement& content);
    virtual void ReadFromXML_Content(QDomElement& content);
    virtual void Save2XML_Children(QDomDocument& doc, QDomElement& elem);
    virtual void ReadFromXML_Children(QDomElement& elem);
    // While a file is read: when node, a descendant of this one, is a part
    // this node cannot be without (a model's copy of its data, the methods
    // that made that data, the model's own methods), what that part is, for
    // the reader's message ("its data copy"); empty otherwise, as here. A
    // part the reader refuses then takes this node, with its subtree, out of
    // what is read (see ReadFromXML_Children).
    virtual QString essentialPartName(const NodeBase* node) const;
    // The nearest node above this one of which this node is such a part, or null.
    NodeBase* essentialPartOwner() const;
    // Resolves stored GUID references, for this node and its subtree.
    virtual void UpdateNodeGUID2NodePtr();
    // Gives each node of this tree whose GUID a node before it (this node
    // first, then depth first in order) already bears a new GUID. References
    // to the old GUID from inside the renewed node's top-level node follow
    // it (that part of the tree was made with it); all others keep naming
    // the first node. Call before UpdateNodeGUID2NodePtr. Returns, for each
    // node renewed, its path below this node.
    QStringList RenewDuplicateGUIDs();

    // Reporting
    void sendMsg(const QString& text, int type = 0, int level = 0);

signals:
    void reportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);
    void reportMsg2(const KVB_OrvaneDLL_CallBackFun_Data* data);
    void aboutToBeDeleted(QString guid);
    void nameChanged();
    void signal_descriptionChanged(KVB::Interfaces::NodeBase* node);

protected:
    // Copies the class's own fields from other (same class). The default goes
    // through the content XML.
    virtual void CopyContentFrom(const NodeBase* other);
    // CloneFrom taking, of other's descendants, only those keep accepts (with
    // their own descendants); a null keep takes them all.
    bool copyTreeFrom(const NodeBase* other, const std::function<bool(const NodeBase*)>& keep);
    // A node that only presents data (a plot); copies for computations leave
    // it out.
    virtual bool isPresentation() const { return false; }
    // Called after a subtree was cloned: every node GUID of the source subtree
    // maps to the GUID of its copy. A node that refers to other nodes by GUID
    // rewrites those references that point inside the copied subtree.
    virtual void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew);
    // Called after a child was added or removed.
    virtual void childrenChanged() {}

private:
    // Leaves out the child n, read in part, that the reader refused for why:
    // named in the reader's list and removed, or, when n is a part a node
    // above cannot be without, raised as that node's fault.
    void leaveOutChild(NodeBase* n, const QString& why);
    void emitAboutToBeDeletedRecursive();
    bool canAdopt(NodeBase* child) const;
    void detach(NodeBase* child);

    QString m_name;
    QString m_guid;
    QString m_tag;
    QString m_note;
    QString m_description;
    NodeBase* m_parent = nullptr;
    QList<NodeBase*> m_children;
    bool m_nameEditable = true;
    bool m_deleteEditable = true;
    bool m_contentEditable = true;
    bool m_expanded = false;
    bool m_deletionAnnounced = false;
};

} // namespace Interfaces
} // namespace KVB
