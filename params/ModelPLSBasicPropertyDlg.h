#pragma once

#include "params/ModelLatentPanelBase.h"

// The base of the six PLS-family panels (PLS, PLS2, PLS-DA, PLS2-DA, OPLS,
// OPLS-DA): the fields and behaviour of ModelLatentPanelBase with the PLS
// algorithm codes (0 SIMPLS, 1 NIPALS, 2 KPLS, 3 O-PLS). A member binds it
// to its command class and its entry of the stored defaults
// (ModelLatentPanelBase::bindTo, show, store, write).
class ModelPLSBasicPropertyDlg : public ModelLatentPanelBase
{
    Q_OBJECT
public:
    // node: the command, or null for the stored defaults; the second argument is not used.
    ModelPLSBasicPropertyDlg(QObject* node, QWidget* parent = nullptr);

    void showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder, int center,
                        int scale);
};
