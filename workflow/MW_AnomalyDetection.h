#pragma once

#include "workflow/MainWindowChild.h"

class QPushButton;
class QTabWidget;
class MdiPCAScoresNew;
class MdiPCAResidualsNew;
class MdiPCALeverageHotellingT2New;

namespace KVB {
namespace Interfaces {
class Pattern_AnomalyDetection;
class NodePCAScores;
class NodePCAResiduals;
class NodePCALeverageHotellingT2;
} // namespace Interfaces
} // namespace KVB

// Page of workflow step 2: the step's anomaly model in three tabs, "Scores",
// "Hotelling's T2" and "Residuals", in which the user marks the anomalous
// samples. The samples above the T² limit are marked whenever the page is
// built. The marks live in the step node; Next Step turns them into the
// step's output (the normal samples), asking first when later steps exist.
class MW_AnomalyDetection : public MainWindowChild
{
    Q_OBJECT
public:
    MW_AnomalyDetection(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_AnomalyDetection* node,
                        QWidget* parent = nullptr);

    void showPlotTools(bool show) override;

    QTabWidget* tabWidget() const { return m_tabs; }
    MdiPCAScoresNew* scoresWindow() const { return m_scores; }
    MdiPCALeverageHotellingT2New* hotellingWindow() const { return m_hotelling; }
    MdiPCAResidualsNew* residualsWindow() const { return m_residuals; }

public slots:
    void slot_btn_ImportData_onclicked() {}
    void slot_tab_changed();
    void slot_RecoverBtn_clicked();
    void slot_PrePageBtn_clicked();
    void slot_NextPageBtn_clicked();

private:
    void init_frame();
    MdiChildMatrixPlot* window(int index) const;

    KVB::Interfaces::Pattern_AnomalyDetection* m_nodeAnomaly;
    QTabWidget* m_tabs = nullptr;
    KVB::Interfaces::NodePCAScores* m_scoresNode = nullptr;
    KVB::Interfaces::NodePCAResiduals* m_residualsNode = nullptr;
    KVB::Interfaces::NodePCALeverageHotellingT2* m_hotellingNode = nullptr;
    MdiPCAScoresNew* m_scores = nullptr;
    MdiPCALeverageHotellingT2New* m_hotelling = nullptr;
    MdiPCAResidualsNew* m_residuals = nullptr;
    QPushButton* m_recoverButton = nullptr;
    QPushButton* m_prevButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
