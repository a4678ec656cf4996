// The model set-up dialogs driven as a user drives them: data chosen from
// the project tree, settings typed, OK; and a PLS model built from the
// tree's "Modeling" menu through the background runner.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QRegularExpression>
#include <QtTest>
#include <QMessageBox>

#include <limits>

#include <cmath>
#include <functional>
#include <memory>

#include "algorithms/models/ModelStatistics.h"
#include "support/RunnerWatch.h"
#include "ModelingFixtures.h"
#include "app/MainWindowNew.h"
#include "modeling/DistanceMeasureCombo.h"
#include "base/ButtonWithNotDisappearMenu.h"
#include "modeling/ModelDlg_HCA.h"
#include "modeling/ModelDlg_MLR.h"
#include "modeling/ModelDlg_OPLS.h"
#include "modeling/ModelDlg_OPLSDA.h"
#include "modeling/ModelDlg_PCA.h"
#include "modeling/ModelDlg_PCAMD.h"
#include "modeling/ModelDlg_PCR.h"
#include "modeling/ModelDlg_PLS.h"
#include "modeling/ModelDlg_PLS2.h"
#include "modeling/ModelDlg_PLS2DA.h"
#include "modeling/ModelDlg_PLSDA.h"
#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/ModelParms.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/settings/NodeDefultValue.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonStyle.h"

using namespace KVB::Interfaces;

namespace {

using DialogFactory = std::function<ModelBaseDialog*(ProjectTreeModel*, NodeProject*)>;

// Wraps the constructor of one dialog type in a plain function value, so that a test table can
// hold different dialogs in the same column. The dialog is made without a parent, so whoever calls
// the factory has to delete it.
template <class D>
DialogFactory factoryOf()
{
    return [](ProjectTreeModel* m, NodeProject* p) -> ModelBaseDialog* { return new D(m, p, nullptr); };
}

// The index of node in the tree model, searched depth first.
QModelIndex indexOf(QAbstractItemModel* model, NodeBase* node, const QModelIndex& parent = QModelIndex())
{
    // The match rests on the tree model keeping the node's address as the internal pointer of its
    // indexes. Children are looked for under column 0. A node that is not in the tree gives an
    // invalid index, and a view given that as its current index ends up with nothing selected.
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        if (i.internalPointer() == node)
            return i;
        const QModelIndex inner = indexOf(model, node, i);
        if (inner.isValid())
            return inner;
    }
    return QModelIndex();
}

// A project holding one matrix, with its tree model.
struct SetupProject
{
    // The matrix goes in before the tree model is built, so no reset has to be announced. A test
    // that adds more nodes later must rebuild the model, as trainingDataRules does. A null matrix
    // gives an empty project.
    explicit SetupProject(NodeMatrix* matrix) : project(new NodeProject(QStringLiteral("P")))
    {
        if (matrix)
            project->PushBackChildNode(matrix);
        model.reset(new ProjectTreeModel(project.get(), nullptr));
    }
    // The order of these two members matters: the model works on the raw project pointer, and
    // members are destroyed in reverse order, so the model goes first while its project still
    // exists.
    std::unique_ptr<NodeProject> project;
    std::unique_ptr<ProjectTreeModel> model;
};

// Chooses node in the training tree view and presses Add.
void addTraining(ModelBaseDialog& d, QAbstractItemModel* model, NodeBase* node)
{
    // The selection has to come first, because Add works on the current tree item. A click on a
    // disabled button does nothing and reports nothing, so callers check the list or the OK button
    // afterwards.
    d.treeView(ModelBaseDialog::TrainingPanel)->setCurrentIndex(indexOf(model, node));
    d.addButton(ModelBaseDialog::TrainingPanel)->click();
}

// Returns an empty vector when the file cannot be opened or has no such block. The caller checks
// for 10 elements first, so a missing reference shows up as a wrong count and not as a wrong
// model.
arma::vec referenceRmsecv()
{
    // R's pls package on the same data: 10 contiguous segments.
    QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/ref/pls1_gasoline_rpls.txt"));
    arma::vec out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QList<double> values;
    bool inBlock = false;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        // A line starting with '@' opens a block. Numbers are collected only after the wanted
        // heading, and the next heading ends the reading, so values of other blocks cannot get in.
        if (line.startsWith('@')) {
            if (inBlock)
                break;
            inBlock = line.startsWith("@rmsecv_kernelpls");
            continue;
        }
        if (inBlock && !line.isEmpty())
            values << line.toDouble();
    }
    out.set_size(arma::uword(values.size()));
    for (int i = 0; i < values.size(); ++i)
        out(arma::uword(i)) = values.at(i);
    return out;
}

// Twelve samples of three variables with y nearly linear in them, for MLR.
NodeMatrix* mlrFixture()
{
    // Everything here comes from fixed formulas and no random numbers, so another program can
    // rebuild the same data. The first row is sin(0.7) = 0.644, sin(1.4) + 0.1 = 1.085 and
    // sin(2.1) + 0.2 = 1.063, which gives y = 2.562. The cosine term keeps the fit from being
    // exact. Changing any constant invalidates the reference coefficients in
    // kindsBuildTheirModelsFromTheTreeMenu.
    arma::mat X(12, 3), Y(12, 1);
    for (arma::uword i = 0; i < 12; ++i) {
        for (arma::uword j = 0; j < 3; ++j)
            X(i, j) = std::sin(double((i + 1) * (j + 1)) * 0.7) + 0.1 * double(j);
        Y(i, 0) = 1.5 + 2 * X(i, 0) - 0.5 * X(i, 1) + 0.25 * X(i, 2) + 0.05 * std::cos(3.0 * double(i));
    }
    auto* m = new NodeMatrix(QStringLiteral("mlr"), nullptr);
    if (!m->resetData(QStringLiteral("mlr"), X, {}, {}, {}, {}, {}, Y, {QStringLiteral("y")}, arma::mat(), {},
                      nullptr, false)) {
        delete m;
        return nullptr;
    }
    return m;
}

