#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
}
} // namespace KVB

// Asks whether imported data go into a new matrix or into one of the data
// matrices directly under a node.
class selectMatrixForLoadDataDlg : public QDialog
{
    Q_OBJECT
public:
    selectMatrixForLoadDataDlg(KVB::Interfaces::NodeBase* node, bool offerNew);

    // The chosen matrix's GUID (empty for a new matrix); accepted tells
    // whether the user confirmed.
    QString getSelectedGUID(bool& accepted) const;
    QComboBox* matrixCombo() const { return m_combo; }

    // Asks for the matrix that receives data: one of node's data matrices,
    // or a new one ("Create New Data"), which is made in fresh (named after
    // node's next "Data" child, not yet attached). Null when the user
    // cancelled or the chosen matrix is gone. prepare may dress the dialog
    // before it runs.
    static KVB::Interfaces::NodeMatrix* chooseTarget(KVB::Interfaces::NodeBase* node,
                                                     std::unique_ptr<KVB::Interfaces::NodeMatrix>& fresh,
                                                     const std::function<void(QDialog&)>& prepare = {});

public slots:
    void slot_ok();
    void slot_cancel();

private:
    QComboBox* m_combo = nullptr;
    QString m_guid;
    bool m_accepted = false;
};
