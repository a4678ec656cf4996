// The result tabs of models, validations and predictions: the lists of
// further results of every kind, the tabs and chooser entries a model of each
// kind built on gasoline gets (each entry opening its window), the spectra
// tabs of new samples, the per-child walk of the prediction tabs, the folder
// names the discriminant tabs give, the window factory's codes and the plot
// ribbon page following the tab in front.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <functional>
#include <memory>

#include "support/TestFixtures.h"
#include "kinds_extra.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "app/ProgramRegistries.h"
#include "base/MdiChild.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelPCR.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/models/NodeModelPLS2.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "results/MdiModelResultBase.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"
#include "tables/MdiChildMatrix.h"
#include "workflow/tabs/ResultLists.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"
#include "workflow/tabs/ResultTabWidgets.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Returns the texts in tab order, so comparing the list checks both which tabs exist and their
// sequence.
QStringList tabTexts(const ResultTabWidgetBase* w)
{
    QStringList out;
    for (int i = 0; i < w->tabWidget()->count(); ++i)
        out << w->tabWidget()->tabText(i);
    return out;
}

// Counts the entries bearing the tag. Wrapping the tag in QByteArray makes == compare the
// characters; comparing two const char pointers would test addresses. The bool result adds 0 or 1
// to n.
int countOf(const ResultLists::List& list, const char* tag)
{
    int n = 0;
    for (const auto& e : list)
        n += QByteArray(e.tag) == tag;
    return n;
}

// Gives the first place at or after `from` whose tag matches, or -1 if there is none. Since the
// search stops at the first match, an expected index also asserts that no earlier entry bears the
// same tag.
int indexOf(const ResultLists::List& list, const char* tag, int from = 0)
{
    for (int i = from; i < list.size(); ++i)
        if (QByteArray(list.at(i).tag) == tag)
            return i;
    return -1;
}

// A result matrix under folder.
NodeMatrixDataRef* addMatrix(NodeBase* folder, const QString& tag, const QString& name = QString())
{
    // Without a name the node is called after its tag. A separate name is needed where two nodes
    // share a tag, because the chooser shows names: predictionChooserWalksTheChildren tells its
    // two "X Scores" matrices apart that way.
    auto* m = new NodeMatrixDataRef(name.isEmpty() ? tag : name);
    m->SetTag(tag);
    folder->PushBackChildNode(m);
    return m;
}

// Creates the folder from its type code through the node factory and hangs it under parent. The
// returned pointer serves for adding children; the tag is set even when empty, so folders made
// without one can be looked up by type only.
NodeBase* addFolder(NodeBase* parent, int type, const QString& tag = QString())
{
    NodeBase* f = NodeFactrory::CreateNode(type);
    f->SetTag(tag);
    parent->PushBackChildNode(f);
    return f;
}

// Runs the command on data and hands the resulting model to the caller, who owns it. The command
// is owned here and is destroyed on return whatever the outcome, so callers pass a fresh one and
// must not keep it. The result is null if the command reports failure, which the tests catch with
// QVERIFY(model).
NodeModelX* build(NodeCommandModel* command, NodeMatrix* data)
{
    std::unique_ptr<NodeCommandModel> owner(command);
    NodeBase* out = nullptr;
    // Zero means success. On failure a node may already have been put in `out`, so it is deleted
    // before returning; deleting a null pointer does nothing.
    if (command->Apply2Matrix(out, data, {}, false, KVB_OrvaneDLL_Control_Data()) != 0) {
        delete out;
        return nullptr;
    }
    return qobject_cast<NodeModelX*>(out);
}

// Builds a command for the kinds whose setParm shares this argument list. Command must be named
// explicitly, while Algorithm is deduced from the argument, as in
// latent<NodeCommandModelPCR>(PCR1::PCR_SVD). The returned command is meant for build, which takes
// ownership.
template <class Command, class Algorithm>
NodeCommandModel* latent(Algorithm algorithm)
{
    auto* c = new Command();
    c->setParm(algorithm, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {}, CDataPretreat::CenterMean,
               CDataPretreat::ScaleNone);
    return c;
}

} // namespace

