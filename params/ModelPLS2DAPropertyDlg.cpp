/*
 * Ties the PLS-family fields to the PLS2-DA command and to its stored defaults. The record class
 * is the one PLS-DA uses too, but it is looked up under this command's key.
 */
#include "params/ModelPLS2DAPropertyDlg.h"

#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PLSDA* PLS2DARecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PLSDA>(NodeCommandModelPLS2DA::defaultKey());
}
} // namespace

ModelPLS2DAPropertyDlg::ModelPLS2DAPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    bindTo<NodeCommandModelPLS2DA>(node);
}

bool ModelPLS2DAPropertyDlg::setParaDefaultValue()
{
    return show(PLS2DARecord());
}

bool ModelPLS2DAPropertyDlg::saveParaDefaultValue()
{
    // The algorithm type is that of PLS2, not PLS1 as in the PLS-DA panel, although both store
    // into the same record class.
    return store<PLS2::PLS_Algorithm>(PLS2DARecord());
}

bool ModelPLS2DAPropertyDlg::readParaFromNode()
{
    return show(qobject_cast<const NodeCommandModelPLS2DA*>(node()));
}

bool ModelPLS2DAPropertyDlg::setValueToNode()
{
    // The type must match this command's setParm; false leaves out the y weights.
    return write<PLS2::PLS_Algorithm, false>(qobject_cast<NodeCommandModelPLS2DA*>(node()));
}
