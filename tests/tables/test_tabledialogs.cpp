// The dialogs of the tables: sample order and Y entry, new matrix, the
// column-hiding view and its file, sets from the marks of a plot.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "tables/CreateRangeWidget.h"
#include "tables/CustomizeTableView.h"
#include "support/ModalDriver.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include "base/NotDisappearMenu.h"
#include "projectmodel/ProjectTreeModel.h"
#include "tables/inputYdlg.h"
#include "tables/insertDataMatrixDlg.h"
#include "nodes/models/results/NodePCABiPlot.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

namespace {
// Drives the table dialogs and views through their buttons, selections and signals, then checks
// the widgets, the caller's arrays and the project tree. The Y entry tests hand inputYdlg pointers
// into a YFixture and read the outcome from the same members, so the fixture has to outlive the
// dialog. Where a message or input box is expected, a ModalDriver is armed before the step that
// opens it, and its done() is polled afterwards. The set tests mark GUIDs on a plot, run
// CreateRangeWidget and turn the ids carried by its signal back into nodes. The clipboard and the
// view's program folder are shared by the whole process.
QStringList column(QTableWidget* t, int c)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return out;
}

// Asks the model rather than the header items, so a column without a header item gives its default
// number (index 2 reads "3") and no null pointer has to be handled.
QStringList headers(QTableWidget* t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << t->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// The old selection is cleared once and each row is then added with Select; ClearAndSelect inside
// the loop would leave only the last row. The current cell is not moved by this.
void selectRows(QTableWidget* t, std::initializer_list<int> rows)
{
    t->clearSelection();
    for (int r : rows)
        t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The column is reached through its cell in row 0, so the table needs at least one row: in an
// empty table that index is invalid and nothing gets selected.
void selectColumn(QTableWidget* t, int c)
{
    t->clearSelection();
    t->selectionModel()->select(t->model()->index(0, c), QItemSelectionModel::Select | QItemSelectionModel::Columns);
}

// Inputs and outputs of one inputYdlg run. names holds a single list s1..sn and data has one row
// per sample; yTitles and Y start empty and are filled by an accepted dialog.
struct YFixture
{
    NodeProject project{QStringLiteral("p")};
    QVector<QStringList> names;
    QVector<QString> yTitles;
    arma::mat data;
    arma::mat Y;
    YFixture(int kind, int pattern = 2, int n = 5)
    {
        // The dialog is given only the project, so this node, with the project as its parent, is
        // what carries the kind and pattern that make the cases differ.
        new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), pattern, kind, &project);
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QStringLiteral("s%1").arg(i + 1);
        names = {l};
        data.set_size(arma::uword(n), 2);
        // Row i holds (i + 1, 10 * (i + 1)), so s1 is (1, 10) and s5 is (5, 50). A value therefore
        // tells which sample a row came from after it has been moved or averaged.
        for (int i = 0; i < n; ++i) {
            data(arma::uword(i), 0) = i + 1;
            data(arma::uword(i), 1) = 10 * (i + 1);
        }
    }
};

// A model whose reset can be triggered from outside.
struct ResettableModel : QStandardItemModel
{
    using QStandardItemModel::QStandardItemModel;
    // Both calls are protected in the Qt model classes, hence the subclass. Views get the full
    // reset signals while the rows and columns stay as they were.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
};

// The variant is stored with its own type, so a double stays a number and a string stays text,
// which matters to averaging and to the checks behind Ok. The table owns the item and deletes the
// one it replaces.
void setY(QTableWidget* t, int row, int col, const QVariant& v)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, v);
    t->setItem(row, col, item);
}
} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it supplies the rows for which the slot of the same stem is repeated.
class TestTableDialogs : public QObject
{
    Q_OBJECT
private slots:
    void yDialogColumnsPerProjectKind();
    void yDialogMovesSortsAndAverages();
    void yDialogPasteAndCopy();
    void yDialogRenamesYColumns();
    void yDialogOkChecks_data();
    void yDialogOkChecks();
    void yDialogRefusesMismatchedNames();
    void newMatrixFills_data();
    void newMatrixFills();
    void newMatrixTooLargeIsRefused();
    void columnHidingFile();
    void setsFromMarkedSamples();
    void setsFromBiplotMarks();
    void setsFromMarkedVariables();
};

