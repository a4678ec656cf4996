#pragma once

#include <QColor>
#include <QMap>
#include <QPoint>
#include <QVector>

#include "pretreat/ManualToolPlot.h"

#include <armadillo>
#include <vector>

class QCheckBox;
class QPushButton;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotZoomerEx2;
class BaseLineRemove_SampleProperty;
class BaseLineRemove_SamplePicker;

// The plot of the manual baseline correction: the samples of a matrix in
// groups, each with its own points, fitting order, fitted baseline (dashed)
// and corrected curve. One or several samples are current (thick line).
class BaseLineRemove_Manual_Plot : public ManualToolPlot
{
    Q_OBJECT
public:
    BaseLineRemove_Manual_Plot(int mode, QWidget* parent);
    ~BaseLineRemove_Manual_Plot() override;

    // The dialog and its widgets the panel drives.
    void setDialogWidgets(QObject* dialog, QPushButton* previous, QPushButton* next, QPushButton* applyToSelected,
                          QPushButton* applyToCurrent, QPushButton* currentGroup, QCheckBox* nextGroup,
                          QCheckBox* previousGroup);
    void setMatrix(QObject* matrix) override;
    void clearMatrix() override;
    // Every sample with points holds its values with the baseline of its
    // points and order removed (fitted afresh); the others, and samples
    // whose fit fails, their values. Without display offset.
    arma::mat& correctedMatrix();

    // For the dialog and tests.
    BaseLineRemove_SampleProperty* sampleRecord(int index) const { return m_records.value(index, nullptr); }
    QVector<int> shownSamples() const;
    QVector<int> nextGroup() const;
    QVector<int> previousGroup() const;
    QVector<QwtPlotCurve*> currentCurves() const;

public slots:
    void slot_showNextCurves(int k);
    void slot_showPreCurves(int k);
    void slot_curveCntChanged(int k);
    void slot_selected(QPoint pt, bool left, bool ctrl);
    void slot_yOffSet(int offset);
    void slot_applyVariableToOthers();
    void slot_applyToSelectBtn();
    void slot_applyToCurrentBtn();
    void slot_Polynomial_fitting_SampleProperty_Spinbox(int val);
    void slot_replot();

private:
    void removeRecords();
    bool displayChecked() const;
    void applyChecks(BaseLineRemove_SampleProperty* record, bool show);
    void showSamples(const QVector<int>& samples);
    void setCurrentCurve(QwtPlotCurve* curve, bool add);
    void showCurrentOrder();
    void updateButtons();
    void setOffset(int d);
    void refreshPlot(bool rescale);
    void page(bool next, int k);
    void copyCurrentPointsTo(const QVector<int>& samples);
    BaseLineRemove_SampleProperty* curveOwner(const QwtPlotCurve* curve) const;
    QCheckBox* check(const char* name) const;

    BaseLineRemove_SamplePicker* m_picker = nullptr;
    QObject* m_dialog = nullptr;
    QPushButton* m_applyToSelectBtn = nullptr;
    QPushButton* m_applyToCurrentBtn = nullptr;
    QMap<int, BaseLineRemove_SampleProperty*> m_records;
    QVector<int> m_lastShown;
    arma::mat m_corrected;
};
