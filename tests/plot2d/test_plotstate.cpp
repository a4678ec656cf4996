// The plot's state on its own, with no plot widget and no property dialog:
// marks kept as marker curves and written into the node's marked list, marks
// brought back from the node, and the series registry the editor follows.
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/properties/StandardItem.h"
#include "qwtext/TaggedCurve.h"
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <qwt_plot.h>

#include "PlotFixtures.h"

using namespace KVB::Interfaces;

namespace {
// One line curve per row of a row-wise plot node, drawn on `plot` and
// registered with `state`, as the plot widget does it.
// Each row of the node as a line curve, announced to the editor when one is
// given (it registers the curve with the state), else to the state.
QList<QwtPlotCurve*> drawRows(NodeMatrixSubSetPlot* node, QwtPlot* plot, PlotState* state, Property* editor = nullptr)
{
    QList<QwtPlotCurve*> out;
    const QStringList guids = node->getRowGUIDs();
    for (int i = 0; i < guids.size(); ++i) {
        auto* curve = new TaggedCurve(QString::number(i + 1));
        curve->setGuid(guids.at(i));
        curve->setSamples(new MatrixSubSetSeriesData(node, PlotRowFirst, i, 0, 0, 0, 1));
        curve->attach(plot);
        if (editor)
            editor->addLineSlot(curve);
        else
            state->addLineSlot(curve);
        out << curve;
    }
    return out;
}

int attachedCurves(QwtPlot* plot)
{
    return plot->itemList(QwtPlotItem::Rtti_PlotCurve).size();
}
} // namespace

class TestPlotState : public QObject
{
    Q_OBJECT
private slots:
    void marksAreWrittenIntoTheNode();
    void marksComeBackFromTheNode();
    void registryFeedsTheEditorTree();
};

// Every change of the marks leaves the node's marked list in the node's
// order, with the marks-are-rows flag of the last change.
void TestPlotState::marksAreWrittenIntoTheNode()
{
    SmallProject p(4, 5);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    QwtPlot plot;
    PlotState state(node, &plot, nullptr);
    drawRows(node, &plot, &state);
    const QStringList rows = node->getRowGUIDs();
    const QStringList cols = node->getColGUIDs();

    state.markThis({rows[2], rows[0]}, true);
    QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[0], rows[2]}));
    QVERIFY(node->isMarkedRows());
    QCOMPARE(attachedCurves(&plot), 4 + 2);

    state.markThis({rows[1], QStringLiteral("{not-in-the-plot}")}, true);     // replaces; unknown GUIDs drop
    QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[1]}));
    QCOMPARE(attachedCurves(&plot), 4 + 1);

    state.markThis({cols[3], cols[1]}, false);
    QCOMPARE(node->getMarkedGUIDs(), QStringList({cols[1], cols[3]}));
    QVERIFY(!node->isMarkedRows());

    state.removeAllMarks();
    QVERIFY(node->getMarkedGUIDs().isEmpty());
    QVERIFY(state.markedGuids().isEmpty());
    QCOMPARE(attachedCurves(&plot), 4);

    // A result plot's marks belong to its window: the state writes nothing.
    node->setResultPlot(true);
    node->setMarkedGUIDs({rows[3]});
    state.markThis({rows[0]}, true);
    QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[3]}));
}

// A second state over the same node (a reopened window) shows the marks the
// first one left in the node; one that shows marks already keeps its own.
void TestPlotState::marksComeBackFromTheNode()
{
    SmallProject p(4, 5);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    const QStringList rows = node->getRowGUIDs();
    {
        QwtPlot plot;
        PlotState first(node, &plot, nullptr);
        drawRows(node, &plot, &first);
        first.markThis({rows[1], rows[3]}, true);
    }
    QwtPlot plot;
    PlotState again(node, &plot, nullptr);
    drawRows(node, &plot, &again);
    again.restoreMarks();
    QCOMPARE(again.markedGuids().toSet(), QSet<QString>({rows[1], rows[3]}));
    QCOMPARE(attachedCurves(&plot), 4 + 2);

    again.markThis({rows[0]}, true);
    node->setMarkedGUIDs({rows[2]});
    again.restoreMarks();
    QCOMPARE(again.markedGuids(), QStringList({rows[0]}));
}

// Series announced to the editor are registered with the state and listed
// under the "Line" row; a series the state drops leaves the tree; clearing
// through the editor deletes the items, the marks and the group row.
void TestPlotState::registryFeedsTheEditorTree()
{
    SmallProject p(3, 4);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    QwtPlot plot;
    PlotState state(node, &plot, nullptr);
    Property editor(&state, nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(editor.plotState(), &state);
    QCOMPARE(editor.plot(), &plot);
    PropertyTreeView* tree = editor.propertyTree();
    auto lineKeys = [tree] {
        QStringList keys;
        for (int r = 0; tree->m_lineRoot && r < tree->m_lineRoot->rowCount(); ++r)
            keys << PropertyTreeView::keyOf(tree->m_lineRoot->child(r)->index());
        return keys;
    };
    const int fixedRows = tree->itemModel()->rowCount();     // canvas, legend, axes, title

    const QList<QwtPlotCurve*> drawn = drawRows(node, &plot, &state, &editor);
    const QStringList rows = node->getRowGUIDs();
    QCOMPARE(lineKeys(), rows);
    QCOMPARE(state.m_series.value(PlotState::KindLine).size(), 3);
    QCOMPARE(&editor.m_series, &state.m_series);     // the editor's members are the state's

    state.removeSeriesItem(drawn[1], PlotState::KindLine);
    QCOMPARE(lineKeys(), QStringList({rows[0], rows[2]}));
    delete drawn[1];

    QStringList marked{rows[0]};
    editor.markThis(marked, true);     // the editor's call marks the state
    QCOMPARE(state.markedGuids(), marked);
    editor.clearSeriesItems();
    QCOMPARE(tree->itemModel()->rowCount(), fixedRows);
    QVERIFY(!tree->m_lineRoot);
    QVERIFY(state.m_series.isEmpty());
    QVERIFY(state.markedGuids().isEmpty());
    QCOMPARE(attachedCurves(&plot), 0);
}

QTEST_MAIN(TestPlotState)
#include "test_plotstate.moc"
