#pragma once

#include <QWidget>
#include <qwt_text.h>

class QLineEdit;
class QPushButton;
class QwtPlot;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
class PlotTittleProperty;
} // namespace Interfaces
} // namespace KVB

// The panel of the plot title in the property dialog: its text and font,
// written at once into the live plot and into the node's PlotTittleProperty.
class PlotTittlePropertyWidget : public QWidget
{
    Q_OBJECT
public:
    PlotTittlePropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, QWidget* parent);

    QLineEdit* titleEdit() const { return m_title; }
    QPushButton* fontButton() const { return m_font; }

private slots:
    void plotTittleChange();
    void getPlotTittleFont();

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::PlotTittleProperty* m_record;
    QwtPlot* m_plot;
    QLineEdit* m_title;
    QPushButton* m_font;
    QwtText m_text; // the title as the plot shows it
};
