/*
 * Completes the support vector dialog for regression: true selects the SVR panel, and
 * createCommand builds the matching command.
 */
#include "modeling/ModelDlg_SVR.h"

#include "nodes/models/NodeCommandModelSVR.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_SVR::ModelDlg_SVR(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelDlg_SVM(true, treeModel, rootNode, parent)
{
}

// Unlike the SVC command, setParm takes two row vectors here; both are passed empty.
NodeCommandModel* ModelDlg_SVR::createCommand()
{
    auto* c = new NodeCommandModelSVR();
    if (!c->setParm(getSvmParameter(), getCVType(), CV_Y_Original, getSegmentCount(), getStartingSample(),
                    getCVIndex(), arma::rowvec(), arma::rowvec(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
