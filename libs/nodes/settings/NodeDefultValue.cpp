#include "nodes/settings/NodeDefultValue.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

#include "nodes/io/FileFormatError.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeHashMap.h"
#include "nodes/io/XMLIO.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

namespace {
const QString kDefaultValues = QStringLiteral("DefaultValues");
const QString kEntry = QStringLiteral("Entry");

struct Registry
{
    QMutex mutex;
    QMap<QString, int> types;   // key -> node type of its default node
};

Registry& registry()
{
    static Registry r;
    return r;
}

int registeredType(const QString& key, bool* found)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.types.constFind(key);
    *found = it != r.types.constEnd();
    return *found ? it.value() : 0;
}

// Content goes into the XML itself, whatever project file is being written
// or read meanwhile.
struct InlineScope
{
    InlineScope() { XMLIO::pushInline(); }
    ~InlineScope() { XMLIO::popInline(); }
};
} // namespace

NodeDefultValue::NodeDefultValue()
{
    // The store outlives the node registry only if that registry exists
    // before the store does: nodes unregister themselves when destroyed.
    NodeHashMap::FindNode(QString());
    // Every group registers its node types and entries on the factory's
    // first use.
    NodeFactrory::isKnownType(0);
}

NodeDefultValue::~NodeDefultValue()
{
    qDeleteAll(m_entries);
}

NodeDefultValue* NodeDefultValue::Instance()
{
    static NodeDefultValue instance;
    return &instance;
}

void NodeDefultValue::registerEntry(const QString& key, int nodeType)
{
    // Registration functions run while the factory sets itself up, possibly
    // from the store's own constructor: touch nothing but the registry here.
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.types.insert(key, nodeType);
}

QStringList NodeDefultValue::registeredKeys()
{
    NodeFactrory::isKnownType(0);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.types.keys();
}

NodeBase* NodeDefultValue::getDefaultNode(const QString& key)
{
    bool found = false;
    const int type = registeredType(key, &found);
    if (!found)
        return nullptr;
    NodeBase* n = m_entries.value(key, nullptr);
    if (n && n->GetNodeType() == type)
        return n;
    // Not made yet, or made for a type the key was registered with before.
    delete n;
    m_entries.remove(key);
    n = NodeFactrory::CreateNode(type);
    if (n)
        m_entries.insert(key, n);
    return n;
}

void NodeDefultValue::Save2XML(QDomDocument& doc, QDomElement& root)
{
    InlineScope inlineContent;
    QDomElement all = doc.createElement(kDefaultValues);
    for (const QString& key : registeredKeys()) {
        NodeBase* n = getDefaultNode(key);
        if (!n)
            continue;
        QDomElement e = doc.createElement(kEntry);
        e.setAttribute(QStringLiteral("Key"), XmlText::cleanText(key));
        e.setAttribute(QStringLiteral("NodeType"), n->GetNodeType());
        n->Save2XML(doc, e);
        all.appendChild(e);
    }
    root.appendChild(all);
}

bool NodeDefultValue::ReadFromXML(const QDomElement& root, QString* error)
{
    const QDomElement all = root.firstChildElement(kDefaultValues);
    if (all.isNull()) {
        if (error)
            *error = QStringLiteral("no default values in <%1>").arg(root.tagName());
        return false;
    }
    InlineScope inlineContent;
    // Read every entry into a new node; only when all succeed do they
    // replace the stored ones.
    QMap<QString, NodeBase*> loaded;
    auto discard = [&loaded] { qDeleteAll(loaded); loaded.clear(); };
    try {
        for (QDomElement e = all.firstChildElement(kEntry); !e.isNull(); e = e.nextSiblingElement(kEntry)) {
            const QString key = e.attribute(QStringLiteral("Key"));
            bool found = false;
            const int type = registeredType(key, &found);
            if (!found)
                continue;   // a method this build does not know
            bool ok = false;
            const int fileType = e.attribute(QStringLiteral("NodeType")).toInt(&ok);
            if (!ok || fileType != type)
                throw FileFormatError(QStringLiteral("default entry \"%1\" holds node type \"%2\", expected %3")
                                          .arg(key.left(60), e.attribute(QStringLiteral("NodeType")).left(20))
                                          .arg(type));
            if (loaded.contains(key))
                throw FileFormatError(QStringLiteral("default entry \"%1\" appears twice").arg(key.left(60)));
            std::unique_ptr<NodeBase> n(NodeFactrory::CreateNode(type));
            if (!n)
                continue;
            n->ReadFromXML(e);
            n->UpdateNodeGUID2NodePtr();
            loaded.insert(key, n.release());
        }
    } catch (const FileFormatError& ex) {
        discard();
        if (error)
            *error = QString::fromStdString(ex.what());
        return false;
    } catch (...) {
        discard();
        throw;
    }
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        delete m_entries.value(it.key(), nullptr);
        m_entries.insert(it.key(), it.value());
    }
    return true;
}

} // namespace Interfaces
} // namespace KVB