// A matrix of the given name anywhere under node.
NodeMatrix* findMatrixNamed(NodeBase* node, const QString& name)
{
    // Looks at a child before its descendants and returns the first match; the starting node
    // itself is not tested. A matrix with another name is still searched, since it may have
    // children of its own. Null means that nothing matched.
    for (NodeBase* child : node->GetChildren()) {
        if (auto* m = qobject_cast<NodeMatrix*>(child); m && m->GetName() == name)
            return m;
        if (NodeMatrix* inner = findMatrixNamed(child, name))
            return inner;
    }
    return nullptr;
}

} // namespace

// QTest columns and QFETCH pass values through QVariant, which needs the type registered. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogFactory)

class TestModelSetupDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before everything else and then the other slots in the order
    // declared here. A slot whose name ends in _data is not a test itself: it fills the table
    // whose rows the slot of the same name is run with.
    void initTestCase();
    void plsOnGasolineFromTheTreeMenu();
    void failedBuildSaysSo();
    void refusalsReachTheBox_data();
    void refusalsReachTheBox();
    void latentKindsShowTheirDefaults_data();
    void latentKindsShowTheirDefaults();
    void trainingDataRules();
    void segmentTableFollowsTheData();
    void segmentSettingsReachLargeSets();
    void plsdaSaysWhatItMakesOfSeveralClasses();
    void hcaWardForcesSquaredEuclidean();
    void mlrNeedsMoreSamplesThanVariables_data();
    void mlrNeedsMoreSamplesThanVariables();
    void kindsBuildTheirModelsFromTheTreeMenu_data();
    void kindsBuildTheirModelsFromTheTreeMenu();

private:
    // Lives as long as the test object, so the settings path stays valid through every test; the
    // directory is removed when the object is destroyed.
    QTemporaryDir m_settings;
};

void TestModelSetupDialogs::initTestCase()
{
    // This has to come before the first QSettings object is made, because a path set later does
    // not affect objects that already exist. It keeps the tests off the user's own settings where
    // Qt stores native settings as files.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

// The acceptance path: the tree's "Modeling" > "PLS" on gasoline, 10 LVs,
// 10 consecutive segments; the model added to the project has R's RMSECV.
void TestModelSetupDialogs::plsOnGasolineFromTheTreeMenu()
{
    // The reference is read before any window is made, so a missing data file fails here with a
    // plain count.
    const arma::vec reference = referenceRmsecv();
    QCOMPARE(int(reference.n_elem), 10);

    MainWindowNew w;
    NodeMatrix* gasoline = TestFixtures::loadGasoline();
    QVERIFY(gasoline);
    // The node is pushed straight into the project, behind the tree model's back. The reset around
    // it makes the view drop its old indexes and read the tree again; for the same reason indexOf
    // is called only after endResetModel.
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(gasoline);
    w.treeModel()->endResetModel();
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(indexOf(w.treeModel(), gasoline));
    // Setting the current index from code sends no mouse event, so the view's click signal is
    // emitted by hand, after the selection it is meant to report.
    emit view->signal_leftMouseClicked();

    // The matrix's context menu offers every model kind under "Modeling".
    std::unique_ptr<QMenu> menu(view->createContextMenu(gasoline));
    QMenu* modeling = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == QStringLiteral("Modeling"))
            modeling = a->menu();
    QVERIFY(modeling);
    QStringList kinds;
    QAction* pls = nullptr;
    for (QAction* a : modeling->actions()) {
        kinds << a->text();
        if (a->text() == QStringLiteral("PLS"))
            pls = a;
    }
    // The exact count catches an entry that is added or lost, while the names below are only a
    // sample. A new model kind means changing this number, and it also needs a row in
    // kindsBuildTheirModelsFromTheTreeMenu_data.
    QCOMPARE(kinds.size(), 15);
    for (const char* k : {"PCA", "PLS2", "MLR", "KNN", "SVC", "SVR", "K-means", "HCA"})
        QVERIFY2(kinds.contains(QLatin1String(k)), k);
    QVERIFY(pls);

    QStringList seen;
    bool driven = false;
    // The dialog runs modally inside trigger(), which does not return until it is done, so the
    // test cannot drive it from the lines that follow. The timer is started first and keeps firing
    // in the dialog's own event loop, where it finds the dialog as the active modal widget.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<ModelDlg_PLS*>(QApplication::activeModalWidget());
        if (!d || driven)
            return;
        // Set before anything is touched, because the calls below may run an event loop in which
        // the timer fires again. Without it a later tick could fill in and confirm the dialog a
        // second time.
        driven = true;
        // The opening state is recorded before any setting is changed. The values are only
        // collected here and compared after trigger() returns: a failing QCOMPARE returns from the
        // function it stands in, which here would be just the lambda.
        seen << d->windowTitle() << d->listWidget(ModelBaseDialog::TrainingPanel)->item(0)->text()
             << d->yCombo()->currentText() << d->methodCombo()->currentText();
        d->maxLVSpin()->setValue(10);
        d->methodCombo()->setCurrentIndex(KVB::CV_Blocks);
        d->segmentSpin()->setValue(10);
        // With 60 samples in 10 consecutive segments each holds 6, so the first row lists samples
        // 1 to 6 and the last 55 to 60. The table shows sample numbers counted from 1.
        seen << QString::number(d->segmentTable()->rowCount())
             << d->segmentTable()->item(0, 2)->text() << d->segmentTable()->item(9, 2)->text();
        d->okButton()->click();
    });
    poll.start();
    // Counted just before the trigger, so that the comparison below sees only what this run adds.
    const int before = w.project()->GetChildren().size();
    pls->trigger();
    poll.stop();

    QCOMPARE(seen, (QStringList{QStringLiteral("PLS Method for Regression"), QStringLiteral("gasoline"),
                                QStringLiteral("octane"), QStringLiteral("Systematic Selection(Mode 123123)"),
                                QStringLiteral("10"), QStringLiteral("1,2,3,4,5,6"),
                                QStringLiteral("55,56,57,58,59,60")}));
    // Exactly one node more, and it is taken from the end of the list, so the test also relies on
    // new models being appended.
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    auto* model = qobject_cast<NodeModelX*>(w.project()->GetChildren().last());
    QVERIFY(model);
    // The model is built through the background runner but has to end up belonging to the window's
    // thread. A QObject left with a worker thread would have its queued events handled there, or
    // not at all once that thread has ended.
    QCOMPARE(model->thread(), w.thread());
    NodeMatrix* rmsecv = model->findResult(0x106, QStringLiteral("RMS Error of Validation"));
    QVERIFY(rmsecv);
    // The size is checked before the subtraction below, since Armadillo throws when two vectors of
    // different length are subtracted.
    QCOMPARE(int(rmsecv->getMat()->n_elem), 10);
    const arma::vec ours = arma::vectorise(*rmsecv->getMat());
    QVERIFY2(arma::abs(ours - reference).max() < 1e-8, qPrintable(QString::number(arma::abs(ours - reference).max())));
    // The first and last values are also pinned as literals, so a changed reference file cannot
    // pass unnoticed together with a changed result.
    QCOMPARE(QString::number(ours(0), 'f', 5), QStringLiteral("1.38037"));
    QCOMPARE(QString::number(ours(9), 'f', 5), QStringLiteral("0.25709"));
}

