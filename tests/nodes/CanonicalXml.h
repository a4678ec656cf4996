#pragma once
// The canonical text of a node tree's XML, independent of the attribute
// order the DOM happens to use: element name, attributes in sorted order,
// text, children, one element a line. Matrices are written inline (values as
// raw bytes), so a changed bit shows.

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "nodes/core/NodeBase.h"

namespace CanonicalXml {

using KVB::Interfaces::NodeBase;

// Element name, attributes in sorted order, text, children: independent of
// the attribute order the DOM happens to use.
inline void canonical(const QDomElement& e, QString& out, int depth)
{
    out += QString(depth, QLatin1Char(' ')) + e.tagName();
    const QDomNamedNodeMap attrs = e.attributes();
    QStringList pairs;
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        pairs << a.name() + QLatin1Char('=') + a.value();
    }
    std::sort(pairs.begin(), pairs.end());
    out += QLatin1Char('[') + pairs.join(QLatin1Char(',')) + QLatin1Char(']');
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            out += QLatin1Char('"') + n.toText().data() + QLatin1Char('"');
    }
    out += QLatin1Char('\n');
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        canonical(c, out, depth + 1);
}

inline QString canonicalTree(NodeBase* root)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Root"));
    doc.appendChild(e);
    root->Save2XML(doc, e);
    QString out;
    canonical(e, out, 0);
    return out;
}


} // namespace CanonicalXml
