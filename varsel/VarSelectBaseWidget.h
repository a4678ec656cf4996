#pragma once

#include <QSharedPointer>
#include <QWidget>

#include "varsel/frame/VarSelectFrameCore.h"

class QCheckBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
class Msg;
} // namespace Interfaces
} // namespace KVB

// Base of the panes that edit one variable-selection method inside the
// workflow's variable-selection step. A pane is made with the node that
// holds the method's command (the step's batch node) and the data matrix the
// method runs on; it shows the command's parameters and stored result.
//
// The parameters fall in two groups. The fixed ones (threshold, maximum
// count, forced variables) only change which variables are taken from a
// stored result: a change re-selects at once and says so with
// fixedParaChanged(). The others change the computation itself; the page
// writes them into the command before a run (writeParameterToCommand, also
// reached as setParaToCommand) and asks whether they changed since the last
// run (isOtherParaChanged against the snapshot saveOtherPara took).
//
// A pane of its own calls setupFrame(panel) to get the common widgets; the
// generic parameter pane builds its own form instead.
class VarSelectBaseWidget : public QWidget, public VarSelectFrameCore
{
    Q_OBJECT
public:
    VarSelectBaseWidget(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                        QWidget* parent = nullptr);
    ~VarSelectBaseWidget() override;

    QSize sizeHint() const override;

    void setupFrame(QWidget* panel);

    // The page's name for writeParameterToCommand.
    void setParaToCommand() { writeParameterToCommand(); }

    KVB::Interfaces::NodeBase* holder() const { return m_holder; }
    KVB::Interfaces::NodeMatrix* dataMatrix() const { return m_data; }

    bool getSampleCount(int& n) override;
    bool getVariableCount(int& p) override;
    QStringList getYNames() override;
    bool hasNoData() override;
    int currentCenterMethod() override;
    int currentScaleMethod() override;
    void selectCenterMethod(int code) override;
    void selectScaleMethod(int code) override;

    QCheckBox* advancedCheckBox = nullptr;
    QWidget* advancedContainer = nullptr;
    // The method's command in the holder, set by the method's constructor.
    NodeCommandVarSel* command = nullptr;
    int centerCode = -1;
    int scaleCode = -1;

signals:
    void matChanged();
    void writeCol3Succ();
    void updateNotFoundLineEditSignal();
    void fixedParaChanged();
    void updateRangeOfMaxPCSignal();
    void reportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

public slots:
    // Writes the pane's values into its command, without a run.
    virtual void writeParameterToCommand() = 0;
    // The hidden controls of a pane have no trigger; a pane without a
    // compute of its own leaves these empty.
    void on_computeBtn_clicked() override {}
    void on_okBtn_clicked() override {}
    void doWhenFixedParaChanged() override {}
    // Keeps a snapshot of the parameters that are not fixed.
    void saveOtherPara() override = 0;
    // True when those differ from the last snapshot.
    bool isOtherParaChanged() override = 0;
    void selfDoWhenMatChanged() override {}
    void setParaDefaultValue() override {}
    void changeSort(int column) override;
    void resetResultSort() override;
    // The command's common values (fixed parameters) into the widgets;
    // methods extend it with their own.
    virtual void setParameterValue();
    void slot_AdvancedOptions_changed();

protected:
    QWidget* frameWidget() override { return this; }
    bool isPaneFrame() const override { return true; }
    NodeMatrix* resolveWorkingMatrix() override { return m_data; }
    bool isLockedProject() const override;
    void emitMatChanged() override { emit matChanged(); }
    void emitFixedParaChanged() override { emit fixedParaChanged(); }
    void emitUpdateRangeOfMaxPC() override { emit updateRangeOfMaxPCSignal(); }
    void emitWriteCol3Succ() override { emit writeCol3Succ(); }
    void emitUpdateNotFoundLineEdit() override { emit updateNotFoundLineEditSignal(); }

private:
    KVB::Interfaces::NodeBase* m_holder;
    KVB::Interfaces::NodeMatrix* m_data;
};