// Data the model cannot be built on (a value that is not a number): the
// box says the calculation failed and the project stays as it was.
void TestModelSetupDialogs::failedBuildSaysSo()
{
    MainWindowNew w;
    NodeMatrix* gasoline = TestFixtures::loadGasoline();
    QVERIFY(gasoline);
    // One cell, row 3 and column 7 counted from 0, is enough to make the whole matrix unusable. It
    // is set before the matrix joins the project, so the tree and the dialog never see the good
    // data.
    QVERIFY(gasoline->setMat(3, 7, std::numeric_limits<double>::quiet_NaN()));
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(gasoline);
    w.treeModel()->endResetModel();
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(indexOf(w.treeModel(), gasoline));
    emit view->signal_leftMouseClicked();
    QAction* pls = nullptr;
    for (QAction* a : w.modelingActions())
        if (a->text() == QStringLiteral("PLS"))
            pls = a;
    QVERIFY(pls);

    QString title, text, why;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        // Two modal windows come one after the other in the same trigger(): first the set-up
        // dialog, then the message box. The type of the active one decides what to do, so a single
        // timer answers both.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<ModelDlg_PLS*>(modal)) {
            d->maxLVSpin()->setValue(3);
            d->okButton()->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            title = box->windowTitle();
            text = box->text();
            why = box->informativeText();
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    const int before = w.project()->GetChildren().size();
    pls->trigger();
    poll.stop();
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("Calculation Failed"));
    // Under it, why: the model's own refusal.
    QVERIFY2(why.contains(QStringLiteral("NaN")), qPrintable(why));
    QCOMPARE(w.project()->GetChildren().size(), before);

    // Cancelled in the runner: no box, nothing added.
    QVERIFY(gasoline->setMat(3, 7, 1.0));
    // The text still holds "Calculation Failed" from the first run. Emptied here, it stays empty
    // only if no box appears in the second.
    text.clear();
    // Made after the first run, so its count of 1 below stands for the second run alone. That
    // count shows that the build did reach the runner; otherwise a dialog that never started one
    // would pass as cancelled.
    RunnerWatch watch;
    watch.cancel = true;
    poll.start();
    pls->trigger();
    poll.stop();
    QCOMPARE(watch.models, 1);
    QCOMPARE(text, QString());
    QCOMPARE(w.project()->GetChildren().size(), before);
}

// Data a model refuses for what they are: the box under "Calculation
// Failed" says why in words of the method (the magnitude message; how many
// samples it needs), never in a numerical library's, and nothing is added.
void TestModelSetupDialogs::refusalsReachTheBox_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("reason");
    // Both factors fit in a double, but the squares of the scaled values do not: 1e200 squared is
    // 1e400, above the largest double of about 1.8e308, and 1e-200 squared is 1e-400, which
    // becomes 0. Any sum of squares is lost although each single value is still finite.
    QTest::newRow("gasoline times 1e200") << 60 << 1e200 << KVB::ModelStats::magnitudeMessage();
    QTest::newRow("gasoline times 1e-200") << 60 << 1e-200 << KVB::ModelStats::magnitudeMessage();
    QTest::newRow("two samples") << 2 << 1.0 << QStringLiteral("samples");
}

void TestModelSetupDialogs::refusalsReachTheBox()
{
    QFETCH(int, rows);
    QFETCH(double, factor);
    QFETCH(QString, reason);
    MainWindowNew w;
    NodeMatrix* gasoline = TestFixtures::loadGasoline();
    QVERIFY(gasoline);
    // rows() includes both ends, so 2 samples are rows 0 to 1, and rows must be at least 1 because
    // the subtraction is unsigned. The product is put in a matrix of its own first, so that setMat
    // does not replace the data the expression is still reading.
    QVERIFY(gasoline->setMat(arma::mat(gasoline->getMat()->rows(0, arma::uword(rows) - 1) * factor)));
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(gasoline);
    w.treeModel()->endResetModel();
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(indexOf(w.treeModel(), gasoline));
    emit view->signal_leftMouseClicked();
    QAction* pls = nullptr;
    for (QAction* a : w.modelingActions())
        if (a->text() == QStringLiteral("PLS"))
            pls = a;
    QVERIFY(pls);

    QString text, why;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<ModelDlg_PLS*>(modal)) {
            // Two samples leave room for one latent variable, min(3, 1) = 1; with 60 samples the
            // value is 3. The dialog is thus given a modest number in each row, and the refusal
            // comes from the data.
            d->maxLVSpin()->setValue(std::min(3, rows - 1));
            d->okButton()->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text = box->text();
            why = box->informativeText();
            // Pictures of the box are saved only when this variable names a directory. The names
            // come out as refusal-1e+200.png or refusal-two-samples.png. It has to happen before
            // the click on OK, which closes the box.
            const QString grabs = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
            if (!grabs.isEmpty())
                box->grab().save(grabs + QStringLiteral("/refusal-%1.png")
                                             .arg(rows == 2 ? QStringLiteral("two-samples") : QString::number(factor)));
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    const int before = w.project()->GetChildren().size();
    pls->trigger();
    poll.stop();
    QCOMPARE(text, QStringLiteral("Calculation Failed"));
    QVERIFY2(why.contains(reason), qPrintable(why));
    // Armadillo begins its messages with the name of a function, as in "solve(): ...". A word
    // character followed by "():" therefore means that the library's own text has reached the
    // user.
    QVERIFY2(!why.contains(QRegularExpression(QStringLiteral("\\w\\(\\):"))), qPrintable(why));
    QCOMPARE(w.project()->GetChildren().size(), before);
}

