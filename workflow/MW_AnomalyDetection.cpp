#include "workflow/MW_AnomalyDetection.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "nodes/core/NodeTypes.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/models/results/NodePCAResiduals.h"
#include "nodes/models/results/NodePCAScores.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/WorkflowPCAWindows.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

namespace {
QIcon anomalyIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}
} // namespace

MW_AnomalyDetection::MW_AnomalyDetection(Qtitan::RibbonPage* plotPage, Pattern_AnomalyDetection* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_nodeAnomaly(node)
{
    init_frame();
}

void MW_AnomalyDetection::init_frame()
{
    if (!m_nodeAnomaly)
        return;
    NodeBase* model = m_nodeAnomaly->FindNodeInWholeTree(m_nodeAnomaly->getModelGUID());
    NodeBase* plots = model ? model->GetSubNode(NodeType::FolderPlots, false) : nullptr;
    if (!plots)
        return;
    m_scoresNode = qobject_cast<NodePCAScores*>(
        plots->GetSubNodeByTag(NodePCAScores::Type, QStringLiteral("Scores"), true));
    m_residualsNode = qobject_cast<NodePCAResiduals*>(
        plots->GetSubNodeByTag(NodePCAResiduals::Type, QStringLiteral("Residuals"), true));
    m_hotellingNode = qobject_cast<NodePCALeverageHotellingT2*>(
        plots->GetSubNodeByTag(NodePCALeverageHotellingT2::Type, QStringLiteral("Hotelling's T2"), true));
    if (!m_scoresNode || !m_residualsNode || !m_hotellingNode)
        return;

    m_tabs = new QTabWidget(this);
    m_scores = new MdiPCAScoresNew(plotRibbonPage(), m_scoresNode);
    m_hotelling = new MdiPCALeverageHotellingT2New(plotRibbonPage(), m_hotellingNode);
    m_residuals = new MdiPCAResidualsNew(plotRibbonPage(), m_residualsNode);
    m_tabs->addTab(m_scores, m_scoresNode->GetIcon(), tr("Scores"));
    m_tabs->addTab(m_hotelling, m_hotellingNode->GetIcon(), tr("Hotelling's T2"));
    m_tabs->addTab(m_residuals, m_residualsNode->GetIcon(), tr("Residuals"));

    for (MdiChildMatrixPlot* w : {static_cast<MdiChildMatrixPlot*>(m_scores), static_cast<MdiChildMatrixPlot*>(m_hotelling),
                                  static_cast<MdiChildMatrixPlot*>(m_residuals)})
        connect(w, &MdiChildMatrixPlot::markedDataGUIDsChangedSignal, m_nodeAnomaly,
                &Pattern_AnomalyDetection::changedAnomalySample, Qt::DirectConnection);
    connect(m_nodeAnomaly, &Pattern_AnomalyDetection::markThisSignal, m_scores, &MdiPCAScoresNew::markThisSlot,
            Qt::DirectConnection);

    // The two windows with a confidence level and the two with a number of
    // components follow each other.
    connect(m_scores, &MdiPCAScoresNew::signal_ComboBoxPercentChanged, m_hotelling,
            &MdiPCALeverageHotellingT2New::onComboBoxPercentChanged);
    connect(m_hotelling, &MdiPCALeverageHotellingT2New::signal_ComboBoxPercentChanged, m_scores,
            &MdiPCAScoresNew::setComboBoxPercentIndex);
    connect(m_residuals, &MdiPCAResidualsNew::signal_ComboBoxPCChanged, m_hotelling,
            &MdiPCALeverageHotellingT2New::setComboBoxPC);
    connect(m_hotelling, &MdiPCALeverageHotellingT2New::signal_ComboBoxPCChanged, m_residuals,
            &MdiPCAResidualsNew::setComboBoxPC);

    m_hotelling->reCalOutliers();

    m_recoverButton = new QPushButton(tr("Recover Step"), this);
    m_recoverButton->setObjectName(QStringLiteral("recoverStep"));
    m_prevButton = new QPushButton(anomalyIcon("previous.png"), tr("Pre Step"), this);
    m_prevButton->setObjectName(QStringLiteral("previousStep"));
    m_nextButton = new QPushButton(anomalyIcon("next.png"), tr("Next Step"), this);
    m_nextButton->setObjectName(QStringLiteral("nextStep"));
    connect(m_tabs, &QTabWidget::currentChanged, this, &MW_AnomalyDetection::slot_tab_changed, Qt::DirectConnection);
    connect(m_nextButton, &QPushButton::clicked, this, &MW_AnomalyDetection::slot_NextPageBtn_clicked);
    connect(m_prevButton, &QPushButton::clicked, this, &MW_AnomalyDetection::slot_PrePageBtn_clicked);
    connect(m_recoverButton, &QPushButton::clicked, this, &MW_AnomalyDetection::slot_RecoverBtn_clicked);
    m_recoverButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_recoverButton);
    row->addWidget(m_prevButton);
    row->addWidget(m_nextButton);
    layout->addLayout(row);

    if (isValidationPredictionProject())
        for (QPushButton* b : {m_recoverButton, m_prevButton, m_nextButton})
            b->setEnabled(false);

    slot_tab_changed();
}

MdiChildMatrixPlot* MW_AnomalyDetection::window(int index) const
{
    switch (index) {
    case 0:
        return m_scores;
    case 1:
        return m_hotelling;
    case 2:
        return m_residuals;
    default:
        return nullptr;
    }
}

void MW_AnomalyDetection::slot_tab_changed()
{
    if (!m_tabs)
        return;
    const int current = m_tabs->currentIndex();
    MdiChildMatrixPlot* w = window(current);
    if (Qtitan::RibbonPage* page = plotRibbonPage()) {
        // A window that shows its table has no use for the plot tools.
        const bool showsTable = w && w->plotWidget() && w->plotWidget()->isHidden();
        page->setEnabled(!showsTable);
        if (!showsTable)
            activeRibPage(page);
    }
    for (int i = 0; i < 3; ++i)
        if (i != current)
            setPlotGroupsVisible(window(i), false);
    setPlotGroupsVisible(w, true);
}

void MW_AnomalyDetection::showPlotTools(bool show)
{
    if (!m_tabs)
        return;
    MainWindowChild::showPlotTools(show);
    for (int i = 0; i < 3; ++i)
        setPlotGroupsVisible(window(i), false);
    if (show) {
        if (Qtitan::RibbonPage* page = plotRibbonPage())
            page->setVisible(true);
        setPlotGroupsVisible(window(m_tabs->currentIndex()), true);
    }
}

void MW_AnomalyDetection::slot_RecoverBtn_clicked()
{
    if (!m_nodeAnomaly || !m_scores)
        return;
    m_nodeAnomaly->resetAnomalySample();
    QStringList rows = m_nodeAnomaly->getselectedRowsGuid();
    m_scores->markThisSlot(rows, true);
}

void MW_AnomalyDetection::slot_PrePageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() - 1);
}

void MW_AnomalyDetection::slot_NextPageBtn_clicked()
{
    if (m_nodeAnomaly && m_nodeAnomaly->isSettingChanged() && mayRegenerate(2))
        m_nodeAnomaly->generatSubMatrix();
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}
