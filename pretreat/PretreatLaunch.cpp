/*
 * Adds a hand-correction result to the project inside a model reset, then tells the host which
 * node is new; a null result changes nothing.
 */
#include "pretreat/PretreatLaunch.h"

#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

void PretreatLaunch::takeManualResult(MethodActionHost& host, NodeMatrix* result)
{
    if (!result)
        return;
    ProjectTreeModel* model = host.launcherTreeModel();
    model->beginResetModel();
    host.launcherProject()->PushBackChildNode(result);
    model->endResetModel();
    // Reported by GUID after the reset has ended, as a reset invalidates model indexes.
    host.launcherNodeAdded(result->GetGUID());
}
