#pragma once

#include "predict/MdiPredictionWindowBase.h"

class PlotCurve;
class TaggedCurve;

namespace KVB {
namespace Interfaces {
class NodePredictionBaseScores;
class NodePredictionBaseBiplot;
} // namespace Interfaces
} // namespace KVB

// Scores of the calibration samples and of the new samples in the plane of
// two components, with the model's Hotelling T² ellipse of a chosen
// significance level (rows of the ellipse matrix: 0.1%, 0.5%, 1%, 5%, 10%,
// 25%); marks samples.
class MdiPredictionBaseScores : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseScores(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseScores() override;

    KVB::Interfaces::NodePredictionBaseScores* scoresNode() const;
    PlotCurve* ellipse() const { return m_ellipse; }

public slots:
    void updatePlot() override;
    void hotellingT2EllipseActionSlot();

protected:
    void createToolbar() override;

    QAction* m_ellipseAction = nullptr;
    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
    QComboBox* m_levelCombo = nullptr;
    PlotCurve* m_ellipse = nullptr;
};

// The scores of both sets with the model's loadings (one row per
// component) in the same plane; marks samples.
class MdiPredictionBaseBiplot : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseBiplot(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseBiplot() override;

    KVB::Interfaces::NodePredictionBaseBiplot* biplotNode() const;
    TaggedCurve* loadingsCurve() const { return m_loadings; }

public slots:
    void updatePlot() override;

protected:
    void createToolbar() override;

    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
    TaggedCurve* m_loadings = nullptr;
    arma::vec m_loadX, m_loadY;
};
