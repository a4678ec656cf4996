// Random Frog: the dialogs' ranges and defaults, the bounds the data give,
// a run with its one-sided threshold and re-selection, and data of one
// variable refused before the run.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>

#include <memory>

#include "VarSelDialogTestSupport.h"
#include "VarSelWindowFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/settings/NodeDefultValue.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/dialogs/VarSelRandomFrogMethods.h"
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLS.h"
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLSDA.h"

using namespace KVB::Interfaces;

namespace {

using VarSelDialogTest::grab;

struct Project
{
    explicit Project(NodeMatrix* data)
    {
        root.PushBackChildNode(data);
        // Made after the matrix has joined the project, so that row 0 is the data dialogOnData
        // selects.
        model.reset(new ProjectTreeModel(&root));
    }
    template <class Dialog>
    std::unique_ptr<Dialog> dialogOnData()
    {
        // The dialog keeps working on this project's model and root, so the Project has to outlive
        // it.
        auto dlg = std::make_unique<Dialog>(model.get(), &root);
        dlg->setCurrentTreeIndex(model->index(0, 0, QModelIndex()));
        dlg->clickAddBtn();
        return dlg;
    }
    NodeProject root;
    std::unique_ptr<ProjectTreeModel> model;
};

// Sets fields of a default record for the life of the object.
class DefaultsFor
{
public:
    explicit DefaultsFor(const char* key) : m_record(NodeDefultValue::Instance()->getDefaultNode(QLatin1String(key)))
    {
        // The key must name an existing record, since it is used here at once. The clone is taken
        // before a test can change anything.
        m_kept.reset(m_record->Clone());
    }
    // Copies the kept values back into the shared record. As this happens in the destructor, it
    // also covers a test that a failed check ends early.
    ~DefaultsFor() { m_record->CloneFrom(m_kept.get()); }
    // Null when the record under the key is no variable selection command, so the caller checks it
    // before use.
    NodeCommandVarSel* record() const { return qobject_cast<NodeCommandVarSel*>(m_record); }

private:
    // Belongs to the default settings and is not deleted here; only the clone below is owned.
    NodeBase* m_record;
    std::unique_ptr<NodeBase> m_kept;
};

} // namespace

class TestVarSelRandomFrog : public QObject
{
    Q_OBJECT
private slots:
    void rangesAndDefaults();
    void runShowsTheProbabilities();
    void oneVariableIsRefused();
    void registered();
};

// Threshold 0..1 (1.5 shows 1), at least 10 runs (5 shows 10), the initial
// variables bounded by the data (80 on 50 variables shows 50), and an
// evaluation index of 2 leaves the list.
void TestVarSelRandomFrog::rangesAndDefaults()
{
    Project project(VarSelFixtures::makeMatrix(arma::randn(20, 50), arma::randn(20, 1), {QStringLiteral("y")}));
    DefaultsFor defaults("CommandVarSel_Randomfrog_PLSDA");
    NodeCommandVarSel* r = defaults.record();
    QVERIFY(r);
    // The record accepts values outside the ranges, so the limits have to be applied by the
    // dialog. The maximum count of 0 is shown as all 50 variables.
    QVERIFY(r->setParm0(1.5, 0, {}, {}));
    QVERIFY(r->setParm(QStringLiteral("Iterations"), 5));
    QVERIFY(r->setParm(QStringLiteral("InitialVariables"), 80));
    QVERIFY(r->setParm(QStringLiteral("Evaluation"), 1));
    // Built after the record has been changed, because it fills its boxes from the defaults on the
    // way.
    auto dlg = project.dialogOnData<VarSelectDlg_RandomFrogPLSDA>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Random Frog(PLS-DA) for Variable Selection"));
    QCOMPARE(dlg->thresholdSpinBox->maximum(), 1.0);
    QCOMPARE(dlg->thresholdSpinBox->value(), 1.0);
    QCOMPARE(dlg->frogPanel()->runTimesSpinBox->minimum(), 10);
    QCOMPARE(dlg->frogPanel()->runTimesSpinBox->value(), 10);
    QCOMPARE(dlg->maxVarNumSpinBox->value(), 50);
    QCOMPARE(dlg->frogPanel()->initVarNumSpinBox->maximum(), 50);
    QCOMPARE(dlg->frogPanel()->evaluationComboBox->currentIndex(), 1);
    // Loads the stored 80 a second time, now into a box whose range the data have already set, and
    // it must stop at 50 again.
    dlg->setParaDefaultValue();
    QCOMPARE(dlg->frogPanel()->initVarNumSpinBox->value(), 50);
}

