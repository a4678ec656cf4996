#pragma once

#include <QString>
#include <QTreeView>
#include <QVector>
#include <armadillo>
#include <functional>

#include "nodes/plot/PlotInterface.h"
#include "project/MatrixDataCommands.h"
#include "project/ProjectTreeCommands.h"
#include "project/TreeRangeClipboard.h"

class QMenu;
class MethodActionSource;
class ProjectTreeModel;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
class NodeMatrixSubSet;
} // namespace Interfaces
} // namespace KVB

// Tree view of the project pane over the main window's ProjectTreeModel.
//
// It keeps each node's expanded flag in the node itself and re-applies the
// flags after every reset of the model (collapse_expand_item), reveals and
// selects a node given its GUID (expand_item), and offers the node context
// menu on a right click: delete, rename, search, save as a project file,
// favourites, duplicate, check data, export as text or CSV, row and column
// ranges, and the entries that other parts of the program answer through
// the view's signals (plots, adding data, the sample database, model and
// batch dialogs). An entry whose signal nobody receives is shown disabled.
// A double-click or Enter on a node asks for the node's window
// (signal_openNode). The commands of the menu are carried out by the view's
// helpers: ProjectTreeCommands (changes of the tree), MatrixDataCommands (the
// values of a matrix or a set) and TreeRangeClipboard (the row and column
// ranges); the view's slots hand the current node to them.
class ProjectTreeView : public QTreeView
{
    Q_OBJECT
public:
    using RangeRecord = TreeRangeClipboard::RangeRecord;

    explicit ProjectTreeView(QWidget* parent = nullptr);

    ProjectTreeModel* treeModel() const;
    // The node of the current index, or null.
    KVB::Interfaces::NodeBase* currentNode() const;
    // Begins and ends a reset of the tree model around change, then
    // re-applies the expansion flags.
    void changeTree(const std::function<void()>& change);
    // The context menu of a node (entries as the right click shows them);
    // the caller owns it.
    QMenu* createContextMenu(KVB::Interfaces::NodeBase* node);

    // The range clipboard (Copy Range / Paste Range).
    int copiedRowCount() const { return m_ranges.copiedRowCount(); }
    int copiedColCount() const { return m_ranges.copiedColCount(); }
    const QVector<RangeRecord>& rowRanges() const { return m_ranges.rowRanges(); }
    const QVector<RangeRecord>& colRanges() const { return m_ranges.colRanges(); }
    const QVector<RangeRecord>& subsetRanges() const { return m_ranges.subsetRanges(); }

    // Whether the "Plot" sub-menu's entries are enabled (the pane enables
    // them while something receives its plot signals), and the curve types
    // whose entries the receiver draws (all of them unless it says which).
    void setPlotEntriesEnabled(bool on) { m_plotEnabled = on; }
    void setPlotCurveTypes(const QVector<int>& types) { m_plotTypes = types; }

    // ---- method sub-menus (main-window link)
    // The main window's method launchers; while set, the menu of a matrix or
    // a set offers them as "Sample Partition" and "Data Pre-processing".
    void setMainWindowLink(MethodActionSource* link) { m_mainWindowLink = link; }
    MethodActionSource* mainWindowLink() const { return m_mainWindowLink; }

    // Writes a matrix or a subset as delimited text: sChar is
    // the separator. False, with the reason in error, when the file cannot
    // be written; the previous file is then untouched (MatrixTextExport).
    static bool exportToText(const QString& fileName, const QString& sChar, KVB::Interfaces::NodeMatrix* nodeMatrix,
                             QString* error = nullptr);
    static bool exportToText(const QString& fileName, const QString& sChar,
                             KVB::Interfaces::NodeMatrixSubSet* nodeMatrixSub, QString* error = nullptr);

signals:
    void currentNodeChanged(KVB::Interfaces::NodeBase* node);
    void signal_nodeCountChanged();
    void signal_leftMouseClicked();
    void plotLine(KVB::Interfaces::PlotCurveType type);
    void plotScatter();
    void plotStick();
    void plotArea();
    void plotBar();
    void plot3DScatter();
    void plot3DSurface();
    void signal_modifyBatch(KVB::Interfaces::NodeBatchTreatment* batch);
    void signal_applyBatch(KVB::Interfaces::NodeBatchTreatment* batch);
    void updateBaseDataSignal();
    // Requests that other parts of the program answer; the entries that send
    // them are enabled only while something receives them.
    void signal_addData(KVB::Interfaces::NodeMatrix* matrix);
    void signal_importToDatabase(const arma::mat& data, const QStringList& rowGUIDs, const QString& tableDefinition,
                                 const QString& tableName, bool hasX);
    void signal_modifyModel(KVB::Interfaces::NodeBase* model);
    void signal_plotExportToPDF(KVB::Interfaces::NodeBase* plot);
    // A double-click or Enter on a node asks for its window; the receiver
    // sets opened when it showed one (the node then does not also fold or
    // unfold).
    void signal_openNode(KVB::Interfaces::NodeBase* node, bool& opened);

public slots:
    // Expands and collapses every row as its node's expanded flag says.
    void collapse_expand_item();
    // Expands the ancestors of the node with that GUID, flags them as
    // expanded, scrolls to the node and makes it current.
    void expand_item(const QString& guid);
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);
    void edit(const QModelIndex& index);

private slots:
    void on_clicked(const QModelIndex& index);
    void on_action_delete();
    void on_action_rename();
    void on_action_modifyModel();
    void on_action_SearchNode();
    void on_action_SaveThisNode();
    void on_action_modifyBatch();
    void on_action_applyBatch();
    void slot_PlotLine();
    void slot_PlotScatter();
    void slot_PlotStick();
    void slot_PlotArea();
    void slot_PlotBar();
    void slot_Plot3DScatter();
    void slot_Plot3DSurface();
    void slot_PlotSpectrogram();
    void slot_addData();
    void slot_checkData();
    void slot_duplicateMatrix();
    void slot_importToDatabase();
    void slot_getRowsColumnsRange();
    void slot_setRowsColumnsRange();
    void slot_RangeDefine();
    void slot_exportToASCII();
    void slot_exportToCSV();
    void slot_addToFavorites();
    void slot_sortFavoriteNode();
    void slot_plotExportToPDF();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool hasReceiver(const char* signal) const;
    bool openNode(KVB::Interfaces::NodeBase* node);
    void addPlotMenu(QMenu* menu);
    // The method sub-menus of the main-window link (nothing without one).
    void addMethodMenus(QMenu* menu);
    void reveal(const QModelIndex& index);
    bool findAndReveal(const QModelIndex& parent, const QString& guid);

    ProjectTreeCommands m_commands{this};
    MatrixDataCommands m_dataCommands{this};
    TreeRangeClipboard m_ranges{this};
    bool m_plotEnabled = false;
    MethodActionSource* m_mainWindowLink = nullptr;
    QVector<int> m_plotTypes{KVB::Interfaces::PlotLine,      KVB::Interfaces::PlotScatter,
                             KVB::Interfaces::PlotArea,      KVB::Interfaces::PlotStick,
                             KVB::Interfaces::PlotBar,       KVB::Interfaces::Plot3DScatter,
                             KVB::Interfaces::Plot3DSurface, KVB::Interfaces::PlotImage};
};
