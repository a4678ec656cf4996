// The guided workflow walked end to end through the main window, as a user
// does it: a new project of a model kind, the text import with its y column,
// then every step page by its own buttons. On gasoline:
// - PLS: steps 1 to 7 (the T² outliers of step 2, Kennard-Stone with the
//   spinner's count, SNV then the Savitzky-Golay derivative, no variable
//   selection, a PLS model whose cross-validated errors equal the library's
//   own computation of the same chain, its validation on the validation set),
//   the project saved, closed and opened again (nothing runs, every page is
//   back with its result), then the saved model applied to new samples in a
//   validation project and in a prediction project (step 8);
// - PCA: as far as the kind goes (no search at step 4, no result tabs at 6);
// - PLS-DA with three classes made from the octane tertiles: steps 1 to 7.
#include <QtTest>

#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

#include <boost/math/distributions/fisher_f.hpp>

#include <memory>

#include "support/BoxCatcher.h"
#include "support/BoxQueue.h"
#include "support/Patience.h"
#include "support/RunDisturbance.h"
#include "support/RunnerWatch.h"
#include "support/ModalDriver.h"
#include "support/ModelUsers.h"
#include "support/TestFixtures.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/Smoothing.h"
#include "app/MainWindowNew.h"
#include "app/ProgramRegistries.h"
#include "projectmodel/ProjectTreeModel.h"
#include "report/dataReport.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "import/loadDataFromExcelDlg2.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/models/results/NodePCALeverageHotellingT2.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "nodes/workflow/Pattern_AnomalyDetection.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_SamplePartition.h"
#include "nodes/workflow/Pattern_Validation.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "results/WorkflowPCAWindows.h"
#include "ribbon/RibbonStyle.h"
#include "workflow/MW_AnomalyDetection.h"
#include "workflow/MW_ImportData.h"
#include "workflow/MW_Modeling.h"
#include "workflow/MW_Prediction4New.h"
#include "workflow/MW_Pretreat.h"
#include "workflow/MW_SamplePartition.h"
#include "workflow/MW_Validation.h"
#include "workflow/MW_Validation4New.h"
#include "workflow/MW_VariableSelection.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;

