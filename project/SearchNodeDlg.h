#pragma once

#include <QDialog>
#include <QList>
#include <QStandardItemModel>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// The hits of a node search: one row per node with its name, the name of its
// top-level node and its path.
class SearchNodeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit SearchNodeModel(QObject* parent = nullptr);

    void setNodes(const QList<KVB::Interfaces::NodeBase*>& nodes);
    KVB::Interfaces::NodeBase* nodeAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<KVB::Interfaces::NodeBase*> m_nodes;
};

// "Search Project": lists the nodes whose names contain a text (white space
// and case ignored), optionally only below the node that was current when
// the dialog opened, and reveals the chosen hits in the project tree.
class SearchNodeDlg : public QDialog
{
    Q_OBJECT
public:
    SearchNodeDlg(KVB::Interfaces::NodeBase* current, KVB::Interfaces::NodeBase* root, QWidget* parent = nullptr);
    ~SearchNodeDlg() override;

    // The search text of the last search of this program run.
    static QString rememberedText();
    // Runs a search below start with text (and remembers the text).
    void search(KVB::Interfaces::NodeBase* start, const QString& text);

    SearchNodeModel* resultModel() const { return m_model; }
    QLineEdit* textField() const { return m_text; }
    QCheckBox* subNodeBox() const { return m_subNodes; }
    QTableView* resultTable() const { return m_table; }
    QPushButton* okButton() const { return m_ok; }

public slots:
    void slot_lineEdit(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slot_ok();
    void slot_cancel();
    void slot_showCurrentSubNodeOnly(int state);
    void slot_gotoMdi();

private:
    KVB::Interfaces::NodeBase* startNode() const;

    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QCheckBox* m_subNodes = nullptr;
    QLineEdit* m_text = nullptr;
    QTableView* m_table = nullptr;
    SearchNodeModel* m_model = nullptr;
    KVB::Interfaces::NodeBase* m_current = nullptr;
    KVB::Interfaces::NodeBase* m_root = nullptr;
};
