/*
 * Tests the plot nodes: their style records, their settings, their storage and copies, and the
 * passing on of marks between the views of one plot. Records live in a map under string keys,
 * either fixed keys that exist from creation or keys such as curve GUIDs that come and go with the
 * curves. Dump turns records into text so that whole maps can be compared after a file or a clone,
 * and View plays the part of a plot window through the same signals and slots. Most tests put a
 * plot on the gasoline matrix; the others use a bare node.
 */
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "nodes/props/AreaProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineObjectProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/props/MarkOneByOneProperty.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixColSetPlot.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/core/NodeProject.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/props/PropertyFactory.h"
#include "nodes/props/PropertyFields.h"
#include "nodes/props/StickProperty.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "support/TestFixtures.h"
#include "nodes/props/TextObjectProperty.h"
#include "nodes/io/XMLIO.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"

using namespace KVB::Interfaces;

namespace {

// Every stored field of a record as text, for comparing records.
class Dump : public PropertyFields
{
public:
    // One entry for each field in the order visited, so two records compare equal only if names,
    // values and order agree.
    QStringList out;
    // The two unnamed arguments of the numeric fields are of no use for a dump.
    void field(const QString& n, int& v, int, int) override { out << n + "=" + QString::number(v); }
    void field(const QString& n, bool& v) override { out << n + "=" + (v ? "1" : "0"); }
    // 17 significant digits tell any two different doubles apart, so a value that lost precision
    // in the file would show up.
    void field(const QString& n, double& v, double, double) override { out << n + "=" + QString::number(v, 'g', 17); }
    void field(const QString& n, QString& v) override { out << n + "=" + v; }
    // The form with alpha is needed for half-transparent colours: QColor(1, 2, 3, 4) becomes
    // "#04010203", and a lost alpha changes the text.
    void field(const QString& n, QColor& v) override { out << n + "=" + v.name(QColor::HexArgb); }
    // Points are written with the default precision of arg(), six significant digits, not the 17
    // used for single numbers.
    void field(const QString& n, QPointF& v) override { out << n + QString("=%1,%2").arg(v.x()).arg(v.y()); }
    // All points go into one entry, joined by ";", so a vector still counts as one field and an
    // empty one gives just "name=".
    void field(const QString& n, QVector<QPointF>& v) override
    {
        QStringList p;
        for (const QPointF& q : v)
            p << QString("%1,%2").arg(q.x()).arg(q.y());
        out << n + "=" + p.join(";");
    }
};

// The type key comes first, so records of different classes differ even when their fields look
// alike. A null record gives an empty list.
QStringList dump(PropertyBase* p)
{
    Dump d;
    if (p) {
        d.out << p->typeKey();
        p->visitFields(d);
    }
    return d.out;
}

// The whole style map of a plot as text (keys, classes, fields).
QStringList dumpMap(const NodeMatrixSubSetPlot& plot)
{
    QStringList out;
    const auto& map = plot.getPropertyMap();
    // Each entry reads "key:type|field=value|...". Two plots compare equal only if both maps are
    // walked in the same order.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        out << it.key() + ":" + dump(it.value()).join("|");
    return out;
}

// A view of a plot node in the way plot windows and plot items are wired.
class View : public QObject
{
    Q_OBJECT
public:
    // Both lists grow by one for each call of markThisSlot(), so their size tells how often the
    // node served this view.
    QList<QStringList> seen;
    QList<bool> flags;
    // Optional behaviour of a view, run after the call was recorded. It may edit the list in place
    // or mark again, which calls into the node while it is still relaying.
    std::function<void(QStringList&, bool)> react;

    // The list is taken by value because the signal needs an lvalue to bind its reference to; this
    // also lets the tests pass temporaries.
    void mark(QStringList guids, bool rows) { emit markedDataGUIDsChangedSignal(guids, rows); }

public slots:
    void markThisSlot(QStringList& guids, bool rows)
    {
        // Stored before react runs, so an edit made there does not appear in this view's own
        // record.
        seen << guids;
        flags << rows;
        if (react)
            react(guids, rows);
    }

signals:
    void markedDataGUIDsChangedSignal(QStringList& guids, bool rows);
};

void wire(View& v, NodeMatrixSubSetPlot& node)
{
    // A signal is connected to a signal here: the view's mark becomes the node's signal, and the
    // node answers with markThisSignal to all the views wired to it, the sender included.
    // Everything lives on one thread, so the calls are direct and nested, and the list reference
    // stays valid during them. Views are served in the order in which they were wired.
    QObject::connect(&v, &View::markedDataGUIDsChangedSignal, &node, &NodeMatrixSubSetPlot::markedDataGUIDsChangedSignal);
    QObject::connect(&node, &NodeMatrixSubSetPlot::markThisSignal, &v, &View::markThisSlot);
}

// Deletes whole rows of a matrix as the table editor does.
void deleteRows(NodeMatrix* m, const QVector<int>& rows)
{
    // The model holds no data; it only lends indexes with the right row and column numbers. It
    // must outlive the call, since the indexes point to it.
    QStandardItemModel model(m->rowCount(), m->colCount());
    QModelIndexList sel;
    // A row counts as whole only with all its cells selected, so each row adds as many indexes as
    // the matrix has columns.
    for (int r : rows)
        for (int c = 0; c < m->colCount(); ++c)
            sel << model.index(r, c);
    // A failing QVERIFY in a helper marks the test as failed but returns from the helper alone;
    // the calling test goes on.
    QVERIFY(m->cTableDelete(sel));
}

// mid() gives a shorter list when the matrix has fewer than n rows.
QStringList firstRows(NodeMatrix* m, int n)
{
    return m->getRowGUIDs().mid(0, n);
}

} // namespace