// Each block opens a new dialog on a project of another kind, because the Y columns offered at the
// start depend on that kind. Columns 0 and 1 are "#" and the sample name, so Y begins at index 2.
void TestTableDialogs::yDialogColumnsPerProjectKind()
{
    {
        YFixture f(0x20a000);
        inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
        QCOMPARE(headers(dlg.table()), (QStringList{"#", "Sample Name", "y"}));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dlg.button(QStringLiteral("appendY")), Qt::LeftButton);
        QCOMPARE(headers(dlg.table()), (QStringList{"#", "Sample Name", "y", "y2", "y3", "y4"}));
        // Indexes 4 and 2 are "y3" and "y". The second column is added by hand because
        // selectColumn would clear the first.
        selectColumn(dlg.table(), 4);
        dlg.table()->selectionModel()->select(dlg.table()->model()->index(0, 2),
                                              QItemSelectionModel::Select | QItemSelectionModel::Columns);
        QVERIFY(dlg.button(QStringLiteral("deleteY"))->isEnabled());
        QTest::mouseClick(dlg.button(QStringLiteral("deleteY")), Qt::LeftButton);
        // Deleting has to allow for shifting indexes: with column 2 gone first, index 4 would be
        // "y4" and the wrong column would go. The remaining titles are not renumbered.
        QCOMPARE(headers(dlg.table()), (QStringList{"#", "Sample Name", "y2", "y4"}));
    }
    {
        YFixture f(0x201000);   // PCA: no Y
        inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
        QCOMPARE(dlg.table()->columnCount(), 2);
        QVERIFY(!dlg.button(QStringLiteral("appendY"))->isEnabled());
        // With no Y column there is nothing to validate, so Ok accepts at once and leaves the
        // caller's Y empty.
        QTest::mouseClick(dlg.button(QStringLiteral("ok")), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(f.Y.is_empty());
    }
    {
        YFixture f(0x216000);   // PLS2: two Y
        inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
        QCOMPARE(headers(dlg.table()), (QStringList{"#", "Sample Name", "y1", "y2"}));
        QTest::mouseClick(dlg.button(QStringLiteral("appendY")), Qt::LeftButton);
        QCOMPARE(headers(dlg.table()).last(), QStringLiteral("y2"));
    }
}

// Follows one table through a move, a sort and an averaging. After each step the grid is compared
// with the caller's names or data, which the dialog changes in place, before Ok is pressed.
void TestTableDialogs::yDialogMovesSortsAndAverages()
{
    YFixture f(0x20a000);
    inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
    QTableWidget* t = dlg.table();
    for (int r = 0; r < 5; ++r)
        setY(t, r, 2, double(r + 1));
    // Y now reads 1, 2, 3, text, 5; the text belongs to s4 and later tests how averaging treats a
    // cell that is not a number.
    setY(t, 3, 2, QStringLiteral("text"));
    // Up: rows 2-4 (1-based) become rows 1-3 and stay selected; data follows.
    selectRows(t, {1, 2, 3});
    QVERIFY(dlg.button(QStringLiteral("up"))->isEnabled());
    QTest::mouseClick(dlg.button(QStringLiteral("up")), Qt::LeftButton);
    QCOMPARE(column(t, 1), (QStringList{"s2", "s3", "s4", "s1", "s5"}));
    QCOMPARE(f.names.at(0), (QStringList{"s2", "s3", "s4", "s1", "s5"}));
    // The matrix rows moved with the grid: s2, with value 2, is on top, and s1, with value 1, was
    // pushed below the block of three to index 3.
    QCOMPARE(f.data(0, 0), 2.0);
    QCOMPARE(f.data(3, 0), 1.0);
    QCOMPARE(t->selectionModel()->selectedRows().size(), 3);
    // The moved block still is the selection and now starts at row 0, so there is no room above
    // it.
    QVERIFY(!dlg.button(QStringLiteral("up"))->isEnabled());
    // Ascending by "#" restores the order.
    selectColumn(t, 0);
    QTest::mouseClick(dlg.button(QStringLiteral("ascending")), Qt::LeftButton);
    QCOMPARE(column(t, 1), (QStringList{"s1", "s2", "s3", "s4", "s5"}));
    QCOMPARE(f.data(0, 1), 10.0);
    // Average every 2 of rows 1-5: rows 2 and 4 go, "#" reads 1, 3, 5.
    selectRows(t, {0, 1, 2, 3, 4});
    // The group size is asked for in a modal box, so the answer has to be queued before the click.
    // The handler enters 2 only if the widget really is an input dialog.
    ModalDriver d;
    d.then([](QWidget* w) {
        if (auto* in = qobject_cast<QInputDialog*>(w)) {
            in->setIntValue(2);
            in->accept();
        }
    });
    QTest::mouseClick(dlg.button(QStringLiteral("average")), Qt::LeftButton);
    QTRY_VERIFY(d.done());
    // The groups are (1, 2), (3, 4) and (5). The first row of each group survives with its number
    // and name.
    QCOMPARE(column(t, 0), (QStringList{"1", "3", "5"}));
    // (1 + 2) / 2 = 1.5.
    QCOMPARE(t->item(0, 2)->data(Qt::DisplayRole).toDouble(), 1.5);
    QCOMPARE(t->item(1, 2)->data(Qt::DisplayRole).toDouble(), 3.0);   // 3 and a text: the 3
    // The last group has a single row, so its value stays 5 instead of being dropped or halved.
    QCOMPARE(t->item(2, 2)->data(Qt::DisplayRole).toDouble(), 5.0);
    QCOMPARE(int(f.data.n_rows), 3);
    // The data columns are averaged by the same groups: (1 + 2) / 2 = 1.5 here, and (30 + 40) / 2
    // = 35 for the second group. The text in the Y of s4 does not keep its data row out of the
    // mean.
    QCOMPARE(f.data(0, 0), 1.5);
    QCOMPARE(f.data(1, 1), 35.0);
    QCOMPARE(f.data(2, 0), 5.0);
    QCOMPARE(f.names.at(0), (QStringList{"s1", "s3", "s5"}));
}

