/*
 * Ties a UVE pane to the command in its step. buildPane finds the command, loads it through
 * setParameterValue, announces the data and then puts the command's values back. setParameterValue
 * leaves the chosen cross-validation in two members so that this second pass can use it. Without a
 * command the pane is still built, but no command values are read or written.
 */
#include "varsel/panes/UvePaneBase.h"

#include <QLineEdit>
#include <QSpinBox>

#include <set>

#include <qwt_plot.h>

#include "nodes/models/NodeCommandModel.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

UvePaneBase::UvePaneBase(NodeBase* holder, NodeMatrix* data, QWidget* parent) : UveMethod(holder, data, parent)
{
}

void UvePaneBase::buildPane(varSelect_UVE_PropertyWidget* panel, int commandType, const QString& recordKey,
                            const QMetaObject* modelClass, bool lastRowOnly, bool defaultSegments)
{
    // Set before setParameterValue runs, which compares the project's model with it.
    m_modelClass = modelClass;
    setupFrame(panel);
    NodeBase* found = holder() ? holder()->GetSubNode(commandType, true) : nullptr;
    auto* uve = qobject_cast<NodeCommandVarSelUVE*>(found);
    command = uve;
    setupUve(panel, uve, recordKey, lastRowOnly, defaultSegments);
    setParameterValue();
    emit matChanged();
    // New data reset the cross-validation and the maximum count; a pane
    // rebuilt on its step keeps what the step's command holds.
    if (uve) {
        selectCVType(m_loadedCvType);
        segNumSpinBox->setValue(m_loadedSegments);
        int n = 0;
        const arma::Col<unsigned int>& custom = uve->getCVIndex();
        // Custom labels are shown only if there is one for each sample.
        if (m_loadedCvType == KVB::CV_Custom && getSampleCount(n) && custom.n_elem == arma::uword(n) && n > 0) {
            // The segment count is the number of distinct labels: 1, 1, 2, 2, 3 gives 3. The box's
            // signals stay blocked until the labels are shown, so its change triggers no slot.
            const QSignalBlocker block(segNumSpinBox);
            segNumSpinBox->setValue(int(std::set<unsigned int>(custom.begin(), custom.end()).size()));
            showSegments(custom);
        }
        maxPCSpinBox->setValue(uve->getMaxPC());
        int p = 0;
        // A limit of 50 on data with 30 variables shows 30; a limit below 1 leaves the box alone.
        if (uve->getMaxVarNum() >= 1 && getVariableCount(p) && p >= 1)
            maxVarNumSpinBox->setValue(std::min(uve->getMaxVarNum(), p));
        if (uve->hasResult() && !uve->getResultMatrix().is_empty())
            drawResult(shownValues(), uve, false);
    }
    resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("t values"));
}

void UvePaneBase::setParameterValue()
{
    NodeCommandVarSelUVE* uve = uveCommand();
    if (!uve)
        return;
    VarSelectBaseWidget::setParameterValue();
    selectCenterMethod(uve->getCenterMethod());
    selectScaleMethod(uve->getScaleMethod());
    maxPCSpinBox->setValue(uve->getMaxPC());
    m_loadedCvType = uve->getCVType();
    m_loadedSegments = uve->getFold();
    if (gPattern_NodeProjectInfo && m_modelClass) {
        QObject* model = gPattern_NodeProjectInfo->firstModelCommand();
        // Only the exact class matches, not a subclass. The cast below relies on this, so
        // modelClass must name a NodeCommandModel class.
        if (model && model->metaObject() == m_modelClass) {
            auto* modelCommand = static_cast<NodeCommandModel*>(model);
            m_loadedCvType = modelCommand->getCVType();
            m_loadedSegments = modelCommand->getFold();
        }
    }
    selectCVType(m_loadedCvType);
    segNumSpinBox->setValue(m_loadedSegments);
    if (uvePanel())
        uvePanel()->noiseVarNumSpinBox->setValue(uve->getNoisVarNum());
}

void UvePaneBase::writeParameterToCommand()
{
    if (uveCommand())
        fillCommand();
}
