#pragma once

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QSplitter;
class QTreeWidget;

// The two-pane picking dialog behind "Import Node" and "Select Sub-node to
// be Saved": candidates in a tree on the left, the chosen names in a list on
// the right, gathered with Add and Remove; a name is chosen at most once.
// The subclass fills the tree, connects OK and sets its title.
class NodePickDlg : public QDialog
{
    Q_OBJECT
public:
    // The names in the chosen list, in list order.
    QStringList chosenNames() const;

    QListWidget* chosenList() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

protected:
    explicit NodePickDlg(QWidget* parent = nullptr);

    // Whether the candidate of that name may join the list; a subclass may
    // refuse (and tell the user why).
    virtual bool mayAdd(const QString& name);

    QSplitter* splitter() const { return m_splitter; }

protected slots:
    void slot_addItemBtn();
    void slot_deleteItemBtn();
    void slot_updateBtnState();

protected:
    QListWidget* m_list = nullptr;
    QTreeWidget* m_tree = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;

private:
    QSplitter* m_splitter = nullptr;
};
