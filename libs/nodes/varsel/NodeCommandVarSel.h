#pragma once

#include <armadillo>

#include <QPointer>
#include <QStringList>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/Result.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/varsel/VarSelParms.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/matrix/Variables.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;
class NodeVarSelPlotBase;

// How a method's per-variable values qualify a variable and which are best.
enum class VarSelRule {
    AbsAtLeast,   // |value| >= threshold, larger |value| is better (UVE, MC-UVE, S-plot)
    AtLeast,      // value >= threshold, larger is better (VIP, SR, Fisher, loadings, Random Frog)
    AtMost,       // value <= threshold, smaller is better (MIA p values, MWPLS RMSE)
    Direct        // the method selects by itself (CARS, stepwise MLR); no threshold
};

// What a method's computation receives.
struct VarSelInput
{
    const arma::mat* X = nullptr;                 // n x p, samples in rows
    const arma::mat* Y = nullptr;                 // n x q, the chosen y columns
    QStringList yTitles;
    arma::Col<unsigned int> cvIndex;              // segment of each sample; empty: no cross-validation
    int threads = 1;                              // worker threads allowed
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    // Told how far the computation is (may be null); one call at a time.
    KVB_OrvaneDLL_CallBackFun progress = nullptr;
    void* progressContext = nullptr;
};

// What a method's computation hands back; the base stores it as the
// command's result. The layout of values is the method's (see
// NodeCommandVarSel::criterion): one row per value curve and one column per
// variable (noise columns last), or one row per variable for the
// moving-window methods.
struct VarSelOutcome
{
    arma::mat values;
    arma::uword noiseCount = 0;
    arma::mat loadings, correlations;             // S-plot: p and corr(t_p, X), one row per model
    arma::Col<unsigned int> direct;               // Direct rule: the method's own selection, in its order
    QString error;                                // the reason when the run failed
};

// Base of the variable-selection commands, and the folder of the method
// catalogue that holds them.
//
// Common values (setParm0): the threshold, the maximum number of variables
// to keep (0: no limit) and the variables forced in and out (0-based
// indices, accepted as typed: repeated and unsorted entries are allowed).
// Each method's scalar parameters are fields of VarSelParms declared by its
// table (VarSelTables), which a subclass passes to the protected
// constructor; they can also be reached by key (parm, setParm).
//
// A run (Apply2Matrix with y names, or with no stored result) takes X and the
// chosen y of the matrix, has the method compute its values (computeValues),
// keeps them as the command's result (saved, read and cloned with the
// command), selects from them, leaves a result node under the command for
// the result window (resultNodeType) and cuts the matrix to the selected
// columns. Apply2Matrix without y names on a command that holds a result
// only cuts the matrix. reSelectVar selects again from the stored result
// after a change of the common values, without computing.
//
// The selection: the forced-in variables (in the order typed, repeats
// dropped), then the candidates, best first, up to the maximum number of
// variables. A candidate is a variable whose value passes the method's rule
// (rule()) and that is not forced in or out; a variable forced both in and
// out is out. Forced indices at or beyond the variable count are dropped
// from the lists with a message.
class NodeCommandVarSel : public NodeCommand
{
    Q_OBJECT
public:
    explicit NodeCommandVarSel(const QString& name = QString(), NodeBase* parent = nullptr);
    ~NodeCommandVarSel() override;
    int GetNodeType() const override { return NodeType::CommandVarSel; }

    virtual bool setParm0(double threshold, int maxVarNum, const arma::Col<unsigned int>& forcedIn,
                          const arma::Col<unsigned int>& forcedOut);
    double getThredShold() const { return m_threshold; }
    int getMaxVarNum() const { return m_maxVarNum; }
    int getMaxSelVarNum() const { return m_maxVarNum; }
    const arma::Col<unsigned int>& getForcedIn() const { return m_forcedIn; }
    const arma::Col<unsigned int>& getForcedOut() const { return m_forcedOut; }
    const arma::Col<unsigned int>& getForcInclude() const { return m_forcedIn; }
    const arma::Col<unsigned int>& getForcExclude() const { return m_forcedOut; }

