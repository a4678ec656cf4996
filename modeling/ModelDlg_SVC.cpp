/*
 * Completes the support vector dialog for classification: false selects the SVC panel, and
 * createCommand builds the matching command.
 */
#include "modeling/ModelDlg_SVC.h"

#include "nodes/models/NodeCommandModelSVC.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_SVC::ModelDlg_SVC(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelDlg_SVM(false, treeModel, rootNode, parent)
{
}

// Returns null, with the command deleted, if setParm refuses the settings.
NodeCommandModel* ModelDlg_SVC::createCommand()
{
    auto* c = new NodeCommandModelSVC();
    if (!c->setParm(getSvmParameter(), getCVType(), CV_Y_Original, getSegmentCount(), getStartingSample(),
                    getCVIndex(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
