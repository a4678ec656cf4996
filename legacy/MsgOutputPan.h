#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableView;

namespace KVB {
namespace Interfaces {
class MsgCollector;
class MsgTableViewModel;
} // namespace Interfaces
} // namespace KVB

// The message pane: the collected messages in a table, check boxes that
// show or hide informations, warnings and errors, and buttons to clear the
// messages, save them to a text file, copy (nothing yet) and close the dock
// the pane sits in. Without a message model (or with one that has no
// collector) the check boxes and buttons do nothing.
class MsgOutputPan : public QWidget
{
    Q_OBJECT
public:
    explicit MsgOutputPan(QWidget* parent = nullptr);
    ~MsgOutputPan() override;

    // Shows model in the table and sets the check boxes to its collector's
    // display flags. The pane does not own the model.
    void setModel(KVB::Interfaces::MsgTableViewModel* model);
    QTableView* tableView() const { return m_table; }

private slots:
    void on_CheckBox_Info_stateChanged(int state);
    void on_CheckBox_Warrning_stateChanged(int state);
    void on_CheckBox_Error_stateChanged(int state);
    void on_ClearAll_clicked();
    void on_Save2File_clicked();
    void on_Copy_clicked();
    void on_Close_clicked();

private:
    // The table's message model and its collector; null when either is missing.
    KVB::Interfaces::MsgTableViewModel* msgModel() const;
    KVB::Interfaces::MsgCollector* collector() const;

    QTableView* m_table = nullptr;
    QCheckBox* m_info = nullptr;
    QCheckBox* m_warning = nullptr;
    QCheckBox* m_error = nullptr;
    QPushButton* m_clearAll = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_close = nullptr;
};
