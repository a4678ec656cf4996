/*
 * Builds the UVE dialog for O-PLS models by handing the shared UVE base a matching panel, command
 * and method key.
 */
#include "varsel/dialogs/VarSelectDlg_UVE_OPLS.h"

#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "varsel/panels/varSelect_UVE_OPLS_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectDlg_UVE_OPLS::VarSelectDlg_UVE_OPLS(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : UveMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("UVE(O-PLS) Method for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_UVE_OPLS.png")));
    auto* panel = new varSelect_UVE_OPLS_PropertyWidget(this);
    setupFrame(panel);
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    // The frame and the batch node must exist by now: the command is created on that node, and the
    // defaults are loaded only after this setup.
    setupUve(panel, new NodeCommandVarSelOPLSUVE(batchNode), QStringLiteral("CommandVarSel_OPLS_UVE"));
    setParaDefaultValue();
}
