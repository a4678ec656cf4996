#pragma once

#include <armadillo>

#include "workflow/MainWindowChild.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class MdiPCAScoresNew;

namespace KVB {
namespace Interfaces {
class Pattern_SamplePartition;
class NodePCAScores;
} // namespace Interfaces
} // namespace KVB

// Page of workflow step 3: splits the normal samples of step 2 into a
// calibration and a validation set. The PCA scores of the normal samples, in
// which calibration samples can be marked by hand, and four automatic
// selections: Kennard-Stone on the data or on the PCA scores, SPXY and
// random. Next Step turns the recorded selection into the two sets.
class MW_SamplePartition : public MainWindowChild
{
    Q_OBJECT
public:
    MW_SamplePartition(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_SamplePartition* node,
                       QWidget* parent = nullptr);

    void showPlotTools(bool show) override;

    // The selection of the chosen function for c calibration samples:
    // indices into the normal samples, ascending; empty when it cannot run.
    arma::Col<unsigned int> selection(int function, int c) const;

    MdiPCAScoresNew* scoresWindow() const { return m_scores; }
    QComboBox* functionCombo() const { return m_function; }
    QComboBox* distanceCombo() const { return m_distance; }
    QSpinBox* pValueSpin() const { return m_pValue; }
    QSpinBox* calibrationSpin() const { return m_part1; }
    QSpinBox* validationSpin() const { return m_part2; }
    QPushButton* partitionButton() const { return m_partitionButton; }
    QPushButton* nextButton() const { return m_nextButton; }

public slots:
    void slot_btn_SamplePartition_onclicked();
    void slot_RecoverBtn_clicked();
    void slot_PrePageBtn_clicked();
    void slot_NextPageBtn_clicked();
    void updatepart1SpinBox();
    void updatepart2SpinBox();
    void computeSamplePartition();
    void slot_PartitionFunction_changed();
    void slot_DistanceMeasure_changed();

private:
    void init_frame();
    int normalSampleCount() const;
    // The group column of the selections: ones, or the class of each sample
    // in a classification project that has one.
    arma::Col<int> groups(const arma::mat& Y, arma::uword n) const;

    KVB::Interfaces::Pattern_SamplePartition* m_nodePartition;
    KVB::Interfaces::NodePCAScores* m_scoresNode = nullptr;
    MdiPCAScoresNew* m_scores = nullptr;
    QLabel* m_functionLabel = nullptr;
    QComboBox* m_function = nullptr;
    QLabel* m_distanceLabel = nullptr;
    QComboBox* m_distance = nullptr;
    QLabel* m_pValueLabel = nullptr;
    QSpinBox* m_pValue = nullptr;
    QLabel* m_part1Label = nullptr;
    QSpinBox* m_part1 = nullptr;
    QLabel* m_part2Label = nullptr;
    QSpinBox* m_part2 = nullptr;
    QPushButton* m_partitionButton = nullptr;
    QPushButton* m_recoverButton = nullptr;
    QPushButton* m_prevButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
