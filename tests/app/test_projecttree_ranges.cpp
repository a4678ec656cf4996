// Ranges from the project tree (copy, paste and define row and column sets),
// the range pickers and the range definition dialog, and the check for
// illegal values.
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

#include <cmath>
#include <limits>

#include "project/DataTableForSelect.h"
#include "tables/FreezeTabeView.h"
#include "project/DefineRangeDlg.h"
#include "project/DefineRowColRangeDlg.h"
#include "support/ModalDriver.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeTypes.h"
#include "project/RangeText.h"
#include "TreeTestSupport.h"

using namespace KVB::Interfaces;
using TreeTest::Shown;

namespace {

// Parent row positions, from 0, of a set. A null node or one that is no subset gives an empty
// list, so a missing set shows up as a failed comparison.
QVector<int> rowsOf(NodeBase* node)
{
    auto* s = qobject_cast<NodeMatrixSubSet*>(node);
    QVector<int> out;
    for (int i = 0; s && i < s->getMatRowNum(); ++i)
        out << s->parentRow(i);
    return out;
}

// The same for columns: entry j is the parent column behind column j of the set.
QVector<int> colsOf(NodeBase* node)
{
    auto* s = qobject_cast<NodeMatrixSubSet*>(node);
    QVector<int> out;
    for (int j = 0; s && j < s->getMatColNum(); ++j)
        out << s->parentCol(j);
    return out;
}

// Names of the direct children in their order. A null folder gives an empty list, just like a
// folder without children.
QStringList namesIn(NodeBase* folder)
{
    QStringList out;
    for (NodeBase* c : folder ? folder->GetChildren() : QList<NodeBase*>())
        out << c->GetName();
    return out;
}

// Clicks row (column) header number n of the picker's table, with modifiers.
void clickHeader(DataTableForSelect* picker, bool rows, int n, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // n counts from 1 as the ranges do, the header's sections from 0. The click goes to the middle
    // of the section: one that starts at 60 and is 30 long is hit at 75. Positions are those of
    // the viewport, so the section has to be scrolled into view.
    QTableView* t = picker->getTableView();
    QHeaderView* h = rows ? t->verticalHeader() : t->horizontalHeader();
    const int pos = h->sectionViewportPosition(n - 1) + h->sectionSize(n - 1) / 2;
    const QPoint at = rows ? QPoint(h->width() / 2, pos) : QPoint(pos, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, mods, at);
}

// Clicks cell (row, column), 1-based, of the picker's table.
void clickCell(DataTableForSelect* picker, int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Row and column count from 1 and become a model index from 0. The cell must be laid out and
    // in view for its rectangle to hold a point that can be clicked.
    QTableView* t = picker->getTableView();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, t->visualRect(t->model()->index(row - 1, col - 1)).center());
}

// selectedRows() of the selection model reports only rows selected across all columns, so a single
// selected cell does not count. The result counts from 1, to match the range texts.
QList<int> selectedRows(DataTableForSelect* picker)
{
    QList<int> out;
    for (const QModelIndex& i : picker->getTableView()->selectionModel()->selectedRows())
        out << i.row() + 1;
    // The selection model gives no promise of order, and the tests compare with ascending lists.
    std::sort(out.begin(), out.end());
    return out;
}

