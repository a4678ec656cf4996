// The variable-selection step on gasoline: the page after steps 1-4 (a
// calibration set pretreated by SNV), its methods and panes, a selection run
// and what it hands to step 6, a failed run that keeps the former result,
// skipping, the checks of Next Step, and the parameter optimisation.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

#include "support/TestFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/MdiChildVarSelectMatrixPlot.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"
#include "varsel/VarSelectBaseWidget.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/VarSelectParaWidget.h"
#include "varsel/dialogs/VarSelUveMethods.h"
#include "varsel/panes/VarSelectWidget_UVE_PLS.h"
#include "workflow/MW_VariableSelection.h"
#include "workflow/StepNodeFactory.h"
#include "support/BoxQueue.h"
#include "support/RunDisturbance.h"

#include "support/MethodFamilies.h"

using namespace KVB::Interfaces;

namespace {

// A project after steps 1-4: gasoline at the root, the first 40 samples as
// the calibration set, pretreated by SNV (the pretreated matrix carries the
// batch that made it and a plot of its spectra), and the step node of step 5
// made as the main window makes it.
struct Walk
{
    explicit Walk(int modelType = NodeType::ModelPLS)
    {
        page = bar.addPage(QStringLiteral("Plot"));
        info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), Pattern_NodeProjectInfo::PatternRegression,
                                           modelType, &root);
        raw = TestFixtures::loadGasoline(&root);
        QVERIFY(raw);
        QVector<int> rows;
        for (int i = 0; i < 40; ++i)
            rows << i;
        NodeMatrixRowSet calibration(QStringLiteral("Calibration"), raw, rows);
        std::unique_ptr<NodeMatrix> calib(calibration.Convert2Matrix());
        chain.reset(new NodeBatchTreatment(QStringLiteral("Pretreatments")));
        chain->PushBackChildNode(new NodeCommandPretreatSNV());
        NodeBase* out = nullptr;
        KVB_OrvaneDLL_Control_Data control;
        QCOMPARE(chain->Apply2Matrix(out, calib.get(), true, nullptr, nullptr, nullptr, nullptr, QStringList(), control),
                 0);
        pretreated = qobject_cast<NodeMatrix*>(out);
        QVERIFY(pretreated);
        pretreated->SetName(QStringLiteral("Pretreated"));
        root.PushBackChildNode(pretreated);
        pretreated->GetSubNode(NodeType::BatchTreatment, true)->CloneFrom(chain.get());
        NodeBase* folder = pretreated->GetSubNode(NodeType::FolderPlots, true);
        new NodeMatrixRowSetPlot(QStringLiteral("Pretreated Spectra"), PlotRowFirst, PlotLine, pretreated,
                                 pretreated->getRowGUIDs(), folder);
        auto* step4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
        step4->setPretreatedMatrixGUID(pretreated->GetGUID());
        registerStepNodes(factory);
        info->setCurrentStep(5);
        QString why;
        step5 = qobject_cast<Pattern_VariableSelection*>(factory.create(5, info, &why));
        QVERIFY2(step5, qPrintable(why));
    }

    MW_VariableSelection* openPage()
    {
        page5.reset(new MW_VariableSelection(page, step5));
        page5->resize(1100, 750);
        page5->show();
        return page5.get();
    }
    QPushButton* button(const char* name) const { return page5->findChild<QPushButton*>(QLatin1String(name)); }
    QComboBox* combo() const { return page5->findChild<QComboBox*>(QStringLiteral("methodCombo")); }
    QTabWidget* tabs() const { return page5->findChild<QTabWidget*>(QStringLiteral("stepTabs")); }
    NodeMatrix* selected() const { return qobject_cast<NodeMatrix*>(step5->getVarSelectedMatrix()); }
    NodeMatrixSubSetPlot* marker() const { return qobject_cast<NodeMatrixSubSetPlot*>(step5->getMarkerPlot()); }
    void choose(const QString& method) const
    {
        combo()->setCurrentIndex(combo()->findText(method));
        QCOMPARE(combo()->currentText(), method);
    }

    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = nullptr;
    NodeProject root;
    Pattern_NodeProjectInfo* info = nullptr;
    NodeMatrix* raw = nullptr;
    NodeMatrix* pretreated = nullptr;
    std::unique_ptr<NodeBatchTreatment> chain;
    StepNodeFactory factory;
    Pattern_VariableSelection* step5 = nullptr;
    std::unique_ptr<MW_VariableSelection> page5;
};