// Each row: a "Modeling" entry whose model gasoline (one continuous y) can
// carry; OK with the dialog's own defaults builds it in the runner and adds
// it to the project.
void TestModelSetupDialogs::kindsBuildTheirModelsFromTheTreeMenu_data()
{
    // The row name doubles as the menu text to look for. The flag chooses between made-up class
    // data and data with a continuous y; MLR carries false but gets its own small matrix in the
    // test. These fourteen kinds and PLS, which has its own test, make up the fifteen entries of
    // the menu.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("classes");
    for (const char* k : {"PCA", "PCR", "O-PLS", "SVR", "K-means", "HCA", "MLR"})
        QTest::newRow(k) << QString::fromLatin1(k) << false;
    // The discriminant kinds on two well separated classes (y 1 and 2);
    // PLS2 on the same data with a second, continuous y.
    for (const char* k : {"PLS-DA", "O-PLS-DA", "KNN", "SVC", "PLS2-DA", "PCA-MD", "PLS2"})
        QTest::newRow(k) << QString::fromLatin1(k) << true;
}

void TestModelSetupDialogs::kindsBuildTheirModelsFromTheTreeMenu()
{
    QFETCH(QString, kind);
    QFETCH(bool, classes);
    MainWindowNew w;
    // Despite its name, this holds whichever matrix the kind needs: two classes, the MLR fixture
    // or gasoline. The null check after the branches covers all three.
    NodeMatrix* gasoline = nullptr;
    if (classes) {
        arma::arma_rng::set_seed(11);
        arma::mat X(40, 20, arma::fill::randn);
        const bool twoY = kind == QLatin1String("PLS2");
        arma::mat Y(40, twoY ? 2 : 1);
        // Samples 0 to 19 are class 1 and 20 to 39 class 2. The second class is shifted by 3
        // standard deviations in each of the 20 variables, so the class means lie about 3 *
        // sqrt(20) = 13.4 apart. The second y is taken after the shift, so it fits the X the model
        // will see.
        for (arma::uword i = 0; i < 40; ++i) {
            Y(i, 0) = i < 20 ? 1 : 2;
            X.row(i) += i < 20 ? 0.0 : 3.0;
            if (twoY)
                Y(i, 1) = X(i, 0) + X(i, 1);
        }
        QVector<QString> yNames{QStringLiteral("class")};
        if (twoY)
            yNames << QStringLiteral("sum");
        gasoline = new NodeMatrix(QStringLiteral("classes"), nullptr);
        QVERIFY(gasoline->resetData(QStringLiteral("classes"), X, {}, {}, {}, {}, {}, Y, yNames, arma::mat(), {},
                                    nullptr, false));
    } else if (kind == QLatin1String("MLR")) {
        // MLR needs fewer variables than the samples of each fit.
        gasoline = mlrFixture();
    } else {
        gasoline = TestFixtures::loadGasoline();
    }
    QVERIFY(gasoline);
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(gasoline);
    w.treeModel()->endResetModel();
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(indexOf(w.treeModel(), gasoline));
    emit view->signal_leftMouseClicked();
    // The menu has to stay alive until entry has been triggered further down, because entry points
    // to an action inside its submenu.
    std::unique_ptr<QMenu> menu(view->createContextMenu(gasoline));
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == QStringLiteral("Modeling"))
            for (QAction* k : a->menu()->actions())
                if (k->text() == kind)
                    entry = k;
    QVERIFY(entry);

    QStringList boxes;
    bool pressed = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Boxes are answered before dialogs are considered, and their texts are kept to explain a
        // failure at the end. done() closes the box whatever buttons it has, where looking up its
        // OK button could give null.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text() + QLatin1Char(' ') + box->informativeText();
            box->done(QMessageBox::Ok);
            return;
        }
        auto* d = qobject_cast<ModelBaseDialog*>(modal);
        if (!d)
            return;
        if (pressed) {
            // OK refused (its warning answered above): fail, not hang.
            d->reject();
            return;
        }
        pressed = true;
        // Not every kind offers a number of latent variables: the spin box may be missing or
        // hidden, and then the kind runs on its defaults.
        if (d->maxLVSpin() && d->maxLVSpin()->isVisibleTo(d))
            d->maxLVSpin()->setValue(5);
        // MLR and PLS2 take their y from a menu of the data's y columns:
        // every one of them.
        ButtonWithNotDisappearMenu* yButton = nullptr;
        if (auto* mlr = qobject_cast<ModelDlg_MLR*>(d))
            yButton = mlr->yButton();
        else if (auto* pls2 = qobject_cast<ModelDlg_PLS2*>(d))
            yButton = pls2->yButton();
        if (yButton)
            for (QAction* a : yButton->menu()->actions())
                a->trigger();
        d->okButton()->click();
    });
    poll.start();
    const int before = w.project()->GetChildren().size();
    entry->trigger();
    poll.stop();
    // Tells a dialog that never opened from a build that failed. The check after it prints the
    // collected box texts, so a refusal can be read in the test's output.
    QVERIFY2(pressed, qPrintable(kind));
    QVERIFY2(w.project()->GetChildren().size() == before + 1, qPrintable(boxes.join(QLatin1String(" | "))));
    NodeBase* added = w.project()->GetChildren().last();
    if (kind == QLatin1String("MLR")) {
        QVERIFY(qobject_cast<NodeModel*>(added));
        // scikit-learn's LinearRegression on the same twelve samples
        // (sklearn 1.2, numpy 1.24: the fixture's formulas evaluated in
        // numpy, LinearRegression().fit(X, y)): coef_ and intercept_.
        const double reference[] = {2.001113544195, -0.497787387092444, 0.257142835087069, 1.50022236841699};
        // The coefficients are searched by name below the added model, so the test does not depend
        // on how deep the model keeps them.
        NodeMatrix* beta = findMatrixNamed(added, QStringLiteral("Beta Coefficients"));
        QVERIFY(beta && beta->getMat());
        // Four values: the three slopes first and the intercept last, in the order of the
        // reference. They lie close to the 2, -0.5, 0.25 and 1.5 that mlrFixture builds y from,
        // and differ slightly because of its cosine term.
        QCOMPARE(int(beta->getMat()->n_elem), 4);
        for (int j = 0; j < 4; ++j)
            QVERIFY2(std::abs((*beta->getMat())(arma::uword(j)) - reference[j]) < 1e-10,
                     qPrintable(QString::number((*beta->getMat())(arma::uword(j)), 'g', 15)));
        return;
    }
    // MLR has returned above because its result is checked as a NodeModel; the other kinds must
    // give a NodeModelX.
    QVERIFY(qobject_cast<NodeModelX*>(added));
}

