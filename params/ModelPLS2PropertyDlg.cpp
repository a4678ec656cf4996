/*
 * Ties the PLS-family fields to the PLS2 command and to its stored defaults. The template
 * arguments choose the PLS2 algorithm type and the y weights; the base does the rest.
 */
#include "params/ModelPLS2PropertyDlg.h"

#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/CommandModel_PLS.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PLS* PLS2Record()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PLS>(NodeCommandModelPLS2::defaultKey());
}
} // namespace

ModelPLS2PropertyDlg::ModelPLS2PropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    bindTo<NodeCommandModelPLS2>(node);
}

bool ModelPLS2PropertyDlg::setParaDefaultValue()
{
    // A missing record gives null, for which show returns false and leaves the fields as they are.
    return show(PLS2Record());
}

bool ModelPLS2PropertyDlg::saveParaDefaultValue()
{
    return store<PLS2::PLS_Algorithm>(PLS2Record());
}

bool ModelPLS2PropertyDlg::readParaFromNode()
{
    return show(qobject_cast<const NodeCommandModelPLS2*>(node()));
}

bool ModelPLS2PropertyDlg::setValueToNode()
{
    // After setParm the fields are filled again from the command, whatever setParm returned.
    return write<PLS2::PLS_Algorithm, true>(qobject_cast<NodeCommandModelPLS2*>(node()));
}
