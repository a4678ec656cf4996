#pragma once

#include <QCoreApplication>

class QWidget;
class VarSelectFrameCore;

// Makes the widgets of a variable-selection frame: the parameter group
// around the method's panel, the Run button, the forced-variable and
// threshold group, the result plot beside the result table, the
// cross-validation page with its sample table, and the OK, Cancel and
// default buttons; then wires the connections both twins share. The
// widgets are the frame's members and children of the twin's widget.
class VarSelectFrameBuilder
{
    Q_DECLARE_TR_FUNCTIONS(VarSelectFrameCore)

public:
    explicit VarSelectFrameBuilder(VarSelectFrameCore& frame) : m_frame(frame) {}

    void build(QWidget* panel);
    // Re-lays the result group (plot beside the table, or the table alone)
    // and the threshold row (threshold and maximum count, or the maximum
    // count alone).
    void layoutResultArea(bool showPlot, bool showThreshold);

private:
    void connectWidgets();

    VarSelectFrameCore& m_frame;
};
