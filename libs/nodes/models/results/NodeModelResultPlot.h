#pragma once

#include <QMap>
#include <QPointer>
#include <QStringList>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

namespace KVB {
namespace Interfaces {

class DotProperty;
class LineProperty;
class NodeMatrix;

// Base of the plot nodes of a fitted model (scores, loadings, T² and
// leverage, residuals, ...), kept in the model's plots folder.
//
// A result plot draws result matrices of its model. It refers to each by a
// role name ("cal", "val", "limits", ...) through the matrix's GUID: the
// matrices live in the model's result and validation folders, or, for
// layouts the folders do not hold (loadings with one row per component, the
// reference Y values), as children of the plot node itself. The typed
// subclasses name the roles their windows read.
//
// Besides the matrices the node keeps what a result window needs between
// openings: the model's suggested number of components (1-based, -1 for
// none), whether the window stands on it, the Y names, the GUID and style
// record of each line or dot curve (created on first use), and the view
// state (combo indices and check states) under keys of the subclass.
class NodeModelResultPlot : public NodeMatrixSubSetPlot
{
    Q_OBJECT
public:
    explicit NodeModelResultPlot(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* resultMatrix(const QString& role) const;
    void setResultMatrix(const QString& role, NodeMatrix* matrix);
    QStringList resultRoles() const { return m_refs.keys(); }

    int getSuggestedPC() const { return m_suggested; }
    void setSuggestedPC(int pc) { m_suggested = pc < 1 ? -1 : pc; }
    bool isAtSuggested() const { return m_atSuggested; }
    void setAtSuggested(bool at) { m_atSuggested = at; }
    const QStringList& getYNames() const { return m_yNames; }
    void setYNames(const QStringList& names) { m_yNames = names; }

    // GUID and style record of the line (or dot) curve of a role; both are
    // made on first use. Null when the record under the GUID is of another
    // class.
    QString curveGUID(const QString& role);
    LineProperty* lineProperty(const QString& role);
    DotProperty* dotProperty(const QString& role);

    // View state: integer values under keys; flags are 0/1.
    int viewState(const QString& key, int defaultValue) const { return m_state.value(key, defaultValue); }
    void setViewState(const QString& key, int value) { m_state.insert(key, value); }
    bool viewFlag(const QString& key, bool defaultValue) const { return viewState(key, defaultValue ? 1 : 0) != 0; }
    void setViewFlag(const QString& key, bool value) { setViewState(key, value ? 1 : 0); }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    void CopyContentFrom(const NodeBase* other) override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    struct Ref
    {
        QString guid;
        QPointer<NodeMatrix> node;
    };
    template <class T>
    T* curveRecord(const QString& role);

    QMap<QString, Ref> m_refs;
    QMap<QString, QString> m_curves;   // role -> curve GUID
    QMap<QString, int> m_state;
    QStringList m_yNames;
    int m_suggested = -1;
    bool m_atSuggested = true;
};

} // namespace Interfaces
} // namespace KVB
