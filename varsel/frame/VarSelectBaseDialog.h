#pragma once

#include <QDialog>
#include <QSharedPointer>
#include <QStringList>

#include "varsel/frame/VarSelectFrameCore.h"

class QAbstractItemModel;
class QListWidget;
class QModelIndex;
class QTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
class Msg;
} // namespace Interfaces
} // namespace KVB

// The modal dialog of a variable-selection method: the project tree on the
// left, the chosen data, the method's panel with y, latent variables,
// centring and scaling, the forced variables, threshold and maximum count,
// the result plot and table, and a page of cross-validation settings. Run
// computes in the background; OK applies the selection to a copy of the data
// and adds it as a new top-level node of the project.
//
// A method derives from it (directly, or through a template over the twin),
// makes its panel and calls setupFrame(panel), then makes batchNode and its
// command under it and calls setParaDefaultValue().
class VarSelectBaseDialog : public QDialog, public VarSelectFrameCore
{
    Q_OBJECT
public:
    VarSelectBaseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                        QWidget* parent = nullptr);
    ~VarSelectBaseDialog() override;

    QSize sizeHint() const override;

    void setupFrame(QWidget* panel);

    // Preloading by the main window: a valid tree index becomes current;
    // clickAddBtn adds it as the chosen data.
    void setCurrentTreeIndex(const QModelIndex& index);
    void clickAddBtn();

    bool getSampleCount(int& n) override;
    bool getVariableCount(int& p) override;
    QStringList getYNames() override;
    bool hasNoData() override;
    // Resolves the chosen data into the working matrix; false (members
    // unchanged) when it cannot.
    bool getSelectedMatrix();
    NodeMatrix* workingMatrix() const { return m_workMatrix; }
    const QStringList& chosenGuids() const { return m_chosenGuids; }

    QComboBox* yComboBox = nullptr;
    QTreeView* treeView = nullptr;
    QListWidget* dataListWidget = nullptr;
    QPushButton* addBtn = nullptr;
    QPushButton* removeBtn = nullptr;

signals:
    void matChanged();
    void writeCol3Succ();
    void updateNotFoundLineEditSignal();
    void fixedParaChanged();
    void updateRangeOfMaxPCSignal();
    void reportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);

public slots:
    void on_okBtn_clicked_base();
    void on_computeBtn_clicked() override = 0;
    void on_okBtn_clicked() override = 0;
    void doWhenFixedParaChanged() override = 0;
    void saveOtherPara() override = 0;
    bool isOtherParaChanged() override = 0;
    void selfDoWhenMatChanged() override = 0;
    void setParaDefaultValue() override = 0;
    void changeSort(int column) override;
    void applySelection(NodeCommandVarSel* command) override;
    void resetResultSort() override;

private slots:
    void addMatrix(bool = false);
    void deleteMatrix(bool = false);
    void enableOrDisableAddBtn();

protected:
    QWidget* frameWidget() override { return this; }
    bool isPaneFrame() const override { return false; }
    NodeMatrix* resolveWorkingMatrix() override;
    void emitMatChanged() override { emit matChanged(); }
    void emitFixedParaChanged() override { emit fixedParaChanged(); }
    void emitUpdateRangeOfMaxPC() override { emit updateRangeOfMaxPCSignal(); }
    void emitWriteCol3Succ() override { emit writeCol3Succ(); }
    void emitUpdateNotFoundLineEdit() override { emit updateNotFoundLineEditSignal(); }
    void refreshYChoices() override;
    bool checkYChosen() override;

private:
    KVB::Interfaces::NodeBase* nodeOfGuid(const QString& guid) const;

    QAbstractItemModel* m_treeModel;
    KVB::Interfaces::NodeBase* m_projectNode;
    QStringList m_chosenGuids;
    NodeMatrix* m_workMatrix = nullptr;
    bool m_workMatrixOwned = false;
};
