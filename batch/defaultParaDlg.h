#pragma once

#include <QDialog>
#include <QMap>
#include <QModelIndex>

#include <functional>
#include <memory>
#include <vector>

class ProjectTreeModel;
class QGroupBox;
class QPushButton;
class QTextEdit;
class QTreeView;
class QVBoxLayout;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeProject;
}
}

// The editor of every method's default parameters: the method catalogue on
// the left, the pressed method's parameter panel on the right. OK and Apply
// store every panel built so far into the default-parameter store; the
// store can be saved to and loaded from default-parameter files (*.ZKD).
//
// Panels are built once per method, on the first press, and kept until the
// dialog closes. Pretreatment panels edit a copy of the store's entry, the
// latent-model panels the store's record through their own operations, the
// other model panels the catalogue's copy of the stored node.
class defaultParaDlg : public QDialog
{
    Q_OBJECT
public:
    explicit defaultParaDlg(QWidget* parent = nullptr);
    ~defaultParaDlg() override;

    // The file operations without their file dialogs: what Save to File and
    // Data Load from File do once a file is chosen.
    void saveTo(const QString& path);
    void loadFrom(const QString& path);

    // Test access.
    QTreeView* methodTree() const { return m_tree; }
    ProjectTreeModel* treeModel() const { return m_model; }
    QWidget* shownWidget() const { return m_shown; }
    QWidget* panel(const QString& key) const { return m_panels.value(key); }
    QStringList panelKeys() const { return m_panels.keys(); }
    QString messageText() const;

protected slots:
    void selectedChangedSlot(const QModelIndex& currentIndex);
    void OkBtnSlot();
    void slot_save();
    void slot_load();

private:
    struct Entry
    {
        std::function<void()> store;     // panel to store
        std::function<void()> refresh;   // store to panel
    };
    // Builds the panel of node's row: its key, the panel, the widget to
    // show and its store operations; false when no row matches.
    bool buildPanel(KVB::Interfaces::NodeBase* node, QString* key, QWidget** panel, QWidget** shown, Entry* entry);
    void showMessage(const QString& text);

    QTreeView* m_tree = nullptr;
    QWidget* m_area = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_load = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
    QWidget* m_shown = nullptr;
    QVBoxLayout* m_areaLayout = nullptr;
    QTextEdit* m_messageText = nullptr;
    QGroupBox* m_messageBox = nullptr;
    ProjectTreeModel* m_model = nullptr;
    QMap<QString, QWidget*> m_panels;
    QMap<QString, QWidget*> m_shownOf;
    QMap<QString, Entry> m_entries;
    // Copies of store entries that pretreatment panels edit.
    std::vector<std::unique_ptr<KVB::Interfaces::NodeBase>> m_copies;
    KVB::Interfaces::NodeProject* m_root = nullptr;
};