// Pasting starts at the current cell and copying works on the selection, so the two halves of the
// test set up different state.
void TestTableDialogs::yDialogPasteAndCopy()
{
    YFixture f(0x20a000);
    inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
    QTableWidget* t = dlg.table();
    // A marker just below the two rows to be pasted: if the final line break counted as a third,
    // empty line, this 9 would be erased.
    setY(t, 2, 2, 9.0);
    t->setCurrentCell(0, 2);
    QVERIFY(dlg.button(QStringLiteral("pasteY"))->isEnabled());
    // A spreadsheet block with a final line break: the second field of each
    // line has no column, and the cell below the block keeps its value.
    QApplication::clipboard()->setText(QStringLiteral("1.5\t7\r\n2.5\t8\r\n"));
    QTest::mouseClick(dlg.button(QStringLiteral("pasteY")), Qt::LeftButton);
    QCOMPARE(column(t, 2), (QStringList{"1.5", "2.5", "9", "", ""}));
    t->clearSelection();
    // Only rows 4 and 0 are selected, in reverse order, so the copy can rely neither on the order
    // of selecting nor on an unbroken range.
    t->selectionModel()->select(t->model()->index(4, 2), QItemSelectionModel::Select);
    t->selectionModel()->select(t->model()->index(0, 2), QItemSelectionModel::Select);
    QTest::mouseClick(dlg.button(QStringLiteral("copy")), Qt::LeftButton);
    // The copy spans rows 0 to 4: five lines joined by four breaks, with none after the last. Rows
    // 1 and 2 hold 2.5 and 9 but are not selected, so they come out blank.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1.5\r\n\r\n\r\n\r\n"));
}

