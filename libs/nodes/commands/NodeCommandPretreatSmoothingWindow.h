#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// The smoothings over leftWnd points before and rightWnd after each
// variable that differ only in the filter (moving average, median): one
// class for both, the filter a constructor argument. The classes the factory
// and the catalogue use derive from it with their name, type code and
// default key.
class NodeCommandPretreatSmoothingWindow : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    enum Filter { MovingAverage, Median };
    // The median filter takes the same two window sizes.
    using Parms = CDataPretreat::MovingAverageParameters;

    NodeCommandPretreatSmoothingWindow(const QString& name, NodeBase* parent, Filter filter);
    bool keepsWidth() const override { return true; }

    // Takes the window sizes when both lie in [0, 10000000], else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd);
    int getLeftWnd() const { return m_parms.leftWindow; }
    int getRightWnd() const { return m_parms.rightWindow; }
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }

    static const ParmTable& table();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Filter m_filter;
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
