#pragma once

#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"
#include "varsel/dialogs/VarSelSplotDialogT.h"

// Variable selection in the S-plot of an O-PLS-DA model.
class VarSelectDlg_Splot_OPLSDA : public VarSelSplotDialogT<KVB::Interfaces::NodeCommandVarSelOplsDASPlot, false>
{
    Q_OBJECT
public:
    VarSelectDlg_Splot_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);
};
