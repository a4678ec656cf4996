// The result windows of a validation and a prediction of new samples: a
// PLS model of 50 gasoline samples validated with the last 10, its plot
// nodes opened through the window registry.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_dict.h>
#include <qwt_plot_marker.h>

#include "ValidationFixture.h"
#include "base/WindowFactory.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "plot2d/properties/DotRootPropertyPredictionWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"
#include "predict/MdiPredictionScoresWindows.h"
#include "predict/MdiPredictionT2Windows.h"
#include "predict/MdiPredictionValueWindows.h"
#include "predict/MdiPredictionVarianceWindows.h"
#include "predict/MdiValidationPredictedReference.h"
#include "predict/PredictWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;

namespace {

// Reaches the mark curve of any window.
template <class W>
class Probe : public W
{
public:
    using W::W;
    QwtPlotCurve* marks() const { return this->m_markCurve; }
    QAction* suggested() const { return this->m_suggestedAction; }
    QComboBox* component() const { return this->m_componentCombo; }
};

QString titleOf(MdiChildMatrixPlot* w)
{
    return w->plotWidget()->getPlot()->title().text();
}

QString yTitleOf(MdiChildMatrixPlot* w)
{
    return w->plotWidget()->getPlot()->axisTitle(QwtPlot::yLeft).text();
}

// Titles of the attached curves that have one, in attachment order.
QStringList curveTitles(MdiChildMatrixPlot* w)
{
    QStringList out;
    for (QwtPlotItem* item : w->plotWidget()->getPlot()->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (!item->title().text().isEmpty())
            out << item->title().text();
    out.sort();
    return out;
}

int markedPoints(QwtPlotCurve* marks)
{
    return marks && marks->plot() ? int(marks->dataSize()) : 0;
}

NodeMatrix* matrixOf(const arma::mat& values, const QStringList& colNames, NodeBase* parent)
{
    auto* m = new NodeMatrixDataRef(QStringLiteral("m"), values, true, true);
    for (int j = 0; j < colNames.size(); ++j)
        m->setColName(0, j, colNames.at(j));
    parent->PushBackChildNode(m);
    return m;
}

// Picks the row of the window's property tree keyed `key`, as a click does,
// and answers the panel then shown.
QWidget* pickTreeRow(MdiChildMatrixPlot* w, const QString& key)
{
    Property* dialog = w->plotWidget()->getProperty();
    dialog->show();
    PropertyTreeView* tree = dialog->propertyTree();
    const QModelIndexList hits = tree->itemModel()->match(tree->itemModel()->index(0, 0), Qt::UserRole, key, 1,
                                                          Qt::MatchExactly | Qt::MatchRecursive);
    if (hits.isEmpty())
        return nullptr;
    tree->setCurrentIndex(hits.first());
    return dialog->currentPanel();
}

// The label texts of the attached curve titled `title`, in point order.
QStringList labelsOf(MdiChildMatrixPlot* w, const QString& title)
{
    PlotState* state = w->plotWidget()->getProperty()->plotState();
    for (QwtPlotItem* item : w->plotWidget()->getPlot()->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == title) {
            QStringList out;
            for (QwtPlotItem* label : state->m_labels.value(item))
                out << static_cast<QwtPlotMarker*>(label)->label().text();
            return out;
        }
    return {QStringLiteral("<no curve>")};
}

} // namespace

class TestPredictionWindows : public QObject
{
    Q_OBJECT

private:
    GasolineValidation m_val;
    std::unique_ptr<Qtitan::RibbonPage> m_page;

private slots:
    void initTestCase()
    {
        QVERIFY(m_val.build());
        QVERIFY(qobject_cast<NodeValidation*>(m_val.node.get()));
        m_page = std::make_unique<Qtitan::RibbonPage>(QStringLiteral("Plot"));
    }

