#include "plot2d/properties/SpectrogramPropertyWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_spectrogram.h>

SpectrogramPropertyWidget::SpectrogramPropertyWidget(QwtPlotSpectrogram* spectrogram, QwtPlot* plot,
                                                     QWidget* parent)
    : QWidget(parent), m_spectrogram(spectrogram), m_plot(plot)
{
    // The caption is not translated.
    m_contour = new QCheckBox(QStringLiteral("Enable Contour "), this);
    m_contour->setChecked(true);
    m_alpha = new QSlider(Qt::Horizontal, this);
    m_alpha->setRange(0, 255);
    m_alpha->setValue(255);

    if (parent)
        resize(parent->size());

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    auto* check = new QHBoxLayout;
    check->addWidget(m_contour);
    grid->addLayout(check, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Transparency"), this), 1, 0);
    grid->addWidget(m_alpha, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(group);
    box->addStretch();

    if (!m_spectrogram) {
        setEnabled(false);
        return;
    }
    // What the image shows now; an alpha below 0 means "not set", opaque.
    m_contour->setChecked(m_spectrogram->testDisplayMode(QwtPlotSpectrogram::ContourMode));
    const int alpha = m_spectrogram->alpha();
    m_alpha->setValue(alpha < 0 ? 255 : alpha);

    connect(m_contour, &QCheckBox::stateChanged, this, &SpectrogramPropertyWidget::enableContour);
    connect(m_alpha, &QSlider::valueChanged, this, &SpectrogramPropertyWidget::setAlpha);
}

void SpectrogramPropertyWidget::setAlpha(int value)
{
    m_spectrogram->setAlpha(value);
    if (m_plot)
        m_plot->replot();
}

void SpectrogramPropertyWidget::enableContour()
{
    m_spectrogram->setDisplayMode(QwtPlotSpectrogram::ContourMode, m_contour->isChecked());
    m_spectrogram->setDisplayMode(QwtPlotSpectrogram::ImageMode, true);
    m_spectrogram->setDefaultContourPen(
        QPen(QBrush(Qt::black, Qt::SolidPattern), 20.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_plot)
        m_plot->replot();
}