    // The method's parameters: only the fields its table declares count.
    const VarSelParms& parms() const { return m_parms; }
    // Takes parms when every declared field is in range; false and nothing
    // changed otherwise.
    bool setParms(const VarSelParms& parms) { return takeParms(m_parms, parms); }
    // The model's parameters (0 for a method without them).
    int getAlgorithm() const { return m_parms.algorithm; }
    int getCVType() const { return m_parms.cvType; }
    int getCVYOrder() const { return m_parms.cvYOrder; }
    int getFold() const { return m_parms.fold; }
    int getMaxPC() const { return m_parms.maxPC; }
    int getStartIndex() const { return m_parms.startIndex; }
    int getCenterMethod() const { return m_parms.center; }
    int getScaleMethod() const { return m_parms.scale; }
    // UVE and MC-UVE: the noise variables to append (0: as many as there
    // are variables).
    int getNoisVarNum() const { return m_parms.noiseCount; }
    // The segment vector of a custom cross-validation, and the variable and
    // y weights (empty: none).
    const arma::Col<unsigned int>& getCVIndex() const { return m_cvIndex; }
    const arma::rowvec& getXWeights() const { return m_xWeights; }
    const arma::rowvec& getYWeights() const { return m_yWeights; }
    // A new custom segment vector (one segment number per sample), keeping
    // every other parameter; false when it is too long.
    bool setCVIndex(const arma::Col<unsigned int>& cvIndex);

    // One declared parameter by key: whether the method has it, its value
    // (NaN when it has not), and setting it (false and nothing changed when
    // the key is unknown or the value out of range).
    bool hasParm(const QString& key) const { return parmTable()->field(key) != nullptr; }
    double parm(const QString& key) const { return parmValue(key); }
    bool setParm(const QString& key, double value) { return setParmValue(key, value).isEmpty(); }

    // ---------------------------------------------------------------- result
    // True once a run stored a result (values or a direct selection).
    bool hasResult() const { return m_varCount > 0; }
    // Number of variables of the data of the last run, and their names (the
    // first label row, else "1", "2", ...).
    int getVarCount() const { return m_varCount; }
    const QStringList& getVarList() const { return m_varList; }
    // The stored values (layout of the method, see VarSelOutcome) and the
    // number of noise columns among them (UVE, MC-UVE).
    const arma::mat& getResultMatrix() const { return m_values; }
    arma::rowvec getResultRow() const;
    int getResultNoiseCount() const { return m_noiseStored; }
    // Whether the stored values hold one row per variable (the moving-window
    // methods: one column per value curve, the last one judged) rather than
    // one column per variable.
    bool oneRowPerVariable() const;
    // S-plot: loadings and corr(t_p, X), one row per model, one column per
    // variable.
    const arma::mat& getLoadings() const { return m_loadings; }
    const arma::mat& getCorrelations() const { return m_correlations; }
    // The value of each variable the selection ranks by (getVarCount()
    // entries; empty for a Direct method or without a result).
    virtual arma::rowvec criterion() const;
    // The method's rule; by default the one of its type code (UVE, MC-UVE
    // and S-plot |value| >= threshold, MIA and moving window <=, CARS and
    // stepwise MLR direct, the others >=).
    virtual VarSelRule rule() const;

    const arma::Col<unsigned int>& getSelectedIndex() const { return m_selected; }
    // The variables of the data of the last run (GUIDs and wavelengths;
    // only the count for a result of an earlier version) and those of them
    // the selection keeps, in its order.
    const Variables& sourceVariables() const { return m_source; }
    Variables selectedVariables() const;
    // What a selection does to samples is the variables it keeps: two
    // selections of a method that keep the same of as many are the same.
    bool sameMethodAs(const NodeCommand& other) const override;
    void setSelectedIndex(const arma::Col<unsigned int>& selected) { m_selected = selected; }
    // Selects again from the stored result with the current common values;
    // false when there is no result to select from.
    virtual bool reSelectVar();