namespace {

const QString kSNV = QStringLiteral("SNV");
const QString kSGDerivative = QStringLiteral("Savitzky-Golay Derivative");
const double kSignificance[] = {0.001, 0.005, 0.01, 0.05, 0.10, 0.25};

QPushButton* buttonWithText(QWidget* w, const QString& text)
{
    if (!w)
        return nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QPushButton* buttonNamed(QWidget* w, const char* name)
{
    return w ? w->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// Presses a page button as the user does (it must be there and enabled).
bool press(QPushButton* b)
{
    if (!b || !b->isEnabled() || !b->isVisible())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

template <class T>
T* stepPage(MainWindowNew& w)
{
    for (MainWindowChild* p : w.stepPages())
        if (auto* page = qobject_cast<T*>(p))
            return page;
    return nullptr;
}

template <class T>
T* stepNode(MainWindowNew& w, int step)
{
    return qobject_cast<T*>(w.getPatternNode(step));
}

// The names of the top-level nodes the project tree shows, in order (the
// rows the view has laid out, not what the model would answer now).
QStringList shownTopLevelNames(MainWindowNew& w)
{
    QTreeView* view = w.projectPane()->treeView();
    QStringList out;
    for (QModelIndex i = view->model()->index(0, 0); i.isValid(); i = view->indexBelow(i))
        if (!i.parent().isValid())
            out << i.data().toString();
    return out;
}

// With LUMETRIX_GRAB_DIR set, saves the main window there as name.png.
void grab(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(200);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

NodeMatrix* tagged(NodeBase* node, int folder, const char* tag)
{
    NodeBase* f = folder == NodeType::FolderOverview
                      ? node->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false)
                      : node->GetSubNode(folder, false);
    return f ? qobject_cast<NodeMatrix*>(f->GetSubNodeByTag(NodeType::MatrixDataRef, QString::fromLatin1(tag), false))
             : nullptr;
}

QStringList names(const NodeBase* set)
{
    QStringList out;
    if (set)
        for (NodeBase* c : set->GetChildren())
            out << c->GetName();
    return out;
}

QSet<QString> asSet(const QStringList& l)
{
    return QSet<QString>(l.cbegin(), l.cend());
}

// Samples whose Hotelling T² with a components lies above the F-form limit at
// significance alpha, for a mean-centred PCA of X (scores from the SVD).
QStringList t2Outliers(const arma::mat& X, const QStringList& rows, int a, double alpha)
{
    const arma::uword n = X.n_rows;
    arma::mat Xc = X;
    Xc.each_row() -= arma::mean(X, 0);
    arma::mat U, V;
    arma::vec s;
    arma::svd_econ(U, s, V, Xc);
    const arma::mat T = U.cols(0, a - 1) * arma::diagmat(s.head(a));
    const arma::vec sd = s.head(a) / std::sqrt(double(n - 1));
    const boost::math::fisher_f_distribution<double> F(a, double(n) - a);
    const double limit = double(a) * (n - 1) / (double(n) - a) * boost::math::quantile(F, 1.0 - alpha);
    QStringList out;
    for (arma::uword i = 0; i < n; ++i)
        if (arma::accu(arma::square(T.row(i) / sd.t())) > limit)
            out << rows.at(int(i));
    return out;
}

// SNV, then the Savitzky-Golay filter with the parameters of sg, straight
// through the library.
arma::mat snvThenSG(const arma::mat& X, const NodeCommand* sg)
{
    arma::mat snv, out;
    if (KVB::CDataPretreat::SNV(X, snv) != KVB::ResultOk)
        return {};
    KVB::CDataPretreat::SavitzkyGolayParameters p;
    p.leftWindow = int(sg->parmValue(QStringLiteral("LeftWnd")));
    p.rightWindow = int(sg->parmValue(QStringLiteral("RightWnd")));
    p.polynomialOrder = int(sg->parmValue(QStringLiteral("PolyOrder")));
    p.derivativeOrder = int(sg->parmValue(QStringLiteral("DerivOrder")));
    if (KVB::CDataPretreat::SavitzkyGolay(snv, p, out) != KVB::ResultOk)
        return {};
    return out;
}

// The PLS model of the command's parameters, fitted by the library.
bool libraryPls(const NodeCommandModel* pls, const arma::mat& X, const arma::mat& Y, KVB::LatentModelResult& r)
{
    KVB::LatentModelParameters p;
    p.kind = KVB::LatentModelKind::PLS;
    p.algorithm = pls->getAlgorithm();
    p.maxComponents = pls->getMaxPC();
    p.center = KVB::CDataPretreat::CenterMethod(pls->getCenterMethod());
    p.scale = KVB::CDataPretreat::ScaleMethod(pls->getScaleMethod());
    p.xWeights = pls->getXWeights();
    p.yWeights = pls->getYWeights();
    if (KVB::Gfun::makeCVindex(KVB::CV_Type(pls->getCVType()), pls->getFold(), pls->getStartIndex(), int(X.n_rows),
                               p.cvIndex)
        != KVB::ResultOk)
        return false;
    if (pls->getCVYOrder() == KVB::CV_Y_Sorted) {
        arma::Col<unsigned int> sorted;
        KVB::Gfun::applyYOrder(p.cvIndex, arma::vec(Y.col(0)), KVB::CV_Y_Sorted, sorted);
        p.cvIndex = sorted;
    }
    return KVB::Models::fitLatentModel(X, Y, p, r) == KVB::ResultOk;
}

// gasoline.csv with octane replaced by its tertile class: the lowest twenty
// 1, the next twenty 2, the highest twenty 3.
bool writeTertileClasses(const QString& path)
{
    QFile in(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"));
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QList<QByteArray> lines = in.readAll().split('\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() != 61)
        return false;
    QVector<QPair<double, int>> octane;
    for (int i = 1; i < lines.size(); ++i)
        octane.append({lines[i].split(',').value(1).toDouble(), i});
    std::stable_sort(octane.begin(), octane.end());
    QVector<int> cls(lines.size());
    for (int r = 0; r < octane.size(); ++r)
        cls[octane[r].second] = 1 + r / 20;
    QList<QByteArray> f0 = lines[0].split(',');
    f0[1] = "\"class\"";
    out.write(f0.join(',') + '\n');
    for (int i = 1; i < lines.size(); ++i) {
        QList<QByteArray> f = lines[i].split(',');
        f[1] = QByteArray::number(cls[i]);
        out.write(f.join(',') + '\n');
    }
    return true;
}

// The column the text import marks: octane (or the class) as Y, excluded, or
// nothing marked.
enum class Column1 { Y, Exclude, AsIs };

// Queues the file-type chooser (text), the file and the text import dialog.
void queueImport(ModalDriver& driver, const QString& file, Column1 column1, int yColumns = 1)
{
    driver.then([](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        QVERIFY(chooser);
        chooser->typeCombo()->setCurrentIndex(1);
        chooser->accept();
    });
    driver.thenFile(file);
    driver.then([column1, yColumns](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromExcelDlg2*>(d);
        QVERIFY(dlg);
        // A header of numbers only (tecator's wavelengths) reads as a sample:
        // the user marks it as the names row.
        QAbstractItemModel* preview = dlg->previewTable()->model();
        if (preview->headerData(0, Qt::Vertical).toString().endsWith(QLatin1String("Sample"))) {
            dlg->previewTable()->selectRow(0);
            buttonWithText(dlg, QStringLiteral("Names"))->click();
            QVERIFY(preview->headerData(0, Qt::Vertical).toString().endsWith(QLatin1String("Name")));
        }
        if (column1 != Column1::AsIs) {
            dlg->previewTable()->selectColumn(1);
            for (int c = 2; c <= yColumns; ++c)
                dlg->previewTable()->selectionModel()->select(dlg->previewTable()->model()->index(0, c),
                                                              QItemSelectionModel::Select | QItemSelectionModel::Columns);
            QPushButton* mark = buttonWithText(dlg, column1 == Column1::Y ? QStringLiteral("Y") : QStringLiteral("Exclude"));
            QVERIFY(mark && mark->isEnabled());
            mark->click();
        }
        buttonWithText(dlg, QStringLiteral("OK"))->click();
    });
}

// Answers the question a closing project asks with No.
void queueNoToSave(ModalDriver& driver)
{
    driver.then([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Save Project"));
        box->button(QMessageBox::No)->click();
    });
}

void waitFor(ModalDriver& driver)
{
    QTRY_VERIFY(driver.done());
}

void selectAvailable(MW_Pretreat* page, const QString& name)
{
    page->availableList()->clearSelection();
    const QList<QListWidgetItem*> found = page->availableList()->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    found.first()->setSelected(true);
    page->slot_isDisableAddBtn();   // what a click on the entry does
}

} // namespace

class TestWorkflowWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void plsWalkSaveReopenAndNewSamples();
    void plsWalkWithPlotWindowsOpen();
    void pcaWalk();
    void plsdaWalk();
    void otherKindsWalk_data();
    void otherKindsWalk();

private:
    // A new project of the kind newProject makes, gasoline imported from
    // file with its second column marked as asked; step 1 shown.
    void startProject(MainWindowNew& w, void (MainWindowNew::*newProject)(), const QString& file, Column1 column1,
                      int yColumns = 1);
    // Steps 1 to 3 by the pages' Next Step and Sample Partition buttons,
    // with cal samples in the calibration set by Kennard-Stone.
    void walkToPretreat(MainWindowNew& w, int cal, const QString& grabPrefix);
    // Step 4: SNV then the SG derivative, computed; Next Step.
    void pretreatSnvThenSG(MainWindowNew& w, const QString& grabPrefix);
    // Step 5 skipped (every variable); Next Step.
    void skipVariableSelection(MainWindowNew& w, const QString& grabPrefix);
    // Steps 2 to 5 as every walk takes them: 40 calibration samples by KS,
    // SNV then the SG derivative, no variable selection.
    void walkThroughStep5(MainWindowNew& w, const QString& grabPrefix);
    void newSampleProjects(MainWindowNew& w, RunnerWatch& watch, const QString& projectFile, const QString& source,
                           const QStringList& names, bool classification, const char* tag, const arma::mat& expected,
                           int validationType, int predictionType);
    // The walk's model with the dialogs that apply models (test_making_methods
    // holds the makers of the tree to the same): the raw validation rows
    // through the Home and menu dialogs give expected (what step 7 gave);
    // rows of treated, the matrix the model was fitted to, are not treated
    // again; the update with the raw validation rows fits the model's data
    // and the rows treated alike; transfers of raw spectra of a second
    // instrument predict near what the first gives.
    void modelUsers(MainWindowNew& w, NodeModelX* model, NodeMatrix* treated, NodeMatrix* raw, NodeMatrixRowSet* valSet,
                    const arma::mat& expected);

    QTemporaryDir m_settings;
    QTemporaryDir m_files;
};

void TestWorkflowWalk::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
    registerProgramParts();
}

void TestWorkflowWalk::startProject(MainWindowNew& w, void (MainWindowNew::*newProject)(), const QString& file,
                                    Column1 column1, int yColumns)
{
    ModalDriver driver;
    queueImport(driver, file, column1, yColumns);
    (w.*newProject)();
    waitFor(driver);
    auto* import = stepPage<MW_ImportData>(w);
    QVERIFY(import);
    QCOMPARE(w.centralTabs()->currentWidget(), import);
    QVERIFY(import->plotWindow());
}

void TestWorkflowWalk::walkToPretreat(MainWindowNew& w, int cal, const QString& grabPrefix)
{
    auto* import = stepPage<MW_ImportData>(w);
    QVERIFY(import);
    grab(&w, grabPrefix + QStringLiteral("step1"));

    // Step 2: the samples above the T² limit the page shows are marked; Next
    // hands on the others.
    QVERIFY(press(buttonNamed(import, "nextStep")));
    auto* anomaly = stepPage<MW_AnomalyDetection>(w);
    QVERIFY(anomaly);
    QCOMPARE(w.centralTabs()->currentWidget(), anomaly);
    auto* step2 = stepNode<Pattern_AnomalyDetection>(w, 2);
    QVERIFY(step2);
    auto* t2 = qobject_cast<NodePCALeverageHotellingT2*>(anomaly->hotellingWindow()->node());
    QVERIFY(t2);
    NodeMatrix* raw = nullptr;
    for (NodeBase* c : w.project()->GetChildren())
        if ((raw = qobject_cast<NodeMatrix*>(c)))
            break;
    QVERIFY(raw);
    const QStringList outliers = t2Outliers(*raw->getMat(), raw->getRowGUIDs(), t2->getComponentIndex() + 1,
                                            kSignificance[t2->getLimitIndex()]);
    QVERIFY(!outliers.isEmpty());
    QCOMPARE(asSet(step2->getselectedRowsGuid()), asSet(outliers));
    grab(&w, grabPrefix + QStringLiteral("step2"));
    QVERIFY(press(buttonNamed(anomaly, "nextStep")));
    auto* normal = qobject_cast<NodeMatrixSubSet*>(step2->FindNodeInWholeTree(step2->get_NormalyMatrix_guid()));
    QVERIFY(normal);
    const int n = normal->getMatRowNum();
    QCOMPARE(n, int(raw->getMat()->n_rows) - outliers.size());

    // Step 3: Kennard-Stone with the spinner's count.
    auto* partition = stepPage<MW_SamplePartition>(w);
    QVERIFY(partition);
    QCOMPARE(w.centralTabs()->currentWidget(), partition);
    QCOMPARE(partition->functionCombo()->currentText(), QStringLiteral("KS"));
    partition->calibrationSpin()->setValue(cal);
    QCOMPARE(partition->validationSpin()->value(), n - cal);
    QVERIFY(press(buttonWithText(partition, QStringLiteral("Sample Partition"))));
    auto* step3 = stepNode<Pattern_SamplePartition>(w, 3);
    QVERIFY(step3);
    QCOMPARE(step3->getselectedRowsGuid().size(), cal);
    grab(&w, grabPrefix + QStringLiteral("step3"));
    QVERIFY(press(buttonNamed(partition, "nextStep")));
    auto* calSet = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_CalibrationMatrix_guid()));
    auto* valSet = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_ValidationMatrix_guid()));
    QVERIFY(calSet && valSet);
    QCOMPARE(calSet->getMatRowNum(), cal);
    QCOMPARE(valSet->getMatRowNum(), n - cal);
    QCOMPARE(asSet(calSet->getRowGUIDs()) + asSet(valSet->getRowGUIDs()), asSet(normal->getRowGUIDs()));
    QCOMPARE(asSet(calSet->getRowGUIDs()), asSet(step3->getselectedRowsGuid()));

    auto* pretreat = stepPage<MW_Pretreat>(w);
    QVERIFY(pretreat);
    QCOMPARE(w.centralTabs()->currentWidget(), pretreat);
}

