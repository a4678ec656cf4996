#pragma once

#include <QPointF>
#include <QStringList>

#include "base/MdiChild.h"

class HCAClassifyDlg;
class QwtPlot;
class QwtPlotPanner;
class QwtPlotZoomerEx;

namespace KVB {
namespace Interfaces {
class NodeHCATreePlot;
}
} // namespace KVB

// The dendrogram of an HCA tree node: leaves stacked from bottom (y = 1) to
// top in the order first child before second child, each merge drawn at
// its height along x, every leaf labelled with its sample number (from 1)
// in the colour of its class. "Classify" in the right-click menu shows the
// class dialog, which the window creates and owns; every change of the
// class count there redraws the tree. For a node of another type the
// window stays empty.
class mdichildHCAPlot : public MdiChild
{
    Q_OBJECT
public:
    explicit mdichildHCAPlot(KVB::Interfaces::NodeBase* node);
    ~mdichildHCAPlot() override;

    QwtPlot* plot() const { return m_qwtPlot; }
    HCAClassifyDlg* classifyDialog() const { return m_classify; }

signals:
    void markedDataGUIDsChangedSignal(QStringList& guids, bool);

public slots:
    void rePlot();
    void zoomerActionSlot();
    void zoomerResetActionSlot();
    void zoomerBackActionSlot();
    void zoomerForwardActionSlot();
    void show_ClassifyDlg();

private:
    void setupPlot();
    // Draws the sub-tree of tree node i and answers where its parent's
    // vertical line meets it.
    QPointF drawNode(int i);
    void addLine(const QPointF& a, const QPointF& b);

    KVB::Interfaces::NodeHCATreePlot* m_tree = nullptr;
    QwtPlot* m_qwtPlot = nullptr;
    QwtPlotZoomerEx* m_zoomer = nullptr;
    HCAClassifyDlg* m_classify = nullptr;
    int m_leafCounter = 1;
};
