// The custom plot dialog on a small project (gasoline, a set of it, a
// result matrix, a folder and a plot): items and their names, which tree
// nodes the lists take, the size check of internal items, what OK writes
// into the nodes, and what the main window's command keeps of it.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "plot2d/dialogs/CustomPlotLauncher.h"
#include "plot2d/dialogs/CustomerPlotWidget.h"
#include "plot2d/dialogs/ExternalItemWidget.h"
#include "plot2d/dialogs/InternalItemWidget.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {
// gasoline (60 x 401) with a set of 12 rows and 300 columns, a row set of
// 12 whole rows and a plot under it, a result matrix and a folder.
struct Fixture
{
    // Members are destroyed in reverse order, so the dialog goes first, then the two plot nodes it
    // writes to, then the model, and the project with its nodes last. Keep this order when adding
    // a member: the dialog holds pointers to the model and to both plot nodes.
    NodeProject project;
    NodeMatrix* gasoline = nullptr;
    NodeMatrixSubSet* part = nullptr;
    NodeMatrixRowSet* rows = nullptr;
    NodeMatrixSubSetPlot* plot = nullptr;
    NodeMatrixDataRef* result = nullptr;
    NodeBase* folder = nullptr;
    std::unique_ptr<ProjectTreeModel> model;
    SuperNodeMatrixSubSetPlotExternal external;
    SuperNodeMatrixSubSetPlotInternal internal;
    std::unique_ptr<CustomerPlotWidget> dialog;

    // The tree is complete before the model is built on it, and the model exists before the dialog
    // takes it. The set, the row set and the plot hang under gasoline, while the matrix called
    // scores hangs directly under the project.
    Fixture()
    {
        gasoline = TestFixtures::loadGasoline(&project);
        // The first 12 rows and first 300 columns are taken, so an element of the set has the same
        // row and column number in gasoline. The OK test relies on this when it compares element
        // (3, 7) of both.
        part = new NodeMatrixSubSet("part", gasoline, gasoline->getRowGUIDs().mid(0, 12),
                                    gasoline->getColGUIDs().mid(0, 300), gasoline);
        rows = new NodeMatrixRowSet("rows", gasoline, gasoline->getRowGUIDs().mid(0, 12), gasoline);
        plot = new NodeMatrixSubSetPlot("plot", PlotRowFirst, PlotLine, gasoline, gasoline->getRowGUIDs(),
                                        gasoline->getColGUIDs(), gasoline);
        // With 60 rows and 3 columns it agrees with gasoline in rows but not in columns, so one
        // node serves as the refused case when plotting rows and as the accepted case when
        // plotting columns.
        result = new NodeMatrixDataRef("scores", arma::mat(60, 3, arma::fill::ones), false, false, &project);
        folder = project.GetSubNode(NodeType::FolderData, true);
        model.reset(new ProjectTreeModel(&project));
        dialog.reset(new CustomerPlotWidget(model.get(), &external, &internal));
    }

    // Goes through the tree view's current index, as a user's selection does, so the Add buttons
    // are updated by the dialog itself and not by the test.
    void setCurrent(NodeBase* node)
    {
        dialog->treeView()->setCurrentIndex(model->indexOfNode(node));
    }
    // Joins the names of both kinds, external ones first. After a switch of kind, a leftover item
    // of the old kind would therefore show up as an extra name.
    QStringList itemNames() const
    {
        QStringList names;
        for (ExternalItemWidget* item : dialog->externalItems())
            names << item->nameEdit()->text();
        for (InternalItemWidget* item : dialog->internalItems())
            names << item->nameEdit()->text();
        return names;
    }
};
} // namespace

// Each test that needs the dialog builds its own Fixture, so no item, name counter or written plot
// node is carried from one test to the next.
class TestCustomPlotDlg : public QObject
{
    Q_OBJECT
private slots:
    void itemsAndTheirNames();
    // Qt Test pairs this with the slot of the same name without the suffix and runs that slot once
    // for each row added here.
    void listsTakeMatricesOnly_data();
    void listsTakeMatricesOnly();
    void internalItemsMatchSizes();
    void okWritesTheFilledItems();
    void itemWhoseMatrixIsGoneLeavesNoTrace();
    void internalOkAndCancel();
    void launcherKeepsTheChosenKind();
};