void TestWorkflowWalk::pretreatSnvThenSG(MainWindowNew& w, const QString& grabPrefix)
{
    auto* page = stepPage<MW_Pretreat>(w);
    QVERIFY(page);
    QVERIFY(!page->button(QStringLiteral("Next Step"))->isEnabled());
    for (const QString& name : {kSNV, kSGDerivative}) {
        selectAvailable(page, name);
        QVERIFY(press(page->button(QStringLiteral("Add"))));
    }
    QStringList chosen;
    for (int i = 0; i < page->chosenList()->count(); ++i)
        chosen << page->chosenList()->item(i)->text();
    QCOMPARE(chosen, (QStringList{kSNV, kSGDerivative}));
    QVERIFY(press(page->button(QStringLiteral("Compute Pretreat"))));
    auto* step4 = stepNode<Pattern_Pretreat>(w, 4);
    auto* out = qobject_cast<NodeMatrix*>(step4->getPretreatedMatrix());
    QVERIFY(out);
    QCOMPARE(names(out->GetSubNode(NodeType::BatchTreatment, false)), (QStringList{kSNV, kSGDerivative}));
    QCOMPARE(page->tabs()->count(), 2);
    QCOMPARE(page->tabs()->tabText(1), QStringLiteral("Result Plot"));
    QCOMPARE(page->tabs()->currentIndex(), 1);
    grab(&w, grabPrefix + QStringLiteral("step4"));
    QVERIFY(press(page->button(QStringLiteral("Next Step"))));
    QVERIFY(stepPage<MW_VariableSelection>(w));
    QCOMPARE(w.centralTabs()->currentWidget(), stepPage<MW_VariableSelection>(w));
}

void TestWorkflowWalk::skipVariableSelection(MainWindowNew& w, const QString& grabPrefix)
{
    auto* page = stepPage<MW_VariableSelection>(w);
    QVERIFY(page);
    QVERIFY(!buttonNamed(page, "nextStep")->isEnabled());
    QVERIFY(press(buttonWithText(page, QStringLiteral("Skip Variable Selection"))));
    auto* step4 = stepNode<Pattern_Pretreat>(w, 4);
    auto* step5 = stepNode<Pattern_VariableSelection>(w, 5);
    QVERIFY(step5);
    auto* selected = qobject_cast<NodeMatrix*>(step5->getVarSelectedMatrix());
    QVERIFY(selected);
    auto* pretreated = qobject_cast<NodeMatrix*>(step4->getPretreatedMatrix());
    QCOMPARE(selected->getColGUIDs(), pretreated->getColGUIDs());
    QCOMPARE(selected->getRowGUIDs(), pretreated->getRowGUIDs());
    grab(&w, grabPrefix + QStringLiteral("step5"));
}

// Next Step of step 5: the modelling page, after exactly one model run.
void TestWorkflowWalk::walkThroughStep5(MainWindowNew& w, const QString& grabPrefix)
{
    walkToPretreat(w, 40, grabPrefix);
    if (QTest::currentTestFailed())
        return;
    pretreatSnvThenSG(w, grabPrefix);
    if (QTest::currentTestFailed())
        return;
    skipVariableSelection(w, grabPrefix);
}

// Step 8 in a validation project and in a prediction project made from the
// saved project file and the named samples of source as new samples (with
// and without their y): one run each, the results tagged tag equal to
// expected (what step 7 gave for the same samples); the tree shows the
// result and the earlier steps are there, read-only.
void TestWorkflowWalk::newSampleProjects(MainWindowNew& w, RunnerWatch& watch, const QString& projectFile,
                                         const QString& source, const QStringList& names, bool classification,
                                         const char* tag, const arma::mat& expected, int validationType,
                                         int predictionType)
{
    struct Case { bool validating; const char* file; int pattern; };
    const Case cases[] = {
        {true, "validate.csv",
         classification ? Pattern_NodeProjectInfo::PatternValidationClassification
                        : Pattern_NodeProjectInfo::PatternValidationRegression},
        {false, "predict.csv",
         classification ? Pattern_NodeProjectInfo::PatternPredictionClassification
                        : Pattern_NodeProjectInfo::PatternPredictionRegression},
    };
    const int modelType = w.projectInfo()->getUserSelectedModelingType();
    for (const Case& c : cases) {
        const QString samples = m_files.filePath(QLatin1String(c.file));
        QFile::remove(samples);
        QVERIFY(ModelUsers::writeNewSamples(source, samples, names, c.validating));
        const int before = watch.runs();
        const int applications = watch.applications;
        ModalDriver driver;
        queueNoToSave(driver);
        driver.thenFile(projectFile);
        queueImport(driver, samples, c.validating ? Column1::Y : Column1::AsIs);
        if (c.validating)
            classification ? w.newProject_Validation_Classfication() : w.newProject_Validation_Regression();
        else
            classification ? w.newProject_Prediction_Classfication() : w.newProject_Prediction_Regression();
        waitFor(driver);
        QVERIFY(w.projectInfo());
        QCOMPARE(w.projectInfo()->getProject_Pattern(), c.pattern);
        QCOMPARE(w.projectInfo()->getUserSelectedModelingType(), modelType);
        QCOMPARE(watch.runs(), before + 1);
        QCOMPARE(watch.applications, applications + 1);
        NodeBase* result = nullptr;
        QWidget* page = nullptr;
        if (c.validating) {
            auto* p = stepPage<MW_Validation4New>(w);
            QVERIFY(p);
            result = p->validation();
            page = p;
            QVERIFY(qobject_cast<NodeValidation*>(result));
        } else {
            auto* p = stepPage<MW_Prediction4New>(w);
            QVERIFY(p);
            result = p->prediction();
            page = p;
            QVERIFY(qobject_cast<NodePrediction*>(result));
        }
        QCOMPARE(w.centralTabs()->currentWidget(), page);
        QVERIFY2(result, c.file);
        QCOMPARE(result->GetNodeType(), c.validating ? validationType : predictionType);
        NodeMatrix* values = tagged(result, NodeType::FolderResults, tag);
        QVERIFY2(values, tag);
        QVERIFY(TestSupport::nearRel(*values->getMat(), expected, 1e-8));
        // The tree shows the result.
        QStringList top;
        for (NodeBase* n : w.project()->GetChildren())
            top << n->GetName();
        QCOMPARE(shownTopLevelNames(w), top);
        // The earlier steps are there, read-only.
        QCOMPARE(w.stepPages().size(), 8);
        QVERIFY(!buttonNamed(stepPage<MW_Modeling>(w), "nextStep")->isEnabled());
        grab(&w, QStringLiteral("%1-step8-%2")
                     .arg(classification ? QStringLiteral("plsda") : QStringLiteral("pls"),
                          c.validating ? QStringLiteral("validation") : QStringLiteral("prediction")));
    }
}

