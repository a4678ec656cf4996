#pragma once

#include <QPointer>

#include "base/MdiChild.h"

class FreezeSubTabeView;
class MatrixFixedCSubTableViewModel;
class MatrixFixedHSubTableViewModel;
class MatrixFixedVSubTableViewModel;
class QAction;
class QComboBox;
class plot3D;

namespace Qtitan {
class RibbonGroup;
class RibbonPage;
} // namespace Qtitan

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
class NodeMatrixSubSetPlot_3D;
} // namespace Interfaces
} // namespace KVB

// The window of a 3-D plot node: the 3-D scatter graph and, in its place
// on demand, the table of the plotted subset. On the main window's plot
// page it adds drawing and zoom groups (inert for 3-D plots), the marking
// group, and for inner scatter plots the X, Y and Z boxes that choose the
// rows or columns drawn.
class MdiChildMatrixPlot_3D : public MdiChild
{
    Q_OBJECT
public:
    explicit MdiChildMatrixPlot_3D(KVB::Interfaces::NodeBase* node);
    ~MdiChildMatrixPlot_3D() override;

    void createRibbonGroups(Qtitan::RibbonPage* page) override;
    void showRibbonGroups(bool show) override;
    bool usesPlotPage() const override { return true; }
    void createComboxXYZGroup();

    plot3D* graphicsHalf() const { return m_plot3D; }
    FreezeSubTabeView* dataHalf() const { return m_tableView; }
    QComboBox* comboX() const { return m_xCombo; }
    QComboBox* comboY() const { return m_yCombo; }
    QComboBox* comboZ() const { return m_zCombo; }
    QComboBox* markKindCombo() const { return m_markKindCombo; }
    Qtitan::RibbonGroup* markGroup() const { return m_markGroup; }
    Qtitan::RibbonGroup* xyzGroup() const { return m_xyzGroup; }
    Qtitan::RibbonGroup* objectGroup() const { return m_objectGroup; }
    Qtitan::RibbonGroup* zoomGroup() const { return m_zoomGroup; }
    QAction* markOneByOneAction() const { return m_markOneByOneAction; }
    QAction* reverseMarkAction() const { return m_reverseMarkAction; }
    QAction* unmarkAllAction() const { return m_unmarkAllAction; }

signals:
    void indexXYZChangedSignal(int xIndex, int yIndex, int zIndex);

public slots:
    // Marking acts through the graph's marking object and zoom does nothing
    // in 3-D: these answer the ribbon and change nothing.
    void markSamplesOrVariablesChangedSlot() {}
    void markOneByOneActionSlot(bool) {}
    void markWithRectActionSlot() {}
    void unmarkWithRectActionSlot() {}
    void unmarkAllActionSlot() {}
    void zoomerActionSlot() {}
    void zoomerResetActionSlot() {}
    void zoomerBackActionSlot() {}
    void zoomerForwardActionSlot() {}
    void zoomerPanActionSlot() {}
    void reverseMarkSlot() {}
    virtual void unmarkAll() {}
    void slot_deletedGUIDs(QStringList deletedGUIDs, bool isRow);
    void slot_updateSubTab(KVB::Interfaces::NodeMatrixSubSet* subset);
    void indexXYZChangedSlot();
    void updateComboxXYZSlot();
    virtual void showDataSlot();
    virtual void showGraphicsSlot();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Fills the three boxes with the subset's lines and restores the node's
    // indices; then applies the defaults for fewer than three lines.
    void fillComboxXYZ();
    void applyShortListDefaults();
    void removeGroups();

    KVB::Interfaces::NodeMatrixSubSetPlot_3D* m_plotNode = nullptr;
    plot3D* m_plot3D = nullptr;
    QPointer<Qtitan::RibbonPage> m_ribbonPage;
    Qtitan::RibbonGroup* m_markGroup = nullptr;
    Qtitan::RibbonGroup* m_objectGroup = nullptr;
    Qtitan::RibbonGroup* m_xyzGroup = nullptr;
    Qtitan::RibbonGroup* m_zoomGroup = nullptr;
    QAction* m_lineAction = nullptr;
    QAction* m_arrowAction = nullptr;
    QAction* m_textAction = nullptr;
    QAction* m_rectAction = nullptr;
    QAction* m_ovalAction = nullptr;
    QAction* m_selectAction = nullptr;
    QComboBox* m_markKindCombo = nullptr;
    QAction* m_markRectAction = nullptr;
    QAction* m_unmarkRectAction = nullptr;
    QAction* m_markOneByOneAction = nullptr;
    QAction* m_unmarkAllAction = nullptr;
    QAction* m_reverseMarkAction = nullptr;
    QAction* m_zoomRangeAction = nullptr;
    QAction* m_zoomResetAction = nullptr;
    QAction* m_zoomBackAction = nullptr;
    QAction* m_zoomForwardAction = nullptr;
    QAction* m_panAction = nullptr;
    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
    QComboBox* m_zCombo = nullptr;
    FreezeSubTabeView* m_tableView = nullptr;
    MatrixFixedCSubTableViewModel* m_centreModel = nullptr;
    MatrixFixedVSubTableViewModel* m_fixedColModel = nullptr;
    MatrixFixedHSubTableViewModel* m_fixedRowModel = nullptr;
    bool m_axesAreRows = false;
};
