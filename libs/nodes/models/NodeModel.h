#pragma once

#include <QStringList>

#include <armadillo>

#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/LatentModelResult.h"
#include "algorithms/models/LatentPrediction.h"
#include "nodes/models/NodeModelX.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class NodeMatrix;

// A fitted latent-variable model (PCA, PCR, PLS) in the project tree.
//
// Children: the data folder (0x101) with a copy of the training matrix, the
// batch that made the model (0x1005), the "Overview" folder (0x100, tag
// "Overview") with the prediction diagnostics, the result folder (0x105) and
// the validation folder (0x106) with the result matrices (0x207), each
// found by its tag.
//
// Besides the tree the node keeps what predicting new samples needs: the
// preprocessing of X and Y, the weights R, the loadings P and Q, t't per
// component, the score variances, the number of calibration samples and the
// suggested number of components (1-based, -1 for none).
class NodeModel : public NodeModelXY
{
    Q_OBJECT
public:
    explicit NodeModel(const QString& name = QString(), NodeBase* parent = nullptr);

    // Keeps the fitted model and builds every child from it: a copy of train,
    // a copy of batch (may be null), the folders and result matrices.
    // yTitles names the model's Y columns. Throws std::bad_alloc only.
    void setModel(LatentModelKind kind, const LatentModelResult& result, const NodeMatrix& train,
                  const QStringList& yTitles, const NodeBatchTreatment* batch);

    LatentModelKind getModelKind() const { return m_kind; }
    int getComponents() const { return int(m_tt.n_elem); }
    int getSuggestedPC() const { return m_suggested; }
    int getYNum() const { return int(m_Q.n_rows); }
    int getXNum() const { return int(m_R.n_rows); }
    QStringList getYNames() const override { return m_yNames; }

    // The stored model in the form predictLatentModel takes.
    LatentModelResult latentModel() const;
    // Applies the model to new samples: Xnew with the model's columns,
    // Ynew empty or the reference values. Returns 0 or the computation's
    // code with out.message.
    int predict(const arma::mat& Xnew, const arma::mat& Ynew, LatentPrediction& out) const;
    // The same for a matrix node; its Y columns titled like the model's
    // give the reference values when all are there.
    int predict(const NodeMatrix& samples, LatentPrediction& out) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

private:
    LatentModelKind m_kind = LatentModelKind::PLS;
    int m_suggested = -1;
    bool m_centred = false;
    arma::uword m_nCalibration = 0;
    QStringList m_yNames;
    arma::rowvec m_xCenter, m_xSpread, m_xFactor;
    arma::rowvec m_yCenter, m_ySpread, m_yFactor;
    arma::mat m_R, m_P, m_Q;
    arma::vec m_tt, m_eigenvalues;
};

} // namespace Interfaces
} // namespace KVB
