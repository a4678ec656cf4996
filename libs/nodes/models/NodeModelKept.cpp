/*
 * Holds a model's fitted state as a map from name to matrix and moves it to and from XML. Scalers
 * and scalars are stored as matrices too, so one loop writes the whole state. Reading collects the
 * entries in a local map, lets the derived class judge them through stateError, and takes them
 * over only if it raises no objection.
 */
#include "nodes/models/NodeModelKept.h"

#include "nodes/core/NodeText.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"
#include "nodes/models/ModelParameterLimits.h"

namespace KVB {
namespace Interfaces {

// Prefix "X" gives the entries XCenter, XSpread, XFactor and XCentred; keptScaler must look for
// the same four names.
void NodeModelKept::keepScaler(const QString& prefix, const CDataPretreat::CenterScaler& s)
{
    keep(prefix + QStringLiteral("Center"), arma::mat(s.center()));
    keep(prefix + QStringLiteral("Spread"), arma::mat(s.spread()));
    keep(prefix + QStringLiteral("Factor"), arma::mat(s.factor()));
    keep(prefix + QStringLiteral("Centred"), arma::mat{double(s.isCentred())});
}

bool NodeModelKept::keptScaler(const QString& prefix, CDataPretreat::CenterScaler& s) const
{
    const arma::mat c = kept(prefix + QStringLiteral("Center"));
    const arma::mat sp = kept(prefix + QStringLiteral("Spread"));
    const arma::mat f = kept(prefix + QStringLiteral("Factor"));
    // A missing entry comes back empty and passes, but several rows could not be converted to a
    // rowvec below. Whether the parts fit together is left to restore.
    if (c.n_rows > 1 || sp.n_rows > 1 || f.n_rows > 1)
        return false;
    // A missing flag gives NaN, which compares unequal to 1.0 and so counts as not centred.
    const bool centred = keptValue(prefix + QStringLiteral("Centred")) == 1.0;
    return s.restore(c.is_empty() ? arma::rowvec() : arma::rowvec(c), sp.is_empty() ? arma::rowvec() : arma::rowvec(sp),
                     f.is_empty() ? arma::rowvec() : arma::rowvec(f), centred)
           == ResultOk;
}

double NodeModelKept::keptValue(const QString& key) const
{
    const arma::mat m = kept(key);
    return m.n_elem == 1 ? m(0, 0) : arma::datum::nan;
}

void NodeModelKept::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("KeptModel"));
    XMLIO::saveStringList(doc, e, QStringLiteral("YNames"), m_yNames, false);
    for (auto it = m_state.cbegin(); it != m_state.cend(); ++it) {
        QDomElement v = doc.createElement(QStringLiteral("Value"));
        v.setAttribute(QStringLiteral("key"), it.key());
        XMLIO::saveMatrix(doc, v, QStringLiteral("M"), it.value());
        e.appendChild(v);
    }
    content.appendChild(e);
    NodeModelX::Save2XML_Content(doc, content);
}

void NodeModelKept::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("KeptModel"));
    if (e.isNull())
        return;
    QMap<QString, arma::mat> state;
    for (QDomElement v = e.firstChildElement(QStringLiteral("Value")); !v.isNull();
         v = v.nextSiblingElement(QStringLiteral("Value"))) {
        const QString key = v.attribute(QStringLiteral("key"));
        // A repeated key would silently replace the earlier matrix, so it is refused, as is a
        // 257th entry.
        if (key.isEmpty() || state.contains(key) || state.size() >= 256)
            throw FileFormatError(NodeModelKept::tr("Model: bad stored value \"%1\".").arg(key));
        if (v.firstChildElement(QStringLiteral("M")).isNull())
            throw FileFormatError(NodeModelKept::tr("Model: stored value \"%1\" is empty.").arg(key));
        state.insert(key, XMLIO::readMatrix(v, QStringLiteral("M")));
    }
    const QStringList yNames = XMLIO::readStringList(e, QStringLiteral("YNames"), false);
    // Check the new state in place; put the old one back when it is refused.
    std::swap(state, m_state);
    // A node saved before any fit holds no state; that reads back as such.
    const QString why = m_state.isEmpty() ? QString() : stateError();
    if (!why.isEmpty()) {
        std::swap(state, m_state);
        throw FileFormatError(tr("%1: %2").arg(NodeText::shown(GetName()), why));
    }
    // Names and base content follow the check, so a refused state leaves both as they were.
    m_yNames = yNames;
    NodeModelX::ReadFromXML_Content(content);
}

} // namespace Interfaces
} // namespace KVB