// With LUMETRIX_GRAB_DIR set, the page as the user sees it goes into that
// folder (for looking at it, not a check).
void grab(QWidget* page, const char* name)
{
    const QByteArray dir = qgetenv("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(100);
    page->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// A pane registered for a method: it shows itself and counts its calls.
class ProbePane : public VarSelectBaseWidget
{
public:
    using VarSelectBaseWidget::VarSelectBaseWidget;
    void writeParameterToCommand() override { ++writes; }
    void saveOtherPara() override {}
    bool isOtherParaChanged() override { return true; }
    int writes = 0;
};

} // namespace

class TestStepVarSel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerMethodFamilies(); }
    void methodsAndPanes();
    void singleMethodHidesTheChooser();
    void selectionRunHandsOnTheSelectedColumns();
    void failedRunKeepsTheResult();
    void skipHandsOnEveryVariable();
    void nextStepChecksTheMarks();
    void optimizeStoresTheBestParameters();
    void optimizeWithPlotWindowsOpen();
    void uvePaneSelectsForStepSix();
};

void TestStepVarSel::methodsAndPanes()
{
    Walk w;
    MW_VariableSelection* page = w.openPage();
    QStringList shown;
    for (int i = 0; i < w.combo()->count(); ++i)
        shown << w.combo()->itemText(i);
    QCOMPARE(shown, (QStringList{"UVE-PLS", "MC-UVE-PLS", "Moving Window PLS", "CARS-PLS", "VIP-PLS", "SR-PLS",
                                 "Random Frog PLS"}));
    QVERIFY(w.combo()->isVisible());
    QCOMPARE(w.tabs()->count(), 1);
    QCOMPARE(w.tabs()->tabText(0), QStringLiteral("ParameterSetting"));
    QVERIFY(!w.button("nextStep")->isEnabled());
    QVERIFY(!w.button("recoverButton")->isEnabled());
    QVERIFY(w.button("optimizeButton")->isEnabled());

    // However tall a method's parameters, the page stays small enough for
    // the main window on a low screen: the parameters scroll.
    for (int i = 0; i < w.combo()->count(); ++i) {
        w.choose(w.combo()->itemText(i));
        QVERIFY2(page->minimumSizeHint().height() < 400, qPrintable(w.combo()->itemText(i)));
        // The forced lists, threshold and maximum show once: in the pane's
        // own selection box, not again in the method's dialog above it.
        QWidget* pane = page->currentPane();
        for (const char* twin : {"forceIncludeEdit", "forceExcludeEdit", "thresholdSpinBox", "maxVarNumSpinBox"})
            if (auto* f = pane->findChild<QWidget*>(QLatin1String(twin)))
                QVERIFY2(!f->isVisibleTo(pane), twin);
        QVERIFY(pane->findChild<QLineEdit*>(QStringLiteral("forcedInEdit"))->isVisibleTo(pane));
    }
    w.choose(QStringLiteral("UVE-PLS"));

    // Without a pane of its own a method shows its parameters.
    auto* para = qobject_cast<VarSelectParaWidget*>(page->currentPane());
    QVERIFY(para);
    QCOMPARE(w.step5->getMethodHolder()->GetChildren().size(), 1);
    QCOMPARE(w.step5->getCurrentCommand(), w.step5->getMethodHolder()->GetChildren().first());

    // Values entered for a method come back when it is chosen again.
    w.choose(QStringLiteral("VIP-PLS"));
    auto* maxPC = page->currentPane()->findChild<QSpinBox*>(QStringLiteral("parm_MaxPC"));
    QVERIFY(maxPC);
    maxPC->setValue(7);
    emit maxPC->editingFinished();
    w.choose(QStringLiteral("UVE-PLS"));
    w.choose(QStringLiteral("VIP-PLS"));
    QCOMPARE(page->currentCommand()->getMaxPC(), 7);
    QCOMPARE(page->currentPane()->findChild<QSpinBox*>(QStringLiteral("parm_MaxPC"))->value(), 7);
    QCOMPARE(w.step5->getMethodHolder()->GetChildren().size(), 1);

    // A registered pane takes the method's place.
    VarSelectPaneRegistry::instance().add(NodeType::CommandVarSelCarsPLS,
                                          [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
                                              return new ProbePane(holder, data, parent);
                                          });
    w.choose(QStringLiteral("CARS-PLS"));
    auto* probe = dynamic_cast<ProbePane*>(page->currentPane());
    QVERIFY(probe);
    QCOMPARE(probe->holder(), static_cast<NodeBase*>(w.step5->getMethodHolder()));
    QCOMPARE(probe->dataMatrix(), w.pretreated);
    w.choose(QStringLiteral("SR-PLS"));
    QVERIFY(qobject_cast<VarSelectParaWidget*>(page->currentPane()));
    VarSelectPaneRegistry::instance().remove(NodeType::CommandVarSelCarsPLS);
}