// The three matrices are loaded once in initTestCase and shared by the test functions, which build
// their own models from them. A test that changes responses or puts a matrix into a node tree
// works on a clone, so that the tests do not depend on the order they run in.
class TestResultTabs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function; if a check fails here, the test
    // functions are not run. The order matters: registration comes first, then the global switch,
    // then the matrices from which the models are built.
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        registerProgramParts();
        // This is a global switch and is not reset afterwards, so it holds for all the models
        // built by the tests below.
        gCalculate_x_residual = true;
        m_data.reset(TestFixtures::loadGasoline());
        QVERIFY(m_data);
        const arma::vec y = m_data->getY()->col(0);
        const double median = arma::median(y);
        // The class matrix keeps the spectra and replaces response 0 by class numbers. Only values
        // strictly above the median become class 2, so a sample equal to it falls in class 1:
        // responses 84, 86 and 88 have the median 86 and give the classes 1, 1 and 2.
        m_classes.reset(qobject_cast<NodeMatrix*>(m_data->Clone()));
        for (arma::uword i = 0; i < y.n_elem; ++i)
            QVERIFY(m_classes->setY(int(i), 0, y[i] > median ? 2.0 : 1.0));
        // Two responses for PLS2: octane and the mean absorbance.
        arma::mat Y(y.n_elem, 2);
        Y.col(0) = y;
        // Dimension 1 averages along each row, giving one value per sample, which is the length
        // Y.col(1) needs. The default dimension would give one mean per wavelength instead.
        Y.col(1) = arma::mean(*m_data->getMat(), 1);
        m_twoY.reset(new NodeMatrix(QStringLiteral("gasoline2"), nullptr));
        // Row names and wavelengths are taken over from the gasoline matrix, while the responses
        // are replaced by the two columns of Y. The names "octane" and "mean" must stay in the
        // order of those columns: pls2DiagnosticsNamedByResponse looks for them in the tab texts
        // and expects octane to be response 0.
        QVERIFY(m_twoY->resetData(QStringLiteral("gasoline2"), *m_data->getMat(), m_data->getRowNames(), {},
                                  {QStringLiteral("sample")}, {}, {}, Y,
                                  {QStringLiteral("octane"), QStringLiteral("mean")}, *m_data->getX(),
                                  {QStringLiteral("Wavelength (nm)")}, nullptr, true));
    }

    // The list sizes are read while the table is filled, so the test body needs only the two
    // numbers, and a failing row names its list. Adding or removing a list entry means changing
    // the count here and, where the models hold that result, also the count in
    // modelingTabsOfEveryKind_data.
    void listsHoldTheirEntries_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("expected");
        QTest::newRow("modeling PLS, O-PLS") << ResultLists::pls().size() << 75;
        QTest::newRow("modeling PLS2") << ResultLists::pls2().size() << 74;
        QTest::newRow("modeling PCR") << ResultLists::pcr().size() << 68;
        QTest::newRow("modeling PLS-DA") << ResultLists::plsda().size() << 80;
        QTest::newRow("modeling PLS2-DA") << ResultLists::pls2da().size() << 74;
        QTest::newRow("modeling O-PLS-DA") << ResultLists::oplsda().size() << 94;
        QTest::newRow("modeling PCA-MD") << ResultLists::pcamd().size() << 36;
        QTest::newRow("prediction PCA-MD") << ResultLists::predictionPCAMD().size() << 24;
        QTest::newRow("prediction PCR") << ResultLists::predictionPCR().size() << 23;
        QTest::newRow("prediction PLS") << ResultLists::predictionPLS().size() << 23;
        QTest::newRow("prediction PLS-DA, PLS2") << ResultLists::predictionPLSDA().size() << 24;
        QTest::newRow("prediction PLS2-DA") << ResultLists::predictionPLS2DA().size() << 25;
        QTest::newRow("prediction O-PLS") << ResultLists::predictionOPLS().size() << 37;
        QTest::newRow("validation PCA-MD") << ResultLists::validationPCAMD().size() << 22;
        QTest::newRow("validation PLS") << ResultLists::validationPLS().size() << 32;
        QTest::newRow("validation PLS2") << ResultLists::validationPLS2().size() << 29;
        QTest::newRow("validation PLS-DA") << ResultLists::validationPLSDA().size() << 36;
        QTest::newRow("validation PLS2-DA") << ResultLists::validationPLS2DA().size() << 37;
    }

    void listsHoldTheirEntries()
    {
        QFETCH(int, size);
        QFETCH(int, expected);
        QCOMPARE(size, expected);
    }

    // The places in the lists that are easy to get wrong.
    void listsKeepTheirOrder()
    {
        // Places are zero-based. Both the type code and the tag are checked at 66, since a right
        // tag with a wrong type would otherwise go unnoticed.
        const ResultLists::List& pls = ResultLists::pls();
        QCOMPARE(pls.at(66).type, 0x20b10f);   // "Influence2" of a PLS model
        QCOMPARE(QByteArray(pls.at(66).tag), QByteArray("Influence2"));
        const ResultLists::List& pls2 = ResultLists::pls2();
        // indexOf returns the first match, so 62 also means that no entry before it bears this
        // tag.
        QCOMPARE(indexOf(pls2, "Beta Coefficients"), 62);   // only the plot
        QCOMPARE(indexOf(pls2, "SR"), indexOf(pls2, "Q2Y") + 1);
        QCOMPARE(indexOf(pls2, "R2X"), indexOf(pls2, "SR") + 1);
        QCOMPARE(QByteArray(ResultLists::pcr().at(60).tag), QByteArray("Leverage/Hotelling's T2"));
        const ResultLists::List& oplsda = ResultLists::oplsda();
        // The tag "R2X" stands at place 1 and again at place 22, so the tag alone does not
        // identify an entry. The folder tells the first one apart as the orthogonal one.
        QCOMPARE(oplsda.at(1).folder, ResultLists::Orthogonal);
        QCOMPARE(QByteArray(oplsda.at(1).tag), QByteArray("R2X"));
        QCOMPARE(QByteArray(oplsda.at(22).tag), QByteArray("R2X"));
        // Counts rather than places are checked here: a count of 1 rules out both a lost entry and
        // a duplicate, and 0 states that the list deliberately leaves the entry out.
        QCOMPARE(countOf(oplsda, "X Total Residuals"), 1);
        QCOMPARE(countOf(oplsda, "Y Total Validation Residuals"), 1);
        QCOMPARE(countOf(oplsda, "Explained X Total Validation Variance"), 0);
        QVERIFY(indexOf(oplsda, "Y Studentized Validation Residuals") < indexOf(oplsda, "Y Studentized Residuals"));
        // The endings cross over between modeling and validation: the loadings line closes the
        // PLS-DA modeling list and the PLS2-DA validation list, the explained variance closes the
        // other two. plotPageFollowsTheTabInFront also relies on the PLS-DA modeling list ending
        // in a plot.
        QCOMPARE(QByteArray(ResultLists::plsda().last().tag), QByteArray("XY Loadings Line"));
        QCOMPARE(QByteArray(ResultLists::pls2da().last().tag), QByteArray("XY Explained Variance & Residuals"));
        QCOMPARE(QByteArray(ResultLists::validationPLSDA().last().tag), QByteArray("XY Explained Variance & Residuals"));
        QCOMPARE(QByteArray(ResultLists::validationPLS2DA().last().tag), QByteArray("XY Loadings Line"));
    }

    // A model of every kind on gasoline: its tabs in order, every entry of
    // its list that the model holds offered, each opening a window.
    void modelingTabsOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("tabs");   // by the class of their window
        QTest::addColumn<int>("entries");
        // A tab holding a matrix plot or a matrix table is written as "plot" or "table"; a tab of
        // another class is written as its own text, which is how "Other Results" gets into the
        // expected lists.
        const QString plot = QStringLiteral("plot"), table = QStringLiteral("table"),
                      other = QStringLiteral("Other Results");
        QTest::newRow("PLS") << NodeType::ModelPLS << QStringList{plot, plot, table, other} << 75;
        QTest::newRow("PLS2") << NodeType::ModelPLS2 << QStringList{plot, plot, table, table, other} << 74;
        QTest::newRow("PCR") << NodeType::ModelPCR << QStringList{plot, plot, table, other} << 68;
        // The list shared by PLS and O-PLS has 75 entries, but the chooser offers only those the
        // model holds: 63 for O-PLS, so 12 are left out.
        QTest::newRow("O-PLS") << NodeType::ModelOPLS << QStringList{plot, plot, table, other} << 63;
        QTest::newRow("PLS-DA") << NodeType::ModelPLSDA << QStringList{plot, plot, table, other} << 80;
        QTest::newRow("PLS2-DA") << NodeType::ModelPLS2DA << QStringList{plot, plot, table, table, other} << 74;
        QTest::newRow("O-PLS-DA") << NodeType::ModelOPLSDA << QStringList{plot, plot, table, other} << 94;
        QTest::newRow("PCA-MD") << NodeType::ModelPCAMD << QStringList{plot, table, table, other} << 36;
        QTest::newRow("SVC") << NodeType::ModelSVC << QStringList{table, table} << 0;   // a classifier has no diagnostics
        // The two SVM kinds have no "Other Results" tab and an empty chooser, hence the 0 entries.
        QTest::newRow("SVR") << NodeType::ModelSVR << QStringList{table, plot, table, table, table, table} << 0;
    }

    void modelingTabsOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, tabs);
        QFETCH(int, entries);
        // The model is declared before the tab widget, so it is destroyed after it; the windows
        // thus never outlive the nodes they show. The other tests keep the same order.
        std::unique_ptr<NodeModelX> model(makeModel(kind));
        QVERIFY(model);
        std::unique_ptr<ResultTabWidgetBase> w(
            ResultTabFactory::instance().create(ResultTabFactory::Modeling, nullptr, model.get()));
        QVERIFY(w);
        QStringList kinds;
        for (int i = 0; i < w->tabWidget()->count(); ++i) {
            QWidget* t = w->tabWidget()->widget(i);
            // The casts are tried in turn, and a window that is neither a plot nor a table
            // contributes its tab text. An unexpected window class therefore shows up by name in
            // the failed comparison.
            kinds << (qobject_cast<MdiChildMatrixPlot*>(t) ? QStringLiteral("plot")
                      : qobject_cast<MdiChildMatrix*>(t)   ? QStringLiteral("table")
                                                           : w->tabWidget()->tabText(i));
        }
        QCOMPARE(kinds, tabs);
        QComboBox* chooser = w->resultChooser();
        QCOMPARE(chooser->count(), entries);
        // The first entry is shown at once; every other opens in its turn.
        if (entries)
            QVERIFY(w->resultWindow());
        // Index 0 is already current, so setting it again emits no change, and the first round
        // checks the window opened by the constructor. From index 1 on, each step makes the tab
        // widget open another window.
        for (int i = 0; i < chooser->count(); ++i) {
            chooser->setCurrentIndex(i);
            QVERIFY2(w->resultWindow(), qPrintable(chooser->itemText(i)));
            // The window must sit directly in the result area, not merely exist: its parent is
            // recognised by object name.
            QCOMPARE(w->resultWindow()->parentWidget()->objectName(), QStringLiteral("resultWindowArea"));
        }
    }

    // PLS2: the diagnostics of each response are named after it, in the
    // model's tabs and in its validation's; the tags the tabs look up stay
    // numbered. Validation figures are named as such.
    void pls2DiagnosticsNamedByResponse()
    {
        std::unique_ptr<NodeModelX> model(makeModel(NodeType::ModelPLS2));
        QVERIFY(model);
        // The matrix the model was built on also serves as the new samples. Passing the response
        // names in yNames is what makes the result a validation; newSampleTabsOfEveryKind leaves
        // them empty to get a prediction.
        NewSampleResults::Input in;
        in.model = model.get();
        in.samples = m_twoY.get();
        in.original = m_twoY.get();
        in.yNames = qobject_cast<NodeModelXY*>(model.get())->getYNames();
        std::unique_ptr<NodeNewSampleResult> validation;
        QString message;
        QCOMPARE(NewSampleResults::build(in, validation, message), 0);
        // Both pointers are cast to NodeBase* because a braced list in a range-for needs one
        // common type. Comparing result with model.get() then tells which of the two is in hand,
        // for the factory part and for the expected column heading.
        for (NodeBase* result : {static_cast<NodeBase*>(model.get()), static_cast<NodeBase*>(validation.get())}) {
            std::unique_ptr<ResultTabWidgetBase> w(ResultTabFactory::instance().create(
                result == model.get() ? ResultTabFactory::Modeling : ResultTabFactory::Validation, nullptr, result));
            QVERIFY(w);
            const QStringList texts = tabTexts(w.get());
            QVERIFY2(texts.contains(QStringLiteral("Prediction Diagnostics (octane)"))
                         && texts.contains(QStringLiteral("Prediction Diagnostics (mean)")),
                     qPrintable(texts.join(QStringLiteral(" | "))));
            NodeBase* overview = result->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false);
            QVERIFY(overview);
            // The lookup goes by the numbered tag, where (0) is the first response, while the name
            // shown to the user carries "octane". Renaming the tag along with the name would break
            // this lookup.
            auto* first = qobject_cast<NodeMatrix*>(
                overview->GetSubNodeByTag(NodeType::MatrixDataRef, QStringLiteral("Prediction Diagnostics (0)"), false));
            QVERIFY(first);
            QCOMPARE(first->GetName(), QStringLiteral("Prediction Diagnostics (octane)"));
            // The column names are a list of lists, so the first heading is the first item of the
            // first list. It is RMSEC for the calibration samples of a model and RMSEP for the
            // samples of a validation.
            const QString firstColumn = first->getColNames().first().first();
            QCOMPARE(firstColumn, result == model.get() ? QStringLiteral("RMSEC") : QStringLiteral("RMSEP"));
        }
    }

    // PLS-DA on more than two classes says what its results are worth, over
    // the results; on two classes it says nothing.
    void plsdaNoticeOfOrderedClasses()
    {
        // Each class count needs its own data and model. The data are a clone, because the third
        // class is written into the responses and m_classes must keep its two classes for the
        // other tests.
        for (int classes : {2, 3}) {
            std::unique_ptr<NodeMatrix> data(qobject_cast<NodeMatrix*>(m_classes->Clone()));
            if (classes == 3)
                for (int i = 0; i < int(data->getY()->n_rows); i += 5)
                    QVERIFY(data->setY(i, 0, 3.0));
            std::unique_ptr<NodeModelX> model(
                build(kindsLatentCommand<NodeCommandModelPLSDA, PLS1::PLS_Algorithm>(), data.get()));
            QVERIFY(model);
            std::unique_ptr<ResultTabWidgetBase> w(
                ResultTabFactory::instance().create(ResultTabFactory::Modeling, nullptr, model.get()));
            QVERIFY(w);
            // The label is expected to exist for two classes as well; only its visibility differs.
            auto* notice = w->findChild<QLabel*>(QStringLiteral("plsdaClassNotice"));
            QVERIFY(notice);
            // The tab widget is never shown in this test, so isVisible() would be false in both
            // cases. isVisibleTo asks whether the label would appear if w were shown, which
            // reflects the label's own state.
            QCOMPARE(notice->isVisibleTo(w.get()), classes > 2);
            if (classes > 2)
                QVERIFY(notice->text().startsWith(QStringLiteral("3 classes: PLS-DA takes the classes as ordered numbers")));
        }
    }

    // The PLS2-DA and O-PLS-DA tabs give the model's folders their display
    // names; the PLS-DA tabs leave them.
    void discriminantTabsNameTheFolders()
    {
        for (int kind : {NodeType::ModelPLSDA, NodeType::ModelPLS2DA, NodeType::ModelOPLSDA}) {
            std::unique_ptr<NodeModelX> model(makeModel(kind));
            QVERIFY(model);
            NodeBase* overview = model->GetSubNodeByTag(NodeType::FolderOverview, QStringLiteral("Overview"), false);
            NodeBase* results = model->GetSubNode(NodeType::FolderResults, false);
            QVERIFY(overview && results);
            // The placeholder names are set after the model is built and before its tabs are made.
            // Whatever name is found afterwards thus shows whether the tab widget renamed the
            // folder: "o" and "r" survive for PLS-DA and are replaced for the other two.
            overview->SetName(QStringLiteral("o"));
            results->SetName(QStringLiteral("r"));
            std::unique_ptr<ResultTabWidgetBase> w(
                ResultTabFactory::instance().create(ResultTabFactory::Modeling, nullptr, model.get()));
            QVERIFY(w);
            const bool named = kind != NodeType::ModelPLSDA;
            QCOMPARE(overview->GetName(), named ? QStringLiteral("Overview") : QStringLiteral("o"));
            QCOMPARE(results->GetName(), named ? QStringLiteral("Modeling") : QStringLiteral("r"));
            // Only the display name may change. The results folder has an empty tag before and
            // after, so code that looks it up is unaffected by the renaming.
            QCOMPARE(results->GetTag(), QString());
        }
    }

    // The spectra of new samples come first: the raw samples, then the
    // output of the batch's last pretreatment; a second opening reuses the
    // plot nodes; only the validation tabs set the new plot's settings.
    void spectraTabsOfNewSamples()
    {
        // The validation is assembled by hand rather than by the library, so that the batch and
        // its outputs can be put out of step further down.
        NodeProject project;
        auto* validation = new NodeModelPLSValidation();
        project.PushBackChildNode(validation);
        NodeBase* raw = addFolder(validation, NodeType::FolderRawData);
        auto* samples = qobject_cast<NodeMatrix*>(m_data->Clone());
        raw->PushBackChildNode(samples);
        // The batch holds two commands and the intermediate folder two matrices, one output per
        // command. With the two paired, the last matrix is the one shown as pretreated spectra.
        auto* batch = new NodeBatchTreatment4NewSample();
        validation->PushBackChildNode(batch);
        batch->PushBackChildNode(new NodeCommandPretreatMSC());
        batch->PushBackChildNode(new NodeCommandPretreatMSC());
        NodeBase* steps = addFolder(validation, NodeType::FolderIntermediate);
        steps->PushBackChildNode(m_data->Clone());
        auto* last = qobject_cast<NodeMatrix*>(m_data->Clone());
        steps->PushBackChildNode(last);
        NodeBase* plots = addFolder(validation, NodeType::FolderPlots);
        auto* scores = new NodePredictionBaseScores();
        plots->PushBackChildNode(scores);

        // The widget is destroyed at the end of each round while the tree stays. The first round
        // has to create the plot nodes of the spectra, and the second finds them already there.
        for (int round = 0; round < 2; ++round) {
            ValidationTabWidget_PLS w(nullptr, validation);
            QCOMPARE(tabTexts(&w).mid(0, 2), (QStringList{QStringLiteral("Original Spectra"),
                                                           QStringLiteral("Pretreated Spectra")}));
            // The plots of the validation follow the spectra: the single scores node is the third
            // tab and uses the node's name as its text.
            QCOMPARE(w.tabWidget()->tabText(2), scores->GetName());
            QCOMPARE(w.tabWidget()->tabText(w.tabWidget()->count() - 1), QStringLiteral("Other Results"));
        }
        for (NodeMatrix* m : {samples, last}) {
            NodeBase* folder = m->GetSubNode(NodeType::FolderPlots, false);
            QVERIFY(folder);
            // One child after two openings shows that the second round reused the plot node;
            // creating one per opening would leave two.
            QCOMPARE(folder->GetChildren().size(), 1);
            auto* plot = qobject_cast<NodeMatrixRowSetPlot*>(folder->GetChildren().first());
            QVERIFY(plot);
            // A validation sets the X axis of the new plot to the first X row of its matrix. The
            // prediction further down is compared with an untouched plot node instead.
            QCOMPARE(plot->getAxisXKey(), m->getXrowGUIDs().first());
        }

        // A batch whose commands and outputs do not pair up shows no
        // pretreated spectra; a prediction keeps a new plot's defaults.
        delete steps->GetChildren().first();
        // This prediction has raw samples but no batch, intermediate folder or plots, so its tabs
        // are just the original spectra and the further results.
        auto* prediction = new NodeModelPLSPrediction();
        project.PushBackChildNode(prediction);
        NodeBase* praw = addFolder(prediction, NodeType::FolderRawData);
        auto* psamples = qobject_cast<NodeMatrix*>(m_data->Clone());
        praw->PushBackChildNode(psamples);
        PredictionTabWidget_PLS p(nullptr, prediction);
        QCOMPARE(tabTexts(&p), (QStringList{QStringLiteral("Original Spectra"), QStringLiteral("Other Results")}));
        auto* pplot = qobject_cast<NodeMatrixRowSetPlot*>(
            psamples->GetSubNode(NodeType::FolderPlots, false)->GetChildren().first());
        QVERIFY(pplot);
        // A plot node built directly on the same samples supplies the default axis key, so the
        // test does not fix its value and stays valid if the default changes.
        const NodeMatrixRowSetPlot defaults(QString(), 0, 0, psamples, psamples->getRowGUIDs());
        QCOMPARE(pplot->getAxisXKey(), defaults.getAxisXKey());
        // The validation is opened again after the removal: two commands now face one output, and
        // the pretreated tab must be missing although the remaining output already has a plot node
        // from before.
        ValidationTabWidget_PLS v(nullptr, validation);
        QVERIFY(!tabTexts(&v).contains(QStringLiteral("Pretreated Spectra")));
    }

    // Validations made by the library of the models of every kind: every
    // tab shows something (a model window that cannot draw a validation's
    // plot gives way to the window of the plot's own type), and every
    // further result opens.
    void validationTabsOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fixed");   // tabs before "Other Results"
        QTest::newRow("PLS") << NodeType::ModelPLS << 3;
        QTest::newRow("PLS2") << NodeType::ModelPLS2 << 4;
        QTest::newRow("PCR") << NodeType::ModelPCR << 2;
        QTest::newRow("PCA-MD") << NodeType::ModelPCAMD << 3;
        QTest::newRow("PLS-DA") << NodeType::ModelPLSDA << 3;
        QTest::newRow("PLS2-DA") << NodeType::ModelPLS2DA << 2;   // no diagnostics of classes
        QTest::newRow("O-PLS") << NodeType::ModelOPLS << 1;
        QTest::newRow("O-PLS-DA") << NodeType::ModelOPLSDA << 1;
        QTest::newRow("SVC") << NodeType::ModelSVC << 2;
        QTest::newRow("SVR") << NodeType::ModelSVR << 4;
    }

    // The body is shared with the predictions. QFETCH finds its values by column name in the
    // current row, also from within a helper, so both data functions must declare "kind" and
    // "fixed" with these names and types.
    void validationTabsOfEveryKind() { newSampleTabsOfEveryKind(true); }

    // The same for predictions (new samples without reference values).
    void predictionTabsOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fixed");
        QTest::newRow("PLS") << NodeType::ModelPLS << 2;
        QTest::newRow("PLS2") << NodeType::ModelPLS2 << 2;
        QTest::newRow("PCR") << NodeType::ModelPCR << 2;
        QTest::newRow("PCA-MD") << NodeType::ModelPCAMD << 2;
        QTest::newRow("PLS-DA") << NodeType::ModelPLSDA << 2;
        QTest::newRow("PLS2-DA") << NodeType::ModelPLS2DA << 3;
        // With no fixed tabs, "Other Results" is the first and only tab.
        QTest::newRow("O-PLS") << NodeType::ModelOPLS << 0;
        QTest::newRow("O-PLS-DA") << NodeType::ModelOPLSDA << 0;
        QTest::newRow("SVC") << NodeType::ModelSVC << 1;
        QTest::newRow("SVR") << NodeType::ModelSVR << 1;
    }

    void predictionTabsOfEveryKind() { newSampleTabsOfEveryKind(false); }

    // The prediction tabs list what they find under each child of the
    // The prediction tabs list what they find under each child of the
    // prediction, child by child, without asking the class.
    void predictionChooserWalksTheChildren()
    {
        NodeProject project;
        auto* prediction = new NodeModelPLSPrediction();
        project.PushBackChildNode(prediction);
        NodeBase* results = addFolder(prediction, NodeType::FolderResults);
        NodeBase* plots = addFolder(prediction, NodeType::FolderPlots);
        // "X Scores" is added before the explained variance, yet it is offered after it: within
        // one child the order comes from the result list, not from the tree. The children
        // themselves follow one another, so the matrix in the plots folder comes last although it
        // has the same tag.
        addMatrix(results, QStringLiteral("X Scores"), QStringLiteral("scores in results"));
        addMatrix(results, QStringLiteral("Explained X Total Variance"));
        addMatrix(plots, QStringLiteral("X Scores"), QStringLiteral("scores in plots"));
        PredictionTabWidget_PLS w(nullptr, prediction);
        QCOMPARE(tabTexts(&w), QStringList{QStringLiteral("Other Results")});
        QStringList offered;
        for (int i = 0; i < w.resultChooser()->count(); ++i)
            offered << w.resultChooser()->itemText(i);
        QCOMPARE(offered, (QStringList{QStringLiteral("Explained X Total Variance"), QStringLiteral("scores in results"),
                                       QStringLiteral("scores in plots")}));
        QVERIFY(qobject_cast<MdiChildMatrix*>(w.resultWindow()));

        // Nodes deleted from the tree meanwhile: the shown one and another.
        NodeBase* shown = results->GetChildren().at(1);
        // Item 1 of the folder is the explained variance, which is the first chooser entry and the
        // one on show. After its removal the first remaining child is "scores in results", which
        // is chooser entry 1.
        results->RemoveChildNode(shown);
        NodeBase* other = results->GetChildren().first();
        results->RemoveChildNode(other);
        // The chooser keeps its entries when nodes disappear, so the indices still mean what they
        // did before. Entry 1 now leads to a removed node and must leave no window; entry 2,
        // "scores in plots", is still in the tree and must open normally.
        w.resultChooser()->setCurrentIndex(1);
        QVERIFY(!w.resultWindow());
        w.resultChooser()->setCurrentIndex(2);
        QVERIFY(w.resultWindow());
    }

    // The factory knows its codes only.
    void factoryCodes()
    {
        // The failing code is printed in hexadecimal, as it is written in the list.
        for (int code : {0x40100c, 0x401020, 0x1, 0x211000, 0x40102b})
            QVERIFY2(!ResultTabWidgetBase::hasResultWindow(code), qPrintable(QString::number(code, 16)));
        for (int code : {0x207, 0x20a11f, 0x20f148, 0x401031, 0x214010})
            QVERIFY(ResultTabWidgetBase::hasResultWindow(code));
        NodeProject project;
        auto* prediction = new NodeModelPLSPrediction();
        project.PushBackChildNode(prediction);
        PredictionTabWidget_PLS w(nullptr, prediction);
        // Null, and a node of a type without a window, both give a null result instead of a
        // window.
        QVERIFY(!w.createResultWindow(nullptr));
        QVERIFY(!w.createResultWindow(prediction));
        NodeMatrixDataRef* m = addMatrix(addFolder(prediction, NodeType::FolderResults), QStringLiteral("X Scores"));
        // The matrix was added after w was built, so the window is made for a node the chooser
        // does not know. The caller owns it; being declared after w, it is destroyed first.
        std::unique_ptr<MdiChild> table(w.createResultWindow(m));
        QVERIFY(qobject_cast<MdiChildMatrix*>(table.get()));
    }

    // The plot ribbon page shows while a plot is in front and hides for a
    // table; the result area follows its chosen window.
    void plotPageFollowsTheTabInFront()
    {
        // The model, the ribbon bar and the tab widget are declared in this order so that the
        // widget goes first on return, while the page and the nodes it refers to still exist.
        std::unique_ptr<NodeModelX> model(makeModel(NodeType::ModelPLSDA));
        QVERIFY(model);
        Qtitan::RibbonBar bar;
        Qtitan::RibbonPage* home = bar.addPage(QStringLiteral("Home"));
        Qtitan::RibbonPage* page = bar.addPage(QStringLiteral("Plot"));
        // Starting on "Home" makes the later check meaningful: the current index can be 1 only if
        // the tab widget itself brought the plot page to the front.
        bar.setCurrentPage(0);
        ModelingTabWidget_PLSDA w(page, qobject_cast<NodeModelPLSDA*>(model.get()));
        w.resize(900, 600);
        w.show();
        QTabWidget* tabs = w.tabWidget();
        QVERIFY(page->isPageVisible());
        QCOMPARE(bar.currentPageIndex(), 1);
        // A PLS-DA model has the tabs plot, plot, table and "Other Results" at 0 to 3, as listed
        // in modelingTabsOfEveryKind_data. A change of that order also changes the indices used
        // here.
        tabs->setCurrentIndex(2);   // the diagnostics table
        QVERIFY(!page->isPageVisible());
        tabs->setCurrentIndex(1);   // predicted versus reference
        QVERIFY(page->isPageVisible());
        // Switching the plot tools off hides the page even though a plot is still in front;
        // switching them on again restores it without a change of tab.
        w.showPlotTools(false);
        QVERIFY(!page->isPageVisible());
        w.showPlotTools(true);
        QVERIFY(page->isPageVisible());
        // The result area showing a table, then a plot.
        tabs->setCurrentIndex(3);
        QVERIFY(qobject_cast<MdiChildMatrix*>(w.resultWindow()));
        QVERIFY(!page->isPageVisible());
        // The first chooser entry opened a table. The last one is the loadings line that closes
        // the PLS-DA list, a plot, so the page must reappear although the tab in front has not
        // changed.
        w.resultChooser()->setCurrentIndex(w.resultChooser()->count() - 1);
        QVERIFY(qobject_cast<MdiChildMatrixPlot*>(w.resultWindow()));
        QVERIFY(page->isPageVisible());
        QVERIFY(w.isNeedShowPlotBar());
        Q_UNUSED(home);
    }

