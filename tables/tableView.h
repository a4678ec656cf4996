#pragma once

#include <QTableView>

// A table of the matrix editor: Control-key shortcuts become signals that
// the editor connects to its commands. The key press then goes on to the
// view's own handling.
class tableView : public QTableView
{
    Q_OBJECT
public:
    explicit tableView(QWidget* parent = nullptr);

signals:
    void signal_copy();
    void signal_paste();
    void signal_cut();
    void signal_goto();
    void signal_find();
    void signal_rangeFind();
    void signal_replace();
    void signal_check();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
