#pragma once

#include "nodes/commands/NodeCommand.h"
#include "nodes/core/NodeTypes.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class NodeMatrix;
class NodeModelX;

// Base of the model-transfer and model-update commands. The command's first
// model child is the model to carry over (the caller puts a copy there).
// Run by NodeBatchTreatment::ModelTransfer with the slave spectra, the master
// spectra (the same transfer samples measured on the master instrument) and
// optional validation and prediction sets of slave spectra.
class NodeCommandModelTransferBase : public NodeCommand
{
    Q_OBJECT
public:
    NodeModelX* model() const;

    // The transfer itself, on slave and master spectra in the form of the
    // model's data (TransferRun treats them first): out is a new node (a
    // NodeModelTransfer, or the updated model of a model update) that
    // belongs to no tree. master may be null where the method allows it. 0
    // or a failure code with one message; never throws.
    int runTransfer(NodeBase*& out, NodeMatrix* slave, NodeMatrix* master, const QStringList& yNames,
                    const KVB_OrvaneDLL_Control_Data& control);

    // The checks a transfer makes before its computation, on the sets in
    // the form of the model's data: the slave (and the master where used)
    // must have the model's variables, master and slave the same shape; a
    // validation set must have the model's variables and reference values
    // for every model response; a prediction set the model's variables.
    // Empty when all pass, else the first reason.
    QString checkInputs(const NodeMatrix* slave, const NodeMatrix* master, const NodeMatrix* validation,
                        const NodeMatrix* prediction) const;
    static QString checkValidationSet(const NodeModelX* model, const NodeMatrix* validation);
    static QString checkPredictionSet(const NodeModelX* model, const NodeMatrix* prediction);

    // Whether the method reads a master set.
    virtual bool needsMaster(const NodeMatrix* slave, const QStringList& yNames) const;

    int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control) override;

protected:
    using NodeCommand::NodeCommand;
    // The model's predictions of samples in the form of its data (treated
    // as they were), at its suggested number of components. A failure
    // sends one message.
    int predictAsModel(const NodeModelX& model, const NodeMatrix& samples, arma::mat& y);
    virtual int compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave, NodeMatrix* master,
                        const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) = 0;
};

// Piecewise direct standardisation: window size, number of components
// (latent variables) of each local model, tolerance, background correction.
class NodeCommandModelTransfer_PDS : public NodeCommandModelTransferBase
{
    Q_OBJECT
public:
    explicit NodeCommandModelTransfer_PDS(NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandTransfer1; }

    struct Parms
    {
        int window{};
        int lvs{};
        double tolerance{};
        bool backgroundCorrection{};
    };
    static const ParmTable& table();
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& p) { return takeParms(m_parms, p); }
    bool setParm(int window, int lvs, double tolerance, bool backgroundCorrection);
    // The number of components a master of that many samples allows: at
    // most rows - 1.
    static int clampComponents(int lvs, int masterRows);

protected:
    int compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave, NodeMatrix* master,
                const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;

private:
    Parms m_parms;
};

// Canonical correlation transfer; no parameters.
class NodeCommandModelTransfer_CCA : public NodeCommandModelTransferBase
{
    Q_OBJECT
public:
    explicit NodeCommandModelTransfer_CCA(NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandTransfer2; }

protected:
    int compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave, NodeMatrix* master,
                const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

// Slope/bias correction of the model's predictions on the slave. The
// reference values are the slave's own y (titled like the model's
// responses) when it has them, else the model's predictions of the master
// spectra; no parameters.
class NodeCommandModelTransfer_SB : public NodeCommandModelTransferBase
{
    Q_OBJECT
public:
    explicit NodeCommandModelTransfer_SB(NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandTransfer3; }
    bool needsMaster(const NodeMatrix* slave, const QStringList& yNames) const override;

protected:
    int compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave, NodeMatrix* master,
                const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

// Model update by augmenting the calibration set: the model's training
// samples and the slave transfer samples (with the slave's own y titled
// like the model's responses, else the model's predictions of the master
// spectra), each transfer sample entered "Weight" times, are fitted again
// with the model's own method and settings, at most "LVs" components and
// "WindowSize" cross-validation segments. "Tolerance" is kept with the
// command; the update does not read it. Models with y fitted by their own
// command (PCR, PLS, PLS2, MLR, O-PLS: the update's model kinds).
class NodeCommandModelUpdate_TR : public NodeCommandModelTransferBase
{
    Q_OBJECT
public:
    explicit NodeCommandModelUpdate_TR(NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandModelUpdate; }

    struct Parms
    {
        int lvs{};
        int window{};
        int tolerance{};
        int weight{};
    };
    static const ParmTable& table();
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& p) { return takeParms(m_parms, p); }
    bool setParm(int lvs, int window, int tolerance, int weight);
    bool needsMaster(const NodeMatrix* slave, const QStringList& yNames) const override;

protected:
    int compute(NodeBase*& out, const NodeModelX& model, NodeMatrix* slave, NodeMatrix* master,
                const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;

private:
    Parms m_parms;
};

// The run of a batch whose only method is a transfer command
// (NodeBatchTreatment::ModelTransfer): the sets treated as the model's data
// were (NewSampleMethods; the launcher's copies carry each set's record),
// checks, transfer, then the validation and prediction sets applied to the
// transferred or updated model, their nodes put under it. A validation or
// prediction set that fails its checks or is refused when applied is left
// out with the reason (NodeBatchTreatment::leaveSetOut); the model is made.
namespace TransferRun {
int run(NodeBatchTreatment* batch, NodeBase*& out, NodeMatrix* slave, NodeMatrix* master, NodeMatrix* validation,
        NodeMatrix* prediction, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control);
}

} // namespace Interfaces
} // namespace KVB
