/*
 * Builds the MIA(SVC) dialog in the order panel, frame, batch node, command and defaults, and
 * passes the command to applySelection() on OK.
 */
#include "varsel/dialogs/VarSelectDlg_MIA_SVC.h"

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"

using namespace KVB::Interfaces;

VarSelectDlg_MIA_SVC::VarSelectDlg_MIA_SVC(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : MiaMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("MIA(SVC) Method for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_MIASVM_SVC.png")));
    panel = new varSelect_MIASVC_PropertyWidget(this);
    setupFrame(panel);
    shapeFrame();
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    mia = new NodeCommandVarSelMIA4SVC(batchNode);
    setParaDefaultValue();
}

VarSelectDlg_MIA_SVC::~VarSelectDlg_MIA_SVC()
{
    // Clearing the inherited pointer after the delete keeps the base destructors, which run next,
    // from seeing a dangling address.
    delete batchNode;
    batchNode = nullptr;
}

void VarSelectDlg_MIA_SVC::on_okBtn_clicked()
{
    applySelection(mia);
}