// The slots named _data supply rows to the test of the same name; the other tests each build their
// own nodes and share nothing.
class TestPlotNode : public QObject
{
    Q_OBJECT
private slots:
    void fixedRecordsExistFromCreation_data();
    void fixedRecordsExistFromCreation();
    void fixedRecordsCannotBeReplacedOrRemoved();
    void curveRecordsFollowTheCurves();
    void roundTripThroughProjectFile();
    void unknownAndMisplacedRecordsAreSkipped();
    void hostilePlotSettings_data();
    void hostilePlotSettings();
    void cloneHasIndependentRecords();
    void copiesForComputationsLeavePlotsOut();
    void copyOnAnotherThreadAsksNoWindow();
    void markRelayReachesEveryView();
    void markRelayStopsAnsweringViews();
    void classGuidListsAndCurveRecords();
};

void TestPlotNode::fixedRecordsExistFromCreation_data()
{
    // The type travels as a plain int, the form in which the factory takes it.
    QTest::addColumn<int>("type");
    QTest::newRow("row set plot") << NodeType::RowSetPlot;
    QTest::newRow("column set plot") << NodeType::ColSetPlot;
    QTest::newRow("subset plot") << NodeType::SubSetPlot;
    QTest::newRow("row set 3-D") << NodeType::RowSetPlot3D;
    QTest::newRow("column set 3-D") << NodeType::ColSetPlot3D;
    QTest::newRow("subset 3-D") << NodeType::SubSetPlot3D;
    QTest::newRow("combined external") << NodeType::CombinedPlotExternal;
    QTest::newRow("combined internal") << NodeType::CombinedPlotInternal;
}

void TestPlotNode::fixedRecordsExistFromCreation()
{
    QFETCH(int, type);
    // The factory gives a bare node without parent or matrix, owned by the caller, so the records
    // below can only come from construction.
    std::unique_ptr<NodeBase> n(NodeFactrory::CreateNode(type));
    auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(n.get());
    QVERIFY(plot);
    QCOMPARE(plot->GetNodeType(), type);
    const QStringList keys = plot->fixedPropertyKeys();
    // Six is the smallest set: a 3-D plot is asked below for three axes, a title, a legend and a
    // root record for its points.
    QVERIFY(keys.size() >= 6);
    for (const QString& k : keys) {
        QVERIFY2(plot->findProperty(k), qPrintable(k));
        // No GUID ("{...}") and no series name (a number) can take a fixed key.
        QVERIFY(k.startsWith('#'));
    }
    // The 3-D plots also derive from the 2-D subset plot, so the cast above succeeds for them too
    // and the difference must be asked for separately.
    const bool threeD = qobject_cast<NodeMatrixSubSetPlot_3D*>(plot) != nullptr;
    if (threeD) {
        auto* p3 = static_cast<NodeMatrixSubSetPlot_3D*>(plot);
        QVERIFY(p3->getAxisXProperty3D() && p3->getAxisYProperty3D() && p3->getAxisZProperty3D());
        QVERIFY(p3->getTittleProperty3D() && p3->getScatterLegendProperty3D() && p3->getScatterRootProperty3D());
        // The canvas getter is inherited but has no record behind it in a 3-D plot, so callers
        // that handle both kinds must expect null.
        QVERIFY(!plot->getCanvasProperty());
    } else {
        QVERIFY(plot->getCanvasProperty() && plot->getLegendProperty() && plot->getTittleProperty());
        QVERIFY(plot->getAxisXProperty() && plot->getAxisYProperty() && plot->getAxisY2Property());
        QVERIFY(plot->getLineRootProperty() && plot->getDotRootProperty() && plot->getDotRootProperty2());
        QVERIFY(plot->getDotRootPredictionProperty() && plot->getAreaRootProperty());
        QVERIFY(plot->getStickRootProperty() && plot->getBarRootProperty());
        QVERIFY(plot->getScatter3DProperty() && plot->getSurface3DProperty());
        // The three axis records style three different axes.
        QCOMPARE(plot->getAxisXProperty()->axisId, 2);
        QCOMPARE(plot->getAxisYProperty()->axisId, 0);
        QCOMPARE(plot->getAxisY2Property()->axisId, 1);
        // These two pointers belong to a window and stay null until one sets them.
        QVERIFY(!plot->getLegendProperty()->legendItem && !plot->getLegendProperty()->legendWidget);
    }
}