    // Every code opens its class through the registry, with its title and
    // its series; the support-vector codes are registered; a listed code on
    // a node of another class gives an empty window.
    void registry_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("series");
        const QStringList sets{QStringLiteral("Calibration Set"), QStringLiteral("Validation Set")};
        QTest::newRow("scores") << 0x401021 << "MdiPredictionBaseScores" << "Scores" << sets;
        QTest::newRow("x explained") << 0x401022 << "MdiPredictionBaseXExplainedResiduals" << "Explained Variance" << sets;
        QTest::newRow("t2") << 0x401023 << "MdiPredictionBaseHotellingT2Leverage" << "Hotelling's T2 Statistics" << sets;
        QTest::newRow("predicted") << 0x401024 << "MdiPredictionBasePredicted" << "Predicted" << sets;
        QTest::newRow("sample variance") << 0x401025 << "MdiPredictionBaseXSampleExplainedResiduals"
                                         << "Explained Sample Variance"
                                         << QStringList{QStringLiteral("Calibration Set"), QStringLiteral("Prediction Set")};
        QTest::newRow("influence") << 0x401026 << "MdiPredictionBaseInfluence2" << "Influence" << sets;
        QTest::newRow("biplot") << 0x401027 << "MdiPredictionBaseBiplot" << "BiPlot"
                                << QStringList{QStringLiteral("Calibration Set"), QStringLiteral("Loadings"),
                                               QStringLiteral("Validation Set")};
        QTest::newRow("residuals") << 0x401028 << "MdiPredictionBaseResiduals" << "Residuals" << sets;
        QTest::newRow("xy") << 0x401029 << "MdiPredictionBaseXYExplainedResiduals" << "Explained  Variance" << sets;
        QTest::newRow("predicted vs reference") << 0x40102a << "MdiValidationPredictedReference"
                                                << "Predicted vs. Reference"
                                                << QStringList{QStringLiteral("External Validation Set")};
    }

    void registry()
    {
        QFETCH(int, code);
        QFETCH(QString, className);
        QFETCH(QString, title);
        QFETCH(QStringList, series);
        WindowFactory factory;
        registerPredictWindows(factory);
        QVERIFY(factory.has(0x213010) && factory.has(0x214010));
        NodeBase* node = m_val.plot(code);
        QVERIFY(node);
        std::unique_ptr<MdiChild> w(factory.create(node));
        QVERIFY(w);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        auto* plot = qobject_cast<MdiChildMatrixPlot*>(w.get());
        QVERIFY(plot && plot->plotWidget());
        // Both sets on (the default view) for the two-set windows.
        if (auto* p = qobject_cast<MdiPredictionWindowBase*>(w.get())) {
            QVERIFY(p->calAction()->isChecked());
            if (!p->secondAction()->isChecked())
                p->secondAction()->trigger();
        }
        QCOMPARE(titleOf(plot), title);
        QCOMPARE(curveTitles(plot), series);
        // Made without a page, it places its own group when asked.
        plot->createRibbonGroups(m_page.get());
        QVERIFY(qobject_cast<MdiModelResultBase*>(plot)->toolbarGroup());

        std::unique_ptr<MdiChild> empty(factory.create(nullptr));
        QVERIFY(!empty);
        // The code of a node of another class: an empty window.
        NodeMatrix other(QStringLiteral("other"));
        std::unique_ptr<MdiChild> wrong(new MdiValidationPredictedReference(nullptr, &other));
        QVERIFY(!static_cast<MdiValidationPredictedReference*>(wrong.get())->referenceNode());
    }

    // Acceptance: one response; "PC 3" plots column 2 of the predicted
    // matrix against the reference, titled "Predicted Y [ octane,  PC 3 ]".
    void predictedReferenceColumns()
    {
        auto* n = m_val.plot<NodeValidationPredictedReference>(0x40102a);
        Probe<MdiValidationPredictedReference> w(m_page.get(), n);
        QCOMPARE(w.responseCombo()->count(), 1);
        QCOMPARE(w.pcCombo()->count(), 8);
        w.pcCombo()->setCurrentIndex(2);
        QCOMPARE(yTitleOf(&w), QStringLiteral("Predicted Y [ octane,  PC 3 ]"));
        QCOMPARE(w.predictedColumn(), 2);
        QVERIFY(arma::approx_equal(w.predictedValues(), arma::vec(n->getPredictedMatrix()->getMat()->col(2)),
                                   "absdiff", 0.0));
        QVERIFY(arma::approx_equal(w.referenceValues(), arma::vec(n->getReferenceMatrix()->getMat()->col(0)),
                                   "absdiff", 0.0));
        QCOMPARE(n->getPCIndex(), 2);
        // The suggestion: its PC disables "Suggested PC", another enables it.
        const int s = n->getSuggestedPC();
        QVERIFY(s >= 1 && w.suggested());
        w.suggested()->trigger();
        QCOMPARE(w.pcCombo()->currentIndex(), s - 1);
        QVERIFY(!w.suggested()->isEnabled());
        w.pcCombo()->setCurrentIndex(s == 1 ? 1 : 0);
        QVERIFY(w.suggested()->isEnabled());
    }