void TestCustomPlotDlg::itemsAndTheirNames()
{
    Fixture f;
    QVERIFY(f.gasoline);
    CustomerPlotWidget* d = f.dialog.get();
    QCOMPARE(d->windowTitle(), QStringLiteral("Custom Plot"));
    QVERIFY(d->externalRadio()->isChecked());
    QVERIFY(!d->internalRadio()->isChecked());
    QVERIFY(!d->isInternalPlot());
    QCOMPARE(f.itemNames(), QStringList{"Plot_1"});
    QCOMPARE(d->treeView()->currentIndex(), f.model->index(0, 0));
    // One external item gives 50 + 1 * 150 = 200. The height follows the number of items, so it
    // grows to 500 with three and falls back to 350 when one of them is removed.
    QCOMPARE(d->contentWidget()->maximumHeight(), 200);

    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    QCOMPARE(f.itemNames(), QStringList({"Plot_1", "Plot_2", "Plot_3"}));
    QCOMPARE(d->contentWidget()->maximumHeight(), 50 + 3 * 150);

    // Unticking an item's box removes it; its name is not handed out again.
    QPointer<ExternalItemWidget> second = d->externalItems().at(1);
    // The click below needs real geometry, and the group box has its final size only once the
    // window is shown and laid out.
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d, kPatientMs));
    // A group box has no separate widget for its check box, so the style is asked where it draws
    // it. The option is filled by hand from the widget's state and size, and the resulting
    // rectangle is in the item's own coordinates, as mouseClick expects.
    QStyleOptionGroupBox opt;
    opt.initFrom(second);
    opt.subControls = QStyle::SC_GroupBoxCheckBox;
    const QRect box = second->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, second);
    QTest::mouseClick(second, Qt::LeftButton, {}, box.center());
    QCOMPARE(f.itemNames(), QStringList({"Plot_1", "Plot_3"}));
    // The item leaves the dialog's list at once, but the widget may be destroyed later in the
    // event loop, so the guarded pointer is polled until it turns null.
    QTRY_VERIFY(second.isNull());
    QCOMPARE(d->contentWidget()->maximumHeight(), 50 + 2 * 150);
    QTest::mouseClick(d->addButton(), Qt::LeftButton);
    // Two items are left at this point, so a name made from the item count would be a second
    // Plot_3. The number has to come from a counter that only moves forward while the kind stays
    // the same.
    QCOMPARE(f.itemNames(), QStringList({"Plot_1", "Plot_3", "Plot_4"}));

    // Switching the kind starts over with one item of the other kind.
    d->internalRadio()->click();
    QVERIFY(d->isInternalPlot());
    QVERIFY(d->externalItems().isEmpty());
    QCOMPARE(f.itemNames(), QStringList{"Plot_1"});
    // An internal item takes 200 instead of 150, so a single one gives 250.
    QCOMPARE(d->contentWidget()->maximumHeight(), 50 + 200);
    d->externalRadio()->click();
    // Going back does not restore the earlier external items: there is one new item and the
    // numbering starts again at 1.
    QCOMPARE(f.itemNames(), QStringList{"Plot_1"});
    QCOMPARE(d->externalItems().size(), 1);
}

void TestCustomPlotDlg::listsTakeMatricesOnly_data()
{
    // The rows carry names instead of node pointers, because the nodes exist only after the test
    // body has built its Fixture.
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("data matrix") << "gasoline" << true;
    QTest::newRow("set") << "part" << true;
    QTest::newRow("row set") << "rows" << true;
    QTest::newRow("result matrix") << "result" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("plot") << "plot" << false;
}

