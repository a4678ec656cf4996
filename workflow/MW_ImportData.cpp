#include "workflow/MW_ImportData.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "algorithms/LogFile.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "ribbon/RibbonPage.h"

using namespace KVB::Interfaces;

namespace {
const char* const kOriginalSpectra = "Original Spectra";
}

MW_ImportData::MW_ImportData(Qtitan::RibbonPage* plotPage, Pattern_ImportData* node, QWidget* parent)
    : MainWindowChild(plotPage, node, parent), m_nodeImportData(node)
{
    init_frame();
}

void MW_ImportData::init_frame()
{
    auto* raw = m_nodeImportData ? qobject_cast<NodeMatrix*>(m_nodeImportData->getRawDataMatrix()) : nullptr;
    if (!raw) {
        KVB::LogFile::writeLog(
            QStringLiteral("%1(%2):  ").arg(QStringLiteral("MW_ImportData::init_frame")).arg(172)
                + QStringLiteral("MW_ImportData::init_frame(), m_nodeImportData->getRawDataMatrix() == NULL"),
            KVB::LogError);
        return;
    }

    const QString tag = QLatin1String(kOriginalSpectra);
    NodeBase* folder = raw->GetSubNode(NodeType::FolderPlots, true);
    if (!folder)
        return;
    NodeBase* plotNode = folder->GetSubNodeByTag(NodeType::RowSetPlot, tag, false);
    if (!plotNode) {
        const QStringList& xRows = raw->getXrowGUIDs();
        const QString axisX = xRows.isEmpty() ? PlotInterface::numberFromOneKey() : xRows.first();
        auto* plot = new NodeMatrixRowSetPlot(tr("Original Spectra"), PlotRowFirst, PlotLine, raw,
                                              raw->getRowGUIDs(), folder);
        plot->SetTag(tag);
        plot->setPlotInterface(axisX, QString(), 0, true, true, QString());
        plot->resetDescription(true);
        plotNode = plot;
    }

    m_plot = new MdiChildMatrixPlot(plotNode);
    m_plot->setParent(this);
    if (plotRibbonPage())
        m_plot->createRibbonGroups(plotRibbonPage());

    m_nextButton = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("next.png")), tr("Next Step"), this);
    m_nextButton->setObjectName(QStringLiteral("nextStep"));
    connect(m_nextButton, &QPushButton::clicked, this, &MW_ImportData::slot_NextPageBtn_clicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_plot, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_nextButton);
    layout->addLayout(row);
}

void MW_ImportData::slot_NextPageBtn_clicked()
{
    emit signal_PrevOrNext_ButtonOnclicked(stepNumber() + 1);
}

void MW_ImportData::showPlotTools(bool show)
{
    MainWindowChild::showPlotTools(show);
    if (show)
        setPlotGroupsVisible(m_plot, true);
}
