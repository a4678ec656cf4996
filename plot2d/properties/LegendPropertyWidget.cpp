/*
 * Turns two combo boxes and a checkable group box into a legend on the plot. The combo boxes call
 * stateChange directly, while visibility changes go through visibleChanged, which stores the flag
 * and then calls stateChange. The record is both input and output there: its visible flag and
 * corner fields decide what is built, and the position, the outside flag and the pointers to the
 * live objects are written back.
 */
#include "plot2d/properties/LegendPropertyWidget.h"

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/LegendProperty.h"
#include "plot2d/properties/Property.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_legenditem.h>

using namespace KVB::Interfaces;

LegendPropertyWidget::LegendPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlot* plot, Property* dialog,
                                           QWidget* parent)
    : QWidget(parent), m_node(node), m_record(node ? node->getLegendProperty() : nullptr), m_plot(plot),
      m_dialog(dialog)
{
    m_direction = new QComboBox(this);
    m_direction->setObjectName(QStringLiteral("direction"));
    // The order of the entries matters: stateChange casts the index to QwtPlot::LegendPosition
    // (left, right, bottom, top) and also switches on it to align the legend item.
    m_direction->addItems({tr("Move Left"), tr("Move Right"), tr("Move Bottom"), tr("Move Top")});
    m_location = new QComboBox(this);
    m_location->setObjectName(QStringLiteral("location"));
    m_location->addItems({tr("Move Out"), tr("Move In")});

    m_visible = new QGroupBox(tr("Visible"), this);
    m_visible->setObjectName(QStringLiteral("visible"));
    m_visible->setCheckable(true);
    auto* grid = new QGridLayout(m_visible);
    grid->addWidget(new QLabel(tr("Location"), m_visible), 0, 0);
    grid->addWidget(m_location, 0, 1);
    grid->addWidget(new QLabel(tr("Direction"), m_visible), 1, 0);
    grid->addWidget(m_direction, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_visible);
    box->addStretch();

    if (parent)
        resize(parent->size());
    if (m_record) {
        // A stored position outside 0 to 3 is clamped to a valid entry, so 7 would select index 3,
        // Move Top.
        m_direction->setCurrentIndex(qBound(0, m_record->position, 3));
        m_location->setCurrentIndex(m_record->outside ? 0 : 1);
        m_visible->setChecked(m_record->visible);
    }
    setEnabled(m_record != nullptr);

    // Connected only after the controls hold the record's values, so that filling them does not
    // rebuild the legend.
    connect(m_location, qOverload<int>(&QComboBox::currentIndexChanged), this, &LegendPropertyWidget::stateChange);
    connect(m_direction, qOverload<int>(&QComboBox::currentIndexChanged), this, &LegendPropertyWidget::stateChange);
    connect(m_visible, &QGroupBox::toggled, this, qOverload<bool>(&LegendPropertyWidget::visibleChanged));
}

void LegendPropertyWidget::stateChange()
{
    if (!m_record)
        return;
    LegendProperty* p = m_record;
    if (p->legendWidget) {
        if (m_plot && m_plot->legend() == p->legendWidget)
            m_plot->insertLegend(nullptr);     // deletes it
        else
            delete p->legendWidget;
        p->legendWidget = nullptr;
    }
    // Both kinds of legend are cleared whichever is built next, so a switch between outside and
    // inside does not leave the old one behind. The pointers are reset so that the next change
    // does not delete them twice.
    if (p->legendItem) {
        p->legendItem->detach();
        delete p->legendItem;
        p->legendItem = nullptr;
    }
    // While the legend is hidden nothing is built, and position and outside keep their old values
    // even if the combo boxes change. Showing it again reads the combo boxes as they are then.
    if (p->visible && m_plot) {
        const int direction = m_direction->currentIndex();
        if (m_location->currentIndex() == 0) {
            auto* legend = new QwtLegend();
            legend->setDefaultItemMode(QwtLegendData::Checkable);
            if (m_dialog)
                connect(legend, &QwtLegend::checked, m_dialog, &Property::slot_legendChecked);
            m_plot->insertLegend(legend, static_cast<QwtPlot::LegendPosition>(direction), -1.0);
            p->position = direction;
            p->outside = true;
            p->legendWidget = legend;
        } else {
            auto* item = new QwtPlotLegendItem();
            item->setBorderPen(QPen(QColor(Qt::gray)));
            // The corner fields remember the last edge picked in each direction, so two picks in
            // turn make a corner: Move Left stores horizontalCorner 0, and a later Move Top aligns
            // the item to AlignTop | AlignLeft and stores verticalCorner 3. Other stored values
            // add no second edge.
            const Qt::Alignment vertical = p->verticalCorner == 2   ? Qt::AlignBottom
                                           : p->verticalCorner == 3 ? Qt::AlignTop
                                                                    : Qt::Alignment();
            const Qt::Alignment horizontal = p->horizontalCorner == 0   ? Qt::AlignLeft
                                             : p->horizontalCorner == 1 ? Qt::AlignRight
                                                                        : Qt::Alignment();
            switch (direction) {
            case 0:
                item->setAlignment(Qt::AlignLeft | vertical);
                p->horizontalCorner = 0;
                break;
            case 1:
                item->setAlignment(Qt::AlignRight | vertical);
                p->horizontalCorner = 1;
                break;
            case 2:
                item->setAlignment(Qt::AlignBottom | horizontal);
                p->verticalCorner = 2;
                break;
            default:
                item->setAlignment(Qt::AlignTop | horizontal);
                p->verticalCorner = 3;
                break;
            }
            p->position = direction;
            p->outside = false;
            p->legendItem = item;
            item->attach(m_plot);
        }
    }
    if (m_plot) {
        m_plot->updateLayout();
        m_plot->replot();
    }
}

void LegendPropertyWidget::visibleChanged(bool isChecked)
{
    if (!m_record)
        return;
    {
        // The call may come from the box's own toggled signal or from other code. Blocking keeps
        // setChecked from emitting toggled and entering this slot again.
        const QSignalBlocker block(m_visible);
        m_visible->setChecked(isChecked);
    }
    m_record->visible = isChecked;
    if (m_legendAction)
        m_legendAction->setChecked(isChecked);
    stateChange();
}

// Not a toggle: it shows the legend, and rebuilds it even if it is already visible.
void LegendPropertyWidget::visibleChanged()
{
    visibleChanged(true);
}
