#pragma once

#include <QAction>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>

#include <armadillo>
#include <functional>

#include "plot2d/view/MdiChildMatrixPlot.h"

class QComboBox;
class QwtPlotCurve;
class QwtPlotItem;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
class NodeModelResultPlot;
} // namespace Interfaces
} // namespace KVB

// The frame of every model result window: a plot of a result node's
// matrices with the table of the plotted values one click away, a toolbar
// group of its own on the Plot ribbon page, and marks shared with every
// other window of the node.
//
// A result window base (one per kind of result) derives from this frame
// and supplies only what is its own: its typed node class, its titles and
// row flag (given to the constructor), its plot items, its toolbar
// (createToolbar), its plot (updatePlot) and the sets of points it shows
// (shownSets). The frame builds the models, the table and the plot, makes
// the node connections, places the toolbar, and does all marking on the
// shown sets; the marks and the view state live in the node.
//
// Construction: the base's constructor runs the frame's constructor (which
// casts the node and stops, leaving an empty window, when the node is of
// another class), creates its plot items when typedNode() is not null, and
// ends with finishConstruction(). A window made without a Plot page (the
// window factory's) places its groups when the main window calls
// createRibbonGroups; everything else works before that.
class MdiModelResultBase : public MdiChildMatrixPlot
{
    Q_OBJECT
public:
    ~MdiModelResultBase() override;

    // Places the shared groups and the toolbar group on the page, once.
    void createRibbonGroups(Qtitan::RibbonPage* page) override;

    KVB::Interfaces::NodeModelResultPlot* typedNode() const { return m_resultNode; }
    Qtitan::RibbonGroup* toolbarGroup() const { return m_ownGroup; }
    bool marksRows() const { return m_resultMarksRows; }

public slots:
    // Re-reads the toolbar, stores the view state, redraws and refills the
    // tables.
    virtual void updatePlot() = 0;
    void markThisSlot(QStringList& guids, bool bIsRowOrCol) override;
    void unmarkAll() override;
    // The marking gestures; a window that marks more than its shown sets
    // (the biplot's samples and variables) overrides them.
    virtual void markOneByOne(QPointF pos);
    virtual void markWithRect(QPointF preMousePos, QPointF curMousePos);
    virtual void unmarkWithRect(QPointF preMousePos, QPointF curMousePos);
    virtual void reverseMark();
    // Chooses the suggested component in the component combo.
    void optimalActionSlot();

protected:
    enum Marking { NoMarking, MarkRows, MarkColumns };
    struct Titles
    {
        QString plot, x, y;
    };
    // A set of shown points: point i is (x[i], y[i]) and stands for row i
    // (columns when the window marks columns) of source.
    struct ShownSet
    {
        const arma::vec* x;
        const arma::vec* y;
        KVB::Interfaces::NodeMatrix* source;
    };

