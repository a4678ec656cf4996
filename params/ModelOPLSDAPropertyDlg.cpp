/*
 * Ties the PLS-family fields to the OPLS-DA command and to its stored defaults. Reading and
 * writing go through the base's show, store and write templates; this code only picks the command
 * class, the record and the algorithm type.
 */
#include "params/ModelOPLSDAPropertyDlg.h"

#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/CommandModel_OPLSDA.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_OPLSDA* OPLSDARecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_OPLSDA>(NodeCommandModelOPLSDA::defaultKey());
}
} // namespace

ModelOPLSDAPropertyDlg::ModelOPLSDAPropertyDlg(QObject* node, QWidget* parent)
    : ModelPLSBasicPropertyDlg(node, parent)
{
    // Called here and not in a base constructor, because bindTo calls virtual methods that reach
    // this class's overrides only once its bases are built.
    bindTo<NodeCommandModelOPLSDA>(node);
}

bool ModelOPLSDAPropertyDlg::setParaDefaultValue()
{
    return show(OPLSDARecord());
}

bool ModelOPLSDAPropertyDlg::saveParaDefaultValue()
{
    return store<PLS1::PLS_Algorithm>(OPLSDARecord());
}

bool ModelOPLSDAPropertyDlg::readParaFromNode()
{
    return show(qobject_cast<const NodeCommandModelOPLSDA*>(node()));
}

bool ModelOPLSDAPropertyDlg::setValueToNode()
{
    // With false, write leaves out the y weights argument and never asks the command for any.
    return write<PLS1::PLS_Algorithm, false>(qobject_cast<NodeCommandModelOPLSDA*>(node()));
}