void TestVarSelRandomFrog::runShowsTheProbabilities()
{
    BoxQueue boxes;
    Project project(VarSelFixtures::synthetic());
    auto dlg = project.dialogOnData<VarSelectDlg_RandomFrogPLS>();
    dlg->show();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Random Frog(PLS) Method for Variable Selection"));
    dlg->frogPanel()->runTimesSpinBox->setValue(200);
    dlg->frogPanel()->initVarNumSpinBox->setValue(6);
    dlg->maxPCSpinBox->setValue(4);
    dlg->thresholdSpinBox->setValue(0.3);
    QTest::mouseClick(dlg->computeBtn, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    NodeCommandVarSelRandomfrogPLS* c = dlg->frogCommand();
    QVERIFY(c->hasResult());
    QCOMPARE(c->getRunTimes(), 200);
    QCOMPARE(c->getInitVarNum(), 6);
    QCOMPARE(c->getAlgorithm(), 1);
    QCOMPARE(c->getStartIndex(), 1);
    // One column for each of the 120 variables.
    QCOMPARE(c->getResultMatrix().n_cols, arma::uword(120));
    QVERIFY(dlg->resultPlot->isVisible());
    QVERIFY(dlg->okBtn->isEnabled());
    // The informative variables lead.
    const arma::Col<unsigned int> picked = c->getSelectedIndex();
    // Comes first because the next line reads element 0, which an empty selection does not have.
    QVERIFY(!picked.is_empty());
    // Compares the first selected index with each informative one. The cast brings both to the
    // same index type.
    QVERIFY(arma::any(VarSelFixtures::informative() == arma::uword(picked(0))));

    // A threshold of 0 lets all probabilities pass, so the count of 2 depends on the maximum alone
    // and not on how many variables were above 0.3.
    dlg->thresholdSpinBox->setValue(0);
    dlg->maxVarNumSpinBox->setValue(2);
    QCOMPARE(c->getSelectedIndex().n_elem, arma::uword(2));
    QVERIFY(!dlg->isOtherParaChanged());
    // The evaluation index shapes the run itself, so unlike threshold and maximum it makes the
    // stored result out of date.
    dlg->frogPanel()->evaluationComboBox->setCurrentIndex(1);
    QVERIFY(dlg->isOtherParaChanged());
}

void TestVarSelRandomFrog::oneVariableIsRefused()
{
    BoxQueue boxes;
    Project project(VarSelFixtures::makeMatrix(arma::randn(20, 1), arma::randn(20, 1), {QStringLiteral("y")}));
    auto dlg = project.dialogOnData<VarSelectDlg_RandomFrogPLS>();
    dlg->show();
    // The box shows 2 even with a single variable, so its range cannot prevent the bad setting and
    // the compute slot has to refuse it.
    QCOMPARE(dlg->frogPanel()->initVarNumSpinBox->value(), 2);
    dlg->on_computeBtn_clicked();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("only 1")), qPrintable(boxes.texts.first()));
    QVERIFY(!dlg->frogCommand()->hasResult());
}

void TestVarSelRandomFrog::registered()
{
    // The lookups below depend on this call, so it comes first.
    registerVarSelRandomFrogMethods();
    NodeProject root;
    ProjectTreeModel model(&root);
    const struct
    {
        const char* key;
        const char* text;
    } cases[] = {{"RandomFrogPLS", "Random Frog PLS"}, {"RandomFrogPLSDA", "Random Frog PLS-DA"}};
    for (const auto& c : cases) {
        const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(QLatin1String(c.key));
        QVERIFY2(entry, c.key);
        QCOMPARE(entry->text, QLatin1String(c.text));
        std::unique_ptr<VarSelectBaseDialog> dlg(entry->create(&model, &root, nullptr));
        // The class name must end in the key, which ties each key to its own dialog.
        QCOMPARE(dlg->metaObject()->className(), QByteArray("VarSelectDlg_") + c.key);
    }
}

QTEST_MAIN(TestVarSelRandomFrog)
#include "test_varsel_randomfrog.moc"
