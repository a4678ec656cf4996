#pragma once

#include "algorithms/Result.h"
#include "algorithms/models/PlsDa.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

class NodeModelPlsDaBase;

// The PLS discriminant analyses (PLS-DA, PLS2-DA): the latent model of the
// common fields (algorithms 0 SIMPLS, 1 NIPALS, 2 kernel PLS) fitted to one
// y of integer classes, and a discriminant model node of the fit. A class of
// this family (on NodeCommandModelWith<NoOwnParms, NodeCommandModelPlsDaBase>)
// gives its name, type code, default record, its fit and its model node.
class NodeCommandModelPlsDaBase : public NodeCommandModel
{
protected:
    using NodeCommandModel::NodeCommandModel;

    // The class's analysis of X (samples in rows) and the class column y.
    virtual Result fit(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params,
                       PLSDA::PlsDaResult& result) const = 0;
    // A new, empty model node of the class's kind.
    virtual NodeModelPlsDaBase* newModel() const = 0;

    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
