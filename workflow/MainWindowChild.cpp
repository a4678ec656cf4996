#include "workflow/MainWindowChild.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "nodes/core/NodeBase.h"
#include "ribbon/RibbonPage.h"

MainWindowChild::MainWindowChild(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* stepNode, QWidget* parent)
    : QWidget(parent), m_plotPage(plotPage), m_stepNode(stepNode)
{
}

void MainWindowChild::showPlotRibbonGroups(bool show)
{
    if (m_plotPage)
        m_plotPage->setVisible(show);
}

void MainWindowChild::addNavigation(int step)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(m_stepNode ? m_stepNode->GetName() : QString(), this);
    title->setObjectName(QStringLiteral("stepTitle"));
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 6);
    title->setFont(f);
    layout->addWidget(title);
    layout->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    if (step > 1) {
        auto* prev = new QPushButton(tr("Previous Step"), this);
        prev->setObjectName(QStringLiteral("previousStep"));
        connect(prev, &QPushButton::clicked, this, [this, step] { emit signal_PrevOrNext_ButtonOnclicked(step - 1); });
        row->addWidget(prev);
    }
    if (step < 8) {
        auto* next = new QPushButton(tr("Next Step"), this);
        next->setObjectName(QStringLiteral("nextStep"));
        connect(next, &QPushButton::clicked, this, [this, step] { emit signal_PrevOrNext_ButtonOnclicked(step + 1); });
        row->addWidget(next);
    }
    layout->addLayout(row);
}