// Column counterpart of selectedRows: only columns selected over their full height, counted from 1
// and sorted.
QList<int> selectedCols(DataTableForSelect* picker)
{
    QList<int> out;
    for (const QModelIndex& i : picker->getTableView()->selectionModel()->selectedColumns())
        out << i.column() + 1;
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Starts with the text rules that the dialogs rely on, then covers copy and paste, defining sets
// through the dialog, the pickers on their own and the check for illegal values. Slots that open
// modal windows queue the answers on a ModalDriver before the right click, in the order of the
// windows.
class TestProjectTreeRanges : public QObject
{
    Q_OBJECT
private slots:
    void rangeText();
    void copyAndPasteRanges();
    void pasteBeyondTargetIsRefused();
    void copyOneSet();
    void rangeDefineCreatesSets();
    void rangeDefineRefusesBadNumbers();
    void rangeDialogControls();
    void rowPicker();
    void columnPicker();
    void pickerIsReadOnly();
    void checkMatrix();
    void checkSubsetZeroIsLegal();
    void checkDeclined();
};

void TestProjectTreeRanges::rangeText()
{
    QVector<int> out;
    QString error;
    // Users count from 1, the result counts from 0. Empty parts and spaces are skipped, so ",1,,3,
    // 5," gives positions 0, 2 and 4; the number 5 is still legal with a limit of 5.
    QVERIFY(RangeText::parse(QStringLiteral(",1,,3, 5,"), 5, &out, &error, QStringLiteral("Row")));
    QCOMPARE(out, (QVector<int>{0, 2, 4}));
    QVERIFY(!RangeText::parse(QStringLiteral("1,x"), 5, &out, &error, QStringLiteral("Row")));
    // The last argument only supplies the word in front of "Range:", so one parser serves both
    // texts of the dialog.
    QCOMPARE(error, QStringLiteral("Row Range: \"x\" is not a number."));
    QVERIFY(!RangeText::parse(QStringLiteral("6"), 5, &out, &error, QStringLiteral("Column")));
    QCOMPARE(error, QStringLiteral("Column Range: 6 lies outside 1 to 5."));
    // Counting starts at 1, so 0 is out of range as much as 6 is.
    QVERIFY(!RangeText::parse(QStringLiteral("0"), 5, &out, &error, QStringLiteral("Row")));
    // Meant for text still being typed: nothing is refused. Each part keeps its place, and an
    // empty or unreadable one becomes 0. The numbers still count from 1, unlike those of parse.
    QCOMPARE(RangeText::numbersForSelection(QStringLiteral("2,,x,4")), (QList<int>{2, 0, 0, 4}));
    // Starts at 1 and steps by 3 as long as the number does not pass 10.
    QCOMPARE(RangeText::everyNth(3, 10), QStringLiteral("1,4,7,10"));
    // A step of 1 gives no text instead of all the lines; rangeDialogControls shows that setting 1
    // leaves the row text as it was.
    QVERIFY(RangeText::everyNth(1, 10).isEmpty());
}

// Copies the row and column sets of one matrix to another of the same size, where no question is
// asked, and pastes twice to see how names are kept apart.
void TestProjectTreeRanges::copyAndPasteRanges()
{
    Shown s;
    auto* source = TreeTest::matrix(QStringLiteral("source"), 6, 4, s.project);
    auto* target = TreeTest::matrix(QStringLiteral("target"), 6, 4, s.project);
    NodeBase* rsets = source->GetSubNode(NodeType::FolderRowSets, true);
    rsets->PushBackChildNode(new NodeMatrixRowSet(QStringLiteral("cal"), source, QVector<int>{0, 2, 4}, nullptr));
    rsets->PushBackChildNode(new NodeMatrixRowSet(QStringLiteral("val"), source, QVector<int>{1, 3}, nullptr));
    source->GetSubNode(NodeType::FolderColSets, true)
        ->PushBackChildNode(new NodeMatrixColSet(QStringLiteral("band"), source, QVector<int>{1, 2}, nullptr));
    s.refresh();

    // Paste before any copy does nothing.
    QVERIFY(TreeTest::rightClick(s.view(), target, QStringLiteral("Paste Range")));
    // With false the folder is looked up but not created, so null proves that nothing was pasted.
    // With true the check itself would create the folder.
    QVERIFY(!target->GetSubNode(NodeType::FolderRowSets, false));

    QVERIFY(TreeTest::rightClick(s.view(), source, QStringLiteral("Copy Range")));
    // The size of the source is remembered with the ranges; a paste into a matrix of another size
    // asks first.
    QCOMPARE(s.view()->copiedRowCount(), 6);
    QCOMPARE(s.view()->copiedColCount(), 4);
    QCOMPARE(s.view()->rowRanges().size(), 2);
    QCOMPARE(s.view()->colRanges().size(), 1);
    QVERIFY(s.view()->subsetRanges().isEmpty());

    QVERIFY(TreeTest::rightClick(s.view(), target, QStringLiteral("Paste Range")));
    NodeBase* trows = target->GetSubNode(NodeType::FolderRowSets, false);
    NodeBase* tcols = target->GetSubNode(NodeType::FolderColSets, false);
    QCOMPARE(namesIn(trows), (QStringList{"cal", "val"}));
    QCOMPARE(namesIn(tcols), QStringList{"band"});
    QCOMPARE(rowsOf(trows->GetChildren().at(0)), (QVector<int>{0, 2, 4}));
    QCOMPARE(colsOf(tcols->GetChildren().at(0)), (QVector<int>{1, 2}));
    // The pasted set must belong to the target. Had it kept the source as parent, the positions
    // would look right but the values would be those of another matrix.
    QCOMPARE(qobject_cast<NodeMatrixSubSet*>(trows->GetChildren().at(1))->getParentMatrix(), target);
    // The folders that received sets show expanded.
    QVERIFY(s.view()->isExpanded(s.model.indexOfNode(trows)));
    QVERIFY(s.view()->isExpanded(s.model.indexOfNode(tcols)));

    // A second paste gives names of their own.
    QVERIFY(TreeTest::rightClick(s.view(), target, QStringLiteral("Paste Range")));
    // A number is added to a name already taken: "cal" becomes "cal1". The sets of the first paste
    // stay as they are.
    QCOMPARE(namesIn(trows), (QStringList{"cal", "val", "cal1", "val1"}));
}

// One copied range is tried on a smaller and on a larger matrix. Both differ in size from the
// source and so bring up the question; only the smaller one cannot hold the range.
void TestProjectTreeRanges::pasteBeyondTargetIsRefused()
{
    Shown s;
    auto* source = TreeTest::matrix(QStringLiteral("source"), 6, 4, s.project);
    auto* small = TreeTest::matrix(QStringLiteral("small"), 3, 4, s.project);
    auto* other = TreeTest::matrix(QStringLiteral("other"), 8, 5, s.project);
    // Position 5 is row 6, the last of the source. It lies outside "small" with 3 rows and inside
    // "other" with 8.
    source->GetSubNode(NodeType::FolderRowSets, true)
        ->PushBackChildNode(new NodeMatrixRowSet(QStringLiteral("late"), source, QVector<int>{1, 5}, nullptr));
    s.refresh();
    QVERIFY(TreeTest::rightClick(s.view(), source, QStringLiteral("Copy Range")));

    // Another size: a question first; Cancel ends the paste.
    ModalDriver driver;
    QString title, text;
    // Cancel is clicked instead of just closing the box, and title and text are copied out because
    // the box is gone when the test goes on.
    driver.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), small, QStringLiteral("Paste Range")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("DataSet are not match,are you sure to paste range? "));
    QVERIFY(!small->GetSubNode(NodeType::FolderRowSets, false));

    // OK: row 6 lies beyond the 3 rows, so nothing is made and the user is told.
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    // Two windows follow each other here: the question about the size, answered above, and then
    // the refusal.
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), small, QStringLiteral("Paste Range")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(text, QStringLiteral("The Ranges [ late ] Lie beyond \"small\" (3 Rows, 4 Columns); Nothing is Pasted."));
    // Position 1 would fit into the 3 rows, but a range is not cut down to what fits: it is
    // refused as a whole.
    QVERIFY(!small->GetSubNode(NodeType::FolderRowSets, false));

    // A larger matrix takes the positions unchanged.
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    QVERIFY(TreeTest::rightClick(s.view(), other, QStringLiteral("Paste Range")));
    QTRY_VERIFY(driver.done());
    // The positions are not scaled to the larger size: {1, 5} stays {1, 5}.
    QCOMPARE(rowsOf(other->GetSubNode(NodeType::FolderRowSets, false)->GetChildren().first()), (QVector<int>{1, 5}));
}

