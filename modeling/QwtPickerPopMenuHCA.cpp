/*
 * Adds a "Classify" entry to the inherited menu and connects it to the window's slot.
 */
#include "modeling/QwtPickerPopMenuHCA.h"

#include <QMenu>

QwtPickerPopMenuHCA::QwtPickerPopMenuHCA(QWidget* plot, QObject* window) : QwtPickerPopMenu(plot)
{
    QAction* classify = menu()->addAction(tr("Classify"));
    connect(classify, SIGNAL(triggered()), window, SLOT(show_ClassifyDlg()));
}
