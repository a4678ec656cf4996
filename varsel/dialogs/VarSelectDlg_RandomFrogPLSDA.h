/*
 * Binds the Random Frog dialog template to the PLS-DA command and panel, so that the constructor
 * is all this class has to define.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"
#include "varsel/dialogs/RandomFrogMethod.h"
#include "varsel/panels/varSelect_RandomFrogPLSDA_PropertyWidget.h"

// The Random Frog dialog for PLSDA models.
class VarSelectDlg_RandomFrogPLSDA
    : public RandomFrogMethod<KVB::Interfaces::NodeCommandVarSelRandomfrogPLSDA, varSelect_RandomFrogPLSDA_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_RandomFrogPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                 QWidget* parent = nullptr);
};
