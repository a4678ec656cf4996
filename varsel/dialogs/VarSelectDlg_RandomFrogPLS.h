/*
 * Binds the Random Frog dialog template to the PLS command and panel; the subclass declares no
 * destructor or OK handler and relies on the inherited ones.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"
#include "varsel/dialogs/RandomFrogMethod.h"
#include "varsel/panels/varSelect_RandomFrogPLS_PropertyWidget.h"

// The Random Frog dialog for PLS models.
class VarSelectDlg_RandomFrogPLS
    : public RandomFrogMethod<KVB::Interfaces::NodeCommandVarSelRandomfrogPLS, varSelect_RandomFrogPLS_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_RandomFrogPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                 QWidget* parent = nullptr);
};