// Covers the ways out of the header editor: Return, Escape and an empty text. Then it checks that
// the new title reaches the caller through Ok.
void TestTableDialogs::yDialogRenamesYColumns()
{
    YFixture f(0x216000);   // PLS2: "y1", "y2"
    inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
    dlg.show();
    // Focus, visibility and the geometry of the header sections are tested below, and these need a
    // window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    QTableWidget* t = dlg.table();
    QHeaderView* h = t->horizontalHeader();
    // "#" and the name column cannot be renamed.
    emit h->sectionDoubleClicked(0);
    emit h->sectionDoubleClicked(1);
    QVERIFY(!t->findChild<QLineEdit*>());
    // A double click on a Y header opens an editor over that section with
    // its text selected; the trimmed text becomes the header.
    QTest::mouseDClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(h->sectionViewportPosition(3) + 10, h->height() / 2));
    auto* editor = t->findChild<QLineEdit*>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("y2"));
    QCOMPARE(editor->selectedText(), QStringLiteral("y2"));
    QCOMPARE(editor->width(), t->columnWidth(3));
    // The editor is a child of the table, so its x is in table coordinates: the header's own
    // offset plus the widths of the three columns before index 3.
    QCOMPARE(editor->x(), h->x() + t->columnWidth(0) + t->columnWidth(1) + t->columnWidth(2));
    QCOMPARE(dlg.focusWidget(), editor);
    // The old title is selected, so typing replaces it instead of adding to it; the blanks at both
    // ends have to be trimmed.
    QTest::keyClicks(editor, QStringLiteral("  density  "));
    // Return ends the renaming only: the dialog neither closes nor checks Y.
    ModalDriver d;
    QString title, text;
    // This box is not expected. The driver is armed so that, should Return reach the Ok button,
    // the complaint about the empty Y cells would land in text instead of blocking the test.
    d.thenMessage(&title, &text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!t->findChild<QLineEdit*>());   // the editor is gone
    QCOMPARE(headers(t), (QStringList{"#", "Sample Name", "y1", "density"}));
    // Gives a message box that opens late the time to show up before text is checked for being
    // empty.
    QTest::qWait(100);
    QVERIFY(text.isEmpty());
    QVERIFY(dlg.isVisible());
    // 0 is also the value of QDialog::Rejected, so it shows only that nothing was accepted; the
    // visibility check above shows that the dialog was not closed.
    QCOMPARE(dlg.result(), 0);
    // Escape leaves the title as it was, and the dialog open.
    emit h->sectionDoubleClicked(2);
    // The first editor has been destroyed by now, so the pointer must be fetched again for each
    // renaming.
    editor = t->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("zzz"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!t->findChild<QLineEdit*>());
    QCOMPARE(headers(t), (QStringList{"#", "Sample Name", "y1", "density"}));
    QVERIFY(dlg.isVisible());
    // An empty text keeps the header.
    emit h->sectionDoubleClicked(2);
    editor = t->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("   "));
    // Emitting the signal ends the editing without a key press, so the blank text goes straight to
    // the code that takes over the title.
    emit editor->editingFinished();
    QTRY_VERIFY(!t->findChild<QLineEdit*>());
    QCOMPARE(headers(t), (QStringList{"#", "Sample Name", "y1", "density"}));
    // The new names are the Y titles Ok hands back.
    for (int r = 0; r < 5; ++r) {
        // Ok refuses empty Y cells, so both columns are filled. The second one holds 2 * r, which
        // makes Y(4, 1) equal 8.
        setY(t, r, 2, double(r));
        setY(t, r, 3, double(2 * r));
    }
    QTest::mouseClick(dlg.button(QStringLiteral("ok")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.yTitles, (QVector<QString>{QStringLiteral("y1"), QStringLiteral("density")}));
    QCOMPARE(f.Y(4, 1), 8.0);
}

// Each row gives a project kind and pattern, the Y values to enter and the message Ok should show.
void TestTableDialogs::yDialogOkChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QVariantList>("y");          // first Y column, rows 1-3; invalid = empty
    QTest::addColumn<QString>("message");         // empty: accepted
    // 2.0000005 is 5e-7 away from 2, inside the tolerance, so it counts as an integer.
    QTest::newRow("PLS-DA integers within 1e-6") << 0x20e000 << 1 << QVariantList{1, 2, 2.0000005} << QString();
    QTest::newRow("PLS-DA 1.5") << 0x20e000 << 1 << QVariantList{1, 2, 1.5}
                                << "Classification model need all Y is integer.";
    // The bad cell is in the third row, table index 2, and the message counts rows from 1. The
    // column appears as 2, which is its table index.
    QTest::newRow("empty cell") << 0x20a000 << 2 << QVariantList{1, 2, QVariant()}
                                << "Invalid Y value at cell(3, 2).";
    // No values are entered, yet the message is about the number of columns, so that check has to
    // come before the one for empty cells.
    QTest::newRow("PLS2 with one Y") << 0x216000 << 2 << QVariantList{} << "PLS2 model need two or more columns Y.";
    // Pattern 6 accepts a table without a Y column, although the same kind with pattern 2 starts
    // with one.
    QTest::newRow("prediction with no Y") << 0x20a000 << 6 << QVariantList{} << QString();
}

