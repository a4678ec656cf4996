#pragma once

#include <QColor>
#include <QWidget>

#include <armadillo>
#include <vector>

class QCheckBox;
class QPushButton;
class QwtPlot;
class QwtPlotZoomerEx2;

// The frame of the plots of the manual tools: the samples of one matrix
// shown in groups on a zoomable plot, with the tool's paging buttons and
// "apply to" checks. What a sample carries (points, baselines, warps) and
// how the groups move belong to the tool.
class ManualToolPlot : public QWidget
{
    Q_OBJECT
public:
    ManualToolPlot(int mode, QWidget* parent);

    virtual void setMatrix(QObject* matrix) = 0;
    virtual void clearMatrix() = 0;

    // For the dialog and tests.
    QwtPlot* plot() const { return m_plot; }
    QObject* matrix() const { return m_matrix; }
    int sampleCount() const { return int(m_values.n_rows); }

protected:
    // The pen colour of sample i.
    QColor sampleColor(int i) const;

    QwtPlotZoomerEx2* m_zoomer = nullptr;
    QObject* m_matrix = nullptr;
    QPushButton* m_preStepBtn = nullptr;
    QPushButton* m_nextStepBtn = nullptr;
    QPushButton* m_applyVariableToOthers = nullptr;
    QCheckBox* m_applyVariableToNext = nullptr;
    QCheckBox* m_applyVariableToPrevious = nullptr;
    QwtPlot* m_plot = nullptr;
    int m_offset = 0;
    int m_mode = 0;
    int m_groupSize = 0;
    bool m_connected = false;
    arma::mat m_values; // the samples as read, never shifted

private:
    std::vector<QColor> m_colors;
};
