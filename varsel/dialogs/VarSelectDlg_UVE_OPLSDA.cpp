/*
 * Fits the shared UVE dialog with the title, icon, parameter panel and command for O-PLS-DA
 * models.
 */
#include "varsel/dialogs/VarSelectDlg_UVE_OPLSDA.h"

#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "varsel/panels/varSelect_UVE_OPLSDA_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectDlg_UVE_OPLSDA::VarSelectDlg_UVE_OPLSDA(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : UveMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("UVE(O-PLS-DA) for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_UVE_OPLSDA.png")));
    auto* panel = new varSelect_UVE_OPLSDA_PropertyWidget(this);
    setupFrame(panel);
    // The batch node has to exist before the command, whose constructor takes it; the defaults
    // come last, when panel and command are in place.
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    setupUve(panel, new NodeCommandVarSelOPLSDAUVE(batchNode), QStringLiteral("CommandVarSel_OPLSDA_UVE"));
    setParaDefaultValue();
}
