#pragma once

#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;

// What the sample scatters of two sets share (the influence windows and the
// O-PLS orthogonal scores): a calibration and a validation series of
// samples, one point per sample (x from a column of one matrix of the set,
// y from a column of another), the two set actions with their
// at-least-one rule, the class symbols of the points, the table of the
// shown pairs and the marking of samples: each point marks its own sample,
// a row of its set's x matrix.
//
// orthModels: the component combo offers an O-PLS model series from model 1
// ("PC1 + 1") on, item c standing for matrix column c + 1.
class MdiModelInfluenceCommon : public MdiModelResultBase
{
    Q_OBJECT
public:
    ~MdiModelInfluenceCommon() override;

public slots:
    void calActionSlot();
    void valActionSlot();

protected:
    MdiModelInfluenceCommon(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node,
                            const QMetaObject& typedClass, const Titles& titles, bool orthModels = false);

    // The two sample curves, styled from the node's dot properties; called
    // by the window's constructor when the node is of its class.
    void createSampleCurves();
    // "Calibration Set" and "Validation Set", checked from the view state
    // (the calibration set when neither is).
    void addSetActions(bool calShown, bool valShown);
    // The component combo with "Suggested PC", one entry per column of the
    // leverage matrix (from the second column on for an O-PLS series),
    // connected to updatePlot.
    QComboBox* addComponentCombo(KVB::Interfaces::NodeMatrix* leverage, int stored);
    // The set actions, the window's own actions and the component combo
    // also tell the property editor's scatter panel.
    void connectToScatterPanel(std::initializer_list<QAction*> actions, QComboBox* combo);
    // Draws the shown sets: calibration x from column xColumn of calX and y
    // from column yColumn of calY, the same for validation; a set whose
    // columns are missing (-1 for an empty selector) or whose two matrices
    // differ in rows is not drawn. Fills the table with the drawn pairs and
    // redraws the marks.
    void drawSets(int xColumn, int yColumn, KVB::Interfaces::NodeMatrix* calX, KVB::Interfaces::NodeMatrix* calY,
                  KVB::Interfaces::NodeMatrix* valX, KVB::Interfaces::NodeMatrix* valY);
    // The same at component index i: x column i, y column i + 1 (y matrices
    // that begin with the fit without components).
    void drawSets(int i, KVB::Interfaces::NodeMatrix* calX, KVB::Interfaces::NodeMatrix* calY,
                  KVB::Interfaces::NodeMatrix* valX, KVB::Interfaces::NodeMatrix* valY)
    {
        drawSets(i, i + 1, calX, calY, valX, valY);
    }
    QVector<ShownSet> shownSets() const override;

    const bool m_orthModels;

    QAction* m_calAction = nullptr;
    QAction* m_valAction = nullptr;
    ClassSymbolCurve* m_calCurve = nullptr;
    ClassSymbolCurve* m_valCurve = nullptr;
    arma::vec m_calX, m_calY, m_valX, m_valY;

private:
    KVB::Interfaces::NodeMatrix* m_calDrawn = nullptr;
    KVB::Interfaces::NodeMatrix* m_valDrawn = nullptr;
};