    // Two responses and three PCs: response 2 at PC 3 plots predicted
    // column 5 against reference column 1. With a name of the node's own
    // (a class column) every response is compared with the one reference
    // column. Stored indices beyond the matrices draw nothing.
    void predictedReferenceResponses()
    {
        NodeMatrix holder(QStringLiteral("holder"));
        arma::mat ref = {{1, 10}, {2, 20}, {3, 30}};
        arma::mat pred(3, 6);
        for (arma::uword c = 0; c < 6; ++c)
            pred.col(c) = arma::vec{1, 2, 3} * double(c + 1);
        NodeMatrix* r = matrixOf(ref, {QStringLiteral("a"), QStringLiteral("b")}, &holder);
        NodeMatrix* p = matrixOf(pred, {"PC 1 (a)", "PC 1 (b)", "PC 2 (a)", "PC 2 (b)", "PC 3 (a)", "PC 3 (b)"}, &holder);
        NodeValidationPredictedReference node;
        node.setMatrices(r, p);
        node.setResponseIndex(1);
        node.setPCIndex(2);
        {
            MdiValidationPredictedReference w(m_page.get(), &node);
            QCOMPARE(w.pcCombo()->count(), 3);
            QCOMPARE(w.pcCombo()->itemText(2), QStringLiteral("PC 3"));
            QCOMPARE(w.predictedColumn(), 5);
            QCOMPARE(w.referenceColumn(), 1);
            QCOMPARE(w.referenceValues()(2), 30.0);
        }
        // A class column of the node's own: one reference column.
        NodeMatrix* classRef = matrixOf(arma::mat(ref.col(0)), {QStringLiteral("class")}, &holder);
        node.setMatrices(classRef, p);
        node.setResponseNames({QStringLiteral("class")});
        node.setResponseIndex(0);
        node.setPCIndex(1);
        {
            MdiValidationPredictedReference w(m_page.get(), &node);
            QCOMPARE(w.referenceColumn(), 0);
            QCOMPARE(w.predictedColumn(), 1);
        }
        // A predicted matrix narrower than its names: nothing drawn, no crash.
        NodeMatrix* narrow = matrixOf(arma::mat(pred.cols(0, 1)), {"PC 1 (a)", "PC 1 (b)"}, &holder);
        narrow->setColName(0, 5, QStringLiteral("PC 3 (b)"));
        node.setMatrices(r, narrow);
        node.setResponseNames({});
        node.setResponseIndex(1);
        node.setPCIndex(2);
        MdiValidationPredictedReference w(m_page.get(), &node);
        QVERIFY(w.predictedColumn() < 0 || arma::uword(w.predictedColumn()) < narrow->getMat()->n_cols);
    }

