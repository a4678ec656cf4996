#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Gaussian filter over leftWnd points before and rightWnd after each variable, standard deviation std
// (in variables).
class NodeCommandPretreatSmoothingGaussiaFilter : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingGaussiaFilter(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothingGaussiaFilter(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingGaussiaFilter; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd, double std);
    int getLeftWnd() const { return m_parms.leftWnd; }
    int getRightWnd() const { return m_parms.rightWnd; }
    double getStd() const { return m_parms.std; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        int leftWnd{};
        int rightWnd{};
        double std{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_GaussiaFilter"); }
    static NodeCommandPretreatSmoothingGaussiaFilter* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
