#pragma once

#include <QWidget>

class PlotCurve;
class QPushButton;
class QwtPlotCanvas;

// The panel of a drawn text: its font, chosen in the font dialog. Changes
// the live object and the size of its text box. Without an object the panel
// is disabled.
class TextObjectPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    TextObjectPropertyWidget(QwtPlotCanvas* canvas, PlotCurve* object, QWidget* parent);

    QPushButton* fontButton() const { return m_font; }

private slots:
    void getFont();

private:
    QwtPlotCanvas* m_canvas;
    PlotCurve* m_object;
    QPushButton* m_font;
};
