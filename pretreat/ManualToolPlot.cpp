/*
 * Sets up the widget in which a manual tool draws its samples: one Qwt plot filling it without
 * margins, and a list of pen colours.
 */
#include "pretreat/ManualToolPlot.h"

#include <QHBoxLayout>

#include <qwt_plot.h>

#include "pretreat/ManualToolData.h"
#include "qwtext/QwtPlotZoomerEx2.h"

ManualToolPlot::ManualToolPlot(int mode, QWidget* parent) : QWidget(parent), m_mode(mode)
{
    m_colors = {Qt::blue,        Qt::red,      Qt::green,    Qt::darkGreen, Qt::black,
                Qt::darkMagenta, Qt::darkGray, Qt::cyan,     Qt::magenta,   Qt::blue,
                Qt::darkRed,     Qt::darkCyan, Qt::darkBlue, Qt::blue};
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_plot = new QwtPlot(this);
    layout->addWidget(m_plot);
    m_zoomer = ManualToolData::setUpPlot(m_plot);
}

QColor ManualToolPlot::sampleColor(int i) const
{
    // Colours repeat after 14 entries, so sample 14 gets the blue of sample 0. The index must not
    // be negative.
    return m_colors[size_t(i) % m_colors.size()];
}