void TestWorkflowWalk::modelUsers(MainWindowNew& w, NodeModelX* model, NodeMatrix* treated, NodeMatrix* raw,
                                  NodeMatrixRowSet* valSet, const arma::mat& expected)
{
    using namespace ModelUsers;
    QStringList chain;
    const std::unique_ptr<NodeBatchTreatment> made = MakingMethods::of(model->getTrainMatrix());
    for (NodeBase* m : made->GetChildren())
        chain << m->GetName();
    QVERIFY(!chain.isEmpty());
    QStringList boxes, methods;
    QString note;
    for (const bool home : {true, false}) {
        for (const NewSampleEntry entry : {RegressionPrediction, RegressionValidation}) {
            NodeBase* result = newSampleDialog(w, home, entry, model, valSet, &boxes, &methods, &note);
            QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
            QVERIFY2(note.isEmpty(), qPrintable(note));
            QCOMPARE(methods.size(), chain.size());
            for (const QString& m : methods)
                QVERIFY2(m.startsWith(QStringLiteral("[x] ")), qPrintable(m));
            QVERIFY(TestSupport::nearRel(predicted(result), expected, 1e-8));
        }
    }
    // Rows of the treated matrix go to the model as they are.
    w.treeModel()->beginResetModel();
    QVector<int> first;
    for (int i = 0; i < 10; ++i)
        first << i;
    auto* treatedRows = new NodeMatrixRowSet(QStringLiteral("treated rows"), treated, first,
                                             treated->GetSubNode(NodeType::FolderRowSets, true));
    w.treeModel()->endResetModel();
    NodeBase* result = newSampleDialog(w, true, RegressionPrediction, model, treatedRows, &boxes, &methods, &note);
    QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY2(note.contains(QStringLiteral("already record")), qPrintable(note));
    for (const QString& m : methods)
        QVERIFY2(m.startsWith(QStringLiteral("[-] ")), qPrintable(m));
    std::unique_ptr<NodeMatrix> rows(TestFixtures::rowsOf(*treated, 0, 9));
    QVERIFY(TestSupport::nearScaled(predicted(result), appliedDirectly(model, *rows), 1e-10));

    // The update with the raw validation rows and their octane.
    auto* updated = qobject_cast<NodeModelX*>(transferDialog(w, Update, model, nullptr, valSet, nullptr, &boxes));
    QVERIFY2(updated, qPrintable(boxes.join(QLatin1String(" | "))));
    const NodeMatrix* train = model->getTrainMatrix();
    const NodeMatrix* together = updated->getTrainMatrix();
    const int n = train->getRowGUIDs().size(), added = valSet->getMatRowNum();
    QCOMPARE(together->getRowGUIDs().size(), n + 5 * added);
    QCOMPARE(together->getColGUIDs(), train->getColGUIDs());
    QStringList names = train->getRowNames().value(0);
    for (int r = 0; r < 5; ++r)
        for (const QString& g : valSet->getRowGUIDs())
            names << raw->getRowNames().value(0).value(raw->getRowGUIDs().indexOf(g));
    QCOMPARE(together->getRowNames().value(0), names);
    QVERIFY(TestSupport::nearScaled(together->getMat()->rows(0, arma::uword(n - 1)), *train->getMat(), 1e-12));
    QStringList kept;
    const std::unique_ptr<NodeBatchTreatment> record = MakingMethods::of(together);
    for (NodeBase* m : record->GetChildren())
        kept << m->GetName();
    QCOMPARE(kept, chain);
    // Its users treat raw rows as its data were: the validation rows are
    // predicted as the model predicts their treated copies in its data.
    NodeMatrixSubSet block(QString(), const_cast<NodeMatrix*>(together), [&] {
        QVector<int> v;
        for (int i = n; i < n + added; ++i)
            v << i;
        return v;
    }(), [&] {
        QVector<int> v;
        for (int j = 0; j < together->getMatCol(); ++j)
            v << j;
        return v;
    }());
    std::unique_ptr<NodeMatrix> addedRows(block.Convert2Matrix());
    result = newSampleDialog(w, true, RegressionPrediction, updated, valSet, &boxes);
    QVERIFY2(result, qPrintable(boxes.join(QLatin1String(" | "))));
    QVERIFY(TestSupport::nearScaled(predicted(result), appliedDirectly(updated, *addedRows), 1e-10));

    // Transfers of raw spectra of a second instrument: twelve transfer
    // samples, the validation rows as its new samples.
    w.treeModel()->beginResetModel();
    NodeMatrix* second = secondInstrument(*raw);
    QVERIFY(second);
    w.project()->PushBackChildNode(second);
    QVector<int> transferRows, newRows;
    for (int i = 0; i < 12; ++i)
        transferRows << i;
    for (const QString& g : valSet->getRowGUIDs())
        newRows << raw->getRowGUIDs().indexOf(g);
    auto* master = new NodeMatrixRowSet(QStringLiteral("transfer samples"), raw, transferRows,
                                        raw->GetSubNode(NodeType::FolderRowSets, true));
    auto* slave = new NodeMatrixRowSet(QStringLiteral("transfer samples"), second, transferRows,
                                       second->GetSubNode(NodeType::FolderRowSets, true));
    auto* slaveNew = new NodeMatrixRowSet(QStringLiteral("new samples"), second, newRows,
                                          second->GetSubNode(NodeType::FolderRowSets, true));
    w.treeModel()->endResetModel();
    // The model alone on the second instrument's new samples (treated as
    // its data were): slope/bias, which corrects only the level and slope
    // of the predictions, must do better; PDS and CCA map the spectra.
    double untransferred = 0.0;
    {
        NodeBase* alone = newSampleDialog(w, true, RegressionPrediction, model, slaveNew, &boxes);
        QVERIFY2(alone, qPrintable(boxes.join(QLatin1String(" | "))));
        untransferred = rmse(predicted(alone).tail_cols(1), expected.tail_cols(1));
        qInfo("model alone on the second instrument: RMSE %.3f", untransferred);
    }
    for (const TransferEntry t : {PDS, CCA, SlopeBias}) {
        NodeBase* transferred = transferDialog(w, t, model, master, slave, slaveNew, &boxes);
        QVERIFY2(transferred, qPrintable(boxes.join(QLatin1String(" | "))));
        const arma::mat y = predicted(predictionOf(transferred));
        const double error = rmse(y.tail_cols(1), expected.tail_cols(1));
        qInfo("transfer %d of raw second-instrument samples: RMSE %.3f", int(t), error);
        QVERIFY2(error < (t == SlopeBias ? untransferred : 0.5),
                 qPrintable(QStringLiteral("transfer %1: RMSE %2").arg(int(t)).arg(error)));
    }
}

