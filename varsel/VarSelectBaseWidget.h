#pragma once

#include <QWidget>

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// Base of the panes that edit one variable-selection method inside a page
// (the workflow's variable-selection step). A pane is made with the node
// that holds the method's command and the data matrix the method runs on;
// it finds its command under the holder and shows its parameters.
//
// The parameters fall in two groups. The fixed ones (threshold, maximum
// count, forced variables) only change which variables are taken from a
// stored result: the pane writes them into its command at once, selects
// again, and says so with fixedParaChanged(). The others change the
// computation itself; the page writes them into the command before a run
// (setParaToCommand) and asks whether they changed since the last run
// (isOtherParaChanged against the snapshot saveOtherPara took).
class VarSelectBaseWidget : public QWidget
{
    Q_OBJECT
public:
    VarSelectBaseWidget(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                        QWidget* parent = nullptr);

    // Writes the pane's values into its command.
    virtual void setParaToCommand() = 0;

    KVB::Interfaces::NodeBase* holder() const { return m_holder; }
    KVB::Interfaces::NodeMatrix* dataMatrix() const { return m_data; }

public slots:
    // Keeps a snapshot of the parameters that are not fixed.
    virtual void saveOtherPara() = 0;
    // True when those differ from the last snapshot.
    virtual bool isOtherParaChanged() = 0;

signals:
    // A fixed parameter changed and the pane applied it to its command.
    void fixedParaChanged();

private:
    KVB::Interfaces::NodeBase* m_holder;
    KVB::Interfaces::NodeMatrix* m_data;
};
