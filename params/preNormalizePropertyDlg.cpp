/*
 * Shows a normalisation command's method and peak variable as radio buttons and a spin box, and
 * carries edits back. The command is the reference: writeCommand collects the widgets' state,
 * hands it over in one setParm call and then runs getParas, so the widgets end up showing what the
 * command holds. The read-back checks buttons with their signals blocked, which keeps it from
 * starting another write. After an edit, paraChanged is emitted if the command took the values or
 * if the panel has no command at all.
 */
#include "params/preNormalizePropertyDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatNormalize;
using KVB::Interfaces::NodeCommandPretreatNormalizePeakNorm;
using S = PretreatPanelSupport;
namespace CDataPretreat = KVB::CDataPretreat;

// The parent is not passed to QDialog, so Qt's parent ownership does not delete the panel; its
// lifetime is up to whoever creates it.
preNormalizePropertyDlg::preNormalizePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Methods Selection"));
    auto* grid = new QGridLayout(mGroupBox);
    // One parent makes the six buttons exclusive.
    mRadioArea = new QRadioButton(tr("Area Normalization"), mGroupBox);
    mRadioMax = new QRadioButton(tr("Maximum Normalization"), mGroupBox);
    mRadioUnitVector = new QRadioButton(tr("Unit Vector Normalization"), mGroupBox);
    mRadioRange = new QRadioButton(tr("Range Normalization"), mGroupBox);
    mRadioMean = new QRadioButton(tr("Mean Normalization"), mGroupBox);
    mRadioPeak = new QRadioButton(tr("Peak Normalization"), mGroupBox);
    mSpinPeakIndex = new QSpinBox(mGroupBox);
    mSpinPeakIndex->setMinimumWidth(35);
    auto* peakRow = new QHBoxLayout;
    peakRow->addWidget(mRadioPeak);
    peakRow->addWidget(mSpinPeakIndex);
    grid->addWidget(mRadioArea, 0, 0);
    grid->addWidget(mRadioMax, 0, 1);
    grid->addWidget(mRadioUnitVector, 1, 0);
    grid->addWidget(mRadioRange, 1, 1);
    grid->addWidget(mRadioMean, 2, 0);
    grid->addLayout(peakRow, 2, 1);

    // The command keeps the peak variable 0-based; the box shows it 1-based.
    S::setDeclaredRange(mSpinPeakIndex, NodeCommandPretreatNormalize::table(), "PeakIndex", 1);
    // This state remains when getParas finds no normalisation command and returns early.
    mRadioArea->setChecked(true);
    mSpinPeakIndex->setEnabled(false);

    // Runs before the connects below, so the first display neither writes to the command nor emits
    // paraChanged.
    getParas();

    connect(mSpinPeakIndex, qOverload<int>(&QSpinBox::valueChanged), this, &preNormalizePropertyDlg::onPeakEdited);
    for (QRadioButton* b : {mRadioArea, mRadioMax, mRadioUnitVector, mRadioRange, mRadioMean, mRadioPeak})
        connect(b, &QRadioButton::toggled, this, &preNormalizePropertyDlg::doWhenAnyRadioBtnTogged);
    connect(mRadioPeak, &QRadioButton::toggled, this, &preNormalizePropertyDlg::doWhenPeakRadioBtnTogged);
}

QRadioButton* preNormalizePropertyDlg::buttonOf(int method) const
{
    switch (method) {
    case CDataPretreat::NormalizeArea: return mRadioArea;
    case CDataPretreat::NormalizeMaximum: return mRadioMax;
    case CDataPretreat::NormalizeUnitVector: return mRadioUnitVector;
    case CDataPretreat::NormalizeRange: return mRadioRange;
    case CDataPretreat::NormalizeMean: return mRadioMean;
    case CDataPretreat::NormalizePeak: return mRadioPeak;
    default: return nullptr;
    }
}

// The button must not be null; callers replace a missing one before the call.
void preNormalizePropertyDlg::checkQuietly(QRadioButton* button)
{
    // All six are blocked because checking one button makes the exclusive group uncheck another,
    // which would emit toggled too.
    const QSignalBlocker b0(mRadioArea), b1(mRadioMax), b2(mRadioUnitVector), b3(mRadioRange), b4(mRadioMean),
        b5(mRadioPeak);
    button->setChecked(true);
    // Set by hand, since the blocked toggled signal cannot reach doWhenPeakRadioBtnTogged.
    mSpinPeakIndex->setEnabled(mRadioPeak->isChecked());
}

void preNormalizePropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatNormalize*>(mCommandNode);
    if (!cmd)
        return;
    QRadioButton* b = buttonOf(cmd->getMethod());
    // A method code without a button shows as unit vector. The command is not changed here, but
    // the next write hands over unit vector.
    checkQuietly(b ? b : mRadioUnitVector);
    // Kept for every method, so that a change of method does not lose it.
    S::setQuietly(mSpinPeakIndex, cmd->getPeakIndex() + 1);
}

bool preNormalizePropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatNormalize*>(mCommandNode);
    if (!cmd)
        return false;
    CDataPretreat::NormalizeMethod method = CDataPretreat::NormalizeArea;
    if (mRadioArea->isChecked())
        method = CDataPretreat::NormalizeArea;
    else if (mRadioUnitVector->isChecked())
        method = CDataPretreat::NormalizeUnitVector;
    else if (mRadioMean->isChecked())
        method = CDataPretreat::NormalizeMean;
    else if (mRadioMax->isChecked())
        method = CDataPretreat::NormalizeMaximum;
    else if (mRadioRange->isChecked())
        method = CDataPretreat::NormalizeRange;
    else if (mRadioPeak->isChecked())
        method = CDataPretreat::NormalizePeak;
    // The box is 1-based and the command 0-based: a box at 5 hands over 4, and getParas shows 4 +
    // 1 = 5 again.
    const bool taken = cmd->setParm(method, mSpinPeakIndex->value() - 1);
    // Runs whether or not the values were taken, so after a refusal the widgets return to the
    // command's state.
    getParas();
    return taken;
}

void preNormalizePropertyDlg::setParas()
{
    writeCommand();
}

void preNormalizePropertyDlg::doWhenAnyRadioBtnTogged(bool checked)
{
    if (!checked)
        return;
    // A null node still announces the choice. A node of another type does not, because the cast in
    // writeCommand fails while mCommandNode is set.
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preNormalizePropertyDlg::doWhenPeakRadioBtnTogged(bool checked)
{
    // getParas also sets this through checkQuietly, but without a command it returns early and
    // only this slot switches the box.
    mSpinPeakIndex->setEnabled(checked);
}

void preNormalizePropertyDlg::onPeakEdited()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void preNormalizePropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatNormalizePeakNorm::defaultRecord();
    if (!rec)
        return;
    // A command fixed to one method refuses every other: area stands for
    // "no choice made" only where there is a choice.
    auto* cmd = qobject_cast<NodeCommandPretreatNormalize*>(mCommandNode);
    // buttonOf gives null for a code without a button, which leads to area below.
    QRadioButton* fixed = cmd ? buttonOf(cmd->fixedMethod()) : nullptr;
    checkQuietly(fixed ? fixed : mRadioArea);
    S::setQuietly(mSpinPeakIndex, rec->getPeakIndex() + 1);
    writeCommand();
    emit paraChanged();
}
