/*
 * Ties the PLS-family fields to the PLS-DA command and to its stored defaults. Without a node the
 * fields are not connected, so edits reach the record only through saveParaDefaultValue.
 */
#include "params/ModelPLSDAPropertyDlg.h"

#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PLSDA* PLSDARecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PLSDA>(NodeCommandModelPLSDA::defaultKey());
}
} // namespace

ModelPLSDAPropertyDlg::ModelPLSDAPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    bindTo<NodeCommandModelPLSDA>(node);
}

bool ModelPLSDAPropertyDlg::setParaDefaultValue()
{
    return show(PLSDARecord());
}

bool ModelPLSDAPropertyDlg::saveParaDefaultValue()
{
    return store<PLS1::PLS_Algorithm>(PLSDARecord());
}

bool ModelPLSDAPropertyDlg::readParaFromNode()
{
    // The cast gives null for a missing node or one of another class, and show then returns false.
    return show(qobject_cast<const NodeCommandModelPLSDA*>(node()));
}

bool ModelPLSDAPropertyDlg::setValueToNode()
{
    // PLS1's algorithm type is used here, and no y weights are passed.
    return write<PLS1::PLS_Algorithm, false>(qobject_cast<NodeCommandModelPLSDA*>(node()));
}
