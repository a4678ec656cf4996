#pragma once

#include "workflow/MainWindowChild.h"

class QPushButton;

namespace KVB {
namespace Interfaces {
class Pattern_ImportData;
}
} // namespace KVB

// Page of workflow step 1: the imported data as the line plot "Original
// Spectra" (one curve per sample), and Next Step to the anomaly detection.
// The plot node lives in the plot folder of the raw data matrix, found again
// by its tag when the page is built once more, so its styling and marks stay
// with the project.
class MW_ImportData : public MainWindowChild
{
    Q_OBJECT
public:
    MW_ImportData(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_ImportData* node, QWidget* parent = nullptr);

    void showPlotTools(bool show) override;

    MdiChildMatrixPlot* plotWindow() const { return m_plot; }

public slots:
    void slot_NextPageBtn_clicked();

private:
    void init_frame();

    KVB::Interfaces::Pattern_ImportData* m_nodeImportData;
    MdiChildMatrixPlot* m_plot = nullptr;
    QPushButton* m_nextButton = nullptr;
};
