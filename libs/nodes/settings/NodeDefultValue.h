#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KVB {
namespace Interfaces {

class NodeBase;

// The default parameters of every method, one process-wide store.
//
// Each method's defaults are one stored default node, kept under a key. A
// group of methods registers its entries once (registerEntry, from its
// registration function, with a node type the factory creates); the store
// creates an entry's node the first time it is asked for, so a registered
// entry is never missing. Parameter panels and dialogs read an entry's fields
// and write them through the entry's own setters.
//
// Save2XML writes every entry under one <DefaultValues> element of the given
// element (the "DefaultParameterProject" root of a default-parameter file);
// ReadFromXML reads them back.
class NodeDefultValue : public QObject
{
    Q_OBJECT
public:
    static NodeDefultValue* Instance();

    // Makes key an entry whose default node is a new node of nodeType; a
    // second registration of a key replaces the first. Called from the
    // groups' registration functions, which must not call Instance().
    static void registerEntry(const QString& key, int nodeType);
    static QStringList registeredKeys();

    // The stored default node of a registered entry, or null for a key that
    // is not registered (or whose type the factory cannot create).
    NodeBase* getDefaultNode(const QString& key);
    template <class T>
    T* getDefault(const QString& key) { return qobject_cast<T*>(getDefaultNode(key)); }

    void Save2XML(QDomDocument& doc, QDomElement& root);
    // Reads the entries found under root's <DefaultValues> element; entries
    // of keys that are not registered are passed over, entries the file does
    // not hold keep their values. Either every entry of the file is taken or,
    // when one of them is bad (false, reason in error), none is. An element
    // without <DefaultValues> (a preference set file) changes nothing.
    bool ReadFromXML(const QDomElement& root, QString* error = nullptr);

    ~NodeDefultValue() override;

private:
    NodeDefultValue();

    QMap<QString, NodeBase*> m_entries;
};

} // namespace Interfaces
} // namespace KVB
