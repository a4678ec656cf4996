#pragma once

#include <QStringList>

#include <memory>
#include <utility>

#include <armadillo>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/LatentModelParameters.h"
#include "nodes/core/ProgressRelay.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/ModelParms.h"
#include "nodes/commands/NodeCommand.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class NodeMatrix;
class NodeModel;
class NodeModelX;
class CommandModelRecord;

// Base of the model commands (PCA, PLS, ...): the parameters every model
// holds (ModelParms: the scalars declared once in modelParmTable, the
// segment vector and the weights saved beside them) and the run that fits
// the model on a data matrix and builds the model node with all its result
// nodes. A node of this class itself is the method catalogue's folder of
// the models (type 0x20000) and runs nothing.
//
// A command class declares its table (the common scalars with its own
// algorithm range and default, and its own fields if any) and calls
// declareModelParms from its constructor. Its typed setParm builds the new
// parameters and hands them to setParms, which takes them only when the
// table accepts them all (else returns false and keeps the old ones); the
// content XML, Clone and the copy of a default record follow.
class NodeCommandModel : public NodeCommand
{
    Q_OBJECT
public:
    using Parms = ModelParms;

    explicit NodeCommandModel(const QString& name = QString(), NodeBase* parent = nullptr);
    ~NodeCommandModel() override;

    int GetNodeType() const override { return NodeType::CommandModel; }

    // The folder's declaration.
    static const ParmTable& table();

    // The common parameters (of a class with own fields, their common part).
    const ModelParms& parms() const { return *m_model; }
    // Takes the common parameters when the class's table accepts them with
    // its own fields as they are; false and nothing changed otherwise.
    bool setParms(const ModelParms& parms);

    int getAlgorithm() const { return m_model->algorithm; }
    int getCVType() const { return m_model->cvType; }
    int getCVYOrder() const { return m_model->cvYOrder; }
    int getFold() const { return m_model->fold; }
    int getMaxPC() const { return m_model->maxPC; }
    int getStartIndex() const { return m_model->start; }
    const arma::Col<unsigned int>& getCVIndex() const { return m_model->cvIndex; }
    const arma::rowvec& getXWeights() const { return m_model->xWeights; }
    const arma::rowvec& getYWeights() const { return m_model->yWeights; }
    int getCenterMethod() const { return m_model->center; }
    int getScaleMethod() const { return m_model->scale; }

    // Highest algorithm code of the class, as its table declares it.
    int maxAlgorithm() const;
    // Whether the parameters are accepted by the class's table.
    bool hasValidParameters() const;
    // Whether the command takes a cross-validation, as its model kind says
    // (ModelKinds, CrossValidated). False for the kinds fitted without one
    // (HCA, K-means, SIMCA), for the methods this version does not compute
    // (they have no kind) and for the catalogue's folder.
    bool crossValidated() const;

    // Fits the model on x (samples in rows). yNames picks the Y columns of x
    // by title (empty: every Y column); flag is unused by the models. On
    // success (0) the new model node, not yet in any tree, waits for
    // takeModel. Otherwise returns the computation's code (-1 bad input or
    // failure, -2 data that do not fit, -3 cancelled, -4 out of memory),
    // reports why through reportMsg and keeps no node. Never throws.
    int Apply2Matrix(NodeMatrix* x, QStringList yNames, bool flag, const KVB_OrvaneDLL_Control_Data& control) override;
    // The same, handing the new model node to out (null on failure).
    int Apply2Matrix(NodeBase*& out, NodeMatrix* x, const QStringList& yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control);
    // The model node of the last successful run; the caller owns it.
    NodeModelX* takeModel();

    // Why Y (samples in rows, the rows of x) cannot be modelled because it is
    // missing for some samples (a NaN or infinite value in any column),
    // naming them by x's first name column, or by their row number (from 1)
    // where a sample has no name; at most kMissingYNamesShown are listed.
    // Empty when every value of Y is finite. Every command that takes Y
    // checks it with this before the algorithm library sees the data.
    static QString missingYMessage(const NodeMatrix& x, const arma::mat& Y);
    static constexpr int kMissingYNamesShown = 10;

    // The declared fields, then the segment vector and the weights inside
    // <ModelParameters>.
    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // Points the command at its parameters, parms (a ModelParms with the
    // class's own fields, a member of the class), and sets them to the
    // table's defaults. Called once by the class's constructor.
    template <class P>
    void declareModelParms(const ParmTable& table, P* parms)
    {
        m_model = parms;
        m_modelParms = parms;
        declareParms(table, parms);
    }
    // The same for a class without own fields: the common struct every command carries.
    void declareModelParms(const ParmTable& table) { declareModelParms(table, &m_common); }