void TestPlotNode::fixedRecordsCannotBeReplacedOrRemoved()
{
    NodeMatrixSubSetPlot plot;
    CanvasProperty* canvas = plot.getCanvasProperty();
    // A fixed key accepts only a record of its own class. The refused call returns false and
    // leaves the old record in place, at the same address.
    QVERIFY(!plot.insertProperty(NodeMatrixSubSetPlot::canvasKey(), new LineProperty));
    QCOMPARE(plot.getCanvasProperty(), canvas);
    QVERIFY(!plot.removeProperty(NodeMatrixSubSetPlot::canvasKey()));
    QVERIFY(plot.getCanvasProperty());
    auto* fresh = new CanvasProperty;
    fresh->antialiased = true;
    // A record of the right class does replace the old one, so canvas must not be used after this;
    // the next check asks the getter again.
    QVERIFY(plot.insertProperty(NodeMatrixSubSetPlot::canvasKey(), fresh));
    QVERIFY(plot.getCanvasProperty()->antialiased);

    // Other keys take any record and can be removed.
    QVERIFY(plot.insertProperty("3", new DotProperty));
    QVERIFY(plot.findProperty<DotProperty>("3"));
    // The typed lookup gives null both for a missing key and for a record of another class.
    QVERIFY(!plot.findProperty<LineProperty>("3"));
    QVERIFY(plot.removeProperty("3"));
    QVERIFY(!plot.findProperty("3"));
}

void TestPlotNode::curveRecordsFollowTheCurves()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    const QStringList rows = firstRows(m, 5);
    // Five rows drawn one curve per row, so the curve GUIDs are exactly the row GUIDs.
    auto* plot = new NodeMatrixRowSetPlot("Line", PlotRowFirst, PlotLine, m, rows,
                                          m->GetSubNode(NodeType::FolderPlots, true));
    QCOMPARE(plot->getGUIDs(), rows);
    QVector<QColor> colours;
    for (const QString& g : rows) {
        auto* line = plot->findProperty<LineProperty>(g);
        QVERIFY(line);
        // No two of the five curves may share a colour; each one is checked against those
        // collected so far.
        QVERIFY(!colours.contains(line->lineColor));
        colours << line->lineColor;
    }
    // A window's own record under a curve GUID is left alone.
    const QString last = rows.last();
    // This replaces the line record of the fifth curve by one of a class that no curve type uses.
    // The change to scatter must then convert the first four and pass over this one.
    plot->insertProperty(last, new TextObjectProperty);
    plot->setPlotCurveType(PlotScatter);
    for (const QString& g : rows.mid(0, 4))
        QVERIFY(plot->findProperty<DotProperty>(g));
    QVERIFY(plot->findProperty<TextObjectProperty>(last));

    // One curve per column: the rows' records go, every column gets one.
    plot->setPlotCurveType(PlotBar);
    // The plot is limited to certain rows but not to certain columns, so with one curve per column
    // it has all 401 of them.
    plot->setPlotRowColType(PlotColFirst);
    QCOMPARE(plot->getGUIDs().size(), 401);
    for (const QString& g : rows.mid(0, 4))
        QVERIFY(!plot->findProperty(g));
    // Index 400 is the last of the 401 columns.
    QVERIFY(plot->findProperty<BarProperty>(m->getColGUIDs().at(400)));

    // Columns deleted from the matrix lose their records.
    plot->setPlotRowColType(PlotRowFirst);
    plot->setPlotCurveType(PlotArea);
    const QString goneRow = rows.at(1);
    QVERIFY(plot->findProperty<AreaProperty>(goneRow));
    // The five plotted rows are the first of the matrix, so row 1 of the matrix is rows.at(1).
    // Five curves less one leaves four, and the neighbour keeps its record.
    deleteRows(m, {1});
    QCOMPARE(plot->getGUIDs().size(), 4);
    QVERIFY(!plot->findProperty(goneRow));
    QVERIFY(plot->findProperty<AreaProperty>(rows.at(2)));

    // No records for kinds without curves.
    plot->setPlotCurveType(PlotImage);
    // An image has no curves, so their records go, while the fixed ones such as the canvas stay.
    QVERIFY(!plot->findProperty(rows.at(2)));
    QVERIFY(plot->getCanvasProperty());
}

