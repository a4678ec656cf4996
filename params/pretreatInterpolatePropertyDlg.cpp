#include "params/pretreatInterpolatePropertyDlg.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "params/PretreatPanelSupport.h"

using KVB::Interfaces::NodeCommandPretreatInterpolate;
using S = PretreatPanelSupport;

namespace {

// The axis positions the start and end boxes take. A box refuses a key that
// would carry it beyond them, so a digit typed after a correction (9 becomes
// 1000.01 when the start is 1000) is refused rather than making 10000.01.
constexpr double kAxisFrom = 1.0;
constexpr double kAxisTo = 10000.0;
// The largest interval the box takes.
constexpr double kIntervalTo = 10000000.0;

// Shows value in box without signals, widening the box's range to reach it
// first: a command stored with an axis beyond the usual range reads as it is
// and is written back unchanged when another field is edited.
void showQuietly(QDoubleSpinBox* box, double value)
{
    if (std::isfinite(value) && (value < box->minimum() || value > box->maximum())) {
        const QSignalBlocker block(box);
        box->setRange(std::min(box->minimum(), value), std::max(box->maximum(), value));
    }
    PretreatPanelSupport::setQuietly(box, value);
}

// Shows a value with two decimals, or with as many more (up to its own
// decimals) as it needs: an interval of 1e-8 reads 0.00000001, 1 reads 1.00.
class FineDoubleSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QString textFromValue(double value) const override
    {
        QString text = locale().toString(value, 'f', decimals());
        text.remove(locale().groupSeparator());
        const int point = text.indexOf(locale().decimalPoint());
        if (point < 0)
            return text;
        int end = text.size();
        while (end > point + 3 && text.at(end - 1) == QLatin1Char('0'))
            --end;
        return text.left(end);
    }
};

} // namespace

pretreatInterpolatePropertyDlg::pretreatInterpolatePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : QDialog(), mCommandNode(node)
{
    Q_UNUSED(parent);
    mGroupBox = S::makeGroupBox(this, tr("Parameters Setting."));
    QGridLayout* grid = S::fourColumnGrid(mGroupBox);
    mLabelLabelName = new QLabel(tr("Label Name"), mGroupBox);
    mComboLabelName = new QComboBox(mGroupBox);
    mLabelStart = new QLabel(tr("Starting Point"), mGroupBox);
    mDSpinStart = new QDoubleSpinBox(mGroupBox);
    mLabelInterval = new QLabel(tr("Intervals"), mGroupBox);
    mDSpinInterval = new FineDoubleSpinBox(mGroupBox);
    mLabelEnd = new QLabel(tr("End Point"), mGroupBox);
    mDSpinEnd = new QDoubleSpinBox(mGroupBox);
    grid->addWidget(mLabelLabelName, 0, 0);
    grid->addWidget(mComboLabelName, 0, 1);
    grid->addWidget(mLabelStart, 0, 2);
    grid->addWidget(mDSpinStart, 0, 3);
    grid->addWidget(mLabelInterval, 1, 0);
    grid->addWidget(mDSpinInterval, 1, 1);
    grid->addWidget(mLabelEnd, 1, 2);
    grid->addWidget(mDSpinEnd, 1, 3);

    const auto& table = NodeCommandPretreatInterpolate::table();
    mDSpinStart->setDecimals(2);
    mDSpinStart->setRange(kAxisFrom, kAxisTo);
    mDSpinEnd->setDecimals(2);
    mDSpinEnd->setRange(kAxisFrom, kAxisTo);
    // Without a command every box shows its least value, as the others do.
    mDSpinStart->setValue(mDSpinStart->minimum());
    mDSpinEnd->setValue(mDSpinEnd->minimum());
    // The interval's least value needs eight decimals.
    mDSpinInterval->setDecimals(8);
    mDSpinInterval->setRange(table.field(QStringLiteral("xNewInterval"))->min, kIntervalTo);

    getParas();

    connect(mComboLabelName, qOverload<int>(&QComboBox::currentIndexChanged), this, &pretreatInterpolatePropertyDlg::onNameChosen);
    connect(mComboLabelName, &QComboBox::currentTextChanged, this, &pretreatInterpolatePropertyDlg::onNameTyped);
    for (QDoubleSpinBox* box : {mDSpinStart, mDSpinInterval, mDSpinEnd})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &pretreatInterpolatePropertyDlg::onNumberEdited);
}

void pretreatInterpolatePropertyDlg::getParas()
{
    auto* cmd = qobject_cast<NodeCommandPretreatInterpolate*>(mCommandNode);
    if (!cmd)
        return;
    if (mComboLabelName->currentText() != cmd->getxOldName()) {
        const QSignalBlocker block(mComboLabelName);
        mComboLabelName->setCurrentText(cmd->getxOldName());
    }
    showQuietly(mDSpinStart, cmd->getxNewStart());
    showQuietly(mDSpinInterval, cmd->getxNewInterval());
    showQuietly(mDSpinEnd, cmd->getxNewEnd());
}

bool pretreatInterpolatePropertyDlg::writeCommand()
{
    auto* cmd = qobject_cast<NodeCommandPretreatInterpolate*>(mCommandNode);
    if (!cmd)
        return false;
    // A box that lists no names and takes no typing has none to give: the
    // command keeps its own.
    const bool named = mComboLabelName->isEditable() || mComboLabelName->count() > 0;
    const bool taken = cmd->setParm(named ? mComboLabelName->currentText() : cmd->getxOldName(), mDSpinStart->value(),
                                    mDSpinInterval->value(), mDSpinEnd->value());
    getParas();
    return taken;
}

void pretreatInterpolatePropertyDlg::setParas()
{
    writeCommand();
}

void pretreatInterpolatePropertyDlg::compareStartAndEnd()
{
    if (NodeCommandPretreatInterpolate::runsForward(mDSpinStart->value(), mDSpinEnd->value()))
        return;
    if (sender() == mDSpinStart)
        S::setQuietly(mDSpinStart, mDSpinEnd->value() - 0.01);
    else if (sender() == mDSpinEnd)
        S::setQuietly(mDSpinEnd, mDSpinStart->value() + 0.01);
}

void pretreatInterpolatePropertyDlg::onNumberEdited()
{
    compareStartAndEnd();
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatInterpolatePropertyDlg::onNameChosen()
{
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void pretreatInterpolatePropertyDlg::onNameTyped()
{
    // A new current item has been written already; typed text is written
    // as it changes, and announced when an item is chosen.
    auto* cmd = qobject_cast<NodeCommandPretreatInterpolate*>(mCommandNode);
    if (cmd && cmd->getxOldName() != mComboLabelName->currentText())
        writeCommand();
}

void pretreatInterpolatePropertyDlg::setParaDefaultValue()
{
    auto* rec = NodeCommandPretreatInterpolate::defaultRecord();
    if (!rec)
        return;
    showQuietly(mDSpinInterval, rec->getxNewInterval());
    showQuietly(mDSpinStart, rec->getxNewStart());
    showQuietly(mDSpinEnd, rec->getxNewEnd());
    if (!NodeCommandPretreatInterpolate::runsForward(mDSpinStart->value(), mDSpinEnd->value()))
        S::setQuietly(mDSpinEnd, mDSpinStart->value() + 0.01);
    writeCommand();
    emit paraChanged();
}
