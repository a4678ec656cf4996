#pragma once

#include "plot2d/view/QwtPickerPopMenu.h"

// The right-click menu of the dendrogram: "Export Chart ..." and
// "Classify", which shows the class dialog of the window.
class QwtPickerPopMenuHCA : public QwtPickerPopMenu
{
    Q_OBJECT
public:
    // plot: the QwtPlot; window: the receiver of show_ClassifyDlg().
    QwtPickerPopMenuHCA(QWidget* plot, QObject* window);
};
