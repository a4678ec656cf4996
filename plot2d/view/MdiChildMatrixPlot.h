#pragma once

#include <QPointer>
#include <QColor>
#include <QPointF>
#include <QStringList>
#include <QVector>

#include "base/MdiChild.h"

class AlgorithmFixHModel;
class AlgorithmFixVModel;
class AlgorithmPlotModel;
class FreezeSubTabeView;
class MatrixFixedCSubTableViewModel;
class MatrixFixedHSubTableViewModel;
class MatrixFixedVSubTableViewModel;
class QAction;
class QComboBox;
class QStandardItemModel;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotPanner;
class QwtPlotEx;

namespace Qtitan {
class RibbonGroup;
class RibbonPage;
} // namespace Qtitan

namespace KVB {
namespace Interfaces {
class NodeMatrix;
class NodeMatrixSubSet;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The window of one 2-D plot node and the base of every 2-D result window:
// the plot widget and the frozen-header table of the plotted data, one shown
// at a time, with the window's ribbon groups (drawn objects, zoom and pan,
// marking, line selectors of internal scatters). Marks go between table,
// plot and node; the selector states are kept in the node when the window
// closes.
class MdiChildMatrixPlot : public MdiChild
{
    Q_OBJECT
public:
    explicit MdiChildMatrixPlot(KVB::Interfaces::NodeBase* node);
    ~MdiChildMatrixPlot() override;

    // Adds the window's groups to the page. Result windows made without a
    // page finish their ribbon part here.
    void createRibbonGroups(Qtitan::RibbonPage* page) override;
    bool usesPlotPage() const override { return true; }
    // Shows or hides the window's groups on their page (only the current
    // window's groups show).
    void showRibbonGroups(bool show) override;
    // The "Marking." group, or null before the groups are made.
    Qtitan::RibbonGroup* markingGroup() const { return m_markGroup; }

    QwtPlotEx* plotWidget() const { return m_plotWidget; }
    FreezeSubTabeView* tableView() const { return m_tableView; }
    KVB::Interfaces::NodeMatrixSubSetPlot* plotNode() const { return m_plotNode; }

    virtual void showSelectedMatrixSlot();
    virtual void showGraphicsSlot();
    virtual void unmarkAll();
    virtual void markThisSlot(QStringList& guids, bool bIsRowOrCol);

signals:
    void indexXYChangedSignal(int xIndex, int yIndex);
    void indexXYZChangedSignal(int xIndex, int yIndex, int zIndex);
    void markedDataGUIDsChangedSignal(QStringList& guids, bool isRow);

public slots:
    void documentWasModified() override;

protected slots:
    void markSamplesOrVariablesChangedSlot();
    void markOneByOneActionSlot();
    void markWithRectActionSlot();
    void unmarkWithRectActionSlot();
    void unmarkAllActionSlot();
    void zoomerActionSlot();
    void zoomerResetActionSlot();
    void zoomerBackActionSlot();
    void zoomerForwardActionSlot();
    void zoomerPanActionSlot();
    void reverseMarkSlot();
    void originXYAction();
    void slot_deletedGUIDs(QStringList deletedGUIDs, bool isRow);

private slots:
    void indexXYChangedSlot();
    void indexXYZChangedSlot();
    void updata_Submodel(KVB::Interfaces::NodeMatrixSubSet* p_node);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Services of result windows.
    void createResultPlotAndTable();
    void setPlotTitles(QString title, QString xTitle, QString yTitle);
    void showMarkedPoints(const QVector<QPointF>& points);
    QPointF transformToPixel(const QPointF& point);
    void createOriginMarkers();
    // The three result models from the lines of result matrices; the data
    // arguments go unchanged to the fillers of the same name of
    // AlgorithmPlotModel, AlgorithmFixHModel and AlgorithmFixVModel, the
    // colours (first series, second series) to the centre model only.
    void setTableData(QColor first, QColor second, KVB::Interfaces::NodeMatrix* p1, int c1,
                      KVB::Interfaces::NodeMatrix* q1, int d1, KVB::Interfaces::NodeMatrix* p2, int c2,
                      KVB::Interfaces::NodeMatrix* q2, int d2);
    void setTableData(QColor first, QColor second, KVB::Interfaces::NodeMatrix* p, int c,
                      KVB::Interfaces::NodeMatrix* q, int d);
    void setTableData(QColor first, QColor second, KVB::Interfaces::NodeMatrix* p1, int c1, int d1,
                      KVB::Interfaces::NodeMatrix* p2, int c2, int d2);
    void setTableData(QColor first, QColor second, bool byRows, KVB::Interfaces::NodeMatrix* m1, int i1,
                      KVB::Interfaces::NodeMatrix* m2 = nullptr, int i2 = 0, KVB::Interfaces::NodeMatrix* m3 = nullptr,
                      int i3 = 0, KVB::Interfaces::NodeMatrix* m4 = nullptr, int i4 = 0);
    void setTableData(QColor first, QColor second, bool r1, KVB::Interfaces::NodeMatrix* m1, int i1, bool r2,
                      KVB::Interfaces::NodeMatrix* m2, int i2, bool r3, KVB::Interfaces::NodeMatrix* m3, int i3,
                      bool r4, KVB::Interfaces::NodeMatrix* m4, int i4);
    // True for the windows of model results (built by
    // createResultPlotAndTable), which draw their own curves.
    bool isResultWindow() const;