void TestPlotNode::roundTripThroughProjectFile()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    NodeBase* folder = m->GetSubNode(NodeType::FolderPlots, true);
    const QStringList rows = firstRows(m, 3);
    // Three rows and the columns 10 to 13: a subset that is neither the whole matrix nor starts at
    // its first column.
    auto* plot = new NodeMatrixSubSetPlot("Scatter", PlotColFirst, PlotScatter, m, rows,
                                          m->getColGUIDs().mid(10, 4), folder);
    plot->setPlotInterface(m->getXrowGUIDs().first(), QString(), 1, true, true, m->getYcolGUIDs().first());
    plot->setResultRowsMarked(true);
    // Must follow setPlotInterface(): its last argument names the column from whose values these
    // GUIDs are made.
    plot->setInteriorScatterColGUIDs();
    QVERIFY(!plot->getInteriorScatterColGUIDs().isEmpty());
    plot->setMarkedGUIDs(rows.mid(0, 2));
    plot->setMarkedRows(true);
    plot->setMarkKind(1);
    plot->setIndexX(3);
    plot->setIndexY(2);
    // The plot also refers to a matrix of the project, and after reading this must lead to the
    // matrix with the same GUID again.
    plot->setNodeMatrix1(m);

    plot->getCanvasProperty()->majorGridStyle = 1;
    plot->getCanvasProperty()->backgroundColor = QColor(1, 2, 3, 4);
    plot->getLegendProperty()->position = 2;
    // Addresses that are not null but never followed. They show that the pointers of a window are
    // neither written to the file nor part of the dump.
    plot->getLegendProperty()->legendItem = reinterpret_cast<QwtPlotLegendItem*>(plot);
    plot->getLegendProperty()->legendWidget = reinterpret_cast<QwtLegend*>(plot);
    // A letter outside ASCII and the characters that XML must escape, to test the encoding of the
    // file.
    plot->getTittleProperty()->tittle = QString::fromUtf8("Octane \xce\xb1 <&>");
    plot->getAxisXProperty()->tittleFontBold = false;
    plot->getLineRootProperty()->xSpan = -1500.25;
    plot->getDotRootProperty()->labelVisible = true;
    auto* dot = plot->findProperty<DotProperty>(plot->getInteriorScatterColGUIDs().first());
    QVERIFY(dot);
    dot->symbolStyle = 14;
    auto* stick = new StickProperty;
    stick->symbolEnabled = true;
    // This key is no curve of the plot, yet the record must be stored and read like the others.
    plot->insertProperty("{11111111-2222-3333-4444-555555555555}", stick);
    plot->getProperty1()->classColumn = 1;

    // Windows write drawn objects and marks when the node is about to be saved.
    connect(plot, &NodeMatrixSubSetPlot::savedObjPropertySignal, this, [plot] {
        // The signal may come more than once, for a save and again for a clone, so each list is
        // emptied before it is filled; otherwise old objects would pile up.
        plot->savedLineObjPropertyClear();
        plot->savedLineObjProperty().insert("arrow1", new LineObjectProperty(LineObjectProperty::Arrow,
                                                                               QPointF(1, 2), QPointF(3, 4), 2,
                                                                               QColor(Qt::red)));
        plot->savedTextObjPropertyClear();
        plot->savedTextObjProperty().insert("text1", new TextObjectProperty("Arial", 11, 1, QPointF(5, 6),
                                                                             QPointF(40, 12), "peak"));
        plot->savedMarkOneByOnePropertyClear();
        auto* mark = new MarkOneByOneProperty;
        mark->points = {QPointF(1, 1), QPointF(2, 0.5)};
        plot->savedMarkOneByOneProperty().insert(plot->getMarkedGUIDs().first(), mark);
    });

    // Taken before the save. The receiver above fills the lists of drawn objects only during the
    // save, and since these are kept apart from the style map they are checked one by one at the
    // end.
    const QStringList before = dumpMap(*plot);
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.nzk");
    QVERIFY(ProjectFile::save(&project, path).ok());

    ProjectFile::Result result;
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, &result);
    QVERIFY2(back, qPrintable(result.message));
    auto* p = qobject_cast<NodeMatrixSubSetPlot*>(back->FindNodeInWholeTree(plot->GetGUID()));
    QVERIFY(p);
    QCOMPARE(p->GetNodeType(), NodeType::SubSetPlot);
    // The link to the matrix is restored on reading; the GUID shows that it is the matrix the plot
    // was made for.
    QVERIFY(p->getParentMatrix());
    QCOMPARE(p->getParentMatrix()->GetGUID(), m->GetGUID());
    QCOMPARE(p->getRowGUIDs(), rows);
    // One comparison covers the keys, classes and stored fields of all records in the map,
    // including those changed above.
    QCOMPARE(dumpMap(*p), before);
    QVERIFY(!p->getLegendProperty()->legendItem);
    QVERIFY(!p->getLegendProperty()->legendWidget);
    QVERIFY(p->findProperty<StickProperty>("{11111111-2222-3333-4444-555555555555}"));
    QCOMPARE(p->getProperty1()->classColumn, 1);

    QCOMPARE(p->getPlotCurveType(), int(PlotScatter));
    QCOMPARE(p->getPlotRowColType(), int(PlotColFirst));
    QCOMPARE(p->getExteriorPlotType(), 1);
    QCOMPARE(p->getAxisXKey(), m->getXrowGUIDs().first());
    QCOMPARE(p->getSymbolColumnKey(), m->getYcolGUIDs().first());
    QVERIFY(p->isResultRowsMarked());
    QCOMPARE(p->getInteriorScatterColGUIDs(), plot->getInteriorScatterColGUIDs());
    QCOMPARE(p->getMarkedGUIDs(), rows.mid(0, 2));
    QCOMPARE(p->getMarkKind(), 1);
    QCOMPARE(p->getIndexX(), 3);
    QCOMPARE(p->getIndexY(), 2);
    QCOMPARE(p->getCurveGUID1(), plot->getCurveGUID1());
    QVERIFY(p->getNodeMatrix1());
    QCOMPARE(p->getNodeMatrix1()->GetGUID(), m->GetGUID());

    // The objects written by the signal's receiver went into the file.
    QCOMPARE(p->savedLineObjProperty().size(), 1);
    // value() gives null for a missing key, so the pointer is checked before its fields are read.
    LineObjectProperty* arrow = p->savedLineObjProperty().value("arrow1");
    QVERIFY(arrow);
    QCOMPARE(arrow->style, int(LineObjectProperty::Arrow));
    QCOMPARE(arrow->point2, QPointF(3, 4));
    QCOMPARE(p->savedTextObjProperty().value("text1")->text, QString("peak"));
    // The map has one entry, under the first marked GUID, and its two points must both have come
    // back.
    QCOMPARE(p->savedMarkOneByOneProperty().first()->points.size(), 2);
}

