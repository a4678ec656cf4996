#pragma once

#include <qwt_plot_picker.h>

// The manual alignment's picker: reports every press on the canvas (with
// whether it was the left button) before Qwt handles it.
class Aliment_SamplePicker : public QwtPlotPicker
{
    Q_OBJECT
public:
    explicit Aliment_SamplePicker(QWidget* canvas);

signals:
    void signal_mousePress(QPoint pos, bool left);

protected:
    void widgetMousePressEvent(QMouseEvent* event) override;
};
