// The variable-selection test actions (each opens its method's dialog,
// which computes and applies the selection itself) and the model-transfer
// and model-update test actions.
#include "app/DeveloperTestWindow.h"
#include "app/ModelApplyLaunchers.h"

#include "nodes/core/Msg.h"
#include "predict/ModelTransfer_PDS_Dialog.h"
#include "varsel/dialogs/VarSelectDlg_CarsPLS.h"
#include "varsel/dialogs/VarSelectDlg_FisherCoefficient.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PCR.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLS.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLSDA.h"
#include "varsel/dialogs/VarSelectDlg_MIA_SVC.h"
#include "varsel/dialogs/VarSelectDlg_MIA_SVR.h"
#include "varsel/dialogs/VarSelectDlg_MWPLS.h"
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLS.h"
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_SR_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_SR_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_SR_PCR.h"
#include "varsel/dialogs/VarSelectDlg_SR_PLS.h"
#include "varsel/dialogs/VarSelectDlg_SR_PLSDA.h"
#include "varsel/dialogs/VarSelectDlg_Splot_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_Splot_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_StepMLR.h"
#include "varsel/dialogs/VarSelectDlg_UVE_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_UVE_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PCR.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PLS.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PLSDA.h"
#include "varsel/dialogs/VarSelectDlg_UnweightedW.h"
#include "varsel/dialogs/VarSelectDlg_VIP_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_VIP_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_VIP_PCR.h"
#include "varsel/dialogs/VarSelectDlg_VIP_PLS.h"
#include "varsel/dialogs/VarSelectDlg_VIP_PLSDA.h"
#include "varsel/dialogs/VarSelectDlg_WeightedW.h"

using namespace KVB::Interfaces;

// ---------------------------------------------------------------- variable selection

template <class Dialog>
void DeveloperTestWindow::runVarSelAction()
{
    // A type used as Dialog must offer this three-argument constructor, the signal reportMsg,
    // setCurrentTreeIndex, clickAddBtn and exec. The dialog gets no parent widget and lives on the
    // stack, so it is destroyed when the slot returns.
    Dialog dialog(launcherTreeModel(), launcherProject(), nullptr);
    // Connected before the preselection, so that a message sent while clickAddBtn runs also
    // reaches launcherMessage. With the window as context object, the connection ends when either
    // the dialog or the window is destroyed.
    connect(&dialog, &Dialog::reportMsg, this, [this](QSharedPointer<Msg> msg) { launcherMessage(msg); });
    QModelIndex index;
    // There are three cases. On false the dialog opens untouched. On true with a valid index the
    // tree is first moved to that item and then the add button is clicked. On true with an invalid
    // index the button is clicked with the tree left where the dialog put it.
    if (launcherPreselection(index)) {
        if (index.isValid())
            dialog.setCurrentTreeIndex(index);
        // The click takes no index, so the tree position has to be set before it; in the reverse
        // order the add would not see the preselected item.
        dialog.clickAddBtn();
    }
    // exec() blocks in its own event loop until the dialog is closed. The window is told only
    // after an accept; a cancelled dialog leaves without that call.
    if (dialog.exec() == QDialog::Accepted)
        launcherDialogAccepted();
}