// Copying from a single set takes that set only, while the size remembered is that of its matrix.
void TestProjectTreeRanges::copyOneSet()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 5, 4, s.project);
    auto* sub = new NodeMatrixSubSet(QStringLiteral("corner"), m, QVector<int>{3, 4}, QVector<int>{0}, nullptr);
    m->GetSubNode(NodeType::FolderSubSets, true)->PushBackChildNode(sub);
    m->GetSubNode(NodeType::FolderRowSets, true)
        ->PushBackChildNode(new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{0}, nullptr));
    s.refresh();
    QVERIFY(TreeTest::rightClick(s.view(), sub, QStringLiteral("Copy Range")));
    // 5 by 4 is the size of the parent; the subset itself is 2 by 1. Paste has to compare whole
    // matrices, since positions refer to the parent.
    QCOMPARE(s.view()->copiedRowCount(), 5);
    QCOMPARE(s.view()->copiedColCount(), 4);
    // The row set "r" of the same matrix must not come along when the command was given on
    // "corner".
    QVERIFY(s.view()->rowRanges().isEmpty());
    QCOMPARE(s.view()->subsetRanges().size(), 1);
    QCOMPARE(s.view()->subsetRanges().first().rows, (QVector<int>{3, 4}));
    QCOMPARE(s.view()->subsetRanges().first().cols, QVector<int>{0});
}

