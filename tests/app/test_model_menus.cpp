// What a user can do with a stored model: the model node's menu and the
// Home page's "Models" group offer its validation, its prediction of new
// samples and its transfer or update; entries that cannot take the model are
// disabled, a dialog opened from the node starts with the model chosen, and
// an accepted transfer adds the transferred model to the project.
#include <QtTest>

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>
#include <memory>

#include "support/BoxCatcher.h"
#include "support/DialogWatch.h"
#include "support/RunnerWatch.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelTransfer.h"
#include "predict/ModelTransferBaseDialog.h"
#include "predict/predictBaseDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using TestFixtures::rowsOf;

// A model of x made by its command run as a batch of one, as the modeling
// dialogs make it.
NodeBase* fit(NodeMatrix* x, NodeCommand* command, NodeBatchTreatment& batch, const QStringList& yNames)
{
    Q_UNUSED(command);
    NodeBase* out = nullptr;
    if (batch.Apply2Matrix(out, x, false, nullptr, nullptr, nullptr, nullptr, yNames, KVB_OrvaneDLL_Control_Data())
        != 0) {
        delete out;
        return nullptr;
    }
    return out;
}

NodeBase* fitPls(NodeMatrix* x)
{
    NodeBatchTreatment batch;
    auto* cmd = new NodeCommandModelPLS(&batch);
    if (!cmd->setParm(PLS1::PLS_NIPALS, CV_Blocks, CV_Y_Original, 5, 8, 1, {}, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleNone))
        return nullptr;
    return fit(x, cmd, batch, {QStringLiteral("octane")});
}

NodeBase* fitPca(NodeMatrix* x)
{
    NodeBatchTreatment batch;
    auto* cmd = new NodeCommandModelPCA(&batch);
    return fit(x, cmd, batch, {});
}

QMenu* subMenu(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == text)
            return a->menu();
    return nullptr;
}

QStringList enabledTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isEnabled())
            out << a->text();
    return out;
}

QAction* entry(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

const QStringList kNewSampleEntries{QStringLiteral("Validation for Regression Model"),
                                    QStringLiteral("Validation for Classification Model"),
                                    QStringLiteral("Prediction unknown sample with Regression Model"),
                                    QStringLiteral("Prediction unknown sample with Classification Model"),
                                    QStringLiteral("Prediction unknown sample with Exploratory Model")};
const QStringList kTransferEntries{QStringLiteral("PDS Method for Model Transfer"),
                                   QStringLiteral("CCA Method for Model Transfer"),
                                   QStringLiteral("SB Method for Model Transfer"),
                                   QStringLiteral("TR Method for Model Update")};

} // namespace

class TestModelMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modelMenusFollowTheModel();
    void transferFromTheModelMenu();
    void homePageEntries();

private:
    // Right-clicks the node in the tree and returns its menu.
    std::unique_ptr<QMenu> menuOf(NodeBase* node);
    QModelIndex indexOf(NodeBase* node) const { return m_window->treeModel()->indexOfNode(node); }

    QTemporaryDir m_settings;
    std::unique_ptr<MainWindowNew> m_window;
    NodeMatrix* m_gasoline = nullptr;
    NodeBase* m_pls = nullptr;
    NodeBase* m_pca = nullptr;
    NodeMatrix* m_master = nullptr;
    NodeMatrix* m_slave = nullptr;
};

