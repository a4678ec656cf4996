#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

#include "base/MdiChild.h"
#include "workflow/tabs/ResultLists.h"
#include "workflow/tabs/ResultTabSpec.h"

class MdiChildMatrix;
class MdiChildMatrixPlot;
class QComboBox;
class QTabWidget;
class QVBoxLayout;

namespace Qtitan {
class RibbonPage;
}
namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// What the result tabs of a model, a validation and a prediction share: the
// tab widget that fills the widget, the result area ("Target Name" chooser
// above the window of the chosen result), the spectra tabs of new samples,
// the window factory for result nodes and the handling of the plot tools on
// the plot ribbon page. Built once from the nodes there are; never updated.
class ResultTabWidgetBase : public QWidget
{
    Q_OBJECT
public:
    ~ResultTabWidgetBase() override;

    KVB::Interfaces::NodeBase* resultNode() const { return m_resultNode; }
    QTabWidget* tabWidget() const { return m_tabWidget; }
    QComboBox* resultChooser() const { return m_resultChooser; }
    QWidget* resultArea() const { return m_resultArea; }
    // The window of the chosen result, or null.
    MdiChild* resultWindow() const { return m_resultWindow; }
    Qtitan::RibbonPage* plotRibbonPage() const { return m_plotPage; }

    // The window a result node opens in, or null for a type without one:
    // the window the main window's factory makes for it (tables and plots of
    // matrices, the result plots of every model kind, of variable selections,
    // validations and predictions, and the overlay plots). Plot windows put
    // their ribbon groups on the plot ribbon page.
    MdiChild* createResultWindow(KVB::Interfaces::NodeBase* node) const;
    // Whether the type code has a result window here.
    static bool hasResultWindow(int type);

    // Shows the plot ribbon page with the groups of the window in front, or
    // hides the page.
    virtual void showPlotTools(bool show);
public slots:
    // True while the window in front (or the chosen result's, with the result
    // area in front) is a plot.
    bool isNeedShowPlotBar() const;
    void slot_update_Target_Widget();
    virtual void slot_tab_changed();

protected:
    ResultTabWidgetBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* resultNode, QWidget* parent);

    // Builds the tab widget and the result area (its label reads
    // targetName); the spectra tabs of a validation or prediction come
    // before everything else, named as given (a new validation spectra plot
    // also gets its plot settings).
    enum SpectraTabs { NoSpectra, SpectraKeepDefaults, SpectraWithSettings };
    void build(const QString& targetName, SpectraTabs spectra, const QString& originalName = QString(),
               const QString& pretreatedName = QString());

    void setPlotRibbonPage(Qtitan::RibbonPage* page) { m_plotPage = page; }

    // Adds the tabs and chooser entries of a model kind's row, in its order.
    void buildTabs(const ResultTabSpec& spec);

    void addResultEntry(KVB::Interfaces::NodeBase* node);
    KVB::Interfaces::NodeBase* findInOverview(int type, const QString& tag) const;
    KVB::Interfaces::NodeBase* findPlot(int type) const;
    KVB::Interfaces::NodeBase* findResult(int type, const QString& tag) const;
    KVB::Interfaces::NodeBase* findValidationResult(int type, const QString& tag) const;
    // The node of that type and tag in the folder (none for no folder); a
    // result matrix (0x207) only when it is a matrix.
    static KVB::Interfaces::NodeBase* tagged(KVB::Interfaces::NodeBase* folder, int type, const QString& tag,
                                             bool recursive = false);

    // A tab with the node's window, the node's name and icon; none for no node.
    MdiChildMatrix* addMatrixTab(KVB::Interfaces::NodeBase* node);
    // A tab with the plot window the maker makes on the node; a node the
    // window cannot draw (a validation's scores for a model's scores window)
    // gets the window its own type has instead of an empty plot.
    MdiChild* addPlotTab(KVB::Interfaces::NodeBase* node, ResultTabSpec::WindowMaker make);
    void addWindowTab(QWidget* window, KVB::Interfaces::NodeBase* node);
    // The "Prediction Diagnostics (i)" tabs of the overview folder, i from 0
    // to count - 1; answers the last one added.
    MdiChildMatrix* addDiagnosticsTabs(unsigned count);

    // Adds every entry of the list that is found in its folder of the result
    // node (recursive: the node library's flag of the lookups in a folder).
    void addResultEntries(const ResultLists::List& list, bool recursive);
    // For each child of the result node, each pair found under it.
    void addResultEntriesPerChild(const ResultLists::Pairs& pairs);
    // The result area as the last tab "Other Results".
    void addOtherResultsTab(const QString& text);

private:
    // False for a model result window whose node is of a class it cannot draw.
    static bool drawsItsNode(MdiChild* window);
    void addSpectraTab(KVB::Interfaces::NodeMatrix* matrix, const QString& tag, const QString& name,
                       bool settings);
    KVB::Interfaces::NodeBase* folderOf(ResultLists::Folder folder) const;
    // Gives the model's overview and result folders these display names
    // (their tags stay).
    void nameModelFolders(const QString& overview, const QString& result);
    void showWindowTools(MdiChildMatrixPlot* plot);
    void hidePlotPage();

    KVB::Interfaces::NodeBase* m_resultNode;
    QTabWidget* m_tabWidget = nullptr;
    QComboBox* m_resultChooser = nullptr;
    QWidget* m_windowArea = nullptr;
    QVBoxLayout* m_windowAreaLayout = nullptr;
    // The window goes with its node when the node is deleted meanwhile.
    QPointer<MdiChild> m_resultWindow;
    Qtitan::RibbonPage* m_plotPage;
    QWidget* m_resultArea = nullptr;
    // The node of each chooser entry, null once it is deleted.
    QVector<QPointer<KVB::Interfaces::NodeBase>> m_entryNodes;
};
