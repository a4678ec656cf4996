#pragma once

#include <qwt_picker.h>

class QMenu;

// Gives a plain QwtPlot a right-click menu with "Export Chart ...", which
// writes the plot as "plot.pdf" into the user's save folder at a page size
// that follows the plot's size on screen. Subclasses add their own entries
// to menu().
class QwtPickerPopMenu : public QwtPicker
{
    Q_OBJECT
public:
    // parent: the QwtPlot to export.
    explicit QwtPickerPopMenu(QWidget* parent);
    ~QwtPickerPopMenu() override;

    QMenu* menu() const { return m_menu; }

public slots:
    void ExportPlot();

protected:
    void widgetMouseReleaseEvent(QMouseEvent* event) override;

    QMenu* m_menu = nullptr;
};
