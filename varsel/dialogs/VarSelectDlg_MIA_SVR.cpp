/*
 * Builds the MIA(SVR) dialog around its own panel and command, and passes the command to
 * applySelection() on OK.
 */
#include "varsel/dialogs/VarSelectDlg_MIA_SVR.h"

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"

using namespace KVB::Interfaces;

VarSelectDlg_MIA_SVR::VarSelectDlg_MIA_SVR(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : MiaMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("MIA (for SVR) for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_MIASVM_SVR.png")));
    panel = new varSelect_MIASVR_PropertyWidget(this);
    setupFrame(panel);
    shapeFrame();
    // The command takes the batch node as its constructor argument, so the node has to exist
    // first. Defaults are loaded once panel and command are both in place.
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    mia = new NodeCommandVarSelMIA4SVR(batchNode);
    setParaDefaultValue();
}

VarSelectDlg_MIA_SVR::~VarSelectDlg_MIA_SVR()
{
    delete batchNode;
    batchNode = nullptr;
}

void VarSelectDlg_MIA_SVR::on_okBtn_clicked()
{
    applySelection(mia);
}