void TestPlotNode::unknownAndMisplacedRecordsAreSkipped()
{
    NodeMatrixSubSetPlot plot;
    plot.getAxisXProperty()->tittle = "wavelength";
    plot.insertProperty("{aaaa}", new DotProperty);
    QDomDocument doc;
    QDomElement content = doc.createElement("Content");
    doc.appendChild(content);
    // Start from what the node writes itself, so that only the entries added below are unusual.
    plot.Save2XML_Content(doc, content);

    QDomElement styles = content.firstChildElement("PlotData").firstChildElement("Styles");
    // Appends an Entry with one Record after those already saved. For a fixed key this makes a
    // second entry under the same key.
    auto addEntry = [&](const QString& key, const QString& type, const QString& attr, const QString& value) {
        QDomElement e = doc.createElement("Entry");
        e.setAttribute("key", key);
        QDomElement r = doc.createElement("Record");
        r.setAttribute("type", type);
        r.setAttribute(attr, value);
        e.appendChild(r);
        styles.appendChild(e);
    };
    // Three cases: an unknown class under a free key, a known class under a key meant for another,
    // and an unknown class under a fixed key. None of them may stop the reading or cost the plot a
    // valid record.
    addEntry("{bbbb}", "FancyFutureProperty", "sparkle", "1");
    addEntry(NodeMatrixSubSetPlot::canvasKey(), "LineProperty", "lineWidth", "3");
    addEntry(NodeMatrixSubSetPlot::legendKey(), "FancyLegend", "x", "1");

    NodeMatrixSubSetPlot back;
    // Strange records are passed over without an exception, unlike the bad settings in
    // hostilePlotSettings(), which make the whole read fail.
    back.ReadFromXML_Content(content);
    QVERIFY(!back.findProperty("{bbbb}"));
    QVERIFY(back.getCanvasProperty());
    QVERIFY(back.getLegendProperty());
    // The ordinary records next to the strange ones are still read, both the free dot record and
    // the changed axis title.
    QVERIFY(back.findProperty<DotProperty>("{aaaa}"));
    QCOMPARE(back.getAxisXProperty()->tittle, QString("wavelength"));
}

void TestPlotNode::hostilePlotSettings_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("value");
    // Each row spoils one attribute of PlotData, either with a number outside its range, such as
    // curve type 99 or index -5, or with text that is no number or flag.
    QTest::newRow("curve type") << "curveType" << "99";
    QTest::newRow("row/column type") << "rowColType" << "2";
    QTest::newRow("exterior code") << "exteriorType" << "x";
    QTest::newRow("flag") << "resultPlot" << "maybe";
    QTest::newRow("mark kind") << "markKind" << "7";
    QTest::newRow("index") << "indexX" << "-5";
}

void TestPlotNode::hostilePlotSettings()
{
    QFETCH(QString, attribute);
    QFETCH(QString, value);
    NodeMatrixSubSetPlot plot;
    QDomDocument doc;
    QDomElement content = doc.createElement("Content");
    plot.Save2XML_Content(doc, content);
    QDomElement data = content.firstChildElement("PlotData");
    // setAttribute() would silently add an attribute that does not exist yet. This check makes a
    // renamed attribute fail here and not as a missing exception.
    QVERIFY(data.hasAttribute(attribute));
    data.setAttribute(attribute, value);
    NodeMatrixSubSetPlot back;
    // Set beforehand, so that a read that applies some settings before it finds the bad one would
    // be noticed.
    back.setMarkKind(1);
    QVERIFY_EXCEPTION_THROWN(back.ReadFromXML_Content(content), FileFormatError);
    // A refused file changes nothing.
    QCOMPARE(back.getMarkKind(), 1);
    QCOMPARE(back.getPlotCurveType(), int(PlotLine));
}

