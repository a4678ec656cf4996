#pragma once

#include <QWidget>

class ColorButton;
class PlotCurve;
class QSpinBox;
class QwtPlot;

// The panel of a drawn line, arrow, rectangle or ellipse: its colour and
// line width. Changes the live object only; the property dialog stores the
// objects when the plot node is saved. An arrow gets a new head in the new
// colour. Without an object the panel is disabled.
class LineObjectPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    LineObjectPropertyWidget(QWidget* parent, PlotCurve* object, QwtPlot* plot);

    ColorButton* colorButton() const { return m_color; }
    QSpinBox* widthBox() const { return m_width; }

private slots:
    void lineObjChange();

private:
    PlotCurve* m_object;
    QwtPlot* m_plot;
    QSpinBox* m_width;
    ColorButton* m_color;
};