    // typedClass: the node class the window reads; node of another class
    // leaves the window empty.
    MdiModelResultBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node,
                       const QMetaObject& typedClass, Marking marking, const Titles& titles,
                       bool scatterPanel = false);

    // The window's toolbar: actions, combos and separators made with the
    // helpers below, in order.
    virtual void createToolbar() = 0;
    // The points the window shows now, in marking order (calibration first).
    virtual QVector<ShownSet> shownSets() const { return {}; }

    // Toolbar, plot, origin lines, marks and scatter panel; the last call
    // of a base's constructor.
    void finishConstruction();

    // ---- toolbar helpers
    // An action with the icon ":/res/<icon>", owned by the window; checkable
    // ones start checked as given.
    QAction* addToolAction(const char* icon, const QString& text, bool checkable = false, bool checked = false);
    // A combo of the toolbar, with a label in front when label is not empty;
    // fixed width when fixedWidth > 0, else at least minWidth.
    QComboBox* addToolCombo(const QString& label = QString(), int fixedWidth = 0, int minWidth = 0);
    void addToolSeparator();
    // Connects a checkable action to its pair slot and then to updatePlot.
    template <class Window>
    void connectChecked(QAction* action, void (Window::*pairSlot)())
    {
        connect(action, &QAction::triggered, static_cast<Window*>(this), pairSlot);
        connect(action, &QAction::triggered, this, &MdiModelResultBase::updatePlot);
    }
    // Pair rules, called from the pair slots. At least one of the two shown
    // (calibration and validation sets):
    static void keepAtLeastOne(QAction* own, QAction* other);
    // Exactly one of the two (T2 or leverage, X or Y, ...):
    static void keepExactlyOne(QAction* own, QAction* other);
    // A view state read back with both or neither of an exactly-one pair
    // checked (a damaged file): preferred is checked, other unchecked.
    static void settleExactlyOne(QAction* preferred, QAction* other);
    // Fills a combo and selects `stored`, or the first item when `stored`
    // is not one of its indices. The items are the program's names as the
    // result nodes store them ("PC 1", "Class 2"); the combo shows them as
    // the interface writes them and keeps the stored text as item data.
    static void fillCombo(QComboBox* combo, const QStringList& items, int stored);
    // The stored text of a combo's current item (as fillCombo got it), for
    // the titles a window writes into its node.
    static QString storedText(const QComboBox* combo);
    // "Suggested PC" for a component combo when the node suggests a
    // component (null otherwise); it chooses the suggested component when
    // the view state says so.
    QAction* addSuggestedAction(QComboBox* componentCombo);
    // In updatePlot: the action is disabled while the chosen component is
    // the suggested one, and the view state follows.
    void updateSuggested(int componentIndex);
    // The component combo's index of the suggested component s (counted
    // from 1): s - 1, unless the combo starts elsewhere (a combo that
    // begins with no components, the orthogonal models' numbering).
    virtual int suggestedIndex(int s) const { return s - 1; }

    // ---- plot helpers
    // A series curve of the node, not yet attached or owned: tagged with the
    // GUID the node keeps for role and styled from the node's line (or dot)
    // record of that role.
    QwtPlotCurve* lineCurve(const QString& title, const QString& role) const;
    QwtPlotCurve* dotCurve(const QString& title, const QString& role) const;
    // Registers a plot item the window owns; releasePlotItems detaches and
    // deletes every one and nulls the pointer. A base's destructor calls it.
    template <class T>
    T* ownPlotItem(T*& item)
    {
        T** slot = &item;
        m_owned.append([slot] {
            if (*slot) {
                (*slot)->detach();
                delete *slot;
                *slot = nullptr;
            }
        });
        return item;
    }
    void releasePlotItems();
    // Labels the bottom axis with names at the positions 1..n (position 0
    // unlabelled); numeric axis for an empty list.
    void setAxisNames(const QStringList& names);
    // Removes a curve from the property editor's list of series (kind as
    // Property::removeSeriesItem).
    void forgetSeries(QwtPlotItem* item, int kind);
    // Redraws the node's marks on the shown sets.
    void refreshMarks();
    // GUID of point i of a set, empty when the source has none.
    QString pointGUID(const ShownSet& set, int i) const;

    void closeEvent(QCloseEvent* event) override;

    KVB::Interfaces::NodeModelResultPlot* m_resultNode = nullptr;
    QComboBox* m_componentCombo = nullptr;   // the combo "Suggested PC" sets
    QAction* m_suggestedAction = nullptr;

private:
    int pointCount(const ShownSet& set) const;
    QStringList currentMarks() const;
    void emitMarks(QStringList& marks);
    void placeToolbar();

    struct ToolItem
    {
        QAction* action = nullptr;
        QPointer<QComboBox> combo;
        QString label;
    };
    Qtitan::RibbonPage* m_pendingPage = nullptr;
    QVector<ToolItem> m_tools;
    QVector<std::function<void()>> m_owned;
    Marking m_marking = NoMarking;
    bool m_scatterPanel = false;
    bool m_finished = false;
};