void TestPlotNode::cloneHasIndependentRecords()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    auto* plot = new NodeMatrixColSetPlot("Line", PlotColFirst, PlotLine, m, m->getColGUIDs().mid(0, 3),
                                          m->GetSubNode(NodeType::FolderPlots, true));
    // Again only a non-null value that is never followed; the copy must not inherit the window of
    // the original.
    plot->getLegendProperty()->legendWidget = reinterpret_cast<QwtLegend*>(plot);
    plot->getCanvasProperty()->antialiased = true;
    plot->savedLineObjProperty().insert("line1", new LineObjectProperty(LineObjectProperty::Line, QPointF(),
                                                                         QPointF(1, 1), 1, QColor(Qt::blue)));
    plot->setMarkedGUIDs({m->getColGUIDs().at(1)});
    // Created after the setup, so it counts nothing but the signal sent by Clone().
    QSignalSpy saved(plot, &NodeMatrixSubSetPlot::savedObjPropertySignal);

    std::unique_ptr<NodeBase> copyNode(plot->Clone());
    auto* copy = qobject_cast<NodeMatrixColSetPlot*>(copyNode.get());
    QVERIFY(copy);
    QCOMPARE(saved.count(), 1);   // windows of the original stored their objects first
    QVERIFY(copy->GetGUID() != plot->GetGUID());
    // The curve records of the copy have the same keys, because these are GUIDs of the matrix;
    // only the GUID of the node itself is new.
    QCOMPARE(dumpMap(*copy), dumpMap(*plot));
    // The copy refers to the same matrix and does not duplicate it.
    QCOMPARE(copy->getParentMatrix(), m);
    QCOMPARE(copy->getMarkedGUIDs(), plot->getMarkedGUIDs());
    QVERIFY(!copy->getLegendProperty()->legendWidget);

    const QString curve = m->getColGUIDs().at(0);
    QVERIFY(copy->findProperty(curve) != plot->findProperty(curve));
    // Must come before the change to PlotStick below, which replaces the line records of the copy.
    copy->findProperty<LineProperty>(curve)->lineWidth = 9;
    copy->getCanvasProperty()->antialiased = false;
    copy->savedLineObjProperty().value("line1")->width = 5;
    copy->setPlotCurveType(PlotStick);
    // The original still has width 1, not the 9 or 5 given to the copy, so neither the curve
    // records nor the drawn objects are shared.
    QCOMPARE(plot->findProperty<LineProperty>(curve)->lineWidth, 1);
    QVERIFY(plot->getCanvasProperty()->antialiased);
    QCOMPARE(plot->savedLineObjProperty().value("line1")->width, 1);
    QCOMPARE(plot->getPlotCurveType(), int(PlotLine));
    QVERIFY(copy->findProperty<StickProperty>(curve));
}

// The copy a background run works on: a matrix's data alone (values, X, Y,
// names, every GUID) without its sets, plots and batch; of any other node the
// whole subtree but its plots and plot folders. No window of the original
// is asked to store its drawn objects for it.
void TestPlotNode::copiesForComputationsLeavePlotsOut()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    auto* plot = new NodeMatrixRowSetPlot("Spectra", PlotRowFirst, PlotLine, m, firstRows(m, 5),
                                          m->GetSubNode(NodeType::FolderPlots, true));
    // The row set and the batch node are there to be left out of the matrix's own copy and to be
    // kept in the copy of the subtree further down.
    new NodeMatrixRowSet("Rows", m, QVector<int>{0, 1, 2}, m->GetSubNode(NodeType::FolderRowSets, true));
    m->GetSubNode(NodeType::BatchTreatment, true);
    QSignalSpy asked(plot, &NodeMatrixSubSetPlot::savedObjPropertySignal);

    std::unique_ptr<NodeMatrix> data(m->CloneForComputation());
    QVERIFY(data);
    QCOMPARE(asked.count(), 0);
    // Comparing the meta objects asks for exactly the same class, where a cast would also accept a
    // derived one.
    QCOMPARE(data->metaObject(), m->metaObject());
    QCOMPARE(data->GetName(), m->GetName());
    // Only the node itself gets a new GUID; those of rows and columns stay, so results of a run
    // can be matched with the original.
    QVERIFY(data->GetGUID() != m->GetGUID());
    QVERIFY(data->GetChildren().isEmpty());
    // A tolerance of zero asks for identical values, since the data is copied and not calculated
    // again.
    QVERIFY(arma::approx_equal(*data->getMat(), *m->getMat(), "absdiff", 0.0));
    QVERIFY(arma::approx_equal(*data->getX(), *m->getX(), "absdiff", 0.0));
    QVERIFY(arma::approx_equal(*data->getY(), *m->getY(), "absdiff", 0.0));
    QCOMPARE(data->getRowGUIDs(), m->getRowGUIDs());
    QCOMPARE(data->getColGUIDs(), m->getColGUIDs());
    QCOMPARE(data->getXrowGUIDs(), m->getXrowGUIDs());
    QCOMPARE(data->getYcolGUIDs(), m->getYcolGUIDs());
    QCOMPARE(data->getRowNames(), m->getRowNames());
    QCOMPARE(data->getY_Title(), m->getY_Title());

    // A subtree: everything but the plots. The matrix in it keeps its sets
    // and batch there (only its own copy for a run has none).
    NodeFolder folder(NodeType::FolderData, QStringLiteral("Data"));
    // takeChildNode() releases the matrix from the project and the folder becomes its owner, so m
    // stays valid and nothing is deleted twice.
    folder.PushBackChildNode(project.takeChildNode(m));
    auto* results = new NodeFolder(NodeType::FolderResults, QStringLiteral("Results"), &folder);
    // A second plot outside the matrix, to show that plots are left out wherever they stand in the
    // subtree.
    auto* other = new NodeMatrixColSetPlot("Line", PlotColFirst, PlotLine, m, m->getColGUIDs().mid(0, 3),
                                           results);
    QSignalSpy askedOther(other, &NodeMatrixSubSetPlot::savedObjPropertySignal);
    std::unique_ptr<NodeBase> copy(folder.CloneForComputation());
    QVERIFY(copy);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(askedOther.count(), 0);
    QStringList kept;
    // The types are listed in hexadecimal and sorted as text, which puts "1005" before "103". Five
    // nodes remain: the matrix, its row set folder with the row set, the batch node and the
    // results folder. The plot folder and both plots are gone.
    for (const NodeBase* n : copy->GetChildrenAll())
        kept << QString::number(n->GetNodeType(), 16);
    kept.sort();
    QCOMPARE(kept, (QStringList{"1005", "103", "105", "200", "201"}));
    // The matrix was put into the folder before the results, so it is the first child of the copy
    // as well.
    auto* copied = qobject_cast<NodeMatrix*>(copy->GetChildren().first());
    QVERIFY(copied && arma::approx_equal(*copied->getMat(), *m->getMat(), "absdiff", 0.0));
}

