#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;
class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// "Create New Subsets using Marked Samples": the user picks data matrices
// of the project; Ok makes, in each, a row set (or a column set, when the
// marks are variables) of the marked and/or the unmarked lines of a plot,
// filed in the matrix's row-set or column-set folder, and reports each new
// set's GUID. A biplot marks samples and variables in two lists; each list
// gives its own sets, so a matrix can get up to four.
class CreateRangeWidget : public QDialog
{
    Q_OBJECT
public:
    CreateRangeWidget(QAbstractItemModel* treeModel, KVB::Interfaces::NodeMatrixSubSetPlot* plot);

    QTreeView* treeView() const { return m_tree; }
    QListWidget* chosenList() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QCheckBox* markedBox() const { return m_marked; }
    QCheckBox* unmarkedBox() const { return m_unmarked; }
    QLineEdit* markedName() const { return m_markedName; }
    QLineEdit* unmarkedName() const { return m_unmarkedName; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }

signals:
    void updata_project(QString guid);

private slots:
    void addMatrix();
    void deleteMatrix();
    void enableOrDisableAddBtn();
    void okClicked();

private:
    KVB::Interfaces::NodeBase* currentNode() const;
    bool mayAdd(KVB::Interfaces::NodeBase* node) const;
    QStringList pick(KVB::Interfaces::NodeMatrix* matrix, const QStringList& marks, bool marked) const;
    void createSet(KVB::Interfaces::NodeMatrix* matrix, const QStringList& guids, const QString& name);
    QString nameFrom(QLineEdit* edit, const QString& fallback) const;

    QTreeView* m_tree = nullptr;
    QAbstractItemModel* m_model = nullptr;
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_plot;
    QStringList m_chosen;
    QListWidget* m_list = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QCheckBox* m_marked = nullptr;
    QCheckBox* m_unmarked = nullptr;
    QLineEdit* m_markedName = nullptr;
    QLineEdit* m_unmarkedName = nullptr;
};
