/*
 * Ties the latent-variable fields to the PCR command and to its stored defaults. The record is
 * looked up again at each use, and the base's templates do the copying between it, the fields and
 * the command.
 */
#include "params/ModelPCRPropertyDlg.h"

#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/CommandModel_PCR.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {
CommandModel_PCR* PCRRecord()
{
    return NodeDefultValue::Instance()->getDefault<CommandModel_PCR>(NodeCommandModelPCR::defaultKey());
}
} // namespace

ModelPCRPropertyDlg::ModelPCRPropertyDlg(QObject* node, QWidget*)
    : ModelLatentPanelBase(node, {{tr("SVD Method"), 0}, {tr("NIPALS Method"), 1}})
{
    bindTo<NodeCommandModelPCR>(node);
}

void ModelPCRPropertyDlg::showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder,
                                     int center, int scale)
{
    // Sets the fields only; as showValues emits nothing, the command is not written by this call.
    showValues(fold, maxPC, start, algorithm, cvType, yOrder, center, scale);
}

bool ModelPCRPropertyDlg::setParaDefaultValue()
{
    return show(PCRRecord());
}

bool ModelPCRPropertyDlg::saveParaDefaultValue()
{
    // PCR has its own algorithm type, so the combo's code is cast to it: NIPALS, code 1, is stored
    // as PCR_Algorithm(1).
    return store<PCR1::PCR_Algorithm>(PCRRecord());
}

bool ModelPCRPropertyDlg::readParaFromNode()
{
    return show(qobject_cast<const NodeCommandModelPCR*>(node()));
}

bool ModelPCRPropertyDlg::setValueToNode()
{
    // The result is what setParm returned, or false when the cast gives null.
    return write<PCR1::PCR_Algorithm, true>(qobject_cast<NodeCommandModelPCR*>(node()));
}
