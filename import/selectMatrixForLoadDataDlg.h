#pragma once

#include <QDialog>

class QComboBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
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

public slots:
    void slot_ok();
    void slot_cancel();

private:
    QComboBox* m_combo = nullptr;
    QString m_guid;
    bool m_accepted = false;
};
