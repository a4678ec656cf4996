#pragma once

#include <armadillo>

#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/varsel/VarSelParms.h"
#include "nodes/commands/NodeCommand.h"

namespace KVB {
namespace Interfaces {

// Base of the variable-selection commands, and the folder of the method
// catalogue that holds them.
//
// Common values (setParm0): the threshold, the maximum number of variables
// to keep (0: no limit) and the variables forced in and out (0-based
// indices). Each method's scalar parameters are fields of VarSelParms
// declared by its table (VarSelTables), which a subclass passes to the
// protected constructor; they can also be reached by key (parm, setParm).
// After a run the command holds the selection as 0-based indices
// (getSelectedIndex). The selection computations come with the numeric
// issues: until then Apply2Matrix reports that the method is not available
// and changes nothing.
class NodeCommandVarSel : public NodeCommand
{
    Q_OBJECT
public:
    explicit NodeCommandVarSel(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandVarSel; }

    bool setParm0(double threshold, int maxVarNum, const arma::Col<unsigned int>& forcedIn,
                  const arma::Col<unsigned int>& forcedOut);
    double getThredShold() const { return m_threshold; }
    int getMaxVarNum() const { return m_maxVarNum; }
    const arma::Col<unsigned int>& getForcedIn() const { return m_forcedIn; }
    const arma::Col<unsigned int>& getForcedOut() const { return m_forcedOut; }

    // The method's parameters: only the fields its table declares count.
    const VarSelParms& parms() const { return m_parms; }
    // Takes parms when every declared field is in range; false and nothing
    // changed otherwise.
    bool setParms(const VarSelParms& parms) { return takeParms(m_parms, parms); }
    // The cross-validation kind (CV_Type) and number of segments of the
    // model the method builds (0 for a method without a model).
    int getCVType() const { return m_parms.cvType; }
    int getFold() const { return m_parms.fold; }

    // One declared parameter by key: whether the method has it, its value
    // (NaN when it has not), and setting it (false and nothing changed when
    // the key is unknown or the value out of range).
    bool hasParm(const QString& key) const { return parmTable()->field(key) != nullptr; }
    double parm(const QString& key) const { return parmValue(key); }
    bool setParm(const QString& key, double value) { return setParmValue(key, value).isEmpty(); }

    const arma::Col<unsigned int>& getSelectedIndex() const { return m_selected; }
    void setSelectedIndex(const arma::Col<unsigned int>& selected) { m_selected = selected; }
    // Selects again from the stored result with the current parameters;
    // false when there is no result to select from.
    virtual bool reSelectVar();

    int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control) override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    // For a method: table declares which fields of VarSelParms it has.
    NodeCommandVarSel(const QString& name, NodeBase* parent, const ParmTable& table);

private:
    double m_threshold = 0.0;
    int m_maxVarNum = 0;
    arma::Col<unsigned int> m_forcedIn;
    arma::Col<unsigned int> m_forcedOut;
    arma::Col<unsigned int> m_selected;
    VarSelParms m_parms;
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
