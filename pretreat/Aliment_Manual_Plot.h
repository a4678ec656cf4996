#pragma once

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QVector>

#include "pretreat/ManualToolPlot.h"

#include <armadillo>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotZoomerEx2;
class Aliment_SampleCurve;
class Aliment_SamplePicker;

// The plot of the manual alignment: the samples of a matrix in groups, a
// reference (the sample mean or one sample), the points picked on each, and
// the aligned values. The dialog's paging and reference widgets are found
// among the parent's children by object name.
class Aliment_Manual_Plot : public ManualToolPlot
{
    Q_OBJECT
public:
    Aliment_Manual_Plot(int mode, QWidget* parent);
    ~Aliment_Manual_Plot() override;

    void setMatrix(QObject* matrix) override;
    void clearMatrix() override;
    // Every sample warped so that its points meet the reference's; samples
    // without points, or whose warp fails, unchanged. Without display offset.
    arma::mat& alignedMatrix();

    // For the dialog and tests.
    QVector<int> shownSamples() const;
    QVector<int> nextGroup() const;
    QVector<int> previousGroup() const;
    Aliment_SampleCurve* reference() const { return m_reference; }
    Aliment_SampleCurve* sampleCurve(int index) const { return m_curves.value(index, nullptr); }
    Aliment_SampleCurve* meanCurve() const { return m_mean; }
    int offset() const { return m_offset; }
    // The reference's points carried onto a curve, each moved to the nearest
    // peak uphill of it; points with no higher neighbour are dropped.
    static QVector<int> transferPoints(const arma::rowvec& target, const QVector<int>& referencePoints);
    static bool isPeak(const arma::rowvec& values, int i);

private slots:
    void slot_showNextCurves(int k);
    void slot_showPreCurves(int k);
    void slot_curveCntChanged(int k);
    void slot_selected(QPoint pt, bool left);
    void slot_yOffSet(int offset);
    void slot_baseLineChaged(int i);
    void slot_applyVariableToOthers();

private:
    void page(bool next, int k);
    void showSamples(const QVector<int>& samples);
    void detachAll();
    void updateButtons();
    void setOffset(int d);
    void refreshPlot(bool rescale);
    void updateMarks(Aliment_SampleCurve* record);
    Aliment_SampleCurve* curveOwner(const QwtPlotCurve* curve) const;
    void transferTo(const QVector<int>& samples);
    void removeCurves();
    int lowestShownNonReference() const;

    Aliment_SamplePicker* m_picker = nullptr;
    QComboBox* m_baseLineCombobox = nullptr;
    QMap<int, Aliment_SampleCurve*> m_curves;
    Aliment_SampleCurve* m_reference = nullptr;
    Aliment_SampleCurve* m_mean = nullptr;
    QVector<QwtPlotMarker*> m_markers;
    arma::rowvec m_x;
    arma::mat m_aligned;
    arma::Row<double> m_sampleMean;
};
