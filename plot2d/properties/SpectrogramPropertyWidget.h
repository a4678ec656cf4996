#pragma once

#include <QWidget>

class QCheckBox;
class QSlider;
class QwtPlot;
class QwtPlotSpectrogram;

// The panel of the image of an image plot: its transparency and whether
// contour lines are drawn over it. Changes only the live spectrogram; a new
// panel shows what the spectrogram currently does. Without a spectrogram
// the panel is disabled.
class SpectrogramPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    SpectrogramPropertyWidget(QwtPlotSpectrogram* spectrogram, QwtPlot* plot, QWidget* parent);

    QCheckBox* contourBox() const { return m_contour; }
    QSlider* alphaSlider() const { return m_alpha; }

private slots:
    void enableContour();
    void setAlpha(int value);

private:
    QwtPlotSpectrogram* m_spectrogram;
    QwtPlot* m_plot;
    QCheckBox* m_contour;
    QSlider* m_alpha;
};