void TestModelMenus::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestModelMenus::init()
{
    m_window = std::make_unique<MainWindowNew>(QString());
    MainWindowNew& w = *m_window;
    w.treeModel()->beginResetModel();
    m_gasoline = TestFixtures::loadGasoline(w.project());
    QVERIFY(m_gasoline);
    m_pls = fitPls(m_gasoline);
    m_pca = fitPca(m_gasoline);
    QVERIFY(m_pls && m_pca);
    w.project()->PushBackChildNode(m_pls);
    w.project()->PushBackChildNode(m_pca);
    m_master = rowsOf(*m_gasoline, 0, 19, QStringLiteral("master"));
    m_slave = rowsOf(*m_gasoline, 20, 39, QStringLiteral("slave"));
    w.project()->PushBackChildNode(m_master);
    w.project()->PushBackChildNode(m_slave);
    w.treeModel()->endResetModel();
    w.enableProjectActions(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
}

void TestModelMenus::cleanup()
{
    m_window.reset();
}

std::unique_ptr<QMenu> TestModelMenus::menuOf(NodeBase* node)
{
    ProjectTreeView* view = m_window->projectPane()->treeView();
    view->setCurrentIndex(indexOf(node));
    emit view->signal_leftMouseClicked();
    return std::unique_ptr<QMenu>(view->createContextMenu(node));
}

// A PLS model takes the regression entries and every transfer; a PCA model
// the exploratory prediction, PDS and CCA.
void TestModelMenus::modelMenusFollowTheModel()
{
    std::unique_ptr<QMenu> menu = menuOf(m_pls);
    QMenu* newSamples = subMenu(menu.get(), QStringLiteral("Validation and Prediction"));
    QMenu* transfer = subMenu(menu.get(), QStringLiteral("Model Transfer"));
    QVERIFY(newSamples && transfer);
    QStringList texts;
    for (QAction* a : newSamples->actions())
        texts << a->text();
    QCOMPARE(texts, kNewSampleEntries);
    QCOMPARE(enabledTexts(newSamples), (QStringList{kNewSampleEntries.at(0), kNewSampleEntries.at(2)}));
    QCOMPARE(enabledTexts(transfer), kTransferEntries);

    menu = menuOf(m_pca);
    newSamples = subMenu(menu.get(), QStringLiteral("Validation and Prediction"));
    transfer = subMenu(menu.get(), QStringLiteral("Model Transfer"));
    QVERIFY(newSamples && transfer);
    QCOMPARE(enabledTexts(newSamples), QStringList{kNewSampleEntries.at(4)});
    QCOMPARE(enabledTexts(transfer), (QStringList{kTransferEntries.at(0), kTransferEntries.at(1)}));

    // A matrix has no such menus.
    menu = menuOf(m_gasoline);
    QVERIFY(!subMenu(menu.get(), QStringLiteral("Validation and Prediction")));
    QVERIFY(!subMenu(menu.get(), QStringLiteral("Model Transfer")));
}

// PDS from the PLS model's menu: the dialog starts with the model listed;
// master and slave chosen, OK runs the transfer and the transferred model
// joins the project. The validation entry opens its dialog with the model
// listed too.
void TestModelMenus::transferFromTheModelMenu()
{
    std::unique_ptr<QMenu> menu = menuOf(m_pls);
    QAction* pds = entry(subMenu(menu.get(), QStringLiteral("Model Transfer")), kTransferEntries.at(0));
    QVERIFY(pds);
    QStringList listedModels;
    DialogWatch<ModelTransferBaseDialog> watch([&](ModelTransferBaseDialog* d) {
        for (int i = 0; i < d->modelList()->count(); ++i)
            listedModels << d->modelList()->item(i)->text();
        d->treeView(0)->setCurrentIndex(indexOf(m_master));
        d->addButton(ModelTransferBaseDialog::Master)->click();
        d->treeView(0)->setCurrentIndex(indexOf(m_slave));
        d->addButton(ModelTransferBaseDialog::Slave)->click();
        d->okButton()->click();
    });
    RunnerWatch runner;
    BoxCatcher boxes;
    const int before = m_window->project()->GetChildren().size();
    pds->trigger();
    QVERIFY(watch.seen());
    QCOMPARE(watch.title, kTransferEntries.at(0));
    QCOMPARE(listedModels, QStringList{m_pls->GetName()});
    QCOMPARE(runner.models, 1);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1String(" | "))));
    QCOMPARE(m_window->project()->GetChildren().size(), before + 1);
    auto* transferred = qobject_cast<NodeModelTransfer*>(m_window->project()->GetChildren().last());
    QVERIFY(transferred);
    // The new node is shown and current in the tree.
    QCOMPARE(m_window->projectPane()->treeView()->currentIndex(), indexOf(transferred));

    menu = menuOf(m_pls);
    QAction* validate = entry(subMenu(menu.get(), QStringLiteral("Validation and Prediction")),
                              kNewSampleEntries.at(0));
    QVERIFY(validate);
    listedModels.clear();
    DialogWatch<predictBaseDlg> validation([&](predictBaseDlg* d) {
        for (int i = 0; i < d->modelList()->count(); ++i)
            listedModels << d->modelList()->item(i)->text();
        d->reject();
    });
    validate->trigger();
    QVERIFY(validation.seen());
    QCOMPARE(validation.title, kNewSampleEntries.at(0));
    QCOMPARE(listedModels, QStringList{m_pls->GetName()});
}

// The Home page's "Models" group: two commands, enabled with a project,
// whose buttons pop up the entries; an entry clicked opens its dialog.
void TestModelMenus::homePageEntries()
{
    Qtitan::RibbonPage* home = m_window->ribbonBar()->getPage(0);
    QVERIFY(home);
    QAction* newSamples = home->findChild<QAction*>(QStringLiteral("newSamplesAct"));
    QAction* transfer = home->findChild<QAction*>(QStringLiteral("modelTransferAct"));
    QVERIFY(newSamples && transfer);
    QVERIFY(newSamples->isEnabled() && transfer->isEnabled());
    QCOMPARE(newSamples->text(), QStringLiteral("Validation and Prediction"));
    QCOMPARE(transfer->text(), QStringLiteral("Model Transfer"));
    QStringList texts;
    for (QAction* a : newSamples->menu()->actions()) {
        texts << a->text();
        QVERIFY(a->isEnabled());
    }
    QCOMPARE(texts, kNewSampleEntries);
    texts.clear();
    for (QAction* a : transfer->menu()->actions())
        texts << a->text();
    QCOMPARE(texts, kTransferEntries);

    // The transfer button as a user clicks it: its menu pops up, CCA is
    // chosen, its dialog opens.
    QToolButton* button = nullptr;
    for (QToolButton* b : home->findChildren<QToolButton*>())
        if (b->defaultAction() == transfer && b->isVisible())
            button = b;
    QVERIFY(button);
    bool picked = false;
    QTimer menuPoll;
    connect(&menuPoll, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup || picked)
            return;
        picked = true;
        QAction* cca = entry(popup, kTransferEntries.at(1));
        if (cca)
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(cca).center());
        else
            popup->close();
    });
    menuPoll.start(20);
    DialogWatch<ModelTransferBaseDialog> watch([](ModelTransferBaseDialog* d) { d->reject(); });
    const int before = m_window->project()->GetChildren().size();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(watch.seen());
    QCOMPARE(watch.title, kTransferEntries.at(1));
    QCOMPARE(m_window->project()->GetChildren().size(), before);
}

QTEST_MAIN(TestModelMenus)
#include "test_model_menus.moc"