// The type chosen in the dialog and the texts filled in decide what is created: a row set, a
// subset or a column set, each in its own folder below the matrix.
void TestProjectTreeRanges::rangeDefineCreatesSets()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 10, 6, s.project);
    s.refresh();

    // Rows only: a row set of positions 0, 2 and 4; empty parts skipped.
    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<DefineRowColRangeDlg*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Row Col Range Definition"));
        // keyClicks sends single keys, so the text passes the validator as a user's typing does.
        // The doubled and the trailing comma are let through and skipped later.
        QTest::keyClicks(dlg->rowEdit(), QStringLiteral("1,3,,5,"));
        // The blanks around the name are expected to be trimmed: the set is called "odd".
        dlg->nameEdit()->setText(QStringLiteral("  odd  "));
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Range Define")));
    QTRY_VERIFY(driver.done());
    NodeBase* rows = m->GetSubNode(NodeType::FolderRowSets, false);
    QVERIFY(rows);
    QCOMPARE(namesIn(rows), QStringList{"odd"});
    QVERIFY(qobject_cast<NodeMatrixRowSet*>(rows->GetChildren().first()));
    QCOMPARE(rowsOf(rows->GetChildren().first()), (QVector<int>{0, 2, 4}));

    // Both texts: a subset, revealed and current.
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<DefineRowColRangeDlg*>(w);
        // Index 2 is "SubSet", after "RowSet" and "ColSet".
        dlg->typeCombo()->setCurrentIndex(2);
        QTest::keyClicks(dlg->rowEdit(), QStringLiteral("2,4"));
        // Choosing "SubSet" leaves the row radio checked, so the column radio is clicked before
        // anything is typed into the column text.
        dlg->colRadio()->click();
        QTest::keyClicks(dlg->colEdit(), QStringLiteral("6"));
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Range Define")));
    QTRY_VERIFY(driver.done());
    NodeBase* subsets = m->GetSubNode(NodeType::FolderSubSets, false);
    QVERIFY(subsets);
    NodeBase* sub = subsets->GetChildren().first();
    // The name was not touched, so the subset gets the default of the dialog.
    QCOMPARE(sub->GetName(), QStringLiteral("New Matrix"));
    QCOMPARE(rowsOf(sub), (QVector<int>{1, 3}));
    QCOMPARE(colsOf(sub), QVector<int>{5});
    QCOMPARE(s.view()->currentNode(), sub);

    // Columns only: a column set, by picking columns in the table.
    driver.then([](QWidget* w) {
        auto* dlg = qobject_cast<DefineRowColRangeDlg*>(w);
        dlg->typeCombo()->setCurrentIndex(1);
        clickHeader(dlg->picker(), false, 2);
        // Control adds column 3 to the selection; a plain click would replace column 2. Each
        // change of the selection is written into the column text.
        clickHeader(dlg->picker(), false, 3, Qt::ControlModifier);
        QCOMPARE(dlg->colEdit()->text(), QStringLiteral("2,3"));
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Range Define")));
    QTRY_VERIFY(driver.done());
    NodeBase* cols = m->GetSubNode(NodeType::FolderColSets, false);
    QVERIFY(cols);
    // The picked numbers 2 and 3 are stored as positions 1 and 2.
    QCOMPARE(colsOf(cols->GetChildren().first()), (QVector<int>{1, 2}));

    // Cancel, or Ok with both texts empty, makes nothing.
    const int before = m->GetChildrenAll().size();
    driver.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Range Define")));
    QTRY_VERIFY(driver.done());
    // Ok with nothing entered closes the dialog without a message; no further answer is queued, so
    // a box would be left waiting.
    driver.then([](QWidget* w) {
        qobject_cast<DefineRowColRangeDlg*>(w)->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Range Define")));
    QTRY_VERIFY(driver.done());
    // Counted before both attempts, so this covers the cancelled dialog as well as the empty one.
    QCOMPARE(m->GetChildrenAll().size(), before);
}

// Wrong input must keep the dialog open and create nothing. The message boxes open from inside the
// dialog's own Ok, so they are closed by timers and not by the driver.
void TestProjectTreeRanges::rangeDefineRefusesBadNumbers()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 10, 6, s.project);
    s.refresh();
    ModalDriver driver;
    QString rowMessage, colMessage;
    bool stayedOpen = false;
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<DefineRowColRangeDlg*>(w);
        // Beyond the 10 rows: refused, the dialog stays for a correction.
        QTest::keyClicks(dlg->rowEdit(), QStringLiteral("3,12"));
        // Started before the click, because click() does not return while the box is open. The
        // timer fires in the box's event loop, reads the text and closes it. Without a box the
        // text stays empty and the comparison at the end fails.
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            rowMessage = box ? box->text() : QString();
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
        // Read once the message box has closed. The flag starts as false, so the test also fails
        // if this step is never reached.
        stayedOpen = dlg->isVisible();
        // Letters in the column text: refused too.
        dlg->typeCombo()->setCurrentIndex(1);
        // The column text has no validator that would stop the "b", so the wrong part is found
        // only at Ok.
        QTest::keyClicks(dlg->colEdit(), QStringLiteral("2,b"));
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            colMessage = box ? box->text() : QString();
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
        // The dialog is still open after two refusals and has to be closed, or the menu command
        // would not return.
        dlg->reject();
    });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Range Define")));
    QTRY_VERIFY(driver.done());
    QVERIFY(stayedOpen);
    QCOMPARE(rowMessage, QStringLiteral("Row Range: 12 lies outside 1 to 10."));
    QCOMPARE(colMessage, QStringLiteral("Column Range: \"b\" is not a number."));
    // Neither refusal may leave anything behind, not even an empty folder.
    QVERIFY(!m->GetSubNode(NodeType::FolderRowSets, false));
    QVERIFY(!m->GetSubNode(NodeType::FolderColSets, false));
}

