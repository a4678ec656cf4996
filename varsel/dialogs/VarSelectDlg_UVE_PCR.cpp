/*
 * Fits the shared UVE dialog with the title, icon, parameter panel and command for PCR models.
 */
#include "varsel/dialogs/VarSelectDlg_UVE_PCR.h"

#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "varsel/panels/varSelect_UVE_PCR_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectDlg_UVE_PCR::VarSelectDlg_UVE_PCR(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : UveMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("UVE(PCR) for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_UVE_PCR.png")));
    auto* panel = new varSelect_UVE_PCR_PropertyWidget(this);
    setupFrame(panel);
    // Made ahead of the command, which receives it as its constructor argument;
    // setParaDefaultValue runs only after both are set up.
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    setupUve(panel, new NodeCommandVarSelPCRUVE(batchNode), QStringLiteral("CommandVarSel_PCR_UVE"));
    setParaDefaultValue();
}
