#include "app/MdiChild4.h"

#include <QHBoxLayout>
#include <QSplitter>

#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "nodes/core/NodeLayout4.h"
#include "nodes/core/NodeTypes.h"

using KVB::Interfaces::NodeBase;
namespace NodeType = KVB::Interfaces::NodeType;

MdiChild4::MdiChild4(NodeBase* layoutNode)
    : MdiChild(layoutNode)
{
    auto* layout4 = qobject_cast<KVB::Interfaces::NodeLayout4*>(layoutNode);
    if (!layout4 || layout4->GetNodeType() != NodeType::Layout4)
        return;
    m_subNodes = layout4->getSubNodeList();

    auto* outer = new QSplitter(Qt::Vertical);
    auto* top = new QSplitter(Qt::Horizontal);
    auto* bottom = new QSplitter(Qt::Horizontal);
    outer->addWidget(top);
    outer->addWidget(bottom);

    for (int pane = 0; pane < m_subNodes.size() && pane < KVB::Interfaces::NodeLayout4::kMaxPanes; ++pane) {
        if (!m_subNodes.at(pane))
            continue;
        if (MdiChild* child = createChildWindow(m_subNodes.at(pane)))
            (pane < 2 ? top : bottom)->addWidget(child);
    }

    for (QSplitter* s : {outer, top, bottom}) {
        s->setOpaqueResize(false);
        for (int i = 0; i < s->count(); ++i) {
            s->setStretchFactor(i, 1);
            s->setCollapsible(i, false);
        }
    }

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(outer);
    setLayout(layout);
}

QString MdiChild4::title() const
{
    return windowTitle();
}

QList<NodeBase*> MdiChild4::subNodeList() const
{
    return m_subNodes;
}

MdiChild* MdiChild4::createChildWindow(NodeBase* node)
{
    if (!node)
        return nullptr;
    const int type = node->GetNodeType();
    switch (type) {
    case NodeType::Unknown:
        return new MdiChild(node);
    case NodeType::Layout4:
        return new MdiChild4(node);
    case NodeType::Matrix:                       // matrix table window
        return new MdiChildMatrix(node);
    case NodeType::RowSet:                       // subset table window
    case NodeType::ColSet:
    case NodeType::SubSet:
        return new MdiChildMatrixSubSet(node);
    // The 2-D plot windows are not written yet; until they are, these panes
    // stay empty.
    case NodeType::RowSetPlot:                   // 2-D plot window
    case NodeType::ColSetPlot:
    case NodeType::SubSetPlot:
        return nullptr;
    default:
        return nullptr;
    }
}