void TestModelSetupDialogs::latentKindsShowTheirDefaults_data()
{
    // The factory column lets one test body open eight dialog types. PCA is the only row without a
    // y, which is what later decides whether OK is refused.
    QTest::addColumn<DialogFactory>("factory");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("recordKey");
    QTest::addColumn<bool>("needsY");
    QTest::newRow("PCA") << factoryOf<ModelDlg_PCA>() << "PCA Method for Exploratory Analysis"
                         << "CommandModel_PCA" << false;
    QTest::newRow("PCA-MD") << factoryOf<ModelDlg_PCAMD>() << "PCA-MD Method for Classification"
                            << "CommandModel_PCAMD" << true;
    QTest::newRow("PCR") << factoryOf<ModelDlg_PCR>() << "PCR Method for Regression" << "CommandModel_PCR" << true;
    QTest::newRow("PLS") << factoryOf<ModelDlg_PLS>() << "PLS Method for Regression" << "CommandModel_PLS" << true;
    QTest::newRow("PLS-DA") << factoryOf<ModelDlg_PLSDA>() << "PLS-DA Method for Classification"
                            << "CommandModel_PLSDA" << true;
    QTest::newRow("PLS2-DA") << factoryOf<ModelDlg_PLS2DA>() << "PLS2DA Method for Classification"
                             << "CommandModel_PLS2DA" << true;
    QTest::newRow("O-PLS") << factoryOf<ModelDlg_OPLS>() << "O-PLS Method for Regression" << "CommandModel_OPLS"
                           << true;
    QTest::newRow("O-PLS-DA") << factoryOf<ModelDlg_OPLSDA>() << "O-PLS-DA Method for Classification"
                              << "CommandModel_OPLSDA" << true;
}

// Each kind opens on its own default record, "Default Parameters" brings
// it back after edits, and OK asks for y only where the method has one.
void TestModelSetupDialogs::latentKindsShowTheirDefaults()
{
    QFETCH(DialogFactory, factory);
    QFETCH(QString, title);
    QFETCH(QString, recordKey);
    QFETCH(bool, needsY);

    // The record belongs to a single shared instance, so a change made here is seen by every
    // dialog opened afterwards. That is why its values are copied first and put back once the
    // default button has been tried.
    auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(recordKey);
    QVERIFY(record);
    // A stored record that differs from every other kind's shows through.
    ModelScalars stored = record->parms();
    const ModelScalars saved = stored;
    stored.maxPC = 7;
    stored.fold = 4;
    stored.cvType = KVB::CV_Random;
    QVERIFY(record->setParms(stored));

    arma::arma_rng::set_seed(3);
    SetupProject p(modelingMatrix(arma::randu<arma::mat>(12, 5)));
    // The dialog is created only after the changed record is stored, so 7 latent variables and
    // random segments can only have come from that record. No data are listed yet, so OK must be
    // disabled.
    std::unique_ptr<ModelBaseDialog> d(factory(p.model.get(), p.project.get()));
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(d->maxLVSpin()->value(), 7);
    QCOMPARE(d->methodCombo()->currentIndex(), int(KVB::CV_Random));
    QVERIFY(!d->okButton()->isEnabled());

    // Both settings are moved away from the record's values first; otherwise the default button
    // could do nothing and still pass.
    d->maxLVSpin()->setValue(2);
    d->methodCombo()->setCurrentIndex(KVB::CV_LeaveOneOut);
    d->defaultButton()->click();
    QCOMPARE(d->maxLVSpin()->value(), 7);
    QCOMPARE(d->methodCombo()->currentIndex(), int(KVB::CV_Random));
    // Put back only now, since "Default Parameters" has to find the changed values when it is
    // clicked.
    QVERIFY(record->setParms(saved));

    // A matrix without a y column.
    addTraining(*d, p.model.get(), p.project->GetChildren().first());
    QVERIFY(d->okButton()->isEnabled());
    // isHidden() is asked because the dialog has not been shown yet: isVisible() would be false
    // for all of its widgets, whether the kind has a y or not.
    QCOMPARE(!d->yCombo()->isHidden(), needsY);
    // The reply has to be in place before the click, because a message box blocks inside click()
    // until it is answered. The dialog is opened with show() and not exec(), so the test keeps
    // control and can read the result afterwards.
    BoxReply reply(QMessageBox::Ok);
    d->show();
    d->okButton()->click();
    if (needsY) {
        QCOMPARE(reply.texts, QStringList{QStringLiteral("Please Select Dependent Variable y First.")});
        QCOMPARE(d->result(), int(QDialog::Rejected));
    } else {
        QVERIFY(reply.texts.isEmpty());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        std::unique_ptr<NodeCommandModel> command(d->createCommand());
        QVERIFY(command);
        QCOMPARE(command->getMaxPC(), d->maxLVSpin()->value());
        // The combo box last showed random segments, from the changed record. Listing the training
        // data came in between, and the command is expected to carry the interleaved method.
        QCOMPARE(command->getCVType(), int(KVB::CV_Interleaved));
    }
}

