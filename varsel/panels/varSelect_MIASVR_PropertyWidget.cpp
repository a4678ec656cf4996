/*
 * Supplies the regression texts for the shared MIA panel and loads its default record through
 * loadParas.
 */
#include "varsel/panels/varSelect_MIASVR_PropertyWidget.h"

#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"

using namespace KVB::Interfaces;

// The true flag makes the base create the P widgets and use the regression ranges and rows.
varSelect_MIASVR_PropertyWidget::varSelect_MIASVR_PropertyWidget(QWidget* parent)
    : VarSelMiaPanelBase(true, texts(), parent)
{
}

VarSelMiaPanelBase::Texts varSelect_MIASVR_PropertyWidget::texts()
{
    Texts t;
    t.svmType = tr("SVM Type");
    t.kernel = tr("Kernel Function");
    t.degree = tr("Degree");
    t.gamma = tr("Gamma Value");
    t.c = tr("C Value");
    t.p = tr("P Value");
    t.nu = tr("nu");
    t.runTimes = tr("The Number of Running Times");
    t.varNumEachTime = tr("Number of Variables each Time");
    t.criterion = tr("Margin or RMSE Value");
    // The base reads index 0 as EPSILON_SVR and index 1 as NU_SVR, so these must not be swapped.
    t.svmTypes << tr("Epsilon-SVR") << tr("nu-SVR");
    t.kernels << tr("Linear") << tr("Polynomial") << tr("Radial Basis Function") << tr("Sigmoid");
    // The base attaches codes by position, 0 to the first entry and 1 to the second; swapping the
    // texts would mislabel the stored criterion.
    t.criteria << QStringLiteral("Margin") << QStringLiteral("RMSE");
    return t;
}

void varSelect_MIASVR_PropertyWidget::setParaDefaultValue()
{
    const auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelMIA4SVR>(QStringLiteral("CommandVarSel_MIA_SVR"));
    if (!record)
        return;
    // The evaluation code selects the criterion: 1 shows RMSE, and a code other than 0 or 1 leaves
    // the list as it was.
    loadParas(record->getSvmParameter(), record->getRunTimes(), record->getVarNumEachTime(), record->getEvaluation());
}