// Follows the links between type, radios, texts, every-N boxes and picker in a dialog built
// directly, without the menu.
void TestProjectTreeRanges::rangeDialogControls()
{
    NodeProject project(QStringLiteral("p"));
    auto* m = TreeTest::matrix(QStringLiteral("m"), 10, 6, &project);
    DefineRowColRangeDlg dlg(m, QString());
    dlg.show();
    QCOMPARE(dlg.sizeHint(), QSize(1200, 800));
    QStringList types;
    for (int i = 0; i < dlg.typeCombo()->count(); ++i)
        types << dlg.typeCombo()->itemText(i);
    QCOMPARE(types, (QStringList{"RowSet", "ColSet", "SubSet"}));
    QVERIFY(dlg.rowRadio()->isChecked());
    // With "RowSet" there is nothing to switch between, so both radios are disabled and the column
    // text is closed.
    QVERIFY(!dlg.rowRadio()->isEnabled() && !dlg.colRadio()->isEnabled());
    QVERIFY(!dlg.colEdit()->isEnabled());
    QCOMPARE(dlg.nameEdit()->text(), QStringLiteral("New Matrix"));

    // Every third row: 1, 4, 7, 10, selected in the picker.
    dlg.rowEverySpin()->setValue(3);
    QCOMPARE(dlg.rowEdit()->text(), QStringLiteral("1,4,7,10"));
    // The text and the picker must agree: 10 rows with a step of 3 give 1, 4, 7 and 10 in both.
    QCOMPARE(selectedRows(dlg.picker()), (QList<int>{1, 4, 7, 10}));
    // A step of 1 does not overwrite the text with all the rows; what was there remains.
    dlg.rowEverySpin()->setValue(1);
    QCOMPARE(dlg.rowEdit()->text(), QStringLiteral("1,4,7,10"));
    // Picking rows 2 to 4 writes them.
    clickCell(dlg.picker(), 2, 1);
    // In row mode a click on a cell picks its whole row, and Shift extends the choice from row 2
    // to row 4.
    clickCell(dlg.picker(), 4, 1, Qt::ShiftModifier);
    QCOMPARE(dlg.rowEdit()->text(), QStringLiteral("2,3,4"));
    // The validator: no leading 0 or comma, no letters.
    dlg.rowEdit()->clear();
    // Each key is refused in turn: 0 and the comma because nothing may begin with them, x because
    // it is a letter. The field stays empty.
    QTest::keyClicks(dlg.rowEdit(), QStringLiteral("0,x"));
    QVERIFY(dlg.rowEdit()->text().isEmpty());
    // Only the "a" is dropped. The comma is accepted this time, since a digit stands before it.
    QTest::keyClicks(dlg.rowEdit(), QStringLiteral("1a,2"));
    QCOMPARE(dlg.rowEdit()->text(), QStringLiteral("1,2"));

    // A change of type resets the every-N boxes; "ColSet" clears the row text.
    dlg.rowEverySpin()->setValue(4);
    dlg.typeCombo()->setCurrentIndex(1);
    // The box was set to 4 just before; 0 is its resting value, at which no step applies.
    QCOMPARE(dlg.rowEverySpin()->value(), 0);
    QVERIFY(dlg.rowEdit()->text().isEmpty());
    QVERIFY(dlg.colRadio()->isChecked());
    QVERIFY(dlg.colEdit()->isEnabled() && !dlg.rowEdit()->isEnabled());
    // Columns 1, 3 and 5 of 6; the next step, 7, would lie outside.
    dlg.colEverySpin()->setValue(2);
    QCOMPARE(dlg.colEdit()->text(), QStringLiteral("1,3,5"));
    QCOMPARE(selectedCols(dlg.picker()), (QList<int>{1, 3, 5}));
    // The column text takes anything typed (Ok checks it).
    dlg.colEdit()->setText(QStringLiteral("a"));
    QCOMPARE(dlg.colEdit()->text(), QStringLiteral("a"));
    // "SubSet" enables the radios and keeps both texts.
    dlg.colEdit()->setText(QStringLiteral("2"));
    // Going from "ColSet" to "SubSet" checks the row radio but must not clear the "2" entered for
    // the columns.
    dlg.typeCombo()->setCurrentIndex(2);
    QVERIFY(dlg.rowRadio()->isEnabled() && dlg.rowRadio()->isChecked());
    QCOMPARE(dlg.colEdit()->text(), QStringLiteral("2"));
}

