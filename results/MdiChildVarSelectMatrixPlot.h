#pragma once

#include "plot2d/view/MdiChildMatrixPlot.h"

// The plot of the workflow's variable-selection step: a plot window over a
// plot node that follows the node's marks, drawing a marker over each
// marked series or point.
class MdiChildVarSelectMatrixPlot : public MdiChildMatrixPlot
{
    Q_OBJECT
public:
    explicit MdiChildVarSelectMatrixPlot(KVB::Interfaces::NodeBase* node);

public slots:
    void markThisSlot(QStringList& guids, bool bRowOrCol) override;
};
