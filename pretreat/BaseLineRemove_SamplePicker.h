#pragma once

#include <qwt_plot_picker.h>

// The manual baseline's picker: reports every press on the canvas with
// whether it was the left button and whether Ctrl is held, before Qwt
// handles it.
class BaseLineRemove_SamplePicker : public QwtPlotPicker
{
    Q_OBJECT
public:
    explicit BaseLineRemove_SamplePicker(QWidget* canvas);

signals:
    void signal_mousePress(QPoint pos, bool left, bool ctrl);

protected:
    void widgetMousePressEvent(QMouseEvent* event) override;
    void widgetKeyPressEvent(QKeyEvent* event) override;
    void widgetKeyReleaseEvent(QKeyEvent* event) override;

private:
    bool m_ctrlHeld = false;
};