// Brings the table into the state the data row describes, presses Ok and compares both the message
// and whether the dialog was accepted.
void TestTableDialogs::yDialogOkChecks()
{
    QFETCH(int, kind);
    QFETCH(int, pattern);
    QFETCH(QVariantList, y);
    QFETCH(QString, message);
    YFixture f(kind, pattern, 3);
    inputYdlg dlg(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
    QTableWidget* t = dlg.table();
    // This kind starts with two Y columns; taking away index 3 leaves the single one that the row
    // needs.
    if (kind == 0x216000)
        t->removeColumn(3);
    if (pattern == 6)
        t->removeColumn(2);
    // An invalid variant leaves the cell without an item, which is how the empty cell of the data
    // row comes about.
    for (int r = 0; r < y.size(); ++r)
        if (y.at(r).isValid())
            setY(t, r, 2, y.at(r));
    ModalDriver d;
    QString title, text;
    // For accepted rows nothing is queued, so done() holds from the start and text stays empty,
    // equal to the expected message.
    if (!message.isEmpty())
        d.thenMessage(&title, &text);
    QTest::mouseClick(dlg.button(QStringLiteral("ok")), Qt::LeftButton);
    QTRY_VERIFY(d.done());
    QCOMPARE(text, message);
    QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
    if (message.isEmpty() && !y.isEmpty()) {
        QCOMPARE(int(f.Y.n_rows), 3);
        QCOMPARE(f.yTitles, QVector<QString>{QStringLiteral("y")});
    }
}

// The complaint comes from building the dialog, not from Ok, so the driver is armed before the
// constructor runs. Three column titles against one list of names is the first mismatch.
void TestTableDialogs::yDialogRefusesMismatchedNames()
{
    YFixture f(0x20a000);
    ModalDriver d;
    QString title, text;
    d.thenMessage(&title, &text);
    inputYdlg dlg(&f.project, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, &f.names, &f.yTitles,
                  &f.data, &f.Y);
    QTRY_VERIFY(d.done());
    QCOMPARE(text, QStringLiteral("The size Sample Names doesn't match"));
    // After the refusal the table stays empty instead of being filled in part.
    QCOMPARE(dlg.table()->rowCount(), 0);
    // A data matrix whose rows are not the samples is refused the same way.
    f.data.set_size(2, 2);
    // A separate string, so the text caught from the first dialog cannot satisfy the second
    // comparison. Here the matrix has 2 rows for 5 samples.
    QString text2;
    d.thenMessage(&title, &text2);
    inputYdlg dlg2(&f.project, {QStringLiteral("Sample Name")}, &f.names, &f.yTitles, &f.data, &f.Y);
    QTRY_VERIFY(d.done());
    QCOMPARE(text2, QStringLiteral("The size Sample Names doesn't match"));
}

// kind is the index in the dialog's kind box and is passed straight to setCurrentIndex, so
// reordering that box would break these rows.
void TestTableDialogs::newMatrixFills_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("blank") << 0 << 3 << 2;
    QTest::newRow("identity") << 1 << 4 << 4;
    // The test does not enter sizes for this row: 25 by 10 are the sizes the dialog itself offers.
    QTest::newRow("uniform") << 2 << 25 << 10;
    QTest::newRow("constant") << 4 << 2 << 2;
    QTest::newRow("serial in row") << 5 << 3 << 2;
    QTest::newRow("serial in column") << 6 << 3 << 2;
}

// Chooses a kind, sets the sizes and the value, presses Ok and checks the matrix that was added to
// the project.
void TestTableDialogs::newMatrixFills()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(int, cols);
    NodeProject project(QStringLiteral("p"));
    insertDataMatrixDlg dlg(&project, nullptr);
    QVERIFY(!dlg.valueBox()->isEnabled());
    dlg.kindBox()->setCurrentIndex(kind);
    QCOMPARE(dlg.valueBox()->isEnabled(), kind == 4);
    if (kind == 1) {
        // No size has been entered yet. An identity matrix must be square, so choosing it has
        // already brought the 25 rows down to the 10 columns.
        QCOMPARE(dlg.rowsBox()->value(), 10);
        dlg.colsBox()->setValue(4);   // the sizes follow each other
        QCOMPARE(dlg.rowsBox()->value(), 4);
    } else if (kind != 2) {
        dlg.rowsBox()->setValue(rows);
        dlg.colsBox()->setValue(cols);
    }
    // The value is set for every kind, even while its box is disabled; only the constant fill may
    // use it, so a 2.5 elsewhere would fail the checks below.
    dlg.valueBox()->setValue(2.5);
    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    QVERIFY(dlg.created);
    // The new matrix is the last child of the project.
    auto* m = qobject_cast<NodeMatrix*>(project.GetChildren().last());
    QVERIFY(m);
    QVERIFY(m->GetName().startsWith(QStringLiteral("Data")));
    const arma::mat& v = *m->getMat();
    QCOMPARE(int(v.n_rows), rows);
    QCOMPARE(int(v.n_cols), cols);
    switch (kind) {
    // NaN is not equal to itself, so the blank cells have to be tested with isnan instead of a
    // comparison.
    case 0: QVERIFY(std::all_of(v.begin(), v.end(), [](double x) { return std::isnan(x); })); break;
    case 1: QVERIFY(arma::approx_equal(v, arma::mat(4, 4, arma::fill::eye), "absdiff", 0.0)); break;
    case 2: QVERIFY(v.min() >= 0.0 && v.max() <= 1.0); break;
    case 4: QVERIFY(arma::all(arma::vectorise(v) == 2.5)); break;
    // Each cell holds its row number counted from 1, so the numbers run down and repeat across.
    case 5: QVERIFY(arma::approx_equal(v, arma::mat{{1, 1}, {2, 2}, {3, 3}}, "absdiff", 0.0)); break;
    // The counterpart: each cell holds its column number, so every row reads 1, 2.
    case 6: QVERIFY(arma::approx_equal(v, arma::mat{{1, 2}, {1, 2}, {1, 2}}, "absdiff", 0.0)); break;
    }
}

