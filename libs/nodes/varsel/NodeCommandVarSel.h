#pragma once

#include <armadillo>

#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/commands/NamedParameters.h"
#include "nodes/commands/NodeCommand.h"

namespace KVB {
namespace Interfaces {

// Base of the variable-selection commands, and the folder of the method
// catalogue that holds them.
//
// Common parameters (setParm0): the threshold, the maximum number of
// variables to keep (0: no limit) and the variables forced in and out
// (0-based indices). Each method adds its own scalar parameters by name
// (NamedParameters). After a run the command holds the selection as 0-based
// indices (getSelectedIndex). The selection computations come with the
// numeric issues: until then Apply2Matrix reports that the method is not
// available and changes nothing.
class NodeCommandVarSel : public NodeCommand, public NamedParameters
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
    void CopyContentFrom(const NodeBase* other) override;

private:
    double m_threshold = 0.0;
    int m_maxVarNum = 0;
    arma::Col<unsigned int> m_forcedIn;
    arma::Col<unsigned int> m_forcedOut;
    arma::Col<unsigned int> m_selected;
};

// Base of the selection methods that model X against y: the model's
// parameters (algorithm, cross-validation kind, y order, segments, maximum
// number of latent variables, starting sample, centring, scaling), kept as
// named parameters with the model commands' ranges.
class NodeCommandVarSelXY : public NodeCommandVarSel
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelXY(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandVarSelXY; }
};

} // namespace Interfaces
} // namespace KVB