MW_Modeling* toModeling(MainWindowNew& w, RunnerWatch& watch)
{
    const int models = watch.models, applications = watch.applications;
    if (!press(buttonNamed(stepPage<MW_VariableSelection>(w), "nextStep")))
        return nullptr;
    auto* page = stepPage<MW_Modeling>(w);
    if (!page || w.centralTabs()->currentWidget() != page || watch.models != models + 1
        || watch.applications != applications)
        return nullptr;
    return page;
}

// The PLS walk with plot windows open while each run goes: the data's own
// windows (opened from the tree) beside the pages' result plots. Meanwhile
// the GUI thread does what those windows' queued slots do: they store their
// drawn objects and marks into their plot nodes, relay marks and redraw.
// Step 4 optimises its chain's parameters and computes it; step 5 runs UVE
// and then optimises its parameters (a run that once crashed here: it copied
// the data with its plots on the worker thread, asking the windows to store
// their marks while it read them); step 6 builds the model, step 7
// validates it, and step 8 applies the saved model to new samples. Every
// run keeps to the copies it was handed: no node of the project sends a
// signal from another thread.
void TestWorkflowWalk::plsWalkWithPlotWindowsOpen()
{
    const QString data = m_files.filePath(QStringLiteral("gasoline-windows.csv"));
    QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"), data));
    const QString projectFile = m_files.filePath(QStringLiteral("walk-windows.nzk"));
    RunnerWatch watch;
    RunDisturbance gui;
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    startProject(w, &MainWindowNew::newProject_PLS, data, Column1::Y);
    if (QTest::currentTestFailed())
        return;
    walkToPretreat(w, 40, QStringLiteral("windows-"));
    if (QTest::currentTestFailed())
        return;
    NodeMatrix* raw = nullptr;
    for (NodeBase* c : w.project()->GetChildren())
        if ((raw = qobject_cast<NodeMatrix*>(c)))
            break;
    QVERIFY(raw);
    // The raw data's plot, opened from the tree beside the import page's.
    auto* rawPlot = qobject_cast<NodeMatrixSubSetPlot*>(
        raw->GetSubNode(NodeType::FolderPlots, false)->GetSubNode(NodeType::RowSetPlot, false));
    QVERIFY(rawPlot);
    QVERIFY(w.showNodeWindow(rawPlot));

    // Step 4: SNV and the SG derivative; their parameters optimised, then
    // computed.
    auto* pretreat = stepPage<MW_Pretreat>(w);
    QVERIFY(pretreat);
    w.slot_StepButtonGroup_onclicked(4);
    for (const QString& name : {kSNV, kSGDerivative}) {
        selectAvailable(pretreat, name);
        QVERIFY(press(pretreat->button(QStringLiteral("Add"))));
    }
    gui.watch(w.project());
    int runs = watch.runs();
    QVERIFY(press(pretreat->button(QStringLiteral("Optimize Parameter"))));
    QCOMPARE(watch.runs(), runs + 1);
    auto* step4 = stepNode<Pattern_Pretreat>(w, 4);
    QVERIFY(step4->getOptimizedParameters()->GetSubNode(NodeType::CommandPretreatDerivativeSG, false));
    QVERIFY(pretreat->button(QStringLiteral("Recover Parameter"))->isEnabled());
    pretreat->chosenList()->setCurrentRow(0);
    QVERIFY(press(pretreat->button(QStringLiteral("Compute Pretreat"))));
    auto* pretreated = qobject_cast<NodeMatrix*>(step4->getPretreatedMatrix());
    QVERIFY(pretreated);
    QVERIFY(pretreat->resultPlot());
    grab(&w, QStringLiteral("windows-step4"));
    QVERIFY(press(pretreat->button(QStringLiteral("Next Step"))));

    // Step 5: UVE with the pretreated data's plot open, then its parameters
    // optimised.
    auto* varsel = stepPage<MW_VariableSelection>(w);
    QVERIFY(varsel);
    auto* combo = varsel->findChild<QComboBox*>(QStringLiteral("methodCombo"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("UVE-PLS")));
    QCOMPARE(combo->currentText(), QStringLiteral("UVE-PLS"));
    auto* spectra = qobject_cast<NodeMatrixSubSetPlot*>(
        pretreated->GetSubNode(NodeType::FolderPlots, false)->GetSubNode(NodeType::RowSetPlot, false));
    QVERIFY(spectra);
    QVERIFY(w.showNodeWindow(spectra));
    w.slot_StepButtonGroup_onclicked(5);
    gui.watch(w.project());
    QVERIFY(press(buttonNamed(varsel, "variableSelectionButton")));
    auto* step5 = stepNode<Pattern_VariableSelection>(w, 5);
    QVERIFY(step5->getVarSelectedMatrix());
    QVERIFY(varsel->resultPlotWindow());
    // The result plot marks the selection: its window holds drawn marks.
    QVERIFY(!varsel->resultPlotWindow()->plotWidget()->getProperty()->m_markSymbols.isEmpty());
    gui.watch(w.project());
    runs = watch.runs();
    {
        BoxQueue boxes;
        boxes.answers = {QMessageBox::Yes};
        QVERIFY(press(buttonNamed(varsel, "optimizeButton")));
        QCOMPARE(boxes.texts.size(), 1);
    }
    QCOMPARE(watch.runs(), runs + 1);
    QVERIFY(step5->getOptimizedParameters()->GetSubNode(NodeType::CommandVarSelPLSUVE, false));
    QCOMPARE(step5->GetParent(), static_cast<NodeBase*>(w.projectInfo()));
    auto* selected = qobject_cast<NodeMatrix*>(step5->getVarSelectedMatrix());
    QVERIFY(selected);
    QCOMPARE(selected->getMat()->n_rows, arma::uword(40));
    QVERIFY(buttonNamed(varsel, "nextStep")->isEnabled());
    grab(&w, QStringLiteral("windows-step5"));

    // Steps 6 and 7, the selected matrix's windows open too.
    gui.watch(w.project());
    auto* modeling = toModeling(w, watch);
    QVERIFY(modeling);
    QVERIFY(modeling->model());
    gui.watch(w.project());
    QVERIFY(press(buttonNamed(modeling, "nextStep")));
    auto* validation = stepPage<MW_Validation>(w);
    QVERIFY(validation && validation->validation());
    NodeMatrix* predicted = tagged(validation->validation(), NodeType::FolderResults, "Y Predicted");
    QVERIFY(predicted);
    const arma::mat expected = *predicted->getMat();
    grab(&w, QStringLiteral("windows-step7"));
    auto* step3 = stepNode<Pattern_SamplePartition>(w, 3);
    auto* valSet = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_ValidationMatrix_guid()));
    QVERIFY(valSet);

    // The model of the variable selection with the dialogs that apply models.
    modelUsers(w, modeling->model(), selected, raw, valSet, expected);
    if (QTest::currentTestFailed())
        return;

    // Step 8: the saved model on the validation samples, with and without
    // their y, its result windows open as the pages show them.
    std::unique_ptr<NodeMatrix> val(valSet->Convert2Matrix());
    {
        ModalDriver driver;
        driver.thenFile(projectFile);
        QCOMPARE(w.saveProject(), int(QMessageBox::Ok));
        waitFor(driver);
    }
    newSampleProjects(w, watch, projectFile, data, val->getRowNames().value(0), false, "Y Predicted", expected,
                      NodeType::ValidationPLS, NodeType::PredictionPLS);
    if (QTest::currentTestFailed())
        return;

    // The GUI thread worked on while the runs went; no run touched the
    // project's nodes from its thread.
    QVERIFY(gui.runs >= 7);
    QVERIFY(gui.pokes > 0);
    QCOMPARE(gui.offThread.load(), 0);
}

