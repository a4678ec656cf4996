/*
 * Registers four variable selection dialogs, each with a key, a translated title, an icon and a
 * factory. Only the factories create dialogs, so registering builds no window. The methods get no
 * workflow pane here.
 */
#include "varsel/dialogs/VarSelLoadingMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/dialogs/VarSelectDlg_FisherCoefficient.h"
#include "varsel/dialogs/VarSelectDlg_StepMLR.h"
#include "varsel/dialogs/VarSelectDlg_UnweightedW.h"
#include "varsel/dialogs/VarSelectDlg_WeightedW.h"

using namespace KVB::Interfaces;

void registerVarSelLoadingMethods()
{
    VarSelectDialogRegistry& dialogs = VarSelectDialogRegistry::instance();
    // The title is translated at this moment, so a translator must already be installed for the
    // title to use it. The lambda captures nothing and therefore stays valid after this function
    // returns; its declared return type turns the concrete dialog into the base pointer.
    dialogs.add({QStringLiteral("UnweightedW"), QString(), NodeCommandVarSelUnweightedW::tr("Unweighted Loadings"),
                 QStringLiteral(":/res/VarSel_UnweightedW.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_UnweightedW(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("WeightedW"), QString(), NodeCommandVarSelWeightedW::tr("Weighted Loadings"),
                 QStringLiteral(":/res/VarSel_WeightedW.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_WeightedW(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("FisherCoefficient"), QString(), NodeCommandVarSelFisherCoeff::tr("Fisher Ratio"),
                 QStringLiteral(":/res/VarSel_FisherCoefficient.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_FisherCoefficient(model, project, parent);
                 }});
    // Stepwise MLR is registered in the same way although it is no loading method; like the others
    // it takes the model, the project node and the parent widget.
    dialogs.add({QStringLiteral("StepMLR"), QString(), NodeCommandVarSelStepMLR::tr("Stepwise MLR"),
                 QStringLiteral(":/res/VarSel_StepMLR.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_StepMLR(model, project, parent);
                 }});
}