void TestCustomPlotDlg::listsTakeMatricesOnly()
{
    QFETCH(QString, which);
    QFETCH(bool, accepted);
    Fixture f;
    QVERIFY(f.gasoline);
    const QMap<QString, NodeBase*> nodes{{"gasoline", f.gasoline}, {"part", f.part},   {"rows", f.rows},
                                         {"result", f.result},     {"folder", f.folder}, {"plot", f.plot}};
    ExternalItemWidget* item = f.dialog->externalItems().first();
    f.setCurrent(nodes[which]);
    QCOMPARE(item->addButton()->isEnabled(), accepted);
    // A disabled button ignores click(), so it is enabled by force to reach the handler. This
    // shows that the handler checks the current node itself and does not rely on the button's
    // state.
    item->addButton()->setEnabled(true);     // a click in that state only refreshes the buttons
    item->addButton()->click();
    QCOMPARE(item->matrixList()->count(), accepted ? 1 : 0);
    QCOMPARE(item->removeButton()->isEnabled(), accepted);
    if (!accepted)
        return;
    // The entry shows the name and carries the GUID.
    QCOMPARE(item->matrixList()->item(0)->text(), nodes[which]->GetName());
    QCOMPARE(item->matrixList()->item(0)->data(Qt::UserRole).toString(), nodes[which]->GetGUID());
    QCOMPARE(item->matrixGuids(), QStringList{nodes[which]->GetGUID()});
    // One matrix per item: Add stays off whatever is current.
    for (NodeBase* n : nodes) {
        // The map is walked in key order, so the last current node is the row set. Making gasoline
        // current further down is then a real change.
        f.setCurrent(n);
        QVERIFY(!item->addButton()->isEnabled());
    }
    item->removeButton()->click();
    QVERIFY(item->matrixGuids().isEmpty());
    QVERIFY(!item->removeButton()->isEnabled());
    f.setCurrent(f.gasoline);
    QVERIFY(item->addButton()->isEnabled());
}

void TestCustomPlotDlg::internalItemsMatchSizes()
{
    Fixture f;
    QVERIFY(f.gasoline);
    f.dialog->internalRadio()->click();
    InternalItemWidget* item = f.dialog->internalItems().first();
    QCOMPARE(item->priorityBox()->currentText(), QStringLiteral("Plot each Row"));
    f.setCurrent(f.gasoline);     // 60 x 401
    item->addXButton()->click();
    QCOMPARE(item->xGuids(), QStringList{f.gasoline->GetGUID()});
    QVERIFY(!item->addXButton()->isEnabled());
    // Rows against rows: the Y matrix needs 401 columns.
    f.setCurrent(f.part);     // 12 x 300
    QVERIFY(!item->addYButton()->isEnabled());
    // The button is disabled here, so the click has no effect and the list stays empty.
    item->addYButton()->click();
    QCOMPARE(item->yList()->count(), 0);
    f.setCurrent(f.result);     // 60 x 3
    QVERIFY(!item->addYButton()->isEnabled());
    // Only the column counts have to agree, 401 and 401. The differing row counts, 12 against 60,
    // do not matter while rows are plotted.
    f.setCurrent(f.rows);     // 12 x 401
    QVERIFY(item->addYButton()->isEnabled());
    item->addYButton()->click();
    QCOMPARE(item->yGuids(), QStringList{f.rows->GetGUID()});

    // Another priority drops the Y choice; columns need as many rows.
    item->priorityBox()->setCurrentIndex(1);
    // Only the Y side is cleared. The X matrix stays, which is why the row set, still current, is
    // now measured against gasoline's 60 rows and refused.
    QVERIFY(item->yGuids().isEmpty());
    QCOMPARE(item->yList()->count(), 0);
    QVERIFY(!item->addYButton()->isEnabled());     // 12 rows against 60
    f.setCurrent(f.result);     // 60 rows
    QVERIFY(item->addYButton()->isEnabled());
}

