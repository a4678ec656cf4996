#pragma once

#include <armadillo>
#include <memory>
#include <vector>

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/predict/NewSampleBuilder.h"

namespace KVB {
namespace Interfaces {

class NodeModelX;
class NodeModelTransfer;
class NodeNewSampleResult;

// The run of a stored model on new samples: the new-sample runner hands it
// the model (or model transfer), the batch of pre-processing methods that
// goes with it and the new samples, and takes back a validation or
// prediction node. Callers make one for a run and delete it afterwards; a
// workflow step may also keep one among its children.
class NodeBatchTreatment4NewSample : public NodeBatchTreatment
{
    Q_OBJECT
public:
    explicit NodeBatchTreatment4NewSample(const QString& name = QStringLiteral("NodeBatchTreatment4NewSample"),
                                          NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::BatchTreatment4NewSample; }

    using NodeBatchTreatment::Apply2Matrix;
    using NodeBatchTreatment::ModelTransfer;

    // What the next runs make (Auto until set): a caller that offers a
    // validation asks for one, so that samples without reference values
    // are refused with the reason rather than turned into a prediction.
    void setRequest(NewSampleRequest request) { m_request = request; }
    NewSampleRequest request() const { return m_request; }

    // Applies batch and model to newSamples and stores the new validation or
    // prediction node, not yet in any tree, in out. The batch's commands run
    // in order on a copy of the samples as they were fitted: pretreatments
    // are applied with what they fitted on the calibration data (centres,
    // spreads, reference spectra, OSC components; see applyFitted), never
    // fitted on the new samples, a variable selection keeps the variables it
    // selected, a model command is passed over (the stored model stands for
    // it), so is noise, and a step that cannot be repeated on other samples
    // (a manual correction) refuses the run with the reason; then the
    // columns are matched to the model's variables (by GUID, else by count)
    // and the model is applied as its kind applies models
    // (ModelKind::newSamples). Without a batch the samples go through what
    // NewSampleMethods says: the methods that made the model's data, less
    // those the samples' own record (a child batch of newSamples, as
    // MakingMethods keeps it) says they went through already. The result is
    // what request() asks for; asked for either, a validation node when
    // yNames is not empty and the samples hold reference values titled like
    // every model response, else a prediction node (see NodeNewSampleResult
    // for its layout).
    //
    // Nothing handed in is taken over or changed: the result keeps copies,
    // and the caller releases the samples it made for the run. On the
    // runner's worker thread model, batch and samples are the run's own
    // copies, made on the GUI thread (BatchTreatment4NewSampleDlg).
    // Codes: 0; -1 bad input, a model kind that cannot be applied, a failed
    // command; -2 samples that do not fit the model; -3 cancelled; -4 out of
    // memory. A failure sends one message, out stays null. Never throws.
    virtual int Apply2Matrix(const NodeModelX* model, const NodeBatchTreatment* batch, NodeBase*& out,
                             NodeMatrix* newSamples, bool flag, const QStringList& yNames,
                             const KVB_OrvaneDLL_Control_Data& control);
    // The same for a transferred model: the samples are slave spectra; the
    // batch (without one: the inner model's methods, as above) treats them,
    // they are mapped onto the master instrument as the transfer learned it
    // on its samples treated so, and the inner model is applied, its
    // predictions corrected as the transfer says.
    virtual int ModelTransfer(const NodeModelTransfer* model, const NodeBatchTreatment* batch, NodeBase*& out,
                              NodeMatrix* newSamples, bool flag, const QStringList& yNames,
                              const KVB_OrvaneDLL_Control_Data& control);

    // A copy of samples treated as the data of model were before its fit
    // (NewSampleMethods: what the samples' record does not hold already of
    // the methods that made the model's data, pretreatments as fitted,
    // variable selections). Codes as above; a failure sends one message and
    // leaves treated empty.
    // With againstModel the samples' variables must be the model's (the
    // master set, an update's samples); without, they are another
    // instrument's (a slave set) and only what made them is checked.
    int treatAsCalibration(const NodeModelX& model, const NodeMatrix& samples, std::unique_ptr<NodeMatrix>& treated,
                           const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control,
                           bool againstModel = true);

    // A copy of samples treated by methods as new samples are treated by
    // a model's (pretreatments as fitted, variable selections kept, noise
    // passed over; a step that cannot be repeated refuses). Codes as above;
    // a failure sends one message and leaves treated empty.
    int treatWith(const NodeBatchTreatment& methods, const NodeMatrix& samples, std::unique_ptr<NodeMatrix>& treated,
                  const KVB_OrvaneDLL_Control_Data& control);

private:
    // The batch's commands in order on data; each command's output is
    // copied into steps and the command run into applied, where given.
    int applyBatch(const NodeBatchTreatment* batch, std::unique_ptr<NodeMatrix>& data, bool flag,
                   const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control,
                   std::vector<std::unique_ptr<NodeMatrix>>* steps, NodeBase* applied);
    int guarded(const NodeModelX* model, const NodeModelTransfer* transfer, const NodeBatchTreatment* batch,
                NodeBase*& out, NodeMatrix* newSamples, bool flag, const QStringList& yNames,
                const KVB_OrvaneDLL_Control_Data& control);
    int run(const NodeModelX* model, const NodeModelTransfer* transfer, const NodeBatchTreatment* batch,
            NodeBase*& out, NodeMatrix* newSamples, bool flag, const QStringList& yNames,
            const KVB_OrvaneDLL_Control_Data& control);
    int fail(const QString& text, int code);
    // The samples treated are another instrument's (the slave's of a
    // transfer): a cut takes their columns by position where their
    // wavelengths are not the model's data's.
    bool m_otherInstrument = false;

    NewSampleRequest m_request = NewSampleRequest::Auto;
};

} // namespace Interfaces
} // namespace KVB