// A size that cannot be allocated must end in a message, with the project left as it was.
void TestTableDialogs::newMatrixTooLargeIsRefused()
{
    NodeProject project(QStringLiteral("p"));
    insertDataMatrixDlg dlg(&project, nullptr);
    dlg.kindBox()->setCurrentIndex(0);
    // 6e7 * 6e7 is 3.6e15 cells, about 2.9e16 bytes as doubles. Each size fits an int, but their
    // product does not.
    dlg.rowsBox()->setValue(60000000);
    dlg.colsBox()->setValue(60000000);
    ModalDriver d;
    QString title, text;
    d.thenMessage(&title, &text);
    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    QTRY_VERIFY(d.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("Out of Memory!"));
    QVERIFY(!dlg.created);
    QVERIFY(project.GetChildren().isEmpty());
    // Cancel adds nothing either.
    QTest::mouseClick(dlg.cancelButton(), Qt::LeftButton);
    QVERIFY(!dlg.created);
}

// Several views share one file, each under an element named after the view. The test writes it,
// reads it back through a model reset, and then damages it.
void TestTableDialogs::columnHidingFile()
{
    QTemporaryDir dir;
    // The folder is static and so applies to all views; it must be set before the first of them
    // writes or reads.
    CustomizeTableView::setProgramFolder(dir.path());
    ResettableModel model(3, 6);
    CustomizeTableView view(QStringLiteral("database_tableview"));
    view.setModel(&model);
    view.setColumnHidden(3, true);
    // Emitting this signal is what writes the file, so it comes after the column is hidden.
    emit view.updateConfigureFileSignal();
    QFile file(dir.path() + QStringLiteral("/HideColumnsConfigure.ZKD"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("<!DOCTYPE HideColumnsConfigure>\n<root>\n"
                            "  <database_tableview hideColumnsString=\"3;\"/>\n</root>\n"));
    // The same QFile is opened again further down, and open() fails on a file that is still open.
    file.close();
    // Another view keeps its own element; a reset hides the stored columns again.
    QStandardItemModel model2(2, 4);
    CustomizeTableView other(QStringLiteral("other"));
    other.setModel(&model2);
    other.setColumnHidden(1, true);
    emit other.updateConfigureFileSignal();
    // Shown again without the signal, so the file still says 3. If the column is hidden after the
    // reset, that can only come from the stored list.
    view.setColumnHidden(3, false);
    model.reset();
    QVERIFY(view.isColumnHidden(3));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString both = QString::fromUtf8(file.readAll());
    QVERIFY(both.contains(QStringLiteral("<database_tableview hideColumnsString=\"3;\"/>")));
    QVERIFY(both.contains(QStringLiteral("<other hideColumnsString=\"1;\"/>")));
    file.close();
    // The menu: unchecking the last visible column leaves it visible.
    QStandardItemModel one(1, 1);
    CustomizeTableView single(QStringLiteral("single"));
    single.setModel(&one);
    // The menu may keep the emit below from returning until it closes, so the timer that unchecks
    // the entry and closes the menu must be started first.
    QTimer::singleShot(50, [&single] {
        QAction* a = single.headerMenu()->actions().value(0);
        if (a)
            a->setChecked(false);
        single.headerMenu()->close();
    });
    emit single.horizontalHeader()->customContextMenuRequested(QPoint(2, 2));
    QVERIFY(!single.isColumnHidden(0));
    QVERIFY(single.headerMenu()->actions().value(0)->isChecked());
    // A damaged file hides nothing and is rewritten whole.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text breaks off inside a tag, so it does not parse as XML.
    file.write("<root><database_tableview");
    file.close();
    CustomizeTableView fresh(QStringLiteral("database_tableview"));
    // Six columns, so index 3 exists; with fewer, the check that it is not hidden would prove
    // nothing.
    QStandardItemModel model3(2, 6);
    fresh.setModel(&model3);
    QVERIFY(!fresh.isColumnHidden(3));
    // The temporary folder is deleted when the test ends, so the static setting must not go on
    // pointing to it.
    CustomizeTableView::setProgramFolder(QString());
}

// Two marked samples of ten become one row set and the remaining eight another.
void TestTableDialogs::setsFromMarkedSamples()
{
    NodeProject project(QStringLiteral("p"));
    arma::mat v(10, 3, arma::fill::randu);
    auto* m = new NodeMatrix(QStringLiteral("data"), v, true, true, &project);
    auto* plot = new NodeMatrixSubSetPlot(QStringLiteral("plot"), 0, 1, m, m->getRowGUIDs(), m->getColGUIDs(), m);
    ProjectTreeModel tree(&project);
    CreateRangeWidget dlg(&tree, plot);
    // The first argument of each emission is the id of a created set; the nodes are looked up by
    // it below.
    QSignalSpy created(&dlg, &CreateRangeWidget::updata_project);
    // No marks: nothing can be added.
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(m));
    QVERIFY(!dlg.addButton()->isEnabled());
    // Marked in the order 7, 3 on purpose: the set must list its rows in matrix order, 3 before 7.
    plot->setMarkedGUIDs({m->getRowGUIDs().at(7), m->getRowGUIDs().at(3)});
    // Setting marks does not touch the dialog, and choosing the index that is already current
    // emits no change. Moving to the project and back makes the button state be worked out anew.
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(&project));
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(m));
    QVERIFY(dlg.addButton()->isEnabled());
    QTest::mouseClick(dlg.addButton(), Qt::LeftButton);
    QCOMPARE(dlg.chosenList()->count(), 1);
    QVERIFY(!dlg.addButton()->isEnabled());   // once only
    QVERIFY(dlg.removeButton()->isEnabled());
    dlg.unmarkedBox()->setChecked(true);
    // With the name left empty, the dialog falls back to "Outliers" and shows it in the field.
    dlg.markedName()->clear();
    dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dlg.markedName()->text(), QStringLiteral("Outliers"));
    // One signal for the marked set and one for the unmarked set, in that order.
    QCOMPARE(created.count(), 2);
    auto* marked = qobject_cast<NodeMatrixSubSet*>(m->FindNodeInWholeTree(created.at(0).at(0).toString()));
    auto* rest = qobject_cast<NodeMatrixSubSet*>(m->FindNodeInWholeTree(created.at(1).at(0).toString()));
    QVERIFY(marked && rest);
    QCOMPARE(marked->GetNodeType(), int(NodeType::RowSet));
    QCOMPARE(marked->getRowGUIDs(), (QStringList{m->getRowGUIDs().at(3), m->getRowGUIDs().at(7)}));
    // 10 samples less the 2 marked.
    QCOMPARE(rest->getRowGUIDs().size(), 8);
    // Only the beginning is compared, which leaves room for a suffix after the name.
    QVERIFY(marked->GetName().startsWith(QStringLiteral("Outliers")));
    QVERIFY(rest->GetName().startsWith(QStringLiteral("Training.")));
}

