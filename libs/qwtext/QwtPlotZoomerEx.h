#pragma once

#include <qwt_plot_zoomer.h>

// The zoomer of the program's 2-D plots: black rectangle rubber band, no
// tracker; Ctrl+right button, the Home key and a left double click return to
// the zoom base.
class QwtPlotZoomerEx : public QwtPlotZoomer
{
    Q_OBJECT
public:
    explicit QwtPlotZoomerEx(QWidget* canvas, bool doReplot = true);
    ~QwtPlotZoomerEx() override;

protected:
    void widgetMouseDoubleClickEvent(QMouseEvent* event) override;
};
