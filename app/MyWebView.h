#pragma once

#include <QWebView>

class QMouseEvent;
class QWheelEvent;

// A web view that zooms with the mouse wheel while Ctrl is held (never below
// 100 %) and returns to 100 % on a double click.
class MyWebView : public QWebView
{
    Q_OBJECT
public:
    explicit MyWebView(QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double m_zoomFactor = 1.0;
};
