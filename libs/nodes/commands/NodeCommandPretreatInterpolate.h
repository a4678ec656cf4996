#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Linear interpolation of every sample from the X row titled xOldName (the first X row when the name
// is empty) onto the axis xNewStart, xNewStart + xNewInterval, ... up to xNewEnd. The columns become
// new variables: fresh GUIDs, empty labels, the new axis as the only X row (keeping the old axis row's
// GUID and title).
class NodeCommandPretreatInterpolate : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatInterpolate(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatInterpolate(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatInterpolate; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(QString xOldName, double xNewStart, double xNewInterval, double xNewEnd);
    QString getxOldName() const { return m_parms.xOldName; }
    double getxNewStart() const { return m_parms.xNewStart; }
    double getxNewInterval() const { return m_parms.xNewInterval; }
    double getxNewEnd() const { return m_parms.xNewEnd; }

    // Whether a new axis from start to end runs forward (start < end). The
    // declaration's check, the panel and the batch's range check ask here.
    static bool runsForward(double start, double end) { return start < end; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        QString xOldName;
        double xNewStart{};
        double xNewInterval{};
        double xNewEnd{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Interpolate"); }
    static NodeCommandPretreatInterpolate* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
