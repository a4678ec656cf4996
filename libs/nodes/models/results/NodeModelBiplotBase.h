#pragma once

#include <QStringList>

#include "nodes/models/results/NodeModelResultPlot.h"

namespace KVB {
namespace Interfaces {

// A biplot of a model: scores (samples) and loadings (variables) in one
// plot. Its window marks both: the node's marked list holds the marked
// variables, the second marked list the marked samples.
class NodeModelBiplotBase : public NodeModelResultPlot
{
    Q_OBJECT
public:
    explicit NodeModelBiplotBase(const QString& name = QString(), NodeBase* parent = nullptr);

    NodeMatrix* getScores() const { return resultMatrix(QStringLiteral("scores")); }
    void setScores(NodeMatrix* m) { setResultMatrix(QStringLiteral("scores"), m); }
    NodeMatrix* getLoadings() const { return resultMatrix(QStringLiteral("loadings")); }
    void setLoadings(NodeMatrix* m) { setResultMatrix(QStringLiteral("loadings"), m); }
    // O-PLS biplots: the x axis comes from these (predictive scores, one
    // column per model; predictive loadings, one row per model), the y axis
    // from the two above (orthogonal, column or row j for component j).
    NodeMatrix* getScores2() const { return resultMatrix(QStringLiteral("scores2")); }
    void setScores2(NodeMatrix* m) { setResultMatrix(QStringLiteral("scores2"), m); }
    NodeMatrix* getLoadings2() const { return resultMatrix(QStringLiteral("loadings2")); }
    void setLoadings2(NodeMatrix* m) { setResultMatrix(QStringLiteral("loadings2"), m); }

    // The marked samples (row GUIDs of the scores).
    QStringList& getMarkedGUIDs2() { return m_marked2; }
    const QStringList& getMarkedGUIDs2() const { return m_marked2; }
    void setMarkedGUIDs2(const QStringList& guids) { m_marked2 = guids; }

    // View state.
    int getXIndex() const { return viewState(QStringLiteral("x"), 0); }
    void setXIndex(int v) { setViewState(QStringLiteral("x"), v); }
    int getYIndex() const { return viewState(QStringLiteral("y"), 1); }
    void setYIndex(int v) { setViewState(QStringLiteral("y"), v); }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    void CopyContentFrom(const NodeBase* other) override;

private:
    QStringList m_marked2;
};

} // namespace Interfaces
} // namespace KVB