// Each slot from here on only names its dialog type. The template body is in this .cpp file, so
// the slots that instantiate it have to stay here too; used from another source file, it would not
// link.
void DeveloperTestWindow::testVarSel_CarsPLS() { runVarSelAction<VarSelectDlg_CarsPLS>(); }
void DeveloperTestWindow::testVarSel_FisherCoefficient() { runVarSelAction<VarSelectDlg_FisherCoefficient>(); }
void DeveloperTestWindow::testVarSel_MCUVE_OPLS() { runVarSelAction<VarSelectDlg_MCUVE_OPLS>(); }
void DeveloperTestWindow::testVarSel_MCUVE_OPLSDA() { runVarSelAction<VarSelectDlg_MCUVE_OPLSDA>(); }
void DeveloperTestWindow::testVarSel_MCUVE_PCR() { runVarSelAction<VarSelectDlg_MCUVE_PCR>(); }
void DeveloperTestWindow::testVarSel_MCUVE_PLS() { runVarSelAction<VarSelectDlg_MCUVE_PLS>(); }
void DeveloperTestWindow::testVarSel_MCUVE_PLSDA() { runVarSelAction<VarSelectDlg_MCUVE_PLSDA>(); }
// The slot name has a 4 where the dialog class has an underscore, here and in the SVR slot below.
// A search for one spelling does not find the other.
void DeveloperTestWindow::testVarSel_MIA4SVC() { runVarSelAction<VarSelectDlg_MIA_SVC>(); }
void DeveloperTestWindow::testVarSel_MIA4SVR() { runVarSelAction<VarSelectDlg_MIA_SVR>(); }
void DeveloperTestWindow::testVarSel_MWPLS() { runVarSelAction<VarSelectDlg_MWPLS>(); }
void DeveloperTestWindow::testVarSel_RandomFrogPLS() { runVarSelAction<VarSelectDlg_RandomFrogPLS>(); }
void DeveloperTestWindow::testVarSel_RandomFrogPLSDA() { runVarSelAction<VarSelectDlg_RandomFrogPLSDA>(); }
// The slot is spelled SPlot and the dialog class Splot, so names in this pair cannot be derived
// from each other by copying.
void DeveloperTestWindow::testVarSel_SPlot_OPLS() { runVarSelAction<VarSelectDlg_Splot_OPLS>(); }
void DeveloperTestWindow::testVarSel_SPlot_OPLSDA() { runVarSelAction<VarSelectDlg_Splot_OPLSDA>(); }
void DeveloperTestWindow::testVarSel_SR_OPLS() { runVarSelAction<VarSelectDlg_SR_OPLS>(); }
void DeveloperTestWindow::testVarSel_SR_OPLSDA() { runVarSelAction<VarSelectDlg_SR_OPLSDA>(); }
void DeveloperTestWindow::testVarSel_SR_PCR() { runVarSelAction<VarSelectDlg_SR_PCR>(); }
void DeveloperTestWindow::testVarSel_SR_PLS() { runVarSelAction<VarSelectDlg_SR_PLS>(); }
void DeveloperTestWindow::testVarSel_SR_PLSDA() { runVarSelAction<VarSelectDlg_SR_PLSDA>(); }
void DeveloperTestWindow::testVarSel_StepMLR() { runVarSelAction<VarSelectDlg_StepMLR>(); }
void DeveloperTestWindow::testVarSel_UVE_OPLS() { runVarSelAction<VarSelectDlg_UVE_OPLS>(); }
void DeveloperTestWindow::testVarSel_UVE_OPLSDA() { runVarSelAction<VarSelectDlg_UVE_OPLSDA>(); }
void DeveloperTestWindow::testVarSel_UVE_PCR() { runVarSelAction<VarSelectDlg_UVE_PCR>(); }
void DeveloperTestWindow::testVarSel_UVE_PLS() { runVarSelAction<VarSelectDlg_UVE_PLS>(); }
void DeveloperTestWindow::testVarSel_UVE_PLSDA() { runVarSelAction<VarSelectDlg_UVE_PLSDA>(); }
void DeveloperTestWindow::testVarSel_UnweightedW() { runVarSelAction<VarSelectDlg_UnweightedW>(); }
void DeveloperTestWindow::testVarSel_VIP_OPLS() { runVarSelAction<VarSelectDlg_VIP_OPLS>(); }
void DeveloperTestWindow::testVarSel_VIP_OPLSDA() { runVarSelAction<VarSelectDlg_VIP_OPLSDA>(); }
void DeveloperTestWindow::testVarSel_VIP_PCR() { runVarSelAction<VarSelectDlg_VIP_PCR>(); }
void DeveloperTestWindow::testVarSel_VIP_PLS() { runVarSelAction<VarSelectDlg_VIP_PLS>(); }
void DeveloperTestWindow::testVarSel_VIP_PLSDA() { runVarSelAction<VarSelectDlg_VIP_PLSDA>(); }
void DeveloperTestWindow::testVarSel_WeightedW() { runVarSelAction<VarSelectDlg_WeightedW>(); }

// ---------------------------------------------------------------- model transfer and update

// The same runs as the Home page's and the model menu's entries, without a
// preselected model.
void DeveloperTestWindow::test_ModelTransfer_PDS() { ModelApplyLaunchers::runPDS(*this, false); }
// The flag is the same false as in the other three launcher calls of this group, so all four start
// without a preselected model.
void DeveloperTestWindow::test_ModelTransfer_CCA() { ModelApplyLaunchers::runCCA(*this, false); }
void DeveloperTestWindow::test_ModelTransfer_SB() { ModelApplyLaunchers::runSlopeBias(*this, false); }
void DeveloperTestWindow::test_ModelUpdate_TR() { ModelApplyLaunchers::runUpdate(*this, false); }

// Opens the PDS dialog and drops whatever was chosen.
void DeveloperTestWindow::test_ModelTransfer_Chen()
{
    ModelTransfer_PDS_Dialog dialog(launcherTreeModel(), launcherProject(), nullptr);
    // The result of exec() is ignored and launcherDialogAccepted is not called, so the window does
    // not learn of an accept, in contrast to runVarSelAction. No signal of the dialog is connected
    // and no preselection is made either.
    dialog.exec();
}
