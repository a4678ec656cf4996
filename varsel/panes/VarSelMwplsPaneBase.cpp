/*
 * Finds the moving-window PLS command in the step and shows its settings and stored result. The
 * constructor announces the data before loading the command, and calls connectWindow only after
 * that load. Saving goes through writeCommand, accepting through applySelection.
 */
#include "varsel/panes/VarSelMwplsPaneBase.h"

#include <qwt_text.h>

#include "varsel/panes/StoredMaxVarNum.h"

using namespace KVB::Interfaces;

namespace {
// The latent variables a pane offers at most.
constexpr int kPaneLatentCap = 10;
} // namespace

VarSelMwplsPaneBase::VarSelMwplsPaneBase(NodeBase* holder, NodeMatrix* data, int commandType,
                                         const QString& valueAxisTitle, QWidget* parent)
    : MwplsMethod<VarSelectBaseWidget>(holder, data, parent)
{
    panel = new varSelect_MWPLS_PropertyWidget(this);
    setupFrame(panel);
    if (holder)
        mwpls = qobject_cast<NodeCommandVarSelMWPLS*>(holder->GetSubNode(commandType, true));
    command = mwpls;
    shapeFrame(kPaneLatentCap);
    // The data first, then the command: a rebuilt pane keeps the command's
    // maximum count and window within what the data allow.
    emit matChanged();
    setParameterValue();
    connectWindow();
    if (mwpls && !mwpls->getResultMatrix().is_empty())
        drawResult(values(), mwpls, true);
    resultPlot->setAxisTitle(QwtPlot::yLeft, valueAxisTitle);
}

void VarSelMwplsPaneBase::setParameterValue()
{
    if (!mwpls)
        return;
    VarSelectBaseWidget::setParameterValue();
    selectCenterMethod(mwpls->getCenterMethod());
    selectScaleMethod(mwpls->getScaleMethod());
    showStoredMaxVarNum(this, mwpls);
    panel->wndSizeSpinBox->setValue(mwpls->getWndSize());
    // The window is made odd before its handler sees it: a stored 12 is passed on as 11.
    panel->validateEvenOrOddQuality();
    // Called directly because connectWindow has not run yet when the constructor loads the values.
    doWhenWndSizeChanged(panel->wndSizeSpinBox->value());
    // Written after the window handler, so the command's count is the last one set.
    maxPCSpinBox->setValue(mwpls->getMaxPC());
}

void VarSelMwplsPaneBase::writeParameterToCommand()
{
    if (mwpls)
        writeCommand();
}

void VarSelMwplsPaneBase::on_okBtn_clicked()
{
    applySelection(mwpls);
}