// The text and the table selection drive each other, and this test goes in both directions several
// times.
void TestProjectTreeRanges::rowPicker()
{
    NodeProject project(QStringLiteral("p"));
    auto* m = TreeTest::matrix(QStringLiteral("m"), 8, 4, &project);
    DefineRowRangeDlg dlg(m, QStringLiteral("3,1"));
    dlg.show();
    // The clicks below are aimed at header positions, which are final only when the window is on
    // the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Row Range Definition"));
    QCOMPARE(selectedRows(dlg.table()), (QList<int>{1, 3}));
    // Filling the selection from the initial text must not rewrite that text, so "3,1" keeps its
    // order until the user picks something.
    QCOMPARE(dlg.rangeEdit()->text(), QStringLiteral("3,1"));
    // Selecting row 5 as well rewrites the text in order.
    clickHeader(dlg.table(), true, 5, Qt::ControlModifier);
    // A change made in the table rewrites the text from the selection, in ascending order, and so
    // replaces "3,1".
    QCOMPARE(dlg.rangeEdit()->text(), QStringLiteral("1,3,5"));
    // Typing selects.
    dlg.rangeEdit()->clear();
    QTest::keyClicks(dlg.rangeEdit(), QStringLiteral("2"));
    QCOMPARE(selectedRows(dlg.table()), QList<int>{2});
    // After the comma the text is "2," and only row 2 is selected. If that selection were written
    // back, the comma would be lost and the next key would give "24".
    QTest::keyClicks(dlg.rangeEdit(), QStringLiteral(",4"));
    QCOMPARE(selectedRows(dlg.table()), (QList<int>{2, 4}));
    QCOMPARE(dlg.rangeEdit()->text(), QStringLiteral("2,4"));
    // Clearing the selection empties the text.
    dlg.table()->getTableView()->clearSelection();
    // An empty selection made in the table counts as a change too and clears the text.
    QVERIFY(dlg.rangeEdit()->text().isEmpty());
    QTest::keyClicks(dlg.rangeEdit(), QStringLiteral("7"));
    dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.rangeText(), QStringLiteral("7"));
}

// Column version of the picker, here with numbers beyond the 10 columns.
void TestProjectTreeRanges::columnPicker()
{
    NodeProject project(QStringLiteral("p"));
    auto* m = TreeTest::matrix(QStringLiteral("m"), 4, 10, &project);
    DefineColRangeDlg dlg(m, QString());
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Column Range Definition"));
    // The "1" matches column 1 for a moment; with the "2" the number is 12, which no column has,
    // so nothing stays selected.
    QTest::keyClicks(dlg.rangeEdit(), QStringLiteral("12"));
    QVERIFY(selectedCols(dlg.table()).isEmpty());
    clickHeader(dlg.table(), false, 4);
    QCOMPARE(dlg.rangeEdit()->text(), QStringLiteral("4"));
    dlg.rangeEdit()->setText(QStringLiteral("12"));
    dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // Ok returns the text as it stands, with 12 for a matrix of 10 columns. It is RangeText::parse
    // that refuses such a number, so a caller has to check the text.
    QCOMPARE(dlg.rangeText(), QStringLiteral("12"));
}

