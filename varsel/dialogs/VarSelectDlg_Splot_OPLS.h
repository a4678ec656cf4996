#pragma once

#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"
#include "varsel/dialogs/VarSelSplotDialogT.h"

// Variable selection in the S-plot of an O-PLS model.
class VarSelectDlg_Splot_OPLS : public VarSelSplotDialogT<KVB::Interfaces::NodeCommandVarSelOplsSPlot, true>
{
    Q_OBJECT
public:
    VarSelectDlg_Splot_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                            QWidget* parent = nullptr);
};