// A copy taken on another thread than the plot's asks no window (the
// windows live on the plot's thread and would change the records while they
// are copied): the records are copied as they are stored. So does a save on
// another thread. On its own thread a copy still asks first.
void TestPlotNode::copyOnAnotherThreadAsksNoWindow()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    auto* plot = new NodeMatrixColSetPlot("Line", PlotColFirst, PlotLine, m, m->getColGUIDs().mid(0, 3),
                                          m->GetSubNode(NodeType::FolderPlots, true));
    // These two objects are stored directly, as if a window had done so earlier; the copy must
    // contain them although nobody is asked.
    plot->savedLineObjProperty().insert("line1", new LineObjectProperty(LineObjectProperty::Line, QPointF(),
                                                                         QPointF(1, 1), 1, QColor(Qt::blue)));
    auto* mark = new MarkOneByOneProperty;
    mark->points = {QPointF(1, 1)};
    plot->savedMarkOneByOneProperty().insert(m->getColGUIDs().at(1), mark);
    // Atomic because the receiver runs on whichever thread sends the signal.
    std::atomic<int> asked{0};
    // A direct connection is essential. By default a signal sent from the other thread would be
    // queued for this one, the count would stay 0 and the test would pass whatever the node did.
    connect(plot, &NodeMatrixSubSetPlot::savedObjPropertySignal, this, [&asked] { ++asked; },
            Qt::DirectConnection);

    std::unique_ptr<NodeBase> copy;
    // Joining at once means the two threads never use the plot at the same time, and the copy is
    // complete before it is looked at.
    std::thread([&] { copy.reset(plot->Clone()); }).join();
    QCOMPARE(asked.load(), 0);
    auto* copied = qobject_cast<NodeMatrixSubSetPlot*>(copy.get());
    QVERIFY(copied);
    // The copy is as full as one made on the plot's own thread; leaving out the question must not
    // leave out records.
    QCOMPARE(dumpMap(*copied), dumpMap(*plot));
    QCOMPARE(copied->savedLineObjProperty().size(), 1);
    QCOMPARE(copied->savedMarkOneByOneProperty().value(m->getColGUIDs().at(1))->points, mark->points);
    std::thread([&] {
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("Node"));
        plot->Save2XML(doc, e);
    }).join();
    QCOMPARE(asked.load(), 0);

    // The same call on the plot's own thread raises the count from 0 to 1, which also proves that
    // the receiver was connected all along.
    std::unique_ptr<NodeBase> here(plot->Clone());
    QCOMPARE(asked.load(), 1);
}

void TestPlotNode::markRelayReachesEveryView()
{
    NodeMatrixSubSetPlot node;
    View a, b, c;
    wire(a, node);
    wire(b, node);
    wire(c, node);
    // A view that edits its argument in place does not change the node's list.
    c.react = [](QStringList& guids, bool) { guids << "scribble"; };

    // One mark by view a goes through the node to a, b and c, the sender included, and each must
    // be served exactly once.
    a.mark({"{r1}", "{r2}"}, true);
    for (View* v : {&a, &b, &c}) {
        QCOMPARE(v->seen.size(), 1);
        QCOMPARE(v->flags.first(), true);
    }
    QCOMPARE(a.seen.first(), (QStringList{"{r1}", "{r2}"}));
    QCOMPARE(b.seen.first(), (QStringList{"{r1}", "{r2}"}));
    // The node stores the list as it was marked: without the "scribble" that view c appended to
    // its argument.
    QCOMPARE(node.getMarkedGUIDs(), (QStringList{"{r1}", "{r2}"}));
    QVERIFY(node.isMarkedRows());

    // The slot itself relays as well; columns this time.
    QStringList cols{"{c7}"};
    // The slot takes a reference, so it needs a named list and not a temporary.
    node.markThisSlot(cols, false);
    // The first mark and this call make two; a relay that served a view twice would give more.
    QCOMPARE(b.seen.size(), 2);
    QCOMPARE(b.seen.last(), cols);
    QCOMPARE(a.flags.last(), false);
    QVERIFY(!node.isMarkedRows());

    // An empty list clears the marks everywhere.
    b.mark({}, false);
    QVERIFY(a.seen.last().isEmpty() && b.seen.last().isEmpty());
    QVERIFY(node.getMarkedGUIDs().isEmpty());
}