void TestCustomPlotDlg::okWritesTheFilledItems()
{
    Fixture f;
    QVERIFY(f.gasoline);
    // The signal's bool argument is the dialog's answer: true when OK wrote at least one item,
    // false on Cancel or when nothing usable was found.
    QSignalSpy answered(f.dialog.get(), &CustomerPlotWidget::signal_deleteCustomerPlotWidget);
    ExternalItemWidget* first = f.dialog->externalItems().first();
    f.setCurrent(f.part);
    first->addButton()->click();
    first->priorityBox()->setCurrentIndex(1);
    first->nameEdit()->setText("columns of part");
    f.dialog->addButton()->click();     // a second item, left empty

    f.dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answered.count(), 1);
    QCOMPARE(answered.first().first().toBool(), true);
    // The second item has no matrix, so it is skipped without turning the answer to false. Entries
    // are filed under the item's key, not under its name, which the user can edit.
    QCOMPARE(f.external.curveGuidVec(), QVector<QString>{first->key()});
    QCOMPARE(f.external.name(first->key()), QStringLiteral("columns of part"));
    QVERIFY(!f.external.isPlotEachRow(first->key()));
    NodeMatrix* copy = f.external.nodeMatrix(first->key());
    QVERIFY(copy);
    // The plot node must hold a matrix of its own with just the chosen part, 12 x 300, and not a
    // pointer to the full source.
    QVERIFY(copy != f.gasoline);
    QCOMPARE(int(copy->getMat()->n_rows), 12);
    QCOMPARE(int(copy->getMat()->n_cols), 300);
    QCOMPARE(copy->getMat(3, 7), f.gasoline->getMat(3, 7));
    QCOMPARE(f.external.itemCount, QStringLiteral("1"));
    QCOMPARE(f.external.itemDescriptions.size(), 1);
    QCOMPARE(f.external.itemDescriptions.first(),
             QStringLiteral("Plot Name:columns of part\nData Source:gasoline / part(12 X 300)\n"
                            "Plot each Row/Column:Plot each Column\n"));
    QVERIFY(f.internal.curveGuidVec().isEmpty());
}

// An item remembers its matrix by GUID, so the node can vanish while the item still lists it. OK
// has to look the GUID up again and leave out the whole item if nothing is found.
void TestCustomPlotDlg::itemWhoseMatrixIsGoneLeavesNoTrace()
{
    Fixture f;
    QVERIFY(f.gasoline);
    QSignalSpy answered(f.dialog.get(), &CustomerPlotWidget::signal_deleteCustomerPlotWidget);
    ExternalItemWidget* item = f.dialog->externalItems().first();
    f.setCurrent(f.part);
    item->addButton()->click();
    f.model->beginResetModel();     // as the tree does around a deletion
    f.gasoline->RemoveChildNode(f.part);
    f.model->endResetModel();
    f.dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answered.first().first().toBool(), false);
    QVERIFY(f.external.curveGuidVec().isEmpty());     // no name without a matrix
    QVERIFY(f.external.name(item->key()).isEmpty());
    QVERIFY(f.external.itemCount.isEmpty());
    QVERIFY(f.external.itemDescriptions.isEmpty());

    // The same for an internal item whose Y matrix went.
    Fixture g;
    QSignalSpy answered2(g.dialog.get(), &CustomerPlotWidget::signal_deleteCustomerPlotWidget);
    g.dialog->internalRadio()->click();
    InternalItemWidget* pair = g.dialog->internalItems().first();
    g.setCurrent(g.gasoline);
    pair->addXButton()->click();
    g.setCurrent(g.rows);
    pair->addYButton()->click();
    // Makes sure that the Y matrix was really taken before it is deleted. An item without one
    // would also answer false, and the check below would then prove nothing.
    QCOMPARE(pair->yList()->count(), 1);
    g.model->beginResetModel();
    g.gasoline->RemoveChildNode(g.rows);
    g.model->endResetModel();
    g.dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answered2.first().first().toBool(), false);
    // The X matrix still exists, but a pair with one side missing must not be written at all.
    QVERIFY(g.internal.curveGuidVec().isEmpty());
}