    // The sizes are named as the predicted matrix names its columns: a
    // nearest-neighbour validation by K, a one-size model (its column named
    // after the response) by nothing at all, untitled columns by PC.
    void predictedReferenceSizes_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("yTitle");
        QTest::newRow("nearest neighbours") << QStringList{"K = 1", "K = 2", "K = 3"} << QStringList{"y"}
                                            << QStringList{"K = 1", "K = 2", "K = 3"}
                                            << QStringLiteral("Predicted Y [ y,  K = 2 ]");
        QTest::newRow("one size") << QStringList{"y"} << QStringList() << QStringList{QString()}
                                  << QStringLiteral("Predicted Y [ y ]");
        QTest::newRow("untitled") << QStringList{"", "", ""} << QStringList() << QStringList{"PC 1", "PC 2", "PC 3"}
                                  << QStringLiteral("Predicted Y [ y,  PC 2 ]");
    }

    void predictedReferenceSizes()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, own);
        QFETCH(QStringList, items);
        QFETCH(QString, yTitle);
        NodeMatrix holder(QStringLiteral("holder"));
        NodeMatrix* r = matrixOf(arma::mat(arma::vec{1, 2, 3}), {QStringLiteral("y")}, &holder);
        NodeMatrix* p = matrixOf(arma::randu<arma::mat>(3, titles.size()), titles, &holder);
        NodeValidationPredictedReference node;
        node.setMatrices(r, p);
        node.setResponseNames(own);
        node.setPCIndex(items.size() > 1 ? 1 : 0);
        Probe<MdiValidationPredictedReference> w(m_page.get(), &node);
        QStringList shown;
        for (int i = 0; i < w.pcCombo()->count(); ++i)
            shown << w.pcCombo()->itemData(i).toString();
        QCOMPARE(shown, items);
        QCOMPARE(w.pcCombo()->isEnabled(), items.size() > 1);
        QCOMPARE(yTitleOf(&w), yTitle);
        QCOMPARE(w.predictedColumn(), items.size() > 1 ? 1 : 0);
    }

    // T² and leverage: leverage drops the limit line and disables the level
    // combo; T² brings both back; a click on the checked mode keeps it. A
    // limit matrix without the chosen cell draws no line.
    void t2Modes()
    {
        auto* n = m_val.plot<NodePredictionBaseHotellingT2Leverage>(0x401023);
        MdiPredictionBaseHotellingT2Leverage w(m_page.get(), n);
        QwtPlot* plot = w.plotWidget()->getPlot();
        QAction* t2 = nullptr;
        QAction* lev = nullptr;
        for (QAction* a : w.findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("T2 Value"))
                t2 = a;
            if (a->text() == QStringLiteral("Leverage Value"))
                lev = a;
        }
        QVERIFY(t2 && lev && t2->isChecked());
        QCOMPARE(w.limitLine()->plot(), plot);
        lev->trigger();
        QVERIFY(lev->isChecked() && !t2->isChecked());
        QVERIFY(!w.limitLine()->plot());
        QCOMPARE(n->getNodeMatrix1(), n->getLeverageCal());
        QCOMPARE(plot->title().text(), QStringLiteral("Leverage"));
        t2->trigger();
        t2->trigger();
        QVERIFY(t2->isChecked() && !lev->isChecked());
        QCOMPARE(w.limitLine()->plot(), plot);
        // Only the new samples: the line runs to their count.
        w.calAction()->trigger();
        QVERIFY(!w.calAction()->isChecked());
        QCOMPARE(w.limitLine()->sample(1).x(), 10.0);
        // The only set shown cannot be hidden.
        w.secondAction()->trigger();
        QVERIFY(w.secondAction()->isChecked());
        w.calAction()->trigger();

        // Limits of one component only: beyond it, no line and no crash.
        NodeMatrix* limits = n->getLimits();
        NodeMatrix holder(QStringLiteral("holder"));
        NodeMatrix* one = matrixOf(arma::mat(limits->getMat()->col(0)), {QStringLiteral("PC 1")}, &holder);
        n->setMatrices(n->getT2Cal(), n->getT2Second(), n->getLeverageCal(), n->getLeverageSecond(), one);
        {
            Probe<MdiPredictionBaseHotellingT2Leverage> narrow(m_page.get(), n);
            narrow.component()->setCurrentIndex(3);
            QVERIFY(!narrow.limitLine()->plot());
        }
        n->setMatrices(n->getT2Cal(), n->getT2Second(), n->getLeverageCal(), n->getLeverageSecond(), limits);
    }

    // Predicted values: response t with k + 1 components is column t + T·k;
    // the table holds both sets' columns, calibration blue, new samples red.
    void predictedTable()
    {
        auto* n = m_val.plot<NodePredictionBasePredicted>(0x401024);
        MdiPredictionBasePredicted w(m_page.get(), n);
        if (!w.secondAction()->isChecked())
            w.secondAction()->trigger();
        QCOMPARE(w.targetCombo()->itemText(0), QStringLiteral(" octane"));
        w.componentCombo()->setCurrentIndex(4);
        QCOMPARE(yTitleOf(&w), QStringLiteral(" octane , PC 5"));
        // Side by side, the longer calibration column first: no value cut off.
        QAbstractItemModel* centre = w.tableView()->centreTable()->model();
        QCOMPARE(centre->rowCount(), 50);
        QCOMPARE(centre->columnCount(), 2);
        QCOMPARE(centre->data(centre->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        QCOMPARE(centre->data(centre->index(0, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(centre->data(centre->index(49, 0)).toDouble(), n->getNodeMatrix1()->getMat()->at(49, 4));
        QCOMPARE(centre->data(centre->index(0, 1)).toDouble(), n->getNodeMatrix2()->getMat()->at(0, 4));
    }

    // Marks are the node's: a sample marked in one window shows in a second
    // window of the node, and "Mark Reverse" there toggles every drawn
    // sample of both sets.
    void marksSharedByWindows()
    {
        auto* n = m_val.plot<NodePredictionBaseScores>(0x401021);
        n->setMarkedGUIDs({});
        Probe<MdiPredictionBaseScores> a(m_page.get(), n);
        Probe<MdiPredictionBaseScores> b(m_page.get(), n);
        for (auto* w : {static_cast<MdiPredictionWindowBase*>(&a), static_cast<MdiPredictionWindowBase*>(&b)})
            if (!w->secondAction()->isChecked())
                w->secondAction()->trigger();
        QStringList one{n->getNodeMatrix2()->getRowGUIDs().at(3)};
        emit a.markedDataGUIDsChangedSignal(one, true);
        QCOMPARE(n->getMarkedGUIDs(), one);
        QCOMPARE(markedPoints(b.marks()), 1);
        b.reverseMark();
        QCOMPARE(n->getMarkedGUIDs().size(), 50 + 10 - 1);
        QCOMPARE(markedPoints(a.marks()), 59);
        b.unmarkAll();
        QCOMPARE(markedPoints(a.marks()), 0);
    }

    // The view lives in the node: a reopened window shows the same choices.
    // Explained/residuals and X/y of the XY window; its two-space title.
    void viewStateAndVariance()
    {
        auto* xy = m_val.plot<NodePredictionBaseXYExplainedResiduals>(0x401029);
        {
            MdiPredictionBaseXYExplainedResiduals w(m_page.get(), xy);
            QAction* yAction = nullptr;
            for (QAction* a : w.findChildren<QAction*>())
                if (a->text() == QStringLiteral("Dependent Variable y"))
                    yAction = a;
            QVERIFY(yAction);
            yAction->trigger();
            QCOMPARE(yTitleOf(&w), QStringLiteral("Y-Variance"));
            QCOMPARE(titleOf(&w), QStringLiteral("Explained  Variance"));
            w.calAction()->trigger();
            QCOMPARE(titleOf(&w), QStringLiteral("Explained Prediction Variance"));
            QCOMPARE(curveTitles(&w), QStringList{QStringLiteral("Validation Set")});
        }
        MdiPredictionBaseXYExplainedResiduals again(m_page.get(), xy);
        QVERIFY(!again.calAction()->isChecked());
        QCOMPARE(yTitleOf(&again), QStringLiteral("Y-Variance"));
        again.calAction()->trigger();

        auto* res = m_val.plot<NodePredictionBaseResiduals>(0x401028);
        {
            Probe<MdiPredictionBaseResiduals> w(m_page.get(), res);
            // The combo starts with no components: the suggestion is index s.
            w.suggested()->trigger();
            QCOMPARE(w.component()->currentIndex(), res->getSuggestedPC());
            QVERIFY(!w.suggested()->isEnabled());
            w.component()->setCurrentIndex(1);
        }
        Probe<MdiPredictionBaseResiduals> reopened(m_page.get(), res);
        QCOMPARE(reopened.component()->currentIndex(), 1);
    }

    // The dialog's series group row of a prediction plot shows the window's
    // label panel: "Label Visible" numbers the points of both sets ("No."),
    // each set takes its own source, and the choice stays with the node. A
    // window drawing lines shows the panel for its "Line" row.
    void pointLabelsFromTheSeriesGroupRow()
    {
        auto* n = m_val.plot<NodePredictionBaseScores>(0x401021);
        const QStringList names2 = n->getNodeMatrix2()->getFixedRowNames(0);
        QCOMPARE(names2.size(), 10);
        {
            MdiPredictionBaseScores w(m_page.get(), n);
            if (!w.secondAction()->isChecked())
                w.secondAction()->trigger();
            if (!w.calAction()->isChecked())
                w.calAction()->trigger();
            auto* panel = w.labelPanel();
            QVERIFY(panel);
            QCOMPARE(pickTreeRow(&w, QStringLiteral("Dot")), static_cast<QWidget*>(panel));
            QCOMPARE(panel->labelComboBox1()->itemText(0), QStringLiteral("No."));
            QCOMPARE(panel->labelComboBox2()->count(), n->getNodeMatrix2()->getFixedRowTitles().size() + 1);
            QVERIFY(labelsOf(&w, QStringLiteral("Calibration Set")).isEmpty());
            QTest::mouseClick(panel->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            QVERIFY(panel->labelCheckBox()->isChecked());
            const QStringList cal = labelsOf(&w, QStringLiteral("Calibration Set"));
            QCOMPARE(cal.size(), 50);
            QCOMPARE(cal.first(), QStringLiteral("       1"));
            QCOMPARE(cal.at(1), QStringLiteral("       2"));
            panel->labelComboBox2()->setCurrentIndex(1);
            const QStringList second = labelsOf(&w, w.secondAction()->text());
            QCOMPARE(second.size(), 10);
            QCOMPARE(second.at(3), QStringLiteral("       ") + names2.at(3));
            QCOMPARE(labelsOf(&w, QStringLiteral("Calibration Set")).size(), 50);     // set 1 kept its source
            // For looking at it: LUMETRIX_GRAB_DIR=folder.
            const QString grabs = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
            if (!grabs.isEmpty()) {
                w.resize(1000, 700);
                w.show();
                QTest::qWaitForWindowExposed(&w, kPatientMs);
                w.plotWidget()->getPlot()->replot();
                w.grab().save(grabs + QStringLiteral("/prediction_labels.png"));
                w.plotWidget()->getProperty()->grab().save(grabs + QStringLiteral("/prediction_label_panel.png"));
            }
            // A hidden set loses its labels; shown again, they return.
            w.calAction()->trigger();
            QVERIFY(labelsOf(&w, QStringLiteral("Calibration Set")).isEmpty()
                    || labelsOf(&w, QStringLiteral("Calibration Set")) == QStringList{QStringLiteral("<no curve>")});
            w.calAction()->trigger();
            QCOMPARE(labelsOf(&w, QStringLiteral("Calibration Set")).size(), 50);
        }
        {
            MdiPredictionBaseScores again(m_page.get(), n);
            QVERIFY(again.labelPanel()->labelCheckBox()->isChecked());
            QCOMPARE(again.labelPanel()->labelComboBox2()->currentIndex(), 1);
            QCOMPARE(labelsOf(&again, again.secondAction()->text()).value(3), QStringLiteral("       ") + names2.at(3));
            QTest::mouseClick(again.labelPanel()->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
            QVERIFY(labelsOf(&again, again.secondAction()->text()).isEmpty());
        }
        MdiPredictionBasePredicted predicted(m_page.get(), m_val.plot<NodePredictionBasePredicted>(0x401024));
        QVERIFY(predicted.labelPanel());
        QCOMPARE(pickTreeRow(&predicted, QStringLiteral("Line")), static_cast<QWidget*>(predicted.labelPanel()));
    }

    // Without reference values the run is a prediction: the second set is
    // the "Prediction Set".
    void predictionNames()
    {
        GasolineValidation p;
        QVERIFY(p.build({}));
        QVERIFY(!qobject_cast<NodeValidation*>(p.node.get()));
        MdiPredictionBaseScores w(m_page.get(), p.plot(0x401021));
        QCOMPARE(w.secondAction()->text(), QStringLiteral("Prediction Set"));
        QVERIFY(curveTitles(&w).contains(QStringLiteral("Prediction Set")));
        QVERIFY(!p.plot(0x40102a));
    }
};

QTEST_MAIN(TestPredictionWindows)
#include "test_prediction_windows.moc"