// Steps 1 to 7 on gasoline in a PLS project; saved, closed and opened again;
// the saved model then validates and predicts new samples (step 8).
void TestWorkflowWalk::plsWalkSaveReopenAndNewSamples()
{
    const QString data = m_files.filePath(QStringLiteral("gasoline.csv"));
    QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"), data));
    const QString projectFile = m_files.filePath(QStringLiteral("walk.nzk"));
    RunnerWatch watch;
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    startProject(w, &MainWindowNew::newProject_PLS, data, Column1::Y);
    if (QTest::currentTestFailed())
        return;
    walkThroughStep5(w, QStringLiteral("pls-"));
    if (QTest::currentTestFailed())
        return;

    // Step 6: one run; the cross-validated errors of the library's own
    // computation of SNV, the derivative and PLS with the step's parameters
    // on the calibration rows.
    auto* modeling = toModeling(w, watch);
    QVERIFY(modeling);
    NodeModelX* model = modeling->model();
    QVERIFY(model);
    QCOMPARE(model->GetNodeType(), NodeType::ModelPLS);
    QVERIFY(modeling->resultTabs() && modeling->resultTabs()->tabWidget()->count() >= 4);
    auto* step3 = stepNode<Pattern_SamplePartition>(w, 3);
    auto* step4 = stepNode<Pattern_Pretreat>(w, 4);
    auto* step6 = stepNode<Pattern_Modeling>(w, 6);
    QCOMPARE(step6->getModelGUID(), model->GetGUID());
    auto* command = qobject_cast<NodeCommandModel*>(step6->getBatch()->GetChildren().value(0));
    QVERIFY(command);
    auto* sg = qobject_cast<NodeCommand*>(step4->getUserSelectedBatch()->GetChildren().value(1));
    QVERIFY(sg);
    auto* calSet = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_CalibrationMatrix_guid()));
    auto* valSet = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_ValidationMatrix_guid()));
    std::unique_ptr<NodeMatrix> cal(calSet->Convert2Matrix());
    std::unique_ptr<NodeMatrix> val(valSet->Convert2Matrix());
    KVB::LatentModelResult direct;
    QVERIFY(libraryPls(command, snvThenSG(*cal->getMat(), sg), *cal->getY(), direct));
    NodeMatrix* diagnostics = tagged(model, NodeType::FolderOverview, "Prediction Diagnostics");
    QVERIFY(diagnostics);
    const arma::mat diagnosticValues = *diagnostics->getMat();
    QVERIFY(TestSupport::nearRel(diagnosticValues.col(KVB::ModelStats::DiagRMSECV), direct.rmsecv.col(0), 1e-8));
    grab(&w, QStringLiteral("pls-step6"));

    // Step 7: the validation set, predicted as the library predicts it.
    int runs = watch.runs();
    QVERIFY(press(buttonNamed(modeling, "nextStep")));
    auto* validation = stepPage<MW_Validation>(w);
    QVERIFY(validation);
    QCOMPARE(w.centralTabs()->currentWidget(), validation);
    QCOMPARE(watch.applications, 1);
    QCOMPARE(watch.runs(), runs + 1);
    NodeBase* validated = validation->validation();
    QVERIFY(validated);
    QCOMPARE(validated->GetNodeType(), NodeType::ValidationPLS);
    QVERIFY(validation->resultTabs() && validation->resultTabs()->tabWidget()->count() > 0);
    KVB::LatentPrediction predicted;
    QCOMPARE(KVB::Models::predictLatentModel(direct, snvThenSG(*val->getMat(), sg), *val->getY(), predicted),
             KVB::ResultOk);
    QVERIFY(TestSupport::nearRel(*tagged(validated, NodeType::FolderResults, "Y Predicted")->getMat(), predicted.yPredicted, 1e-8));
    QVERIFY(buttonNamed(validation, "nextStep")->isHidden());
    grab(&w, QStringLiteral("pls-step7"));

    // The model keeps the methods that made its data (the chain of step 4):
    // the untreated validation samples, treated by them and the model's own
    // methods as the prediction dialog treats new samples, are predicted as
    // step 7 predicted them.
    {
        NodeBase* data = model->getTrainMatrix();
        NodeBase* kept = data ? data->GetSubNode(NodeType::BatchTreatment, false) : nullptr;
        QVERIFY(kept);
        QStringList keptNames, chainNames;
        for (NodeBase* c : kept->GetChildren())
            keptNames << c->GetName();
        for (NodeBase* c : step4->getUserSelectedBatch()->GetChildren())
            chainNames << c->GetName();
        QCOMPARE(keptNames, chainNames);
        NodeBatchTreatment run;
        for (NodeBatchTreatment* from : {static_cast<NodeBatchTreatment*>(kept), model->getBatch()})
            for (NodeBase* c : from->GetChildren())
                QVERIFY(run.PushBackChildNode(c->Clone()));
        NodeBatchTreatment4NewSample runner;
        runner.setRequest(NewSampleRequest::Prediction);
        NodeBase* out = nullptr;
        QCOMPARE(runner.Apply2Matrix(model, &run, out, val.get(), true, {}, KVB_OrvaneDLL_Control_Data()), 0);
        std::unique_ptr<NodeBase> made(out);
        QVERIFY(TestSupport::nearRel(*tagged(made.get(), NodeType::FolderResults, "Y Predicted")->getMat(),
                                     predicted.yPredicted, 1e-8));
    }

    // Saved, closed, opened again: no run, every page back with its result.
    // The tree is saved open down to the pretreated spectra's plot, so that
    // it opens with that row on screen before the pages are restored.
    {
        QTreeView* tree = nullptr;
        for (QTreeView* view : w.findChildren<QTreeView*>())
            if (view->model() == w.treeModel())
                tree = view;
        QVERIFY(tree);
        NodeBase* pretreated = stepNode<Pattern_Pretreat>(w, 4)->getPretreatedMatrix();
        QVERIFY(pretreated);
        NodeBase* plots = pretreated->GetSubNode(NodeType::FolderPlots, false);
        QVERIFY(plots && !plots->GetChildren().isEmpty());
        QList<QModelIndex> path;
        for (NodeBase* n = plots; n && n != w.treeModel()->rootNode(); n = n->GetParent())
            path.prepend(w.treeModel()->indexOfNode(n));
        for (const QModelIndex& i : path)
            tree->expand(i); // one by one: the tree notes each in its node
        tree->scrollTo(w.treeModel()->indexOfNode(plots->GetChildren().first()));
    }
    const QStringList outliers = stepNode<Pattern_AnomalyDetection>(w, 2)->getselectedRowsGuid();
    const QStringList calibration = step3->getselectedRowsGuid();
    const QStringList valNames = val->getRowNames().value(0);
    QCOMPARE(valNames.size(), valSet->getMatRowNum());
    {
        ModalDriver driver;
        driver.thenFile(projectFile);
        QCOMPARE(w.saveProject(), int(QMessageBox::Ok));
        waitFor(driver);
        queueNoToSave(driver);
        QCOMPARE(w.closeProject(), int(QMessageBox::Ok));
        waitFor(driver);
        QVERIFY(w.stepPages().isEmpty());
        driver.thenFile(projectFile);
        QCOMPARE(w.openProject(), int(QMessageBox::Ok));
        waitFor(driver);
    }
    QCOMPARE(watch.runs(), runs + 1);
    QCOMPARE(w.stepPages().size(), 7);
    // Painting the tree reads no node a restored page replaced.
    for (QTreeView* view : w.findChildren<QTreeView*>())
        view->viewport()->repaint();
    auto* import = stepPage<MW_ImportData>(w);
    QVERIFY(import && import->plotWindow());
    auto* anomaly = stepPage<MW_AnomalyDetection>(w);
    QVERIFY(anomaly && anomaly->hotellingWindow());
    QCOMPARE(asSet(stepNode<Pattern_AnomalyDetection>(w, 2)->getselectedRowsGuid()), asSet(outliers));
    auto* partition = stepPage<MW_SamplePartition>(w);
    QVERIFY(partition);
    QCOMPARE(asSet(stepNode<Pattern_SamplePartition>(w, 3)->getselectedRowsGuid()), asSet(calibration));
    auto* pretreat = stepPage<MW_Pretreat>(w);
    QVERIFY(pretreat && pretreat->resultPlot());
    QCOMPARE(pretreat->chosenList()->count(), 2);
    auto* varsel = stepPage<MW_VariableSelection>(w);
    QVERIFY(varsel && varsel->resultPlotWindow());
    modeling = stepPage<MW_Modeling>(w);
    QVERIFY(modeling && modeling->model() && modeling->resultTabs());
    QVERIFY(TestSupport::nearRel(*tagged(modeling->model(), NodeType::FolderOverview, "Prediction Diagnostics")->getMat(),
                 diagnosticValues, 1e-8));
    validation = stepPage<MW_Validation>(w);
    QVERIFY(validation && validation->validation() && validation->resultTabs());
    QCOMPARE(w.centralTabs()->currentWidget(), validation);
    grab(&w, QStringLiteral("pls-reopened"));
    // The restored pages' Next Step waits for a new computation; the step
    // buttons lead through them without one.
    for (int step = 1; step <= 7; ++step) {
        w.slot_StepButtonGroup_onclicked(step);
        QCOMPARE(w.centralTabs()->currentWidget(), w.stepPages().at(step - 1));
    }
    QCOMPARE(watch.runs(), runs + 1);

    // The report proposes the workflow's items, numbered in order, and
    // prints them (the sample division with the calibration indices).
    {
        dataReport report(w.treeModel(), w.centralTabs());
        report.setAttribute(Qt::WA_DeleteOnClose, false);
        QStringList titles;
        for (int i = 0; i < report.itemList()->count(); ++i)
            titles << report.itemList()->item(i)->text();
        QVERIFY2(titles.size() >= 6, qPrintable(titles.join(QLatin1Char('|'))));
        QVERIFY(titles.first().startsWith(QLatin1String("1)  ")));
        QVERIFY(titles.contains(QStringLiteral("2)  Outliers Detection Score Plot")));
        QVERIFY(titles.contains(QStringLiteral("3)  Sample Division Score Plot")));
        QVERIFY(titles.contains(QStringLiteral("6)  Model Summary")));
        // The modeling page's windows are items already; the validation
        // page's windows follow, and the numbers run on without a gap.
        QVERIFY2(titles.filter(QStringLiteral("Validation--")).size() >= 2, qPrintable(titles.join(QLatin1Char('|'))));
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(titles.at(i).startsWith(QStringLiteral("%1)  ").arg(i + 1)), qPrintable(titles.join(QLatin1Char('|'))));
        const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
        // With a grab folder the saved project stays there too (the report
        // benchmark's project is made so).
        if (!dir.isEmpty()) {
            QFile::remove(dir + QStringLiteral("/pls-walk.nzk"));
            QFile::copy(projectFile, dir + QStringLiteral("/pls-walk.nzk"));
        }
        QTemporaryDir out;
        const QString pdf = (dir.isEmpty() ? out.path() : dir) + QStringLiteral("/pls-report.pdf");
        report.setOutputFile(pdf);
        BoxCatcher boxes;
        QVERIFY(report.print_report());
        QVERIFY(report.lastPageCount() >= 3);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(kPatientMs));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(printed.contains(QLatin1String("Calibration Set sample index: ")));
        QVERIFY(printed.contains(QLatin1String("Pretreatment steps:")));
    }

    // The reopened model of the pretreatment step with the dialogs that
    // apply models.
    {
        auto* partitionAgain = stepNode<Pattern_SamplePartition>(w, 3);
        auto* valAgain = qobject_cast<NodeMatrixRowSet*>(
            partitionAgain->FindNodeInWholeTree(partitionAgain->get_ValidationMatrix_guid()));
        QVERIFY(valAgain && valAgain->getParentMatrix());
        auto* pretreatedAgain = qobject_cast<NodeMatrix*>(stepNode<Pattern_Pretreat>(w, 4)->getPretreatedMatrix());
        QVERIFY(pretreatedAgain);
        modelUsers(w, modeling->model(), pretreatedAgain, valAgain->getParentMatrix(), valAgain,
                   *tagged(validation->validation(), NodeType::FolderResults, "Y Predicted")->getMat());
        if (QTest::currentTestFailed())
            return;
    }

    // Step 8 in a validation project and in a prediction project made from
    // the saved model and the validation set's samples as new samples.
    newSampleProjects(w, watch, projectFile, data, valNames, false, "Y Predicted", predicted.yPredicted,
                      NodeType::ValidationPLS, NodeType::PredictionPLS);
}