    void createXYGroup(bool rebuild);
    void createXYZGroup();
    void uncheckToolActions();
    void storeSelectors();
    void removeGroups();
    bool isInternalScatter() const;
    // Switches to one of the marking modes, checking `action` last.
    void enterMarking(QAction* action);

    KVB::Interfaces::NodeMatrixSubSetPlot* m_plotNode = nullptr;
    // The page may go before the window (the ribbon closes first).
    QPointer<Qtitan::RibbonPage> m_ribbonPage;
    Qtitan::RibbonGroup* m_ownGroup = nullptr;
    Qtitan::RibbonGroup* m_markGroup = nullptr;
    Qtitan::RibbonGroup* m_objectGroup = nullptr;
    Qtitan::RibbonGroup* m_xyGroup = nullptr;
    Qtitan::RibbonGroup* m_xyzGroup = nullptr;
    Qtitan::RibbonGroup* m_zoomGroup = nullptr;
    Qtitan::RibbonGroup* m_originGroup = nullptr;
    Qtitan::RibbonGroup* m_extraGroup = nullptr;
    QAction* m_lineAction = nullptr;
    QAction* m_arrowAction = nullptr;
    QAction* m_rectAction = nullptr;
    QAction* m_ovalAction = nullptr;
    QAction* m_textAction = nullptr;
    QAction* m_selectAction = nullptr;
    QComboBox* m_markKindCombo = nullptr;
    QAction* m_markOneByOneAction = nullptr;
    QAction* m_markRectAction = nullptr;
    QAction* m_unmarkRectAction = nullptr;
    QAction* m_reverseMarkAction = nullptr;
    QAction* m_unmarkAllAction = nullptr;
    QAction* m_zoomRangeAction = nullptr;
    QAction* m_zoomResetAction = nullptr;
    QAction* m_zoomBackAction = nullptr;
    QAction* m_zoomForwardAction = nullptr;
    QAction* m_panAction = nullptr;
    QAction* m_originXAction = nullptr;
    QAction* m_originYAction = nullptr;
    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
    QComboBox* m_zCombo = nullptr;
    FreezeSubTabeView* m_tableView = nullptr;
    MatrixFixedCSubTableViewModel* m_centreModel = nullptr;
    MatrixFixedVSubTableViewModel* m_fixedColModel = nullptr;
    MatrixFixedHSubTableViewModel* m_fixedRowModel = nullptr;
    // The three table models of a result window, made by
    // createResultPlotAndTable unless the derived window made them (owned).
    AlgorithmPlotModel* m_resultModel = nullptr;
    AlgorithmFixHModel* m_resultFixHModel = nullptr;
    AlgorithmFixVModel* m_resultFixVModel = nullptr;
    // A result window marks rows (samples) or columns (variables) of its
    // result matrices; set by the derived window.
    bool m_resultWindow = false;
    bool m_resultMarksRows = true;
    QwtPlotEx* m_plotWidget = nullptr;
    QwtPlotCurve* m_markCurve = nullptr;
    QwtPlotMarker* m_originVLine = nullptr;
    QwtPlotMarker* m_originHLine = nullptr;
    bool m_linesAreRows = false;
    int m_lineCount = 0;
    QwtPlotPanner* m_panner = nullptr;
    bool m_selectorsStored = false;
};
