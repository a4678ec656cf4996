/*
 * Connects the PLS command to the shared panel code: the stored default record goes through the
 * base's show and store, the panel's node through show and write.
 */
#include "params/ModelPLSPropertyDlg.h"

#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PLS* PLSRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(NodeCommandModelPLS::defaultKey());
}
} // namespace

ModelPLSPropertyDlg::ModelPLSPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    bindTo<NodeCommandModelPLS>(node);
}

bool ModelPLSPropertyDlg::setParaDefaultValue()
{
    return show(PLSRecord());
}

bool ModelPLSPropertyDlg::saveParaDefaultValue()
{
    return store<PLS1::PLS_Algorithm>(PLSRecord());
}

bool ModelPLSPropertyDlg::readParaFromNode()
{
    // The cast gives null for a node of another class, and that null is what show then receives.
    return show(qobject_cast<const NodeCommandModelPLS*>(node()));
}

bool ModelPLSPropertyDlg::setValueToNode()
{
    // The true argument selects the setParm form that takes y weights as well as x weights.
    return write<PLS1::PLS_Algorithm, true>(qobject_cast<NodeCommandModelPLS*>(node()));
}
