/*
 * Keeps the pen of one drawn object in step with a colour button and a spin box. The constructor
 * loads both controls from the object's pen and only then connects them, both to lineObjChange.
 * That slot rewrites the whole pen, and an arrow's head with it, then replots.
 */
#include "plot2d/properties/LineObjectPropertyWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <qwt_plot.h>

#include "plot2d/colours/ColorButton.h"
#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"

LineObjectPropertyWidget::LineObjectPropertyWidget(QWidget* parent, PlotCurve* object, QwtPlot* plot)
    : QWidget(parent), m_object(object), m_plot(plot)
{
    m_width = new QSpinBox(this);
    m_width->setRange(1, 5);
    m_width->setSingleStep(1);
    m_color = new ColorButton(this);

    if (parent)
        resize(parent->size());

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Color"), this), 0, 0);
    grid->addWidget(m_color, 0, 1);
    grid->addWidget(new QLabel(tr("Width"), this), 1, 0);
    grid->addWidget(m_width, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(group);
    box->addStretch();

    // Leaves before the signals are connected, so lineObjChange can use m_object without a null
    // check.
    if (!m_object) {
        setEnabled(false);
        return;
    }
    // The spin box keeps the width within 1 to 5.
    m_width->setValue(static_cast<int>(std::lround(m_object->pen().widthF())));
    m_color->setColor(m_object->pen().color());

    connect(m_width, qOverload<int>(&QSpinBox::valueChanged), this, &LineObjectPropertyWidget::lineObjChange);
    connect(m_color, &ColorButton::colorChanged, this, &LineObjectPropertyWidget::lineObjChange);
}

void LineObjectPropertyWidget::lineObjChange()
{
    const int w = m_width->value();
    const QColor c = m_color->color();
    // Colour and width are both applied whichever control fired, and the line becomes solid
    // whatever its style was.
    m_object->setPen(c, static_cast<double>(w), Qt::SolidLine);
    // The head is built from the first two samples, so an arrow with fewer gets only the new pen.
    if (m_object->style() == PlotCurve::Arrow && m_object->dataSize() >= 2) {
        // A new head in the new colour on the arrow's two points; it keeps
        // its own size and outline whatever the line width.
        m_object->setSymbol(Symbol::arrowHead(m_plot, c, m_object->sample(0), m_object->sample(1), w));
    }
    if (m_plot)
        m_plot->replot();
}