void TestStepVarSel::singleMethodHidesTheChooser()
{
    Walk w(NodeType::ModelSVR);
    w.openPage();
    QCOMPARE(w.combo()->count(), 1);
    QVERIFY(!w.combo()->isVisible());
    QVERIFY(!w.page5->findChild<QLabel*>(QStringLiteral("methodLabel"))->isVisible());
    QCOMPARE(w.tabs()->tabText(0), QStringLiteral("ParameterSetting(") + w.combo()->itemText(0) + QLatin1Char(')'));

    // A project without y offers nothing to optimise, and says why.
    Walk pca(NodeType::ModelPCA);
    pca.openPage();
    QCOMPARE(pca.combo()->count(), 0);
    QVERIFY(!pca.button("optimizeButton")->isEnabled());
    QVERIFY(!pca.button("optimizeButton")->toolTip().isEmpty());
}

void TestStepVarSel::selectionRunHandsOnTheSelectedColumns()
{
    Walk w;
    MW_VariableSelection* page = w.openPage();
    w.choose(QStringLiteral("VIP-PLS"));
    grab(page, "varsel_parameters");
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    grab(page, "varsel_result");

    NodeCommandVarSel* command = page->currentCommand();
    QVERIFY(command->hasResult());
    const arma::Col<unsigned int> picked = command->getSelectedIndex();
    QVERIFY(picked.n_elem >= 2);
    QVERIFY(picked.n_elem < 401);
    // The output: the selected columns of the pretreated calibration set.
    NodeMatrix* out = w.selected();
    QVERIFY(out);
    QCOMPARE(out->GetParent(), static_cast<NodeBase*>(&w.root));
    const arma::mat expected = w.pretreated->getMat()->cols(arma::conv_to<arma::uvec>::from(picked));
    QCOMPARE(out->getMat()->n_rows, arma::uword(40));
    QVERIFY(arma::approx_equal(*out->getMat(), expected, "absdiff", 0.0));
    QCOMPARE(out->getColGUIDs(), w.step5->selectedColumnGUIDs(command));

    // The marker plot marks those variables, shown in the "Result Plot" tab.
    NodeMatrixSubSetPlot* marker = w.marker();
    QVERIFY(marker);
    QCOMPARE(marker->GetTag(), Pattern_VariableSelection::markerPlotTag());
    QCOMPARE(marker->GetParent(), w.pretreated->GetSubNode(NodeType::FolderPlots, false));
    QCOMPARE(marker->getMarkKind(), 1);
    QVERIFY(!marker->isMarkedRows());
    QCOMPARE(QSet<QString>(marker->getMarkedGUIDs().cbegin(), marker->getMarkedGUIDs().cend()),
             QSet<QString>(out->getColGUIDs().cbegin(), out->getColGUIDs().cend()));
    QCOMPARE(w.tabs()->count(), 2);
    QCOMPARE(w.tabs()->tabText(1), QStringLiteral("Result Plot"));
    QVERIFY(page->resultPlotWindow());
    QCOMPARE(page->resultPlotWindow()->plotWidget()->getProperty()->m_markSymbols.size(), int(picked.n_elem));
    QVERIFY(w.button("nextStep")->isEnabled());

    // The matrix carries the chain that made it: SNV, then the selection.
    // Run on the raw calibration samples it gives the matrix again, as new
    // samples will get it.
    auto* batch = qobject_cast<NodeBatchTreatment*>(out->GetSubNode(NodeType::BatchTreatment, false));
    QVERIFY(batch);
    QCOMPARE(batch->GetChildren().size(), 2);
    QVERIFY(qobject_cast<NodeCommandPretreatSNV*>(batch->GetChildren().at(0)));
    auto* kept = qobject_cast<NodeCommandVarSel*>(batch->GetChildren().at(1));
    QVERIFY(kept);
    QVERIFY(arma::all(kept->getSelectedIndex() == picked));
    {
        QVector<int> rows;
        for (int i = 0; i < 40; ++i)
            rows << i;
        NodeMatrixRowSet calibration(QStringLiteral("again"), w.raw, rows);
        std::unique_ptr<NodeMatrix> again(calibration.Convert2Matrix());
        NodeBase* made = nullptr;
        KVB_OrvaneDLL_Control_Data control;
        QCOMPARE(batch->Apply2Matrix(made, again.get(), true, nullptr, nullptr, nullptr, nullptr, QStringList(),
                                     control),
                 0);
        std::unique_ptr<NodeBase> owned(made);
        auto* repeated = qobject_cast<NodeMatrix*>(made);
        QVERIFY(repeated);
        QVERIFY(arma::approx_equal(*repeated->getMat(), *out->getMat(), "absdiff", 1e-12));
    }

    // Next Step asks for step 6, which starts from the selected matrix.
    QSignalSpy next(page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    QTest::mouseClick(w.button("nextStep"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).toInt(), 6);
    QString why;
    auto* step6 = qobject_cast<Pattern_Modeling*>(w.factory.create(6, w.info, &why));
    QVERIFY2(step6, qPrintable(why));
    QCOMPARE(step6->getInputMatrix(), static_cast<NodeBase*>(out));

    // Unchanged fixed values and parameters: the run selects again without
    // computing, the output stays.
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    QCOMPARE(w.selected(), out);
}

// A run that fails after the user agreed to lose the later steps leaves the
// former output, its plot and the later steps where they were.
void TestStepVarSel::failedRunKeepsTheResult()
{
    Walk w;
    MW_VariableSelection* page = w.openPage();
    w.choose(QStringLiteral("VIP-PLS"));
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    NodeMatrix* before = w.selected();
    QVERIFY(before);
    const QString beforeGUID = before->GetGUID();
    const QString markerGUID = w.step5->getMarkerPlotGUID();
    QString why;
    QVERIFY(w.factory.create(6, w.info, &why));
    w.info->setCurrentStep(6);

    // Another setting, on data the method cannot take.
    auto* maxPC = page->currentPane()->findChild<QSpinBox*>(QStringLiteral("parm_MaxPC"));
    maxPC->setValue(maxPC->value() - 1);
    const double keep = w.pretreated->getMat()->at(3, 5);
    w.pretreated->setMat(3, 5, std::nan(""));
    BoxQueue boxes;
    boxes.answers = {QMessageBox::Yes, QMessageBox::Ok};
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    w.pretreated->setMat(3, 5, keep);
    QCOMPARE(boxes.texts, (QStringList{"Do you want to delete subsequent steps and recalculate?",
                                       "Calculation Failed"}));
    QCOMPARE(w.step5->getVarSelectedMatrixGUID(), beforeGUID);
    QCOMPARE(w.selected(), before);
    QCOMPARE(w.step5->getMarkerPlotGUID(), markerGUID);
    QVERIFY(w.marker());
    QCOMPARE(w.tabs()->count(), 2);
    QVERIFY(w.info->GetSubNode(NodeType::StepModeling, false));

    // The same run on sound data replaces the output and the later steps go.
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    QVERIFY(w.selected());
    QVERIFY(w.selected()->GetGUID() != beforeGUID);
    QVERIFY(!w.root.FindNodeInWholeTree(beforeGUID));
    QVERIFY(!w.info->GetSubNode(NodeType::StepModeling, false));
    QCOMPARE(w.tabs()->count(), 2);
}

void TestStepVarSel::skipHandsOnEveryVariable()
{
    Walk w;
    w.openPage();
    BoxQueue boxes;
    QTest::mouseClick(w.button("skipButton"), Qt::LeftButton);
    QVERIFY(boxes.texts.isEmpty());
    NodeMatrix* all = w.selected();
    QVERIFY(all);
    QVERIFY(all != w.pretreated);
    QVERIFY(arma::approx_equal(*all->getMat(), *w.pretreated->getMat(), "absdiff", 0.0));
    QCOMPARE(w.marker()->getMarkedGUIDs().size(), 401);
    QVERIFY(w.button("nextStep")->isEnabled());
    // The copy keeps the pretreatment chain and none of the data's plots.
    auto* batch = all->GetSubNode(NodeType::BatchTreatment, false);
    QVERIFY(batch);
    QCOMPARE(batch->GetChildren().size(), 1);
    QVERIFY(!all->GetSubNode(NodeType::FolderPlots, false));
    auto* held = qobject_cast<NodeCommandVarSel*>(w.step5->getMethodHolder()->GetChildren().first());
    QCOMPARE(held->getSelectedIndex().n_elem, arma::uword(401));

    // Again, with a result: asked first; Cancel keeps it.
    boxes.answers = {QMessageBox::Cancel};
    QTest::mouseClick(w.button("skipButton"), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{"Are you sure you want to select all variables?"});
    QCOMPARE(w.selected(), all);
}

void TestStepVarSel::nextStepChecksTheMarks()
{
    Walk w;
    MW_VariableSelection* page = w.openPage();
    w.choose(QStringLiteral("VIP-PLS"));
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    NodeMatrix* out = w.selected();
    QVERIFY(out);
    const QString outGUID = out->GetGUID();
    Property* property = page->resultPlotWindow()->plotWidget()->getProperty();
    QSignalSpy next(page, &MainWindowChild::signal_PrevOrNext_ButtonOnclicked);
    BoxQueue boxes;

    // One variable is not enough.
    const QStringList cols = w.pretreated->getColGUIDs();
    QStringList one{cols.at(10)};
    property->markThis(one, false);
    QTest::mouseClick(w.button("nextStep"), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{"At least two variable needs to be selected"});
    QCOMPARE(next.count(), 0);

    // Changed marks: Cancel stays, Yes makes the matrix of the marks in
    // column order.
    QStringList changed{cols.at(300), cols.at(20), cols.at(150)};
    property->markThis(changed, false);
    boxes.texts.clear();
    boxes.answers = {QMessageBox::Cancel};
    QTest::mouseClick(w.button("nextStep"), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{"Variable selection is changed, do you want to recalculate?"});
    QCOMPARE(next.count(), 0);
    QCOMPARE(w.selected(), out);
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(w.button("nextStep"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    NodeMatrix* made = w.selected();
    // A new matrix (by its GUID: the old one is gone, and a new node may
    // take its address).
    QVERIFY(made && made->GetGUID() != outGUID);
    QCOMPARE(made->getColGUIDs(), (QStringList{cols.at(20), cols.at(150), cols.at(300)}));
    QVERIFY(arma::approx_equal(*made->getMat(), w.pretreated->getMat()->cols(arma::uvec{20, 150, 300}), "absdiff",
                               0.0));
    // New samples cut the same columns.
    auto* kept = qobject_cast<NodeCommandVarSel*>(made->GetSubNode(NodeType::BatchTreatment, false)->GetChildren().last());
    QVERIFY(arma::all(kept->getSelectedIndex() == arma::Col<unsigned int>{20, 150, 300}));

    // Unchanged marks: no question.
    boxes.texts.clear();
    QTest::mouseClick(w.button("nextStep"), Qt::LeftButton);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(next.count(), 2);
    QCOMPARE(w.selected(), made);
}

// The search runs behind the runner with the step node out of the tree, puts
// it back, keeps the best command and makes the output from its selection.
void TestStepVarSel::optimizeStoresTheBestParameters()
{
    Walk w;
    MW_VariableSelection* page = w.openPage();
    w.choose(QStringLiteral("VIP-PLS"));
    QTest::mouseClick(w.button("optimizeButton"), Qt::LeftButton);
    QCOMPARE(w.step5->GetParent(), static_cast<NodeBase*>(w.info));
    NodeBase* stored = w.step5->getOptimizedParameters()->GetSubNode(NodeType::CommandVarSelVIPPLS, false);
    QVERIFY(stored);
    QCOMPARE(stored->GetName(), QStringLiteral("VIP-PLS"));
    QCOMPARE(stored->thread(), w.step5->thread());
    auto* best = qobject_cast<NodeCommandVarSel*>(stored);
    QVERIFY(best->hasResult());
    const arma::Col<unsigned int> chosen = arma::sort(best->getSelectedIndex());
    QVERIFY(arma::all(page->currentCommand()->getSelectedIndex() == chosen));
    QCOMPARE(page->currentCommand()->getMaxPC(), best->getMaxPC());
    NodeMatrix* out = w.selected();
    QVERIFY(out);
    QVERIFY(arma::approx_equal(*out->getMat(), w.pretreated->getMat()->cols(arma::conv_to<arma::uvec>::from(chosen)),
                               "absdiff", 0.0));
    QVERIFY(w.button("recoverButton")->isEnabled());
    QVERIFY(w.button("nextStep")->isEnabled());

    // Recover answered with Cancel changes nothing.
    BoxQueue boxes;
    boxes.answers = {QMessageBox::Cancel};
    QTest::mouseClick(w.button("recoverButton"), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{"Do you want to restore the optimized parameters?"});
    QCOMPARE(w.selected(), out);
    QCOMPARE(w.tabs()->count(), 2);
}

// A UVE run, then the optimisation of its parameters, with the data's plot
// window and the result plot open while the GUI thread does what their
// queued slots do (store their drawn marks into the plot nodes, relay marks,
// redraw). The search once copied the data with its plots on the worker
// thread, asking the windows to store their marks while it read them, and
// crashed. It now works on copies taken before it starts.
void TestStepVarSel::optimizeWithPlotWindowsOpen()
{
    registerVarSelUveMethods();
    Walk w;
    MW_VariableSelection* page = w.openPage();
    w.choose(QStringLiteral("UVE-PLS"));
    auto* spectra = qobject_cast<NodeMatrixSubSetPlot*>(
        w.pretreated->GetSubNode(NodeType::FolderPlots, false)->GetSubNode(NodeType::RowSetPlot, false));
    QVERIFY(spectra);
    MdiChildMatrixPlot dataWindow(spectra);
    dataWindow.show();
    RunDisturbance gui;
    gui.watch(&w.root);
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    QVERIFY(w.selected());
    QVERIFY(!page->resultPlotWindow()->plotWidget()->getProperty()->m_markSymbols.isEmpty());

    gui.watch(&w.root);
    BoxQueue boxes;
    boxes.answers = {QMessageBox::Yes};
    QTest::mouseClick(w.button("optimizeButton"), Qt::LeftButton);
    QCOMPARE(boxes.texts.size(), 1);
    auto* best = qobject_cast<NodeCommandVarSel*>(
        w.step5->getOptimizedParameters()->GetSubNode(NodeType::CommandVarSelPLSUVE, false));
    QVERIFY(best);
    QVERIFY(best->hasResult());
    QCOMPARE(w.step5->GetParent(), static_cast<NodeBase*>(w.info));
    const arma::Col<unsigned int> chosen = arma::sort(best->getSelectedIndex());
    QVERIFY(arma::all(page->currentCommand()->getSelectedIndex() == chosen));
    QVERIFY(w.selected());
    QVERIFY(arma::approx_equal(*w.selected()->getMat(),
                               w.pretreated->getMat()->cols(arma::conv_to<arma::uvec>::from(chosen)), "absdiff", 0.0));
    QCOMPARE(gui.runs, 2);
    QVERIFY(gui.pokes > 0);
    QCOMPARE(gui.offThread.load(), 0);
}

// The UVE pane in the step: the page runs it, the rebuilt pane shows the
// selection the step hands on, and step 6 starts from those columns.
void TestStepVarSel::uvePaneSelectsForStepSix()
{
    registerVarSelUveMethods();
    Walk w;
    MW_VariableSelection* page = w.openPage();
    w.choose(QStringLiteral("UVE-PLS"));
    auto* pane = qobject_cast<VarSelectWidget_UVE_PLS*>(page->currentPane());
    QVERIFY(pane);
    QVERIFY(page->minimumSizeHint().height() < 400);
    // Only the method's panel shows among the advanced options.
    pane->advancedCheckBox->setChecked(true);
    QVERIFY(pane->uvePanel()->isVisible());
    QVERIFY(!pane->centerComboBox->isVisible() && !pane->scaleComboBox->isVisible());
    pane->maxPCSpinBox->setValue(3);
    pane->segNumSpinBox->setValue(5);
    pane->thresholdSpinBox->setValue(2.0);
    QTest::mouseClick(w.button("variableSelectionButton"), Qt::LeftButton);
    grab(page, "varsel_uve_result");

    NodeCommandVarSel* command = page->currentCommand();
    QVERIFY(command->hasResult());
    QCOMPARE(command->getMaxPC(), 3);
    QCOMPARE(command->getFold(), 5);
    const arma::Col<unsigned int> picked = command->getSelectedIndex();
    QVERIFY(picked.n_elem >= 1 && picked.n_elem < 401);
    // The rebuilt pane shows that run and keeps its settings.
    pane = qobject_cast<VarSelectWidget_UVE_PLS*>(page->currentPane());
    QVERIFY(pane);
    QCOMPARE(pane->resultTable->rowCount(), int(picked.n_elem));
    QCOMPARE(pane->segNumSpinBox->value(), 5);
    QCOMPARE(pane->maxPCSpinBox->value(), 3);
    w.tabs()->setCurrentIndex(0);
    grab(page, "varsel_uve_pane");
    NodeMatrix* out = w.selected();
    QVERIFY(out);
    const arma::mat expected = w.pretreated->getMat()->cols(arma::conv_to<arma::uvec>::from(picked));
    QVERIFY(arma::approx_equal(*out->getMat(), expected, "absdiff", 0.0));

    QString why;
    auto* step6 = qobject_cast<Pattern_Modeling*>(w.factory.create(6, w.info, &why));
    QVERIFY2(step6, qPrintable(why));
    QCOMPARE(step6->getInputMatrix(), static_cast<NodeBase*>(out));
    for (int type : {NodeType::CommandVarSelPLSUVE, NodeType::CommandVarSelPLSDAUVE, NodeType::CommandVarSelPLS2UVE,
                     NodeType::CommandVarSelPLS2DAUVE})
        VarSelectPaneRegistry::instance().remove(type);
}

QTEST_MAIN(TestStepVarSel)
#include "test_step_varsel.moc"