// What may be listed as training data, and what a listed row set and
// column set give.
void TestModelSetupDialogs::trainingDataRules()
{
    arma::arma_rng::set_seed(5);
    auto* matrix = modelingMatrix(arma::randu<arma::mat>(10, 6), arma::randu<arma::mat>(10, 1));
    auto* single = modelingMatrix(arma::randu<arma::mat>(1, 6));
    SetupProject p(matrix);
    p.project->PushBackChildNode(single);
    // Rows 0 to 6 and columns 1 to 3 of the same 10 by 6 matrix: together they pick a 7 by 3
    // block, which the later size checks count on.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("rows"), matrix, QVector<int>{0, 1, 2, 3, 4, 5, 6},
                                      matrix->GetSubNode(NodeType::FolderRowSets, true));
    auto* cols = new NodeMatrixColSet(QStringLiteral("cols"), matrix, QVector<int>{1, 2, 3},
                                      matrix->GetSubNode(NodeType::FolderColSets, true));
    auto* narrow = modelingMatrix(arma::randu<arma::mat>(4, 5));
    p.project->PushBackChildNode(narrow);
    // The tree model was built when the project held only the first matrix. It is made anew after
    // the other nodes were added, and before the dialog is given a pointer to it.
    p.model.reset(new ProjectTreeModel(p.project.get(), nullptr));

    ModelDlg_PLS d(p.model.get(), p.project.get());
    QListWidget* list = d.listWidget(ModelBaseDialog::TrainingPanel);
    {
        // The braces end the reply's life with this step, so the next expected box gets a reply
        // with an empty list of texts.
        BoxReply reply(QMessageBox::Ok);
        addTraining(d, p.model.get(), single);
        QCOMPARE(reply.texts, QStringList{QStringLiteral("Data Size is not Larger enough for Modeling.")});
        QCOMPARE(list->count(), 0);
    }
    // A row set, then a column set of the same matrix; then nothing more.
    addTraining(d, p.model.get(), rows);
    // With a row set listed, the whole matrix can no longer be added, but a column set of the same
    // matrix still can. After both are listed the button stays off.
    d.treeView(ModelBaseDialog::TrainingPanel)->setCurrentIndex(indexOf(p.model.get(), matrix));
    QVERIFY(!d.addButton(ModelBaseDialog::TrainingPanel)->isEnabled());
    addTraining(d, p.model.get(), cols);
    QCOMPARE(list->count(), 2);
    QVERIFY(!d.addButton(ModelBaseDialog::TrainingPanel)->isEnabled());
    QCOMPARE(d.yCombo()->currentText(), QStringLiteral("y1"));

    NodeMatrix* first = d.getTrainingMatrix();
    QVERIFY(first && first != matrix);
    QCOMPARE(int(first->getMat()->n_rows), 7);
    QCOMPARE(int(first->getMat()->n_cols), 3);
    // submat takes first row, first column, last row, last column, all included: rows 0 to 6 and
    // columns 1 to 3. A tolerance of 0 asks for the very same numbers, since selecting must not
    // compute anything.
    QVERIFY(arma::approx_equal(*first->getMat(), matrix->getMat()->submat(0, 1, 6, 3), "absdiff", 0.0));
    // An earlier caller's matrix stays valid after the next call.
    NodeMatrix* second = d.getTrainingMatrix();
    QVERIFY(second && second != first);
    QCOMPARE(int(first->getMat()->n_rows), 7);

    // Validation data must have the training data's columns.
    {
        BoxReply reply(QMessageBox::Ok);
        // The candidate has 5 columns. The training data have 3, because the column set cuts down
        // the matrix of 6, so the two cannot go together.
        d.treeView(ModelBaseDialog::ValidationPanel)->setCurrentIndex(indexOf(p.model.get(), narrow));
        d.addButton(ModelBaseDialog::ValidationPanel)->click();
        QCOMPARE(reply.texts, QStringList{QStringLiteral("No Matching of Datasets for Training and Validation.")});
        QCOMPARE(d.listWidget(ModelBaseDialog::ValidationPanel)->count(), 0);
    }
    // Removing the training data disables OK again.
    list->setCurrentRow(0);
    d.removeButton(ModelBaseDialog::TrainingPanel)->click();
    list->setCurrentRow(0);
    d.removeButton(ModelBaseDialog::TrainingPanel)->click();
    QCOMPARE(list->count(), 0);
    QVERIFY(!d.okButton()->isEnabled());
    QVERIFY(!d.removeButton(ModelBaseDialog::TrainingPanel)->isEnabled());
}

