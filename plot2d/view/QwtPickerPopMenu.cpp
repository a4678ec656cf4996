/*
 * Opens a context menu on a plain right-click release and, from its built-in entry, has QwtPlotEx
 * write the parent plot to a PDF.
 */
#include "plot2d/view/QwtPickerPopMenu.h"

#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include "nodes/settings/nodePreferenceValue.h"
#include <qwt_plot.h>

#include "plot2d/view/QwtPlotEx.h"

using KVB::Interfaces::nodePreferenceValue;

QwtPickerPopMenu::QwtPickerPopMenu(QWidget* parent) : QwtPicker(parent)
{
    m_menu = new QMenu(parent);
    QAction* exportAction = m_menu->addAction(tr("Export Chart ..."));
    connect(exportAction, &QAction::triggered, this, &QwtPickerPopMenu::ExportPlot);
}

QwtPickerPopMenu::~QwtPickerPopMenu() = default;

void QwtPickerPopMenu::widgetMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && event->modifiers() == Qt::NoModifier)
        m_menu->exec(QCursor::pos());
    QwtPicker::widgetMouseReleaseEvent(event);
}

void QwtPickerPopMenu::ExportPlot()
{
    // A parent that is not a QwtPlot makes the cast null, and the export ends silently.
    auto* plot = qobject_cast<QwtPlot*>(parentWidget());
    if (!plot)
        return;
    const QString folder = nodePreferenceValue::Instance()->getBasicSet()->getSavePath();
    // 680 x 340 pixels give 200 x 100 mm. QSize rounds to whole numbers, so a tiny plot can reach
    // 0, which qMax lifts to 1.
    const QSize sizeMM = plot->size() / 3.4;
    const QString file = folder + QStringLiteral("/plot.pdf");
    if (!QwtPlotEx::writePdf(plot, file, QSizeF(qMax(1, sizeMM.width()), qMax(1, sizeMM.height())), 85))
        QMessageBox::warning(plot, tr("Export"), tr("The file \"%1\" cannot be written.").arg(file));
}
