/*
 * Enters one moving-window PLS dialog and four panes, one for each MWPLS command type. The panes
 * differ only in class and node type, so a small template writes their factory once, while the
 * dialog is added directly.
 */
#include "varsel/dialogs/VarSelMwplsMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelectDlg_MWPLS.h"
#include "varsel/panes/VarSelectWidget_MWPLS.h"
#include "varsel/panes/VarSelectWidget_MWPLS2.h"
#include "varsel/panes/VarSelectWidget_MWPLS2DA.h"
#include "varsel/panes/VarSelectWidget_MWPLSDA.h"

using namespace KVB::Interfaces;

namespace {

// Pane appears in no argument, so callers must name it explicitly. The compiler does not check
// that it belongs to the given type; each call has to pair them correctly.
template <class Pane>
void addMwplsPane(int type)
{
    VarSelectPaneRegistry::instance().add(type, [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
        return static_cast<VarSelectBaseWidget*>(new Pane(holder, data, parent));
    });
}

} // namespace

void registerVarSelMwplsMethods()
{
    // The lambda captures nothing, so it stays usable after this function returns.
    VarSelectDialogRegistry::instance().add(
        {QStringLiteral("MWPLS"), QString(), NodeCommandVarSelMWPLS::tr("Moving Window PLS"),
         QStringLiteral(":/res/VarSel_MWPLS.png"),
         [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
             return new VarSelectDlg_MWPLS(model, project, parent);
         }});
    addMwplsPane<VarSelectWidget_MWPLS>(NodeType::CommandVarSelMWPLS);
    addMwplsPane<VarSelectWidget_MWPLS2>(NodeType::CommandVarSelMWPLS2);
    addMwplsPane<VarSelectWidget_MWPLSDA>(NodeType::CommandVarSelMWPLSDA);
    addMwplsPane<VarSelectWidget_MWPLS2DA>(NodeType::CommandVarSelMWPLS2DA);
}
