/*
 * Enters the two S-plot dialogs, one for O-PLS and one for O-PLS-DA, in the dialog registry. The
 * work here is only pairing: key, title, icon and dialog class must name the same model, since the
 * compiler would accept a mixed-up entry.
 */
#include "varsel/dialogs/VarSelSplotMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/dialogs/VarSelectDlg_Splot_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_Splot_OPLSDA.h"

using namespace KVB::Interfaces;

void registerVarSelSplotMethods()
{
    VarSelectDialogRegistry& dialogs = VarSelectDialogRegistry::instance();
    dialogs.add({QStringLiteral("Splot_OPLS"), QString(), NodeCommandVarSelOplsSPlot::tr("S-Plot OPLS"),
                 QStringLiteral(":/res/VarSel_Splot_OPLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     // Returning the new dialog as a base pointer needs its full class definition,
                     // hence the include of each dialog header.
                     return new VarSelectDlg_Splot_OPLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("Splot_OPLSDA"), QString(), NodeCommandVarSelOplsDASPlot::tr("S-Plot OPLS-DA"),
                 QStringLiteral(":/res/VarSel_Splot_OPLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_Splot_OPLSDA(model, project, parent);
                 }});
}
