/*
 * Builds, removes and restores a plot's legend from its record. The record's legendWidget and
 * legendItem pointers tell which legend is shown: setup() and toggle() store the new object there,
 * and toggle() decides by them, not by the visible flag, whether to hide or show. A pointer
 * therefore has to be nulled or replaced as soon as its object is deleted.
 */
#include "plot2d/view/PlotLegend.h"

#include <QAction>
#include <QMetaObject>
#include <QPen>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_legenditem.h>

#include "nodes/props/LegendProperty.h"
#include "plot2d/properties/Property.h"

using KVB::Interfaces::LegendProperty;

void PlotLegend::setup(QwtPlot* plot, LegendProperty* p, bool checkable, Property* editor)
{
    if (p->outside) {
        auto* legend = new QwtLegend();
        if (checkable) {
            legend->setDefaultItemMode(QwtLegendData::Checkable);
            if (editor)
                QObject::connect(legend, &QwtLegend::checked, editor, &Property::slot_legendChecked);
        }
        // Positions 0 to 3 match Qwt's left, right, bottom and top; a value outside is clamped, so
        // 7 goes to the top. The plot owns the legend from here, the record merely points to it.
        plot->insertLegend(legend, static_cast<QwtPlot::LegendPosition>(qBound(0, p->position, 3)), -1.0);
        p->legendWidget = legend;
    } else {
        // Called again, it replaces the earlier item instead of adding a second one.
        if (p->legendItem) {
            p->legendItem->detach();
            delete p->legendItem;
        }
        auto* item = new QwtPlotLegendItem();
        item->setBorderPen(QPen(QColor(Qt::gray)));
        p->legendItem = item;
        // The position picks the side, the corner field the end of it: position 0 with
        // verticalCorner 2 puts the item at the bottom left.
        const Qt::Alignment vertical = p->verticalCorner == 2 ? Qt::AlignBottom : Qt::AlignTop;
        const Qt::Alignment horizontal = p->horizontalCorner == 0 ? Qt::AlignLeft : Qt::AlignRight;
        switch (p->position) {
        case 0:
            item->setAlignment(Qt::AlignLeft | vertical);
            break;
        case 1:
            item->setAlignment(Qt::AlignRight | vertical);
            break;
        case 2:
            item->setAlignment(Qt::AlignBottom | horizontal);
            break;
        case 3:
            item->setAlignment(Qt::AlignTop | horizontal);
            break;
        default:
            break;
        }
        item->attach(plot);
    }
}

void PlotLegend::toggle(QwtPlot* plot, LegendProperty* p, Property* editor, QAction* legendAction)
{
    if (p->legendItem || p->legendWidget) {
        if (p->legendItem) {
            p->legendItem->detach();
            delete p->legendItem;
            p->legendItem = nullptr;
        }
        if (p->legendWidget) {
            plot->insertLegend(nullptr);     // deletes the legend widget
            p->legendWidget = nullptr;
        }
        p->visible = false;
        if (legendAction)
            legendAction->setChecked(false);
    } else {
        if (!p->outside) {
            auto* item = new QwtPlotLegendItem();
            item->setBorderPen(QPen(QColor(Qt::gray)));
            static const Qt::Alignment sides[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignBottom, Qt::AlignTop};
            // A position out of range keeps the item's own default alignment.
            if (p->position >= 0 && p->position <= 3)
                item->setAlignment(sides[p->position]);
            item->attach(plot);
            p->legendItem = item;
        } else {
            auto* legend = new QwtLegend();
            legend->setDefaultItemMode(QwtLegendData::Checkable);
            if (editor)
                QObject::connect(legend, &QwtLegend::checked, editor, &Property::slot_legendChecked);
            plot->insertLegend(legend, static_cast<QwtPlot::LegendPosition>(qBound(0, p->position, 3)), -1.0);
            p->legendWidget = legend;
        }
        if (legendAction)
            legendAction->setChecked(true);
        p->visible = true;
    }
    // The legend panel, while the editor shows it, follows and rebuilds the
    // legend from its own choices.
    if (editor && editor->legendPanel())
        QMetaObject::invokeMethod(editor->legendPanel(), "visibleChanged", Q_ARG(bool, p->visible));
    // Inserting or removing the widget changes the room left for the canvas, so the layout is
    // renewed before the repaint.
    plot->updateLayout();
    plot->replot();
}
