/*
 * Fits the shared UVE dialog with the parameter panel and command for PLS-DA models.
 */
#include "varsel/dialogs/VarSelectDlg_UVE_PLSDA.h"

#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "varsel/panels/varSelect_UVE_PLSDA_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectDlg_UVE_PLSDA::VarSelectDlg_UVE_PLSDA(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : UveMethod(treeModel, projectNode, parent)
{
    auto* panel = new varSelect_UVE_PLSDA_PropertyWidget(this);
    setupFrame(panel);
    // Needed first by the command's constructor; the defaults follow once panel and command are
    // known.
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    setupUve(panel, new NodeCommandVarSelPLSDAUVE(batchNode), QStringLiteral("CommandVarSel_PLSDA_UVE"));
    setParaDefaultValue();
}
