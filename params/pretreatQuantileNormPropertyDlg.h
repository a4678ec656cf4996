#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The reference distribution of quantile normalisation: the mean or the
// median of the sorted rows. Hosts embed mGroupBox; the panel itself is
// never shown.
class pretreatQuantileNormPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    pretreatQuantileNormPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Shows the method's stored defaults and writes them into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QLabel* mLabelMethod = nullptr;
    QComboBox* mComboMethod = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();

private slots:
    void onValueEdited();

private:
    bool writeCommand();
};
