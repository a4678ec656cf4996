/*
 * Supplies the classification texts for the shared MIA panel and loads its default record through
 * loadParas.
 */
#include "varsel/panels/varSelect_MIASVC_PropertyWidget.h"

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"

using namespace KVB::Interfaces;

// texts() has to be static: it runs before the base class is constructed, when no member function
// may be called on the object.
varSelect_MIASVC_PropertyWidget::varSelect_MIASVC_PropertyWidget(QWidget* parent)
    : VarSelMiaPanelBase(false, texts(), parent)
{
}

VarSelMiaPanelBase::Texts varSelect_MIASVC_PropertyWidget::texts()
{
    Texts t;
    t.svmType = tr("SVM Type");
    t.kernel = tr("Kernel Function");
    t.degree = tr("Degree");
    t.gamma = tr("Gamma Value");
    t.c = tr("C Value");
    // Not shown, as the base creates no P label for classification.
    t.p = tr("P Value");
    t.nu = tr("nu");
    t.runTimes = tr("The Number of Running Times");
    t.varNumEachTime = tr("Number of Variables each Time");
    t.criterion = tr("Margin or ACC Value");
    // Order matters: the base maps index 0 to C_SVC and index 1 to NU_SVC.
    t.svmTypes << tr("C-SVC") << tr("nu-SVC");
    t.kernels << tr("Linear") << tr("Polynomial") << tr("Radial Basis Function") << tr("Sigmoid");
    // The base gives this single entry the code 1.
    t.criteria << tr("ACC Value");
    return t;
}

void varSelect_MIASVC_PropertyWidget::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelMIA4SVC>(QStringLiteral("CommandVarSel_MIA_SVC"));
    // With no record the panel keeps the state its constructor left or the last load gave it.
    if (!record)
        return;
    loadParas(record->getSvmParameter(), record->getRunTimes(), record->getVarNumEachTime(), record->getEvaluation());
}