// The picker shows the same kind of table as a matrix window. Every way of changing data or layout
// from there has to be closed, and the matrix is compared afterwards.
void TestProjectTreeRanges::pickerIsReadOnly()
{
    NodeProject project(QStringLiteral("p"));
    auto* m = TreeTest::matrix(QStringLiteral("m"), 4, 3, &project);
    DataTableForSelect picker(m, true);
    picker.resize(600, 400);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker, kPatientMs));
    // A matrix window: frozen label and X rows, name and Y columns.
    QVERIFY(picker.editor());
    QCOMPARE(picker.getTableView(), picker.editor()->centreTable());
    QTableView* t = picker.getTableView();
    // Each of the three tables has its own edit triggers and its own headers, so the settings are
    // needed on each one.
    for (QTableView* table : {t, picker.editor()->fixedColumnTable(), picker.editor()->fixedRowTable()}) {
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(table->horizontalHeader()->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(table->verticalHeader()->contextMenuPolicy(), Qt::NoContextMenu);
    }
    QCOMPARE(picker.editor()->cornerButton()->contextMenuPolicy(), Qt::NoContextMenu);
    // The frozen rows and columns hold names, X and Y. They are no part of a range and so cannot
    // be selected.
    QCOMPARE(picker.editor()->fixedColumnTable()->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(picker.editor()->fixedRowTable()->selectionMode(), QAbstractItemView::NoSelection);

    // Double-clicking a cell opens no editor; Control-V pastes nothing.
    const QModelIndex cell = t->model()->index(1, 1);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(cell).center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(cell).center());
    // An open cell editor would be a line edit below the viewport.
    QVERIFY(!t->viewport()->findChild<QLineEdit*>());
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    // The clipboard held 99 when Control-V was sent to cell (1, 1); its 11.5 must be unchanged.
    QCOMPARE(m->getMat(1, 1), 11.5);
    // The click on index (1, 1) is counted as row 2, so the picker still picks while it refuses to
    // edit.
    QCOMPARE(picker.rowsText(), QStringLiteral("2"));
    // Double-clicking a header of the fixed tables adds no fixed line.
    const int fixedCols = m->getFixedColNum();
    const int fixedRows = m->getFixedRowNum();
    QHeaderView* h = picker.editor()->fixedColumnTable()->horizontalHeader();
    // Five pixels into the first section is well inside it and away from the border used for
    // resizing.
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(h->sectionViewportPosition(0) + 5, 5));
    QHeaderView* v = picker.editor()->fixedRowTable()->verticalHeader();
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, v->sectionViewportPosition(0) + 5));
    QCOMPARE(m->getFixedColNum(), fixedCols);
    QCOMPARE(m->getFixedRowNum(), fixedRows);
    // Nor may the double click have opened a dialog that asks for a new line.
    QVERIFY(!QApplication::activeModalWidget());

    // Switching to columns picks whole columns.
    picker.setRowsMode(false);
    clickCell(&picker, 2, 2);
    QCOMPARE(picker.columnsText(), QStringLiteral("2"));
    // Rows and columns are kept apart: the row picked before the switch is still there after a
    // column was picked. A subset needs both.
    QCOMPARE(picker.rowsText(), QStringLiteral("2"));

    // A node that is no matrix gives an empty table that picks nothing.
    NodeBase plain(QStringLiteral("plain"));
    DataTableForSelect empty(&plain, true);
    QVERIFY(empty.getTableView());
    // Numbers that select nothing here are no error: the call still returns true.
    QVERIFY(empty.selectRowsByNumbers({1, 2}));
    QVERIFY(empty.rowsText().isEmpty());
}

