#pragma once

#include <QMap>
#include <QStringList>

#include <armadillo>

#include "algorithms/models/CenterScaler.h"
#include "nodes/models/NodeModelX.h"

namespace KVB {
namespace Interfaces {

// Base of the models whose fitted state is a handful of named matrices
// (KNN, K-means, HCA, SVM, PLS-DA's classes, O-PLS): the state is kept by
// name, written in <KeptModel> and read back whole; a class checks what it
// needs in `stateError` (an empty text when the state is whole), so a file
// whose state does not fit is refused and the node keeps what it had.
// Clone copies the state with the content.
class NodeModelKept : public NodeModelXY
{
    Q_OBJECT
public:
    explicit NodeModelKept(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelXY(name, parent)
    {
    }

    QStringList getYNames() const override { return m_yNames; }
    // A kept matrix, empty when there is none of that name.
    arma::mat kept(const QString& key) const { return m_state.value(key); }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    void keep(const QString& key, const arma::mat& m) { m_state.insert(key, m); }
    // Preprocessing of X under prefix (centre, spread, factor, centred flag).
    void keepScaler(const QString& prefix, const CDataPretreat::CenterScaler& s);
    bool keptScaler(const QString& prefix, CDataPretreat::CenterScaler& s) const;
    // A scalar of the state (NaN when missing).
    double keptValue(const QString& key) const;

    // Why the kept state cannot be used (empty when it can).
    virtual QString stateError() const { return QString(); }

    QStringList m_yNames;

private:
    QMap<QString, arma::mat> m_state;
};

} // namespace Interfaces
} // namespace KVB
