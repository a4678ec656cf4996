/*
 * Enters ten dialogs in two families, VIP and selectivity ratio, each covering PLS, PLS-DA, O-PLS,
 * O-PLS-DA and PCR. The family name is fetched once from a command object and passed to all five
 * entries of that family, so they share one sub-menu. Every entry carries its own factory, which
 * creates the dialog when called.
 */
#include "nodes/varsel/NodeCommandVarSelSR.h"
#include "nodes/varsel/NodeCommandVarSelVIP.h"
#include "varsel/dialogs/VarSelSrVipMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/dialogs/VarSelectDlg_SR_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_SR_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_SR_PCR.h"
#include "varsel/dialogs/VarSelectDlg_SR_PLS.h"
#include "varsel/dialogs/VarSelectDlg_SR_PLSDA.h"
#include "varsel/dialogs/VarSelectDlg_VIP_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_VIP_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_VIP_PCR.h"
#include "varsel/dialogs/VarSelectDlg_VIP_PLS.h"
#include "varsel/dialogs/VarSelectDlg_VIP_PLSDA.h"

using namespace KVB::Interfaces;

void registerVarSelSrVipMethods()
{
    // Held by reference, so that the ten entries go into the shared registry itself.
    VarSelectDialogRegistry& dialogs = VarSelectDialogRegistry::instance();
    // The sub-menus are named as the method catalogue names the families.
    const QString vip = KVB::Interfaces::NodeCommandVarSelVIP().GetName();
    // The command object is a temporary that lives only for this statement; the name is kept in
    // its own string, so the entries below do not depend on the object.
    const QString sr = KVB::Interfaces::NodeCommandVarSelSR().GetName();
    // One name runs through an entry: the key VIP_PLS goes with the icon VarSel_VIP_PLS.png and
    // the class VarSelectDlg_VIP_PLS. A new method should follow the same pattern, with its
    // family's string as the second field.
    dialogs.add({QStringLiteral("VIP_PLS"), vip, NodeCommandVarSelVIPPLS::tr("VIP-PLS"),
                 QStringLiteral(":/res/VarSel_VIP_PLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_VIP_PLS(model, project, parent);
                 }});
    // The title is looked up in the translation context of this method's own command class, so
    // translations must be filed under that class and not under the dialog.
    dialogs.add({QStringLiteral("VIP_PLSDA"), vip, NodeCommandVarSelVIPPLSDA::tr("VIP-PLS-DA"),
                 QStringLiteral(":/res/VarSel_VIP_PLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_VIP_PLSDA(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("VIP_OPLS"), vip, NodeCommandVarSelVIPOPLS::tr("VIP-OPLS"),
                 QStringLiteral(":/res/VarSel_VIP_OPLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_VIP_OPLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("VIP_OPLSDA"), vip, NodeCommandVarSelVIPOPLSDA::tr("VIP-OPLS-DA"),
                 QStringLiteral(":/res/VarSel_VIP_OPLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_VIP_OPLSDA(model, project, parent);
                 }});
    // PCR has a single entry in each family, while PLS and O-PLS each come with a DA partner.
    dialogs.add({QStringLiteral("VIP_PCR"), vip, NodeCommandVarSelVIPPCR::tr("VIP-PCR"),
                 QStringLiteral(":/res/VarSel_VIP_PCR.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_VIP_PCR(model, project, parent);
                 }});
    // From here the second field is sr instead of vip. It alone decides the sub-menu text; the
    // prefix in the key is a separate string and has to be kept in step by hand.
    dialogs.add({QStringLiteral("SR_PLS"), sr, NodeCommandVarSelSRPLS::tr("SR-PLS"),
                 QStringLiteral(":/res/VarSel_SR_PLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_SR_PLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("SR_PLSDA"), sr,
                 NodeCommandVarSelSRPLSDA::tr("SR-PLS-DA"), QStringLiteral(":/res/VarSel_SR_PLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_SR_PLSDA(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("SR_OPLS"), sr, NodeCommandVarSelSROPLS::tr("SR-OPLS"),
                 QStringLiteral(":/res/VarSel_SR_OPLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_SR_OPLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("SR_OPLSDA"), sr,
                 NodeCommandVarSelSROPLSDA::tr("SR-OPLS-DA"), QStringLiteral(":/res/VarSel_SR_OPLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_SR_OPLSDA(model, project, parent);
                 }});
    // The model part of the key repeats across families, as in VIP_PCR and SR_PCR, so the family
    // prefix is what keeps the ten keys distinct.
    dialogs.add({QStringLiteral("SR_PCR"), sr, NodeCommandVarSelSRPCR::tr("SR-PCR"),
                 QStringLiteral(":/res/VarSel_SR_PCR.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_SR_PCR(model, project, parent);
                 }});
}
