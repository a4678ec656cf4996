/*
 * Lays out the windows of a layout node's sub-nodes in nested splitters. The constructor takes the
 * sub-node list, asks createChildWindow() for a window per pane and hangs two horizontal splitters
 * in a vertical one. createChildWindow() picks a maker by type code, and the layout maker leads
 * back to this constructor, so a layout inside a layout nests.
 */
#include "app/MdiChild4.h"

#include <QHBoxLayout>
#include <QHash>
#include <QSplitter>

#include "nodes/core/NodeLayout4.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/view/PlotWindows.h"
#include "tables/TableWindows.h"

using KVB::Interfaces::NodeBase;
namespace NodeType = KVB::Interfaces::NodeType;

MdiChild4::MdiChild4(NodeBase* layoutNode)
    : MdiChild(layoutNode)
{
    auto* layout4 = qobject_cast<KVB::Interfaces::NodeLayout4*>(layoutNode);
    // Both the class and the type code must match; otherwise the sub-node list stays empty and no
    // splitters are made.
    if (!layout4 || layout4->GetNodeType() != NodeType::Layout4)
        return;
    m_subNodes = layout4->getSubNodeList();

    auto* outer = new QSplitter(Qt::Vertical);
    auto* top = new QSplitter(Qt::Horizontal);
    auto* bottom = new QSplitter(Qt::Horizontal);
    outer->addWidget(top);
    outer->addWidget(bottom);

    // The index decides the row: panes 0 and 1 go to the top, later ones to the bottom. A null
    // entry or a kind without a window leaves no placeholder, so with pane 0 null, pane 1 fills
    // the whole top row.
    for (int pane = 0; pane < m_subNodes.size() && pane < KVB::Interfaces::NodeLayout4::kMaxPanes; ++pane) {
        if (!m_subNodes.at(pane))
            continue;
        if (MdiChild* child = createChildWindow(m_subNodes.at(pane)))
            (pane < 2 ? top : bottom)->addWidget(child);
    }

    for (QSplitter* s : {outer, top, bottom}) {
        // Panes are resized when the handle is released, not during the drag.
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

MdiChild* MdiChild4::makePlainWindow(NodeBase* node)
{
    return new MdiChild(node);
}

MdiChild* MdiChild4::makeLayoutWindow(NodeBase* node)
{
    return new MdiChild4(node);
}

MdiChild* MdiChild4::createChildWindow(NodeBase* node)
{
    if (!node)
        return nullptr;
    // The pane windows by type code; a matrix reference, a 3-D plot or a
    // result plot has none.
    using Make = MdiChild* (*)(NodeBase*);
    static const QHash<int, Make> panes{
        {NodeType::Unknown, &MdiChild4::makePlainWindow}, {NodeType::Layout4, &MdiChild4::makeLayoutWindow},
        {NodeType::Matrix, &makeMatrixWindow},            {NodeType::RowSet, &makeSubSetWindow},
        {NodeType::ColSet, &makeSubSetWindow},            {NodeType::SubSet, &makeSubSetWindow},
        {NodeType::RowSetPlot, &makePlotWindow},          {NodeType::ColSetPlot, &makePlotWindow},
        {NodeType::SubSetPlot, &makePlotWindow},
    };
    const Make make = panes.value(node->GetNodeType(), nullptr);
    return make ? make(node) : nullptr;
}
