#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace arma {
template <typename eT>
class Mat;
}

namespace KVB {
namespace Interfaces {
class Msg;
class NodeBase;
} // namespace Interfaces
} // namespace KVB

// The base of the dialogs that split the samples of one chosen data source
// into a calibration and a validation set and add both as set nodes of the
// source's matrix: the data choice (as the pretreatment dialogs have it),
// the set names and counts, the OK flow and the result nodes. A subclass
// adds its parameter rows (from row 2 of paramGrid()) and computes the
// indices in on_okBtn_clicked(), handing them to storePartition.
class SamplePartitionBaseDialog : public QDialog
{
    Q_OBJECT
public:
    SamplePartitionBaseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);

    void setTreeViewCurrentIndex(const QModelIndex& index);

    QTreeView* treeView() const { return m_treeView; }
    QListWidget* chosenList() const { return m_list; }
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* removeButton() const { return m_removeBtn; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QSpinBox* part1SpinBox() const { return m_part1; }
    QSpinBox* part2SpinBox() const { return m_part2; }
    QLineEdit* calibrationNameEdit() const { return m_calName; }
    QLineEdit* validationNameEdit() const { return m_valName; }
    const QStringList& calibrationGUIDs() const { return m_calGUIDs; }
    const QStringList& validationGUIDs() const { return m_valGUIDs; }

signals:
    void matChanged();
    void reportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

public slots:
    void on_okBtn_clicked_base();
    virtual bool on_okBtn_clicked() = 0;
    virtual void addMatrix(bool);

private slots:
    void deleteMatrix(bool);
    void updatepart1SpinBox();
    void updatepart2SpinBox();

protected slots:
    virtual void enableOrDisableAddBtn();
    void doWhenParaOrMatChanged();
    virtual void selfDoWhenMatChanged() {}
    virtual void doThisAfterPressOK();
    void popFailedMessage();

protected:
    virtual void createPartitionNodes();

    QGridLayout* paramGrid() const { return m_paramGrid; }
    // Adds a parameter row: label at column 0, widget over columns 1-3.
    void addParamRow(int row, QLabel* label, QWidget* widget);
    bool countVariables(int& n);
    bool countSamplesAndYTitles(int& n, QVector<QString>& yTitles);
    // The chosen data's values (and Y when y is given); false when the input
    // cannot be made.
    bool readInput(arma::Mat<double>& x, arma::Mat<double>* y);
    bool storePartition(const QVector<int>& calibration, const QVector<int>& validation);
    // The first part1SpinBox() entries of order as calibration, the rest as
    // validation; false when the order does not leave a validation set.
    bool storeOrder(const QVector<int>& order);
    // The node of the tree's current index in the project, or null.
    KVB::Interfaces::NodeBase* currentProjectNode() const;

    int m_sampleCount = 0;
    int m_variableCount = 0;
    QStringList m_chosen;
    QVector<QString> m_yTitles;
    QStringList m_calGUIDs;
    QStringList m_valGUIDs;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    QAbstractItemModel* m_treeModel = nullptr;
    QGridLayout* m_paramGrid = nullptr;
    QLabel* m_part1Label = nullptr;
    QSpinBox* m_part1 = nullptr;
    QLabel* m_part2Label = nullptr;
    QSpinBox* m_part2 = nullptr;
    QPushButton* m_addBtn = nullptr;
    QTreeView* m_treeView = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_removeBtn = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QLineEdit* m_calName = nullptr;
    QLineEdit* m_valName = nullptr;

private:
    void buildLayout();
};
