#pragma once
// The PCA windows of the workflow's anomaly-detection and sample-partition
// steps: the scores, Hotelling T² and residuals windows with the signals and
// slots by which the step page keeps their component and confidence-level
// choices in step. The T² window turns its limit into marks of the samples
// above it.

#include "results/MdiModelLeverageHotellingsT2Base.h"
#include "results/MdiModelResidualsBase.h"
#include "results/MdiModelScoresBase.h"

// Opens with the calibration set alone; passes on changes of its
// significance level.
class MdiPCAScoresNew : public MdiModelScoresBase
{
    Q_OBJECT
public:
    MdiPCAScoresNew(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

signals:
    void signal_ComboBoxPercentChanged(int index);

public slots:
    void onComboBoxPercentChanged(int index);
    void setComboBoxPercentIndex(int index);
};

class MdiPCALeverageHotellingT2New : public MdiModelLeverageHotellingsT2Base
{
    Q_OBJECT
public:
    MdiPCALeverageHotellingT2New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

signals:
    void signal_ComboBoxPercentChanged(int index);
    void signal_ComboBoxPCChanged(int index);

public slots:
    // Both recompute the outliers from the window's own combo boxes.
    void onComboBoxPercentChanged(int index);
    void setComboBoxPercentIndex(int index);
    void onComboBoxPCChanged(int index);
    void setComboBoxPC(int index);
    // Marks exactly the samples whose T² at the chosen number of components
    // is above the limit of the chosen level; nothing changes while the
    // node lacks its T² or limit matrix or a choice is outside them.
    void reCalOutliers();
};

// Passes on changes of its number of components and follows the T²
// window's; it has no confidence level of its own, so the level slots and
// reCalOutliers do nothing.
class MdiPCAResidualsNew : public MdiModelResidualsBase
{
    Q_OBJECT
public:
    MdiPCAResidualsNew(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

signals:
    void signal_ComboBoxPercentChanged(int index);
    void signal_ComboBoxPCChanged(int index);

public slots:
    void onComboBoxPercentChanged(int index);
    void setComboBoxPercentIndex(int index);
    void onComboBoxPCChanged(int index);
    void setComboBoxPC(int index);
    void reCalOutliers();
};
