#pragma once

#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// A batch: an ordered list of method commands, its children, applied to data
// as one run. Batches live in the project's batch folder, under a matrix (the
// methods that made it), under a model, or inside workflow step nodes.
//
// The batch keeps no fields of its own: what it is follows from its children.
class NodeBatchTreatment : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeBatchTreatment(const QString& name = QStringLiteral("Batch"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::BatchTreatment; }
    QString GetIconPath() const override;

    // 0: the batch ends in no model command (pretreatments and variable
    // selection only); 1: it ends in one model command; 2: it ends in several.
    int getBatchTreatmentType() const;
    // The number of model commands at the end of the batch, after its last
    // command of another kind. Running order puts models last, so these are
    // the batch's models.
    int getGetModelNum() const;

    // Model commands carry the type codes 0x2xx00.
    static bool isModelCommandType(int type);

    // The model-transfer and model-update commands (0x61100 to 0x61400,
    // 0x62100): a batch holding one of them alone runs as a model transfer.
    static bool isModelTransferCommandType(int type);

    // Runs the batch on the data matrix x, on the caller's thread (the
    // background runner calls it on its worker thread): every command in
    // order on a copy of x, so x itself stays as it is. The copy keeps the
    // record of the methods that made x (MakingMethods), which every model
    // of the run keeps with its data. On success (0) out holds a new node
    // that belongs to no tree yet: the model of a batch ending in one model
    // command, a result folder (0x10c) with the models of a batch ending in
    // several, or, for a batch without a model, the treated copy of x, whose
    // record is x's followed by the batch's methods as they ran. The commands' messages reach the batch's reportMsg;
    // reportMsg2 tells which command runs and how far it is, in steps of
    // the whole batch (the records stay valid and unchanged until the batch
    // runs again). Pause and cancel of control
    // are honoured between commands and inside the model fits.
    // A validation set and a prediction set (either may be null) are then
    // applied to each model the run made, as the new-sample runner applies
    // a stored model (NodeBatchTreatment4NewSample, treating them as the
    // model's data were unless their record says they are already; see
    // NewSampleMethods): the validation set to every model whose kind is
    // validated, the prediction set to every model whose kind is applied to
    // new samples; each new node goes under its model, named "Validation"
    // or "Prediction" and unique among the model's children. A set that
    // cannot be applied to a model (a step of the methods which made the
    // model's data that cannot be repeated on other samples, such as
    // averaging samples; samples made another way or on other variables;
    // no reference values in a validation set; values that are not finite)
    // is left out for that model, which is kept: the new-sample runner's
    // refusal is kept in setsLeftOut() for the caller to tell, and is no
    // failure of the run. The dialogs refuse such sets when they are
    // chosen (NewSampleMethods); what the run still meets is left out so.
    // A set that no model of the batch takes at all (its kind is not
    // validated, or not applied to new samples) fails the run.
    // Codes: -1 no data, an empty batch, a command that failed or threw, a
    // set no model takes; -2 data that do not fit a command or a model; -3
    // cancelled; -4 out of memory.
    // out is null on any failure; nothing is left behind. Never throws.
    // The second and third matrices belong to runs of other batch kinds and
    // are not read here.
    virtual int Apply2Matrix(NodeBase*& out, NodeMatrix* x, bool flag, NodeMatrix* m2, NodeMatrix* m3,
                             NodeMatrix* validation, NodeMatrix* prediction, const QStringList& yNames,
                             const KVB_OrvaneDLL_Control_Data& control);

    // Reads the methods, then, reading a file, compares them with the count
    // the file gives (the Count of its children) where a batch stands for
    // how data were made: a part of a model (its own methods, those that
    // made its copy of the data; see essentialPartName) that holds another
    // number of methods than it names is refused, and the model with it. A
    // matrix's record that does so (a method lost or left out) keeps no
    // method that it cannot vouch for: its methods give way to one step no
    // command repeats, so that models made from those data are applied
    // only to samples made the same way, never to raw samples treated by
    // part of the methods; the reader lists the record as left out. A file
    // that gives no count reads as before.
    void ReadFromXML_Children(QDomElement& elem) override;

    // Runs the batch's only method, a model-transfer or model-update command
    // (its first model child the model to carry over), with the same
    // arguments as Apply2Matrix: x the slave spectra, m2 the master spectra
    // of the same transfer samples, validation and prediction optional sets
    // of slave spectra. The shapes of the slave and master sets are checked
    // against the model before any computation (-2 with the reason). On
    // success out is the transferred model (NodeModelTransfer) or the
    // updated model, with the validation and prediction nodes of the sets
    // under it; a validation or prediction set that cannot be applied to it
    // (checked before the computation, or refused when applied) is left out
    // with the reason in setsLeftOut(), and the model is made all the same.
    virtual int ModelTransfer(NodeBase*& out, NodeMatrix* x, bool flag, NodeMatrix* m2, NodeMatrix* m3,
                              NodeMatrix* validation, NodeMatrix* prediction, const QStringList& yNames,
                              const KVB_OrvaneDLL_Control_Data& control);

    // Runs the parameter optimisation or method recommendation of the
    // workflow step node that is the batch's only child; the results stay in
    // that step node. Not available yet: returns -1 with a message.
    virtual int doPSO(const KVB_OrvaneDLL_Control_Data& control);

    // Why sets of the last Apply2Matrix or ModelTransfer were left out (one
    // line each; see above); read after the run has returned.
    const QStringList& setsLeftOut() const { return m_setsLeftOut; }
    // Notes, during a run, that the validation (or prediction) set was
    // left out for the model named: why joins setsLeftOut() and goes out
    // as a message (no refusal: the run goes on).
    void leaveSetOut(bool validation, const QString& model, const QString& why);

private:
    int applySets(NodeBase* made, NodeMatrix* validation, NodeMatrix* prediction, bool flag,
                  const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control);
    int runCommands(NodeBase*& out, NodeMatrix* x, bool flag, const QStringList& yNames,
                    const KVB_OrvaneDLL_Control_Data& control);
    void progress(int current, int total, const QString& text);
    // A command's progress record, sent on as the batch's: the command's
    // share of the whole run.
    void commandProgress(const KVB_OrvaneDLL_CallBackFun_Data* record);
    void send(std::unique_ptr<KVB_OrvaneDLL_CallBackFun_Data> record);

    // Steps of one command in the batch's progress records.
    static constexpr int kCommandSpan = 1000;

    std::vector<std::unique_ptr<KVB_OrvaneDLL_CallBackFun_Data>> m_progress;
    std::mutex m_progressLock;   // commands may report from several threads
    int m_command = 0;           // the command that runs
    int m_commands = 0;          // commands of the run
    QStringList m_setsLeftOut;   // sets the last run left out, with the reason
};

} // namespace Interfaces
} // namespace KVB
