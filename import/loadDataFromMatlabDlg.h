#pragma once

#include "import/core/MatVariableInfo.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class ReaderWaitDialog;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// Builds a data matrix from variables of a MATLAB file: X (the data), and
// optionally Y and the X axis, each of which may be transposed.
class loadDataFromMatlabDlg : public QDialog
{
    Q_OBJECT
public:
    loadDataFromMatlabDlg(const QString& fileName, KVB::Interfaces::NodeBase* root);

    QComboBox* xPicker() const { return m_xCombo; }
    QComboBox* yPicker() const { return m_yCombo; }
    QComboBox* axisPicker() const { return m_axisCombo; }
    QCheckBox* xTranspose() const { return m_xTrans; }
    QCheckBox* yTranspose() const { return m_yTrans; }
    QCheckBox* axisTranspose() const { return m_axisTrans; }
    // Remarks on the chosen variables (hidden when there are none): a name
    // that cannot be read as text, pages after the first that are not read.
    QLabel* notes() const { return m_notes; }
    // Some variable of the file can be imported (the pickers offer it).
    bool offersVariables() const;

    // Does not open when the file offers nothing to import (the user was
    // told so at construction, or cancelled its listing): Rejected at once.
    int exec() override;

signals:
    void selectedNewNode(QString guid);

public slots:
    void slot_ok();

private:
    void setupUi();
    void fillVariableLists();
    void updateNotes();
    // The listing of the variable a picker has chosen, or null.
    const MatVariableInfo* chosenInfo(const QComboBox* picker) const;

    // Item data of a picker's entry: its variable's stored name under
    // Qt::UserRole, its place in m_infos under this role.
    static constexpr int InfoIndexRole = Qt::UserRole + 1;

    QString m_fileName;
    KVB::Interfaces::NodeBase* m_root = nullptr;
    QVector<MatVariableInfo> m_infos;
    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
    QComboBox* m_axisCombo = nullptr;
    QCheckBox* m_xTrans = nullptr;
    QCheckBox* m_yTrans = nullptr;
    QCheckBox* m_axisTrans = nullptr;
    QLabel* m_notes = nullptr;
    // The wait for the reader of MATLAB 7.3 files, which the user may cancel.
    ReaderWaitDialog* m_readerWait = nullptr;
};