    virtual LatentModelKind modelKind() const { return LatentModelKind::PLS; }
    // A new, empty model node of the command's kind; null for a command
    // that builds none (the folder).
    virtual NodeModel* createModelNode() const { return nullptr; }
    // How many Y columns the regression models take at most.
    virtual int maxResponses() const { return 1; }
    // The typed setters' common part: builds the parameters (own fields
    // unchanged) and hands them to setParms.
    bool setModelParms(int algorithm, int cvType, int yOrder, int fold, int maxPC, int start,
                       const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                       const arma::rowvec& yWeights, int center, int scale);
    // Takes the scalars of a default record (when the table accepts them).
    void applyRecord(const CommandModelRecord* record);

    // The fit of Apply2Matrix: leaves the new model in m_pending and returns
    // 0, or returns fail(...). May throw; Apply2Matrix catches.
    virtual int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control);
    // Reports message through reportMsg and returns code.
    int fail(int code, const QString& message);
    // Reports a fit that was kept but may not be what was asked (it stopped
    // at an iteration limit), as a warning through reportMsg.
    void warn(const QString& message);
    // fail() with a fit's own message, or, when it gave none, that the
    // model could not be fitted.
    int fitFailed(int code, const QString& message);
    // Why the parameters or the data x cannot be modelled; empty when they can.
    QString inputProblem(const NodeMatrix* x) const;
    // Refuses a model whose results a double cannot hold at the magnitude
    // of its data (a fit's `representable` cleared): it would show
    // infinities or zeros, and no project file could keep it. Reports the
    // magnitude message and returns an error code.
    int refuseOutOfRange();
    // The Y columns of x named by yNames (every one when empty), between 1
    // and maxResponses() of them, and their titles; false with why in error,
    // also when a sample has no value in one of them (missingYMessage).
    bool selectY(const NodeMatrix& x, const QStringList& yNames, arma::mat& Y, QStringList& titles,
                 QString& error) const;
    // The segment vector of n samples (empty for no cross-validation); y
    // orders the samples for the sorted y order. False with why in error.
    bool segments(arma::uword n, const arma::vec& y, arma::Col<unsigned int>& index, QString& error) const;

    // What the fits other than fitLatentModel share: the checks of the
    // parameters and data, and the one y column with its title (withY).
    bool prepare(NodeMatrix* x, const QStringList& yNames, bool withY, arma::vec& y, QString& title, QString& error) const;
    // The latent model parameters of the command's fields, segments of n
    // samples ordered by y.
    bool latentParameters(arma::uword n, const arma::vec& y, const KVB_OrvaneDLL_Control_Data& control,
                          LatentModelParameters& params, QString& error) const;
    // Leaves a built model node for takeModel.
    int keepModel(NodeModelX* model);
    // Leaves model, a new model node, for takeModel once fill (called with
    // it) has given it the fit's results. The model is named as the command,
    // or keeps its own name when the command has none.
    template <class Model, class Fill>
    int keepNewModel(std::unique_ptr<Model> model, Fill&& fill)
    {
        model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
        std::forward<Fill>(fill)(*model);
        return keepModel(model.release());
    }
    // The batch the command is a method of (its parent), or null; a model
    // keeps a copy of it.
    const NodeBatchTreatment* ownBatch() const;
    // The run settings of an algorithm's parameter struct P: the centring,
    // scaling and X weights of the common fields, the threads allowed, the
    // control record, and the progress reported as the command's own.
    template <class P>
    void takeRunSettings(P& p, const KVB_OrvaneDLL_Control_Data& control) const
    {
        p.center = CDataPretreat::CenterMethod(m_model->center);
        p.scale = CDataPretreat::ScaleMethod(m_model->scale);
        p.xWeights = m_model->xWeights;
        p.threads = KVB::allowedThreadCount();
        p.control = &control;
        p.progress = &relayProgress;
        p.progressContext = progressContext(this);
    }

    NodeModelX* m_pending = nullptr;

private:
    ModelParms m_common;
    // The declared struct: its common part, and the whole as the table sees it.
    ModelParms* m_model = &m_common;
    void* m_modelParms = &m_common;
};

} // namespace Interfaces
} // namespace KVB
