#pragma once

#include <armadillo>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/Variables.h"

namespace KVB {
namespace Interfaces {

class NodeModelX;

// A model carried over to another instrument: its first model child is the
// model it started from (a clone, owned), and the node keeps what the
// transfer adds. A spectral transfer (PDS, CCA) maps every new slave
// spectrum onto the master instrument, x_master = x_slave · F + b, before
// the inner model sees it; a slope/bias transfer applies the inner model to
// the slave spectra unchanged and corrects each response's predictions,
// (y - offset) / slope. The new-sample runner applies it through
// NodeBatchTreatment4NewSample::ModelTransfer. Model updates give a new
// model, not a transfer node.
class NodeModelTransfer : public NodeBase
{
    Q_OBJECT
public:
    enum class Method { None = 0, Spectral = 1, SlopeBias = 2 };

    explicit NodeModelTransfer(const QString& name = QString(), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::ModelTransfer; }

    // The inner model: the first child that is a model; null when none.
    NodeModelX* innerModel() const;
    // The type code of the transfer command that made the node (0 when none).
    int getMethodCode() const { return m_code; }
    Method getMethod() const { return m_method; }

    void setSpectralMap(int code, const arma::mat& F, const arma::rowvec& b);
    void setSlopeBias(int code, const arma::rowvec& slope, const arma::rowvec& offset);
    // New slave spectra as the inner model takes them; false when they do
    // not have the transfer's columns.
    bool mapSpectra(const arma::mat& slave, arma::mat& out) const;
    // Predictions of the inner model (n x (A·m), response j of block c at
    // j + m·c) corrected as the transfer says; unchanged for a spectral one.
    arma::mat correctPredictions(const arma::mat& predicted, int responses) const;
    const arma::mat& getF() const { return m_F; }
    const arma::rowvec& getB() const { return m_b; }
    const arma::rowvec& getSlope() const { return m_slope; }
    const arma::rowvec& getOffset() const { return m_offset; }
    // The variables of the slave set the transfer learned on, treated as
    // the model's data were (unknown in files of earlier versions): new
    // slave spectra must hold the same.
    const Variables& slaveVariables() const { return m_slaveVariables; }
    void setSlaveVariables(const Variables& v) { m_slaveVariables = v; }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    // The transfer cannot be without its inner model: a file whose inner
    // model is refused, or a transfer without one, leaves it out whole.
    QString essentialPartName(const NodeBase* node) const override;
    void ReadFromXML_Children(QDomElement& elem) override;

private:
    int m_code = 0;
    Method m_method = Method::None;
    arma::mat m_F;
    arma::rowvec m_b, m_slope, m_offset;
    Variables m_slaveVariables;
    bool m_recordsSlave = false;
};

} // namespace Interfaces
} // namespace KVB
