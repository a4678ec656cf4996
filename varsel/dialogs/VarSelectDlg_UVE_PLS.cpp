/*
 * Fits the shared UVE dialog with the title, icon, parameter panel and command for PLS models.
 */
#include "varsel/dialogs/VarSelectDlg_UVE_PLS.h"

#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "varsel/panels/varSelect_UVE_PLS_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectDlg_UVE_PLS::VarSelectDlg_UVE_PLS(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : UveMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("UVE(PLS) for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_UVE_PLS.png")));
    auto* panel = new varSelect_UVE_PLS_PropertyWidget(this);
    setupFrame(panel);
    // The command below is constructed on this node, so the two lines cannot change places, and
    // the defaults wait for both.
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    setupUve(panel, new NodeCommandVarSelPLSUVE(batchNode), QStringLiteral("CommandVarSel_PLS_UVE"));
    setParaDefaultValue();
}