private:
    // Builds a model, feeds it new samples through the library and checks the resulting tabs. The
    // flag selects validation or prediction through the response names alone.
    void newSampleTabsOfEveryKind(bool validating)
    {
        QFETCH(int, kind);
        QFETCH(int, fixed);
        std::unique_ptr<NodeModelX> model(makeModel(kind));
        QVERIFY(model);
        NewSampleResults::Input in;
        in.model = model.get();
        // The samples are the matrix makeModel used for the same kind: two responses for PLS2,
        // octane for PLS, PCR, O-PLS and SVR, class numbers for the rest. The two choices must be
        // kept in step when a kind is added.
        NodeMatrix* samples = kind == NodeType::ModelPLS2 ? m_twoY.get()
                              : (kind == NodeType::ModelPLS || kind == NodeType::ModelPCR || kind == NodeType::ModelOPLS
                                 || kind == NodeType::ModelSVR)
                                  ? m_data.get()
                                  : m_classes.get();
        in.samples = samples;
        in.original = samples;
        // A model that is not a NodeModelXY has no response names to give, so yNames keeps its
        // default.
        if (auto* xy = qobject_cast<NodeModelXY*>(model.get()))
            in.yNames = validating ? xy->getYNames() : QStringList();
        std::unique_ptr<NodeNewSampleResult> result;
        QString message;
        QCOMPARE(NewSampleResults::build(in, result, message), 0);
        QVERIFY(result && result->isValidation() == validating);
        std::unique_ptr<ResultTabWidgetBase> w(
            ResultTabFactory::instance().create(
                validating ? ResultTabFactory::Validation : ResultTabFactory::Prediction, nullptr, result.get()));
        QVERIFY(w);
        QTabWidget* tabs = w->tabWidget();
        const bool other = kind != NodeType::ModelSVC && kind != NodeType::ModelSVR;
        // A PLS validation has 3 fixed tabs and "Other Results", 4 in all; an SVR validation has
        // its 4 fixed tabs and nothing more.
        QCOMPARE(tabs->count(), fixed + (other ? 1 : 0));
        for (int i = 0; i < fixed; ++i) {
            // A null cast is fine here, since a tab may hold another kind of window. If it is a
            // model result window, however, it must have accepted the node: a null typedNode would
            // mean a tab that shows nothing.
            auto* plot = qobject_cast<MdiModelResultBase*>(tabs->widget(i));
            QVERIFY2(!plot || plot->typedNode(), qPrintable(tabs->tabText(i)));
            QVERIFY(qobject_cast<MdiChild*>(tabs->widget(i)));
        }
        if (other)
            QCOMPARE(tabs->tabText(fixed), QStringLiteral("Other Results"));
        QComboBox* chooser = w->resultChooser();
        // The chooser has entries exactly for the kinds with an "Other Results" tab; for SVC and
        // SVR it is empty and the loop below does nothing.
        QCOMPARE(chooser->count() > 0, other);
        for (int i = 0; i < chooser->count(); ++i) {
            chooser->setCurrentIndex(i);
            auto* plot = qobject_cast<MdiModelResultBase*>(w->resultWindow());
            QVERIFY2(w->resultWindow() && (!plot || plot->typedNode()), qPrintable(chooser->itemText(i)));
        }
    }

    // Returns a new model owned by the caller, or null for an unknown kind or a failed build. The
    // source matrix depends on the kind: discriminant models, PCA-MD and SVC need the class
    // numbers, regressions the measured responses.
    NodeModelX* makeModel(int kind)
    {
        switch (kind) {
        case NodeType::ModelPLS:
            return build(latent<NodeCommandModelPLS>(PLS1::PLS_Algorithm(1)), m_data.get());
        case NodeType::ModelPLS2:
            return build(latent<NodeCommandModelPLS2>(PLS1::PLS_Algorithm(1)), m_twoY.get());
        case NodeType::ModelPCR:
            return build(latent<NodeCommandModelPCR>(PCR1::PCR_SVD), m_data.get());
        case NodeType::ModelOPLS:
            return build(latent<NodeCommandModelOPLS>(PLS1::PLS_Algorithm(1)), m_data.get());
        case NodeType::ModelPLSDA:
            return build(kindsLatentCommand<NodeCommandModelPLSDA, PLS1::PLS_Algorithm>(), m_classes.get());
        case NodeType::ModelPLS2DA:
            return build(kindsLatentCommand<NodeCommandModelPLS2DA, PLS2::PLS_Algorithm>(), m_classes.get());
        case NodeType::ModelOPLSDA:
            return build(kindsLatentCommand<NodeCommandModelOPLSDA, PLS1::PLS_Algorithm>(), m_classes.get());
        case NodeType::ModelPCAMD: {
            // latent does not fit here: this setParm takes two empty lists where the latent
            // commands take three. The SVM commands below differ as well, so they too are set up
            // by hand.
            auto* c = new NodeCommandModelPCAMD();
            c->setParm(PCA::PCA_SVD, CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, CDataPretreat::CenterMean,
                       CDataPretreat::ScaleNone);
            return build(c, m_classes.get());
        }
        case NodeType::ModelSVC: {
            auto* c = new NodeCommandModelSVC();
            c->setParm(kindsSvm(C_SVC, 0.01, 10), CV_Blocks, CV_Y_Original, 5, 1, {}, {}, CDataPretreat::CenterMean,
                       CDataPretreat::ScaleStandardDeviation);
            return build(c, m_classes.get());
        }
        case NodeType::ModelSVR: {
            auto* c = new NodeCommandModelSVR();
            c->setParm(kindsSvm(EPSILON_SVR, 0.01, 10), CV_Blocks, CV_Y_Original, 5, 1, {}, {}, {},
                       CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation);
            return build(c, m_data.get());
        }
        }
        return nullptr;
    }

    // Owned by the test object and filled in initTestCase: octane as the response, the same
    // spectra with two classes, and the same spectra with two responses.
    std::unique_ptr<NodeMatrix> m_data, m_classes, m_twoY;
};

// The tests create widgets, which need a QApplication; QTEST_MAIN sets one up, whereas the guiless
// variant would not.
QTEST_MAIN(TestResultTabs)
#include "test_result_tabs.moc"