// Listing training data sets the segment ranges; leave-one-out locks the
// boxes; custom segments edited by hand reach the command.
void TestModelSetupDialogs::segmentTableFollowsTheData()
{
    arma::arma_rng::set_seed(7);
    SetupProject p(modelingMatrix(arma::randu<arma::mat>(10, 4), arma::randu<arma::mat>(10, 1)));
    ModelDlg_PCR d(p.model.get(), p.project.get());
    QCOMPARE(d.segmentTable()->rowCount(), 0);
    addTraining(d, p.model.get(), p.project->GetChildren().first());
    // With 10 samples there are at least 2 segments and at most 10, one for each sample. Two
    // segments hold 5 samples each, which is the upper limit of the samples per segment.
    QCOMPARE(d.segmentSpin()->minimum(), 2);
    QCOMPARE(d.segmentSpin()->maximum(), 10);
    QCOMPARE(d.samplesPerSegmentSpin()->maximum(), 5);
    QCOMPARE(d.startSpin()->value(), 1);
    QCOMPARE(d.methodCombo()->currentIndex(), int(KVB::CV_Interleaved));

    // Leave-one-out leaves nothing to choose: 10 samples give 10 segments, so the count, the size
    // and the start are locked.
    d.methodCombo()->setCurrentIndex(KVB::CV_LeaveOneOut);
    QCOMPARE(d.segmentTable()->rowCount(), 10);
    QVERIFY(!d.segmentSpin()->isEnabled());
    QVERIFY(!d.samplesPerSegmentSpin()->isEnabled());
    QVERIFY(!d.startSpin()->isEnabled());

    d.methodCombo()->setCurrentIndex(KVB::CV_Blocks);
    d.segmentSpin()->setValue(5);
    QCOMPARE(d.segmentTable()->rowCount(), 5);
    QCOMPARE(d.segmentTable()->item(0, 2)->text(), QStringLiteral("1,2"));
    // The largest segment bounds the latent variables: 10 - 2 - 1.
    QCOMPARE(d.maxLVSpin()->maximum(), 7);

    // Custom: a sixth, empty segment; OK waits until it holds samples.
    d.methodCombo()->setCurrentIndex(ModelBaseDialog::CustomMethod);
    d.segmentSpin()->setValue(6);
    QCOMPARE(d.segmentTable()->rowCount(), 6);
    // The current row decides which segment the text field edits; row 5 is the new, empty sixth
    // one.
    d.segmentTable()->setCurrentCell(5, 0);
    // The doubled 3 counts once, 999 is dropped because there are only 10 samples, and the rest is
    // sorted to "3,5". A sample belongs to one segment only, so 3 leaves the second ("3,4" becomes
    // "4") and 5 leaves the third ("5,6" becomes "6").
    d.sampleEdit()->setText(QStringLiteral("5,3,3,999"));
    // setText() does not send this signal, which normally follows Enter or a loss of focus, so it
    // is emitted by hand to have the text taken over.
    emit d.sampleEdit()->editingFinished();
    QCOMPARE(d.segmentTable()->item(5, 2)->text(), QStringLiteral("3,5"));
    QCOMPARE(d.segmentTable()->item(1, 2)->text(), QStringLiteral("4"));
    QCOMPARE(d.segmentTable()->item(2, 2)->text(), QStringLiteral("6"));
    QVERIFY(d.okButton()->isEnabled());
    d.show();
    d.okButton()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    std::unique_ptr<NodeCommandModel> command(d.createCommand());
    QVERIFY(command);
    QCOMPARE(command->getCVType(), int(KVB::CV_Custom));
    // One entry for each sample, holding its segment counted from 0. Samples 3 and 5 carry a 5,
    // the sixth segment; sample 4 stays alone in segment 1 and sample 6 in segment 2.
    const arma::Col<unsigned int> expected = {0, 0, 5, 1, 5, 2, 3, 3, 4, 4};
    QVERIFY(arma::all(command->getCVIndex() == expected));
}

// With more samples than the spin box's own maximum (99) the segment count
// still reaches every sample count the data allow; the method list and the
// table's headers show their whole texts.
void TestModelSetupDialogs::segmentSettingsReachLargeSets()
{
    for (int n : {215, 2000}) {
        arma::arma_rng::set_seed(11);
        SetupProject p(modelingMatrix(arma::randu<arma::mat>(arma::uword(n), 5), arma::randu<arma::mat>(arma::uword(n), 1)));
        ModelDlg_PLS d(p.model.get(), p.project.get());
        addTraining(d, p.model.get(), p.project->GetChildren().first());
        // The page with the segment table is brought to the front first, because typing needs a
        // visible, focused spin box and the header is only laid out properly once shown.
        for (int t = 0; t < d.tabWidget()->count(); ++t)
            if (d.tabWidget()->widget(t)->isAncestorOf(d.segmentTable()))
                d.tabWidget()->setCurrentIndex(t);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kPatientMs));
        QCOMPARE(d.segmentSpin()->maximum(), n);
        d.methodCombo()->setCurrentIndex(KVB::CV_Blocks);
        QSpinBox* spin = d.segmentSpin();
        spin->setFocus();
        // The old number is selected so that the typed one replaces it. Real key presses are used
        // because the spin box checks them against its maximum as they come: with a limit of 99
        // the third digit of 150 would be refused, which setValue would not show.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("150"));
        QTest::keyClick(spin, Qt::Key_Enter);
        // 150 segments of n / 150 samples; the pair settles on n / (n / 150).
        QCOMPARE(spin->value(), n / (n / 150));
        // For 215 samples, 215 / 150 is 1 sample per segment, so the count settles on 215. For
        // 2000 it is 13 samples, and 2000 / 13 gives 153. The table must have as many rows as the
        // settled number, not the 150 that was typed.
        QCOMPARE(d.segmentTable()->rowCount(), spin->value());

        QComboBox* method = d.methodCombo();
        for (int i = 0; i < method->count(); ++i) {
            // The box must be wider than the bare text, since its frame and arrow take room as
            // well.
            const int text = method->fontMetrics().horizontalAdvance(method->itemText(i));
            QVERIFY2(method->width() > text, qPrintable(method->itemText(i)));
        }
        QHeaderView* header = d.segmentTable()->horizontalHeader();
        // Only the first two columns are checked; the third holds the lists of samples.
        for (int c = 0; c < 2; ++c)
            QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
                     qPrintable(d.segmentTable()->horizontalHeaderItem(c)->text()));
        d.close();
    }
}