// The check looks for values that are not finite numbers and offers to replace them. It runs first
// on a matrix with legal values, then on one with a NaN and both infinities.
void TestProjectTreeRanges::checkMatrix()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 3, 3, s.project);
    s.refresh();
    ModalDriver driver;
    QString title, text;
    // Zeros are legal numbers.
    m->setMat(0, 0, 0.0);
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Check Data Invalidity")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("No Illegal Data Found."));

    m->setMat(1, 2, std::numeric_limits<double>::quiet_NaN());
    m->setMat(2, 0, std::numeric_limits<double>::infinity());
    m->setMat(2, 1, -std::numeric_limits<double>::infinity());
    QString question, inputTitle, label;
    double minimum = 0, maximum = 0;
    int decimals = 0;
    // Three windows follow: the question, the input of the new value and the final message. Each
    // answer is queued in this order.
    driver.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    driver.then([&](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        QVERIFY(input);
        inputTitle = input->windowTitle();
        label = input->labelText();
        // The limits are read while the input dialog is open, since it no longer exists when the
        // comparisons run.
        minimum = input->doubleMinimum();
        maximum = input->doubleMaximum();
        decimals = input->doubleDecimals();
        // -7.25 lies inside the limits and is exact in binary, so the cells can be compared with
        // it directly.
        input->setDoubleValue(-7.25);
        input->accept();
    });
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Check Data Invalidity")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(question, QStringLiteral("Illegal Data Found. Do you Want to Replace them?"));
    QCOMPARE(inputTitle, QStringLiteral("Check Data Invalidity"));
    QCOMPARE(label, QStringLiteral("Replaced Value"));
    QCOMPARE(minimum, -100000.0);
    QCOMPARE(maximum, 100000.0);
    QCOMPARE(decimals, 5);
    QCOMPARE(text, QStringLiteral("Illegal Data Replaced Success."));
    QCOMPARE(m->getMat(1, 2), -7.25);
    QCOMPARE(m->getMat(2, 0), -7.25);
    QCOMPARE(m->getMat(2, 1), -7.25);
    // One replacement value goes to all three illegal cells; the zero and the other finite values
    // are left alone.
    QCOMPARE(m->getMat(0, 0), 0.0);
    QCOMPARE(m->getMat(2, 2), 22.5);
}

// The check on a subset looks only at the cells the subset covers and writes through to the parent
// matrix.
void TestProjectTreeRanges::checkSubsetZeroIsLegal()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 4, 4, s.project);
    // Rows 1 and 3 with columns 0 and 2 give four parent cells: (1, 0), (1, 2), (3, 0) and (3, 2).
    auto* sub = new NodeMatrixSubSet(QStringLiteral("s"), m, QVector<int>{1, 3}, QVector<int>{0, 2}, nullptr);
    m->GetSubNode(NodeType::FolderSubSets, true)->PushBackChildNode(sub);
    m->setMat(1, 0, 0.0);
    m->setMat(0, 0, std::nan(""));   // outside the subset
    s.refresh();
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), sub, QStringLiteral("Check Data Invalidity")));
    QTRY_VERIFY(driver.done());
    // The zero at parent (1, 0) is inside the subset and legal; the NaN at (0, 0) is outside and
    // must not be reported.
    QCOMPARE(text, QStringLiteral("No Illegal Data Found."));

    // An infinity inside the subset is replaced in the parent's cell.
    m->setMat(3, 2, std::numeric_limits<double>::infinity());
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    driver.then([](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        input->setDoubleValue(1.5);
        input->accept();
    });
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), sub, QStringLiteral("Check Data Invalidity")));
    QTRY_VERIFY(driver.done());
    // Subset cell (1, 1) is parent cell (3, 2). Writing to (1, 1) of the parent instead would
    // leave the infinity in place.
    QCOMPARE(m->getMat(3, 2), 1.5);
    QCOMPARE(m->getMat(1, 0), 0.0);
    // The NaN outside the subset survives the replacement. isnan is needed, because a NaN equals
    // nothing, itself included.
    QVERIFY(std::isnan(m->getMat(0, 0)));
}

// The user can back out at two points, at the question and at the input of the value, and at both
// the illegal cell has to stay.
void TestProjectTreeRanges::checkDeclined()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 2, 2, s.project);
    m->setMat(0, 1, std::nan(""));
    s.refresh();
    ModalDriver driver;
    // Only one answer is queued: after No there must be neither an input dialog nor a message.
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Check Data Invalidity")));
    QTRY_VERIFY(driver.done());
    QVERIFY(std::isnan(m->getMat(0, 1)));
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    // Yes was given first, but cancelling the input ends the command before anything is written.
    driver.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Check Data Invalidity")));
    QTRY_VERIFY(driver.done());
    QVERIFY(std::isnan(m->getMat(0, 1)));
}

// Supplies main with a QApplication, which the widgets, the clipboard and the modal windows of
// these tests need.
QTEST_MAIN(TestProjectTreeRanges)
#include "test_projecttree_ranges.moc"
