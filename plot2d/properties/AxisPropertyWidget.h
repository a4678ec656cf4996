#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QwtPlot;

namespace KVB {
namespace Interfaces {
class AxisStyle2D;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// What the x- and y-axis panels share: a checkable group box that shows or
// hides the axis, the axis title and the two font buttons (tick labels,
// title). Each edit goes at once into the live plot and into the axis record
// of the plot node. The axis a panel switches on is its main axis (bottom
// or left); the opposite axis (top or right) is switched off with it. The
// fonts go to the axis the record names, the title text to the main axis.
class AxisPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    struct Texts
    {
        QString enable; // group box
        QString title;  // label of the title box
        QString axisFont;
        QString titleFont;
    };

    QGroupBox* enableBox() const { return m_group; }
    QLineEdit* titleEdit() const { return m_title; }
    QPushButton* axisFontButton() const { return m_axisFont; }
    QPushButton* titleFontButton() const { return m_titleFont; }

protected:
    AxisPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, KVB::Interfaces::AxisStyle2D* record,
                       QwtPlot* plot, int mainAxis, int oppositeAxis, const Texts& texts, QWidget* parent);

private slots:
    void visibleChange(bool isChecked);
    void tittleChange();
    void getAxisFont();
    void getTittleFont();

private:
    void refresh();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::AxisStyle2D* m_record;
    QwtPlot* m_plot;
    const int m_mainAxis;
    const int m_oppositeAxis;
    QGroupBox* m_group;
    QLineEdit* m_title;
    QPushButton* m_axisFont;
    QPushButton* m_titleFont;
};
