#pragma once

#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;

// What the two influence windows share: a calibration and a validation
// series of samples, one point per sample (x from a matrix of the set,
// column i; y from a matrix of the set, column i + 1), the two set actions
// with their at-least-one rule, the class symbols of the points, the table
// of the shown pairs and the marking of samples.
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
                            const QMetaObject& typedClass, const Titles& titles);

    // The two sample curves, styled from the node's dot properties; called
    // by the window's constructor when the node is of its class.
    void createSampleCurves();
    // "Calibration Set" and "Validation Set", checked from the view state
    // (the calibration set when neither is).
    void addSetActions(bool calShown, bool valShown);
    // The component combo with "Suggested PC", one entry per column of the
    // leverage matrix, connected to updatePlot.
    QComboBox* addComponentCombo(KVB::Interfaces::NodeMatrix* leverage, int stored);
    // The set actions, the window's own actions and the component combo
    // also tell the property editor's scatter panel.
    void connectToScatterPanel(std::initializer_list<QAction*> actions, QComboBox* combo);
    // Draws the shown sets at component index i: calibration x from column
    // i of calX and y from column i + 1 of calY, the same for validation;
    // fills the table with the drawn pairs and redraws the marks.
    void drawSets(int i, KVB::Interfaces::NodeMatrix* calX, KVB::Interfaces::NodeMatrix* calY,
                  KVB::Interfaces::NodeMatrix* valX, KVB::Interfaces::NodeMatrix* valY);
    QVector<ShownSet> shownSets() const override;

    QAction* m_calAction = nullptr;
    QAction* m_valAction = nullptr;
    ClassSymbolCurve* m_calCurve = nullptr;
    ClassSymbolCurve* m_valCurve = nullptr;
    arma::vec m_calX, m_calY, m_valX, m_valY;

private:
    KVB::Interfaces::NodeMatrix* m_calDrawn = nullptr;
    KVB::Interfaces::NodeMatrix* m_valDrawn = nullptr;
};
