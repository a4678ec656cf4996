#pragma once

#include <QDialog>

class QHBoxLayout;
class QListWidget;
class QPushButton;
class CommonOPAboutBatch;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
} // namespace Interfaces
} // namespace KVB

// Edits the default parameters of the methods the pretreatment step offers.
// The edits go to a working copy of the step's available-method set and
// reach the set only on Apply or Ok; Cancel discards what was not applied.
class PretreatDefaultParametersSettingDlg : public QDialog
{
    Q_OBJECT
public:
    PretreatDefaultParametersSettingDlg(KVB::Interfaces::NodeBase* available, QWidget* parent = nullptr);
    ~PretreatDefaultParametersSettingDlg() override;

    QListWidget* methodList() const { return m_list; }
    QWidget* parameterPanel() const { return m_panel; }
    KVB::Interfaces::NodeBatchTreatment* workingCopy() const { return m_copy; }

public slots:
    void changedWidget();
    void slotOkBtn();
    void slotApplyBtn();

private:
    KVB::Interfaces::NodeBase* m_available;
    KVB::Interfaces::NodeBatchTreatment* m_copy = nullptr;
    CommonOPAboutBatch* m_common = nullptr;
    QListWidget* m_list = nullptr;
    QWidget* m_panelHost = nullptr;
    QHBoxLayout* m_panelLayout = nullptr;
    QWidget* m_panel = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};