void TestTableDialogs::setsFromBiplotMarks()
{
    // A biplot marks variables (its marked list) and samples (its second
    // list): each list gives a marked and an unmarked set per matrix.
    NodeProject project(QStringLiteral("p"));
    arma::mat v(6, 4, arma::fill::randu);
    auto* m = new NodeMatrix(QStringLiteral("data"), v, true, true, &project);
    // The same values as the first matrix but rows and columns of its own, so a match by content
    // instead of by GUID would show up here.
    auto* other = new NodeMatrix(QStringLiteral("other"), v, true, true, &project);
    auto* plot = new NodePCABiPlot(QStringLiteral("Biplot"), m);
    plot->setResultPlot(true);
    ProjectTreeModel tree(&project);
    CreateRangeWidget dlg(&tree, plot);
    QSignalSpy created(&dlg, &CreateRangeWidget::updata_project);
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(m));
    QVERIFY(!dlg.addButton()->isEnabled());   // no marks in either list

    // Samples only in the second list: enough to add the matrix; a matrix
    // that shares no GUID cannot be added.
    plot->setMarkedGUIDs2({m->getRowGUIDs().at(4), m->getRowGUIDs().at(1)});
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(other));
    QVERIFY(!dlg.addButton()->isEnabled());
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(m));
    QVERIFY(dlg.addButton()->isEnabled());
    // The variable is marked after the matrix was selected and still yields sets below, so the
    // dialog must not keep a copy of the marks from the time of selection.
    plot->setMarkedGUIDs({m->getColGUIDs().at(2)});
    QTest::mouseClick(dlg.addButton(), Qt::LeftButton);
    QCOMPARE(dlg.chosenList()->count(), 1);

    dlg.unmarkedBox()->setChecked(true);
    dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // Two lists of marks, each with a marked and an unmarked set: 2 * 2 = 4.
    QCOMPARE(created.count(), 4);
    QVector<NodeMatrixSubSet*> sets;
    for (const QList<QVariant>& args : created)
        sets.append(qobject_cast<NodeMatrixSubSet*>(m->FindNodeInWholeTree(args.at(0).toString())));
    // The casts are checked before the sets are used by index; the count of 4 above makes the
    // indexes 0 to 3 valid.
    for (NodeMatrixSubSet* s : sets)
        QVERIFY(s);
    // Variables first (the marked list), then samples (the second list).
    QCOMPARE(sets[0]->GetNodeType(), int(NodeType::ColSet));
    QCOMPARE(sets[0]->getColGUIDs(), (QStringList{m->getColGUIDs().at(2)}));
    QCOMPARE(sets[1]->GetNodeType(), int(NodeType::ColSet));
    // 4 variables less the 1 marked; for the samples further down it is 6 - 2 = 4.
    QCOMPARE(sets[1]->getColGUIDs().size(), 3);
    QVERIFY(!sets[1]->getColGUIDs().contains(m->getColGUIDs().at(2)));
    QCOMPARE(sets[2]->GetNodeType(), int(NodeType::RowSet));
    QCOMPARE(sets[2]->getRowGUIDs(), (QStringList{m->getRowGUIDs().at(1), m->getRowGUIDs().at(4)}));
    QCOMPARE(sets[3]->GetNodeType(), int(NodeType::RowSet));
    QCOMPARE(sets[3]->getRowGUIDs().size(), 4);
    // Column sets and row sets go to separate folders under the matrix, whichever list of marks
    // they came from.
    QCOMPARE(sets[0]->GetParent(), m->GetSubNode(NodeType::FolderColSets, true));
    QCOMPARE(sets[2]->GetParent(), m->GetSubNode(NodeType::FolderRowSets, true));
    // Names stay unique within each folder.
    QVERIFY(sets[0]->GetName() != sets[1]->GetName());
    QVERIFY(sets[2]->GetName() != sets[3]->GetName());
}