// PLS-DA on a y of more than two classes says, below the choice of y, that
// it takes the classes as ordered numbers; on two classes it says nothing.
void TestModelSetupDialogs::plsdaSaysWhatItMakesOfSeveralClasses()
{
    for (int classes : {2, 3}) {
        arma::arma_rng::set_seed(5);
        arma::mat y(30, 1);
        // The classes alternate through the samples: 1, 2, 1, 2 with two of them and 1, 2, 3, 1
        // with three, so each class has the same number of samples.
        for (arma::uword i = 0; i < y.n_rows; ++i)
            y(i, 0) = double(1 + i % arma::uword(classes));
        SetupProject p(modelingMatrix(arma::randu<arma::mat>(30, 6), y));
        ModelDlg_PLSDA d(p.model.get(), p.project.get());
        // The dialog is shown before the notice is looked at, because isVisible() is false for
        // every widget of a window that is not on screen, and the first check would then prove
        // nothing.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d, kPatientMs));
        auto* notice = d.findChild<QLabel*>(QStringLiteral("plsdaClassNotice"));
        QVERIFY(notice);
        QVERIFY(!notice->isVisible());
        addTraining(d, p.model.get(), p.project->GetChildren().first());
        QCOMPARE(notice->isVisible(), classes > 2);
        if (classes > 2)
            QVERIFY(notice->text().contains(QStringLiteral("PLS2-DA models each class")));
    }
}

void TestModelSetupDialogs::hcaWardForcesSquaredEuclidean()
{
    arma::arma_rng::set_seed(9);
    SetupProject p(modelingMatrix(arma::randu<arma::mat>(8, 3)));
    ModelDlg_HCA d(p.model.get(), p.project.get());
    QCOMPARE(d.tabWidget()->count(), 2);
    QCOMPARE(d.tabWidget()->tabText(1), QStringLiteral("HCA Parameters Setting."));

    // Starts from a linkage that leaves the distance free, and from a distance that shows the p
    // value box, so that the switch to Ward has both something to change and something to hide.
    d.linkageCombo()->setCurrentIndex(0);
    d.distanceCombo()->selectCode(DistanceMeasureCombo::Kowalski);
    QVERIFY(!d.pValueSpin()->isHidden());
    d.linkageCombo()->setCurrentIndex(ModelDlg_HCA::WardLinkage);
    QCOMPARE(d.getDistanceType(), int(DistanceMeasureCombo::SquaredEuclidean));
    QCOMPARE(d.distanceCombo()->currentText(), QStringLiteral("Squared Euclidean"));
    QVERIFY(!d.distanceCombo()->isEnabled());
    QVERIFY(d.pValueSpin()->isHidden());
    // Leaving Ward only unlocks the choice: the distance stays at squared Euclidean and does not
    // go back to the one selected earlier.
    d.linkageCombo()->setCurrentIndex(1);
    QVERIFY(d.distanceCombo()->isEnabled());
    QCOMPARE(d.getDistanceType(), int(DistanceMeasureCombo::SquaredEuclidean));

    // A matrix without y is accepted, and the command carries the choice.
    d.linkageCombo()->setCurrentIndex(ModelDlg_HCA::WardLinkage);
    addTraining(d, p.model.get(), p.project->GetChildren().first());
    d.show();
    d.okButton()->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    std::unique_ptr<NodeCommandModel> command(d.createCommand());
    auto* hca = qobject_cast<NodeCommandModelHCA*>(command.get());
    QVERIFY(hca);
    // The plain numbers pin the codes that the command carries for Ward and squared Euclidean.
    // Comparing with the enum names would not notice if those were renumbered.
    QCOMPARE(hca->getLinkage(), 4);
    QCOMPARE(hca->getDistanceType(), 1);
}

// 20 samples in four blocks of 5: each cross-validation run fits on 15,
// so at most 13 variables (13 < 20 - 5 - 1).
void TestModelSetupDialogs::mlrNeedsMoreSamplesThanVariables_data()
{
    QTest::addColumn<int>("variables");
    QTest::addColumn<bool>("accepted");
    // The limit is strict: 20 - 5 - 1 = 14, so 13 variables pass and 14, equal to it, are refused.
    // The two rows stand on either side of that edge.
    QTest::newRow("13 variables") << 13 << true;
    QTest::newRow("14 variables") << 14 << false;
}

void TestModelSetupDialogs::mlrNeedsMoreSamplesThanVariables()
{
    QFETCH(int, variables);
    QFETCH(bool, accepted);
    arma::arma_rng::set_seed(13);
    SetupProject p(modelingMatrix(arma::randu<arma::mat>(20, arma::uword(variables)), arma::randu<arma::mat>(20, 1)));
    ModelDlg_MLR d(p.model.get(), p.project.get());
    addTraining(d, p.model.get(), p.project->GetChildren().first());
    d.methodCombo()->setCurrentIndex(KVB::CV_Blocks);
    d.segmentSpin()->setValue(4);
    // 20 samples in 4 segments give 5 in each. This is checked first because the limit on the
    // variables depends on the largest segment.
    QCOMPARE(d.getMaxSamplesInSegment(), 5);
    QMenu* menu = d.yButton()->menu();
    QVERIFY(menu && menu->actions().size() == 1);
    // The data have one y column, so the menu has one entry. It is chosen before OK, so that the
    // number of variables is what decides the outcome.
    menu->actions().first()->trigger();
    d.show();
    BoxReply reply(QMessageBox::Ok);
    d.okButton()->click();
    QCOMPARE(d.result() == QDialog::Accepted, accepted);
    // The texts are compared in both cases: an accepted dialog must not have shown a box, and a
    // refused one must have shown this single warning and no other.
    QCOMPARE(reply.texts, accepted ? QStringList()
                                   : QStringList{QStringLiteral("The Number of Variables must be less than the Number "
                                                                "of Samples in each Cross-validation Running.")});
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestModelSetupDialogs)
#include "test_model_setup_dialogs.moc"