void TestPlotNode::markRelayStopsAnsweringViews()
{
    NodeMatrixSubSetPlot node;
    View a, echo, stubborn;
    wire(a, node);
    // The chain is a, node, echo and back to the node. The list that comes back equals the one the
    // node already has, so the relay ends there and a has been served once.
    wire(echo, node);
    // A view that answers with the same list starts no second round.
    echo.react = [&echo](QStringList& guids, bool rows) { echo.mark(guids, rows); };
    a.mark({"{x}"}, true);
    QCOMPARE(a.seen.size(), 1);

    // One that keeps changing the list is served a bounded number of times;
    // the node keeps the last list it was given.
    wire(stubborn, node);
    // Counts the answers of the stubborn view and is also their content: "1", "2" and so on. No
    // two answers are equal, so the check for an unchanged list cannot end the exchange.
    int n = 0;
    stubborn.react = [&](QStringList&, bool rows) { stubborn.mark({QString::number(++n)}, rows); };
    a.mark({"{y}"}, true);
    // View a was served once before this mark. More than two calls in all show that changed
    // answers are passed on at least for a while, and fewer than 20 that the nested calls come to
    // an end.
    QVERIFY(a.seen.size() > 2);
    QVERIFY(a.seen.size() < 20);
    // The last answer has the number n and must be stored even if it is no longer relayed.
    QCOMPARE(node.getMarkedGUIDs(), QStringList{QString::number(n)});
}

void TestPlotNode::classGuidListsAndCurveRecords()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    // Octane has many distinct values: one class GUID (and record) each.
    auto* plot = new NodeMatrixSubSetPlot("Scatter", PlotColFirst, PlotScatter, m, firstRows(m, 6),
                                          m->getColGUIDs().mid(0, 2), m->GetSubNode(NodeType::FolderPlots, true));
    plot->setPlotInterface(PlotInterface::numberFromOneKey(), QString(), 1, true, true, m->getYcolGUIDs().first());
    plot->setInteriorScatterColGUIDs();
    // The expected number of classes is counted separately from the first Y column of the six
    // plotted rows. If two of them had the same value there would be five classes, not six.
    QSet<double> distinct;
    for (int r = 0; r < 6; ++r)
        distinct.insert(m->getY(r, 0));
    const QStringList interior = plot->getInteriorScatterColGUIDs();
    QCOMPARE(interior.size(), distinct.size());
    for (const QString& g : interior)
        QVERIFY(plot->findProperty<DotProperty>(g));
    // A repeated call must keep the very same GUIDs, because the dot records hang on them and new
    // GUIDs would lose the styles.
    plot->setInteriorScatterColGUIDs();   // enough already: unchanged
    QCOMPARE(plot->getInteriorScatterColGUIDs(), interior);

    // The argument is the number of GUIDs wanted. Asking for 3 and later for 1 leaves 3, so
    // records that may already be styled are not dropped.
    plot->setGuid1Proprty(3);
    plot->setGuid2Proprty(2);
    plot->setGuid1Proprty(1);             // never shrinks
    QCOMPARE(plot->getGuid1Proprty().size(), 3);
    QCOMPARE(plot->getGuid2Proprty().size(), 2);
    for (const QString& g : plot->getGuid1Proprty() + plot->getGuid2Proprty())
        QVERIFY(plot->findProperty<DotProperty>(g));
    // Asks for 1073741824 GUIDs; at most 1048576 may be made, so a wrong count cannot use up the
    // memory.
    plot->setGuid1Proprty(1 << 30);       // a wild count is bounded
    QVERIFY(plot->getGuid1Proprty().size() <= (1 << 20));

    QVERIFY(plot->getProperty1());
    QVERIFY(plot->getProperty2());
    // The two groups have separate records and separate GUIDs, so styling one does not change the
    // other.
    QVERIFY(plot->getProperty1() != plot->getProperty2());
    QVERIFY(plot->getCurveGUID1() != plot->getCurveGUID2());
}

// Runs without a GUI application, which is why views are plain QObjects and window pointers only
// made-up addresses. The moc file below is needed because View and TestPlotNode declare Q_OBJECT
// in this .cpp file.
QTEST_GUILESS_MAIN(TestPlotNode)
#include "test_plotnode.moc"
