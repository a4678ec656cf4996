#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Asks for the two axes of a 3-D surface of a matrix: x along its columns
// ("No." or an X row), y along its rows ("No." or a Y column); entries are
// keyed by GUID and every key is numeric. OK and Cancel set the OK flag and
// hide the dialog.
class PlotTypeDlg3DSurface : public QDialog
{
    Q_OBJECT
public:
    explicit PlotTypeDlg3DSurface(KVB::Interfaces::NodeMatrix* matrix);

    QString getAxisX() const { return m_axisX; }
    bool isAxisXNumeric() const { return m_axisXNumeric; }
    QString getAxisY() const { return m_axisY; }
    bool isAxisYNumeric() const { return m_axisYNumeric; }
    bool isOkClicked() const { return m_ok; }

private slots:
    void isAxisXChange(int index);
    void isAxisYChange(int index);
    void okBtnSlot();
    void cancelBtnSlot();

private:
    QComboBox* m_axisXBox = nullptr;
    QComboBox* m_axisYBox = nullptr;
    QPushButton* m_okBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QString m_axisX;
    QString m_axisY;
    bool m_axisXNumeric = true;
    bool m_axisYNumeric = true;
    KVB::Interfaces::NodeMatrix* m_matrix;
    bool m_ok = false;
};