void TestCustomPlotDlg::internalOkAndCancel()
{
    Fixture f;
    QVERIFY(f.gasoline);
    QSignalSpy answered(f.dialog.get(), &CustomerPlotWidget::signal_deleteCustomerPlotWidget);
    // The dialog object outlives its answers, so one spy collects all three in order: Cancel, OK
    // with an empty item, and OK with a complete pair.
    f.dialog->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    f.dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();     // the empty item: nothing usable
    QCOMPARE(answered.count(), 2);
    QCOMPARE(answered.at(0).first().toBool(), false);
    QCOMPARE(answered.at(1).first().toBool(), false);

    f.dialog->internalRadio()->click();
    InternalItemWidget* pair = f.dialog->internalItems().first();
    pair->priorityBox()->setCurrentIndex(1);     // columns: equal row counts
    // Both matrices have 60 rows, so they fit when columns are plotted, although 401 columns stand
    // against 3.
    f.setCurrent(f.gasoline);
    pair->addXButton()->click();
    f.setCurrent(f.result);
    pair->addYButton()->click();
    f.dialog->buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answered.at(2).first().toBool(), true);
    const QString key = pair->key();
    QCOMPARE(f.internal.curveGuidVec(), QVector<QString>{key});
    QVERIFY(!f.internal.isPlotEachRow(key));
    QCOMPARE(int(f.internal.nodeMatrixX(key)->getMat()->n_cols), 401);
    QCOMPARE(int(f.internal.nodeMatrixY(key)->getMat()->n_cols), 3);
    QCOMPARE(f.internal.itemDescriptions.first(),
             QStringLiteral("Plot Name:Plot_1\nData Source:X  gasoline(60 X 401)  Y   scores(60 X 3)\n"
                            "Plot each Row/Column:Plot each Column\n"));
    QVERIFY(f.external.curveGuidVec().isEmpty());
}

void TestCustomPlotDlg::launcherKeepsTheChosenKind()
{
    NodeProject project;
    // Guarded pointers turn null when their object is deleted, which lets the test see which of
    // the two nodes the launcher disposed of.
    QPointer<SuperNodeMatrixSubSetPlotExternal> external = new SuperNodeMatrixSubSetPlotExternal;
    QPointer<SuperNodeMatrixSubSetPlotInternal> internal = new SuperNodeMatrixSubSetPlotInternal;
    // With the first flag false neither kind is kept: both nodes are deleted, null is returned,
    // and no empty folder is left in the project.
    QVERIFY(!CustomPlotLauncher::keep(&project, false, false, external, internal));
    QVERIFY(external.isNull() && internal.isNull());
    QVERIFY(!project.GetSubNode(NodeType::FolderCustomPlots));

    // The first round has to create the folder and the second has to reuse it, so the folder's
    // child count equals the round number.
    for (int round = 1; round <= 2; ++round) {
        external = new SuperNodeMatrixSubSetPlotExternal;
        internal = new SuperNodeMatrixSubSetPlotInternal;
        external->itemDescriptions << "Plot Name:a\n";
        NodeBase* kept = CustomPlotLauncher::keep(&project, true, false, external, internal);
        QCOMPARE(kept, static_cast<NodeBase*>(external.data()));
        QVERIFY(internal.isNull());
        NodeBase* folder = project.GetSubNode(NodeType::FolderCustomPlots);
        QVERIFY(folder);
        // The kept node now has the folder as its parent, so the test does not delete it. The
        // unused internal node is already gone.
        QCOMPARE(kept->GetParent(), folder);
        QCOMPARE(folder->GetChildren().size(), round);
        QVERIFY(kept->GetName().startsWith("Custom Plot"));
        QVERIFY(kept->GetDescription().contains("Plot Name:a"));
    }
    const QList<NodeBase*> plots = project.GetSubNode(NodeType::FolderCustomPlots)->GetChildren();
    // Both names begin with the same words, so the launcher has to make them differ within the
    // folder.
    QVERIFY(plots.at(0)->GetName() != plots.at(1)->GetName());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestCustomPlotDlg)
#include "test_customplotdlg.moc"
