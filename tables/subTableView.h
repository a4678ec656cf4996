#pragma once

#include <QTableView>

// A table of the read-only subset view: Control+C, Control+F and
// Control+F2 become signals; the key press then goes on to the view.
class subTableView : public QTableView
{
    Q_OBJECT
public:
    explicit subTableView(QWidget* parent = nullptr);

signals:
    void signal_copy();
    void signal_goto();
    void signal_find();
    void signal_rangeFind();
    void signal_gotoPlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
