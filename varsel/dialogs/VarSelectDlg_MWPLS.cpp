/*
 * Builds the moving-window PLS dialog from a panel, a batch node and a command, and passes the
 * command to applySelection() on OK.
 */
#include "varsel/dialogs/VarSelectDlg_MWPLS.h"

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"

using namespace KVB::Interfaces;

VarSelectDlg_MWPLS::VarSelectDlg_MWPLS(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : MwplsMethod<VarSelectBaseDialog>(treeModel, projectNode, parent)
{
    setWindowTitle(tr("MWPLS Method for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_MWPLS.png")));
    panel = new varSelect_MWPLS_PropertyWidget(this);
    setupFrame(panel);
    shapeFrame(0);
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    mwpls = new NodeCommandVarSelMWPLS(batchNode);
    setParaDefaultValue();
    // Runs last, when panel, command and defaults are all in place, so connections made here miss
    // any signals raised while the defaults were loaded.
    connectWindow();
}

VarSelectDlg_MWPLS::~VarSelectDlg_MWPLS()
{
    delete batchNode;
    batchNode = nullptr;
}

void VarSelectDlg_MWPLS::on_okBtn_clicked()
{
    applySelection(mwpls);
}
