/*
 * Ties the PLS-family fields to the OPLS command and to its stored defaults. The overrides hand a
 * cast node or a looked-up record to the base's templates, which return false for null and then
 * leave the fields alone.
 */
#include "params/ModelOPLSPropertyDlg.h"

#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/CommandModel_OPLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_OPLS* OPLSRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_OPLS>(NodeCommandModelOPLS::defaultKey());
}
} // namespace

ModelOPLSPropertyDlg::ModelOPLSPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    // For an OPLS command this reads first and connects the fields afterwards, so the first fill
    // is not written back.
    bindTo<NodeCommandModelOPLS>(node);
}

bool ModelOPLSPropertyDlg::setParaDefaultValue()
{
    return show(OPLSRecord());
}

bool ModelOPLSPropertyDlg::saveParaDefaultValue()
{
    return store<PLS1::PLS_Algorithm>(OPLSRecord());
}

bool ModelOPLSPropertyDlg::readParaFromNode()
{
    return show(qobject_cast<const NodeCommandModelOPLS*>(node()));
}

bool ModelOPLSPropertyDlg::setValueToNode()
{
    // With true, write passes the command's own y weights back unchanged beside its x weights.
    return write<PLS1::PLS_Algorithm, true>(qobject_cast<NodeCommandModelOPLS*>(node()));
}