    // The selection rule on its own (see the class comment). values: one per
    // variable (ignored by the Direct rule); direct: the method's own choice.
    // Indices at or beyond count must already be dropped.
    static arma::Col<unsigned int> selectVariables(arma::uword count, const arma::rowvec& values, VarSelRule rule,
                                                   double threshold, int maxCount,
                                                   const arma::Col<unsigned int>& forcedIn,
                                                   const arma::Col<unsigned int>& forcedOut,
                                                   const arma::Col<unsigned int>& direct);

    int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control) override;
    // Keeps the selected columns of matrix, in the selection's order, with
    // their GUIDs, names and X rows. False (matrix unchanged) when the matrix
    // does not have the variable count of the result.
    bool cutToSelection(NodeMatrix* matrix, QString& error) const;

    // Type code of the result node a run leaves (0: none); by default the
    // one of the command's type code (0x401000 to 0x40101f).
    virtual int resultNodeType() const;
    NodeVarSelPlotBase* resultNode() const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // For a method: table declares which fields of VarSelParms it has.
    NodeCommandVarSel(const QString& name, NodeBase* parent, const ParmTable& table);

    // The method: computes its values (or its direct selection) from the
    // input. Returns ResultOk, ResultCancelled, ResultOutOfMemory or
    // ResultError with out.error. The base refuses: it is a folder.
    virtual Result computeValues(const VarSelInput& in, VarSelOutcome& out);
    // Checks the sizes before a run: n samples, p variables, q y columns.
    // Returns the reason when the run cannot work, else empty.
    virtual QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const;
    // Whether the method models y, and how many y columns it takes.
    virtual bool needsY() const { return true; }
    virtual int maxResponses() const { return 1; }
    // Whether the method cross-validates (builds cvIndex).
    virtual bool usesCrossValidation() const { return false; }

    // The non-scalar model settings, for the subclasses' typed setParm.
    void setModelVectors(const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                         const arma::rowvec& yWeights);
    // The typed setParm of the methods on a model without cross-validation
    // (VIP, SR, S-plot): algorithm, latent variables, weights, centring,
    // scaling.
    bool setModelParm(int algorithm, int maxPC, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                      CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    // The current parameters with the model and cross-validation fields
    // replaced.
    VarSelParms crossValidatedParms(int algorithm, CV_Type cvType, CV_Y_Order cvYOrder, int fold, int maxPC,
                                    int startIndex, CDataPretreat::CenterMethod center,
                                    CDataPretreat::ScaleMethod scale) const;
    // A typed setParm: takes parms and the vectors when the table accepts
    // every declared field and the weights are finite; false and nothing
    // changed otherwise.
    bool takeMethodParms(const VarSelParms& parms, const arma::Col<unsigned int>& cvIndex,
                         const arma::rowvec& xWeights, const arma::rowvec& yWeights);

private:
    // Drops forced indices at or beyond count; the message names them.
    QString dropForcedBeyond(arma::uword count);
    Result runMethod(NodeMatrix* matrix, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control,
                     QString& error);
    void selectNow();
    void makeResultNode();

    double m_threshold = 0.0;
    int m_maxVarNum = 0;
    arma::Col<unsigned int> m_forcedIn;
    arma::Col<unsigned int> m_forcedOut;
    arma::Col<unsigned int> m_selected;
    VarSelParms m_parms;
    arma::Col<unsigned int> m_cvIndex;
    arma::rowvec m_xWeights, m_yWeights;

    // The stored result.
    int m_varCount = 0;
    QStringList m_varList;
    arma::mat m_values;
    int m_noiseStored = 0;
    arma::mat m_loadings, m_correlations;
    arma::Col<unsigned int> m_direct;
    Variables m_source;
};

// Base of the selection methods that model X against y: the model's
// parameters (algorithm, cross-validation kind, y order, segments, maximum
// number of latent variables, starting sample, centring, scaling) with the
// model commands' ranges. A method with parameters of its own passes a table
// that adds them.
class NodeCommandVarSelXY : public NodeCommandVarSel
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelXY(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandVarSelXY; }

protected:
    NodeCommandVarSelXY(const QString& name, NodeBase* parent, const ParmTable& table);
};

} // namespace Interfaces
} // namespace KVB