// A PCA project: no y to judge by at step 4, no result tabs at step 6; Next
// and Pre Step still move between the pages.
void TestWorkflowWalk::pcaWalk()
{
    const QString data = m_files.filePath(QStringLiteral("gasoline-pca.csv"));
    QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"), data));
    RunnerWatch watch;
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    startProject(w, &MainWindowNew::newProject_PCA, data, Column1::Exclude);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(w.projectInfo()->getUserSelectedModelingType(), NodeType::ModelPCA);
    walkToPretreat(w, 40, QStringLiteral("pca-"));
    if (QTest::currentTestFailed())
        return;
    auto* pretreat = stepPage<MW_Pretreat>(w);
    selectAvailable(pretreat, kSNV);
    for (const QString& text : {QStringLiteral("Recommend Method"), QStringLiteral("Optimize Parameter")}) {
        QPushButton* b = pretreat->button(text);
        QVERIFY2(b && !b->isEnabled(), qPrintable(text));
        QCOMPARE(b->toolTip(), QStringLiteral("A PCA model has no y to judge pretreatments by."));
    }
    pretreatSnvThenSG(w, QStringLiteral("pca-"));
    if (QTest::currentTestFailed())
        return;
    skipVariableSelection(w, QStringLiteral("pca-"));
    if (QTest::currentTestFailed())
        return;

    auto* modeling = toModeling(w, watch);
    QVERIFY(modeling);
    const int models = watch.models;
    QVERIFY(modeling->model());
    QCOMPARE(modeling->model()->GetNodeType(), NodeType::ModelPCA);
    QCOMPARE(modeling->model()->GetParent(), w.project());
    QVERIFY(!modeling->resultTabs());
    grab(&w, QStringLiteral("pca-step6"));

    // Pre Step goes back to step 5, the step button to 6 again without a
    // second run; Next Step then leaves step 6 without a crash.
    QVERIFY(press(buttonNamed(modeling, "previousStep")));
    QCOMPARE(w.centralTabs()->currentWidget(), stepPage<MW_VariableSelection>(w));
    w.slot_StepButtonGroup_onclicked(6);
    QCOMPARE(w.centralTabs()->currentWidget(), modeling);
    QCOMPARE(watch.models, models);
    // Step 7 validates the PCA model with the validation set: the
    // validation node (scores, T², Q residuals and explained X of those
    // samples) joins the project; the validation step has no result tabs
    // for a PCA model. Its Pre Step leads back to step 6.
    const int children = w.project()->GetChildren().size();
    BoxCatcher boxes;
    QVERIFY(press(buttonNamed(modeling, "nextStep")));
    auto* validation = stepPage<MW_Validation>(w);
    QVERIFY(validation);
    QCOMPARE(w.centralTabs()->currentWidget(), validation);
    QVERIFY(validation->validation());
    QCOMPARE(validation->validation()->GetNodeType(), 0x31c000);
    QVERIFY(!validation->resultTabs());
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(w.project()->GetChildren().size(), children + 1);
    grab(&w, QStringLiteral("pca-step7"));
    QVERIFY(press(buttonNamed(validation, "previousStep")));
    QCOMPARE(w.centralTabs()->currentWidget(), modeling);
    QCOMPARE(watch.models, models);
}

