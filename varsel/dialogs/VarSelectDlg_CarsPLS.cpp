/*
 * Assembles the CARS(PLS) dialog from a property panel and a command made on a batch node, and
 * hands that command to applySelection() on OK.
 */
#include "varsel/dialogs/VarSelectDlg_CarsPLS.h"

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"

using namespace KVB::Interfaces;

VarSelectDlg_CarsPLS::VarSelectDlg_CarsPLS(QAbstractItemModel* treeModel, NodeBase* projectNode, QWidget* parent)
    : CarsMethod<VarSelectBaseDialog>(treeModel, projectNode, parent)
{
    setWindowTitle(tr("CARS(PLS) Method for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_CarsPLS.png")));
    panel = new varSelect_CarsPLS_PropertyWidget(this);
    setupFrame(panel);
    shapeFrame();
    batchNode = new NodeBatchTreatment(QStringLiteral("Batchtreatment"));
    cars = new NodeCommandVarSelCarsPLS(batchNode);
    // Connected before the defaults are loaded, so a range signal raised while they are being set
    // already reaches updateRangeOfMaxPC().
    connect(this, &VarSelectBaseDialog::updateRangeOfMaxPCSignal, this, [this] { updateRangeOfMaxPC(); });
    setParaDefaultValue();
}

VarSelectDlg_CarsPLS::~VarSelectDlg_CarsPLS()
{
    delete batchNode;
    batchNode = nullptr;
}

void VarSelectDlg_CarsPLS::on_okBtn_clicked()
{
    applySelection(cars);
}