void TestTableDialogs::setsFromMarkedVariables()
{
    // A data plot whose marks are all the variables of the plotted matrix:
    // a column set of them, and no unmarked set (nothing is left).
    NodeProject project(QStringLiteral("p"));
    arma::mat v(5, 3, arma::fill::randu);
    auto* m = new NodeMatrix(QStringLiteral("data"), v, true, true, &project);
    auto* plot = new NodeMatrixSubSetPlot(QStringLiteral("plot"), 1, 0, m, m->getRowGUIDs(), m->getColGUIDs(), m);
    // Marked before the matrix is selected, so the Add button is right at the first selection and
    // no detour through another node is needed.
    plot->setMarkedGUIDs(m->getColGUIDs());
    ProjectTreeModel tree(&project);
    CreateRangeWidget dlg(&tree, plot);
    QSignalSpy created(&dlg, &CreateRangeWidget::updata_project);
    dlg.treeView()->setCurrentIndex(tree.indexOfNode(m));
    QTest::mouseClick(dlg.addButton(), Qt::LeftButton);
    // Removed, it can be added again.
    QVERIFY(!dlg.addButton()->isEnabled());
    QTest::mouseClick(dlg.removeButton(), Qt::LeftButton);
    QCOMPARE(dlg.chosenList()->count(), 0);
    QVERIFY(!dlg.removeButton()->isEnabled());
    QVERIFY(dlg.addButton()->isEnabled());
    QTest::mouseClick(dlg.addButton(), Qt::LeftButton);
    QCOMPARE(dlg.chosenList()->count(), 1);
    dlg.unmarkedBox()->setChecked(true);
    dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
    // All 3 variables are marked, so 3 - 3 = 0 are left. The unmarked box is checked, but an empty
    // set is neither created nor announced.
    QCOMPARE(created.count(), 1);
    auto* set = qobject_cast<NodeMatrixSubSet*>(m->FindNodeInWholeTree(created.at(0).at(0).toString()));
    QVERIFY(set);
    QCOMPARE(set->GetNodeType(), int(NodeType::ColSet));
    QCOMPARE(set->getColGUIDs(), m->getColGUIDs());
    QCOMPARE(set->GetParent(), m->GetSubNode(NodeType::FolderColSets, true));
}

// The macro supplies main() with the application object that the widgets need. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestTableDialogs)
#include "test_tabledialogs.moc"