// A PLS-DA project with the octane tertiles as classes: steps 1 to 7.
void TestWorkflowWalk::plsdaWalk()
{
    const QString data = m_files.filePath(QStringLiteral("gasoline-classes.csv"));
    QVERIFY(writeTertileClasses(data));
    RunnerWatch watch;
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    startProject(w, &MainWindowNew::newProject_PLSDA, data, Column1::Y);
    if (QTest::currentTestFailed())
        return;
    NodeMatrix* raw = nullptr;
    for (NodeBase* c : w.project()->GetChildren())
        if (auto* m = qobject_cast<NodeMatrix*>(c))
            raw = m;
    QVERIFY(raw);
    QCOMPARE(raw->getY()->n_cols, arma::uword(1));
    QVERIFY(arma::all(arma::uvec(arma::hist(raw->getY()->col(0), arma::vec{1, 2, 3})) == 20));
    walkThroughStep5(w, QStringLiteral("plsda-"));
    if (QTest::currentTestFailed())
        return;

    auto* modeling = toModeling(w, watch);
    QVERIFY(modeling);
    QVERIFY(modeling->model());
    QCOMPARE(modeling->model()->GetNodeType(), NodeType::ModelPLSDA);
    QVERIFY(modeling->resultTabs() && modeling->resultTabs()->tabWidget()->count() > 0);
    grab(&w, QStringLiteral("plsda-step6"));

    const int runs = watch.runs();
    QVERIFY(press(buttonNamed(modeling, "nextStep")));
    auto* validation = stepPage<MW_Validation>(w);
    QVERIFY(validation);
    QCOMPARE(w.centralTabs()->currentWidget(), validation);
    QCOMPARE(watch.applications, 1);
    QCOMPARE(watch.runs(), runs + 1);
    QVERIFY(validation->validation());
    QCOMPARE(validation->validation()->GetNodeType(), NodeType::ValidationPLSDA);
    auto* step3 = stepNode<Pattern_SamplePartition>(w, 3);
    auto* valSet = qobject_cast<NodeMatrixRowSet*>(step3->FindNodeInWholeTree(step3->get_ValidationMatrix_guid()));
    NodeMatrix* classes = tagged(validation->validation(), NodeType::FolderResults, "Class Predicted");
    QVERIFY(classes);
    QCOMPARE(int(classes->getMat()->n_rows), valSet->getMatRowNum());
    // Predicted classes are among the three.
    QVERIFY(arma::all(arma::vectorise((*classes->getMat() == 1) + (*classes->getMat() == 2)
                                      + (*classes->getMat() == 3))
                      == 1));
    QVERIFY(validation->resultTabs() && validation->resultTabs()->tabWidget()->count() > 0);
    grab(&w, QStringLiteral("plsda-step7"));

    // Step 8 of the saved project in the classification validation and
    // prediction projects: the classes step 7 gave the same samples.
    std::unique_ptr<NodeMatrix> val(valSet->Convert2Matrix());
    const QStringList valNames = val->getRowNames().value(0);
    const arma::mat classesAt7 = *classes->getMat();
    const QString projectFile = m_files.filePath(QStringLiteral("plsda.nzk"));
    {
        ModalDriver driver;
        driver.thenFile(projectFile);
        QCOMPARE(w.saveProject(), int(QMessageBox::Ok));
        waitFor(driver);
    }
    newSampleProjects(w, watch, projectFile, data, valNames, true, "Class Predicted", classesAt7,
                      NodeType::ValidationPLSDA, NodeType::PredictionPLSDA);
}

// Further kinds of the File menu: steps 1 to 7 with the same chain, the
// model of the kind and its validation.
void TestWorkflowWalk::otherKindsWalk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("data");      // gasoline, its octane tertiles, or tecator
    QTest::addColumn<int>("validationType");
    QTest::newRow("PCR") << NodeType::ModelPCR << "gasoline" << NodeType::ValidationPCR;
    QTest::newRow("PLS2") << NodeType::ModelPLS2 << "tecator" << NodeType::ValidationPLS2;
    QTest::newRow("SVR") << NodeType::ModelSVR << "gasoline" << NodeType::ValidationSVR;
    QTest::newRow("SVC") << NodeType::ModelSVC << "classes" << NodeType::ValidationSVC;
    QTest::newRow("PLS2-DA") << NodeType::ModelPLS2DA << "classes" << NodeType::ValidationPLS2DA;
}

void TestWorkflowWalk::otherKindsWalk()
{
    QFETCH(int, kind);
    QFETCH(QString, data);
    QFETCH(int, validationType);
    using NewProject = void (MainWindowNew::*)();
    const QHash<int, NewProject> entries = {
        {NodeType::ModelPCR, &MainWindowNew::newProject_PCR},   {NodeType::ModelPLS2, &MainWindowNew::newProject_PLS2},
        {NodeType::ModelSVR, &MainWindowNew::newProject_SVR},   {NodeType::ModelSVC, &MainWindowNew::newProject_SVC},
        {NodeType::ModelPLS2DA, &MainWindowNew::newProject_PLS2DA},
        {NodeType::ModelPCAMD, &MainWindowNew::newProject_PCAMD}};
    // tecator's water, fat and protein are the responses of a PLS2 model.
    const int yColumns = data == QLatin1String("tecator") ? 3 : 1;
    const QString file = m_files.filePath(data + QStringLiteral(".csv"));
    if (data == QLatin1String("classes"))
        QVERIFY(QFile::exists(file) || writeTertileClasses(file));
    else
        QVERIFY(QFile::exists(file)
                || QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/") + data + QStringLiteral(".csv"), file));
    RunnerWatch watch;
    MainWindowNew w;
    w.resize(1400, 900);
    w.show();
    startProject(w, entries.value(kind), file, Column1::Y, yColumns);
    if (QTest::currentTestFailed())
        return;
    walkThroughStep5(w, QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-'));
    if (QTest::currentTestFailed())
        return;
    auto* modeling = toModeling(w, watch);
    QVERIFY(modeling);
    QVERIFY(modeling->model());
    QCOMPARE(modeling->model()->GetNodeType(), kind);
    QVERIFY(modeling->resultTabs() && modeling->resultTabs()->tabWidget()->count() > 0);
    const QString prefix = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char('-');
    grab(&w, prefix + QStringLiteral("step6"));
    QVERIFY(press(buttonNamed(modeling, "nextStep")));
    auto* validation = stepPage<MW_Validation>(w);
    QVERIFY(validation);
    QVERIFY(validation->validation());
    QCOMPARE(validation->validation()->GetNodeType(), validationType);
    QVERIFY(validation->resultTabs() && validation->resultTabs()->tabWidget()->count() > 0);
    grab(&w, prefix + QStringLiteral("step7"));
}

QTEST_MAIN(TestWorkflowWalk)
#include "test_workflow_walk.moc"
