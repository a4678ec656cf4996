#pragma once

#include "algorithms/models/PlsDa.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"

namespace KVB {
namespace Interfaces {

// A PLS discriminant model (PLS-DA: one integer class column; PLS2-DA: one
// dummy column per class): the PLS model of the coded y with all the PLS
// results and plots, its class values and coding, and the class tables per
// component count (addClassSummary: calibration in the results folder,
// cross-validation in the validation folder).
class NodeModelPlsDaBase : public NodeModel
{
    Q_OBJECT
public:
    void setPlsDaModel(const PLSDA::PlsDaResult& result, const NodeMatrix& train, const QString& classTitle,
                       const NodeBatchTreatment* batch);
    const arma::vec& getClasses() const { return m_classes; }
    bool isDummyCoded() const { return m_dummy; }
    QString getClassTitle() const { return m_classTitle; }
    // Its one y: the class column (PLS2-DA's dummy columns are getYNum()
    // columns of the PLS model, titled by class).
    QStringList getYNames() const override { return m_classTitle.isEmpty() ? QStringList() : QStringList{m_classTitle}; }

    // Classes of new samples (n x A) and their predicted coded y.
    int predictClasses(const arma::mat& Xnew, arma::mat& classes, arma::mat& yPredicted, QString& message) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    NodeModelPlsDaBase(const QString& name, bool dummy, NodeBase* parent)
        : NodeModel(name, parent)
        , m_dummy(dummy)
    {
    }

private:
    bool m_dummy;
    QString m_classTitle;
    arma::vec m_classes;
};

class NodeModelPLSDA : public NodeModelPlsDaBase
{
    Q_OBJECT
public:
    explicit NodeModelPLSDA(const QString& name = QStringLiteral("PLS-DA Model"), NodeBase* parent = nullptr)
        : NodeModelPlsDaBase(name, false, parent)
    {
    }
    int GetNodeType() const override { return NodeType::ModelPLSDA; }
};

class NodeModelPLS2DA : public NodeModelPlsDaBase
{
    Q_OBJECT
public:
    explicit NodeModelPLS2DA(const QString& name = QStringLiteral("PLS2-DA Model"), NodeBase* parent = nullptr)
        : NodeModelPlsDaBase(name, true, parent)
    {
    }
    int GetNodeType() const override { return NodeType::ModelPLS2DA; }
};

} // namespace Interfaces
} // namespace KVB
