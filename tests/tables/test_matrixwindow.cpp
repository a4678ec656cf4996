// The matrix window and its frozen-header editor: what the user sees and
// types, the Control keys and menus, the find and check dialogs, header
// titles, sets and plot nodes from the selection, and the window factory.
#include <QClipboard>
#include <QComboBox>
#include <QScrollBar>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "tables/FreezeSubTabeView.h"
#include "tables/FreezeTabeView.h"
#include "app/MainWindowNew.h"
#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "support/ModalDriver.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixColSetPlot.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include "ribbon/RibbonStyle.h"
#include "support/TestFixtures.h"
#include "tables/findAndReplaceTabDlg.h"
#include "tables/rangeFindDlg.h"

using namespace KVB::Interfaces;

namespace {
// Types text into a cell through its editor and commits it.
void typeInto(QTableView* t, int row, int col, const QString& text)
{
    // The text goes through the delegate's setModelData, as a real edit does, so the model's own
    // checks decide whether it is stored. No key events are involved.
    const QModelIndex i = t->model()->index(row, col);
    t->setCurrentIndex(i);
    t->openPersistentEditor(i);
    auto* edit = qobject_cast<QLineEdit*>(t->indexWidget(i));
    // QVERIFY returns from this helper, not from the test that called it.
    QVERIFY(edit);
    edit->setText(text);
    t->itemDelegate(i)->setModelData(edit, t->model(), i);
    t->closePersistentEditor(i);
}

// Gives a table of a shown window the keyboard focus.
void focusTable(QWidget* window, QTableView* t)
{
    QApplication::setActiveWindow(window);
    t->setFocus();
    // The focus event is also sent directly, so the table's focus handling runs even where the
    // platform does not activate the window.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(t, &in);
}

// Answers the next modal input dialog with a value (or cancels it).
void answerInput(ModalDriver& d, QVariant value, QString* label = nullptr)
{
    // The step captures the value by copy, but label is a plain pointer and must stay valid until
    // the dialog has been answered.
    d.then([value, label](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        if (!dlg)
            return;
        if (label)
            *label = dlg->labelText();
        // An invalid QVariant, as made by QVariant(), stands for Cancel.
        if (!value.isValid()) {
            dlg->reject();
            return;
        }
        // QInputDialog has a separate field for each input mode, so the value must go to the one
        // the dialog shows.
        if (dlg->inputMode() == QInputDialog::IntInput)
            dlg->setIntValue(value.toInt());
        else if (dlg->inputMode() == QInputDialog::DoubleInput)
            dlg->setDoubleValue(value.toDouble());
        else
            dlg->setTextValue(value.toString());
        dlg->accept();
    });
}

// Queues a click on button b for the next message box and stores the box's text before the click
// closes it. The box must offer b, as button() returns null for a button it does not have.
void answerButton(ModalDriver& d, QMessageBox::StandardButton b, QString* text = nullptr)
{
    d.then([b, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(b)->click();
    });
}
} // namespace

// Drives real matrix windows on the gasoline set. Qt Test calls init() before and cleanup() after
// each test, so edits made to the matrix in one test do not reach the next. The windows are local
// to the tests and therefore go before cleanup() deletes the nodes they show.
class TestMatrixWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsTheMatrixFrozen();
    void typingIntoCells();
    void twoWindowsShowOneEdit();
    void keysCopyAndPasteASpreadsheetBlock();
    void selectionAsGUIDs();
    void setsFromTheSelection();
    void plotNodesFromTheSelection();
    void checkDataReplacesIllegalValues();
    void findAllListsHitsAndSelectsChosenOnes();
    void rangeFindRefusesReversedBounds();
    void skipToAColumn();
    void sortsByTheCurrentColumn();
    void insertAndAppendLines();
    void headerTitleEditing();
    void headerMenuKeepsOrReplacesSelection();
    void windowFactory();
    void screenshot();

private:
    // Holds the settings written during the run and removes them when the test object goes.
    QTemporaryDir m_settings;
    NodeProject* m_project = nullptr;
    // Belongs to m_project, so it is not deleted on its own.
    NodeMatrix* m_matrix = nullptr;
};

void TestMatrixWindow::initTestCase()
{
    // Has to run before a window makes its QSettings, since objects that exist already keep their
    // path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestMatrixWindow::init()
{
    m_project = new NodeProject(QStringLiteral("p"));
    m_matrix = TestFixtures::loadGasoline(m_project);
    // When the data file cannot be read, the failure here makes Qt Test leave out the test
    // function instead of running it on a null matrix.
    QVERIFY(m_matrix);
}

void TestMatrixWindow::cleanup()
{
    // Takes the matrix and the nodes that tests hung under the project with it. m_matrix is set
    // anew by the next init().
    delete m_project;
    m_project = nullptr;
}

void TestMatrixWindow::showsTheMatrixFrozen()
{
    MdiChildMatrix w(m_matrix);
    w.resize(800, 500);
    w.show();
    // Sizes and scroll ranges are settled once the window is exposed, and the checks below read
    // both.
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeTabeView* e = w.editor();
    QCOMPARE(w.windowTitle(), QStringLiteral("gasoline"));
    QCOMPARE(e->centreTable()->model()->rowCount(), 60);
    QCOMPARE(e->centreTable()->model()->columnCount(), 401);
    QCOMPARE(e->fixedRowTable()->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("Wavelength (nm)"));
    // The frozen columns hold the sample names first and the Y values after them, so octane is
    // column 1 here but Y column 0 in the matrix.
    QCOMPARE(e->fixedColumnTable()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("sample"));
    QCOMPARE(e->fixedColumnTable()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("octane"));
    QCOMPARE(e->fixedColumnTable()->width(), 160);
    QCOMPARE(e->cornerButton()->width(), 160);
    QCOMPARE(e->fixedRowTable()->height(), 25);
    // Widening a name column widens the frozen columns and the corner.
    e->fixedColumnTable()->horizontalHeader()->resizeSection(0, 120);
    // 200 is the widened 120 plus 80 for the octane column; before, both columns had 80, which
    // made 160.
    QCOMPARE(e->fixedColumnTable()->width(), 200);
    QCOMPARE(e->cornerButton()->width(), 200);
    // Rows keep their height; the wheel in the names scrolls the values.
    QCOMPARE(e->centreTable()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    // The scroll bar is moved directly in place of a wheel event. Both tables must then stand at
    // the same row, or names would sit beside the values of other samples.
    e->fixedColumnTable()->verticalScrollBar()->setValue(7);
    QCOMPARE(e->centreTable()->verticalScrollBar()->value(), 7);
    // A selection in the X row clears the values' selection.
    e->centreTable()->selectAll();
    e->fixedRowTable()->selectRow(0);
    QVERIFY(!e->centreTable()->selectionModel()->hasSelection());
}

void TestMatrixWindow::typingIntoCells()
{
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeTabeView* e = w.editor();
    // Blanks around a number are dropped before it is read.
    typeInto(e->centreTable(), 2, 3, QStringLiteral("  12.5  "));
    QCOMPARE(m_matrix->getMat(2, 3), 12.5);
    // Text that is no number is refused and the 12.5 from the step before stays.
    typeInto(e->centreTable(), 2, 3, QStringLiteral("word"));
    QCOMPARE(m_matrix->getMat(2, 3), 12.5);
    // A cell of blanks alone is accepted and stored as NaN, which is how a value is cleared.
    typeInto(e->centreTable(), 2, 3, QStringLiteral("   "));
    QVERIFY(std::isnan(m_matrix->getMat(2, 3)));
    // The name column takes free text, while the Y column next to it takes numbers only, as the
    // refused "high" below shows.
    typeInto(e->fixedColumnTable(), 4, 0, QStringLiteral("my sample"));
    QCOMPARE(m_matrix->getRowNames().at(0).at(4), QStringLiteral("my sample"));
    const double y = m_matrix->getY(4, 0);
    typeInto(e->fixedColumnTable(), 4, 1, QStringLiteral("high"));
    QCOMPARE(m_matrix->getY(4, 0), y);
    typeInto(e->fixedColumnTable(), 4, 1, QStringLiteral("88.25"));
    QCOMPARE(m_matrix->getY(4, 0), 88.25);
    // The wavelength row is edited through its own table; column 5 there is column 5 of the
    // values.
    typeInto(e->fixedRowTable(), 0, 5, QStringLiteral("910.5"));
    QCOMPARE(m_matrix->getX(0, 5), 910.5);
    // A locked matrix opens no editor.
    m_matrix->SetContenEditAble(false);
    QVERIFY(!(e->centreTable()->model()->flags(e->centreTable()->model()->index(0, 0)) & Qt::ItemIsEditable));
}

void TestMatrixWindow::twoWindowsShowOneEdit()
{
    // Both windows are made on the same node. Nothing passes between them directly, so what b
    // shows after an edit in a must have come by way of the matrix.
    MdiChildMatrix a(m_matrix), b(m_matrix);
    a.show();
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b, kPatientMs));
    typeInto(a.editor()->centreTable(), 0, 0, QStringLiteral("4.25"));
    QCOMPARE(b.editor()->centreTable()->model()->index(0, 0).data().toDouble(), 4.25);
    typeInto(a.editor()->fixedColumnTable(), 1, 0, QStringLiteral("renamed"));
    QCOMPARE(b.editor()->fixedColumnTable()->model()->index(1, 0).data().toString(), QStringLiteral("renamed"));
    // Structure changes reach the other window too.
    m_matrix->cTableAppend(2, true);
    // 60 samples and two appended make 62. The values and the frozen names are separate models,
    // and both have to follow.
    QCOMPARE(b.editor()->centreTable()->model()->rowCount(), 62);
    QCOMPARE(b.editor()->fixedColumnTable()->model()->rowCount(), 62);
}

void TestMatrixWindow::keysCopyAndPasteASpreadsheetBlock()
{
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QTableView* t = w.editor()->centreTable();
    t->setFocus();
    // The clipboard text ends with a line break, as spreadsheets write it. Row 3 is remembered to
    // show that this end does not count as a third, empty row that would overwrite it.
    const double below = m_matrix->getMat(3, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n"));
    // The current cell is the top left corner of the pasted block, so "4" lands in (2, 2).
    t->setCurrentIndex(t->model()->index(1, 1));
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_matrix->getMat(1, 1), 1.0);
    QCOMPARE(m_matrix->getMat(1, 2), 2.0);
    QCOMPARE(m_matrix->getMat(2, 1), 3.0);
    QCOMPARE(m_matrix->getMat(2, 2), 4.0);
    QCOMPARE(m_matrix->getMat(3, 1), below);
    t->clearSelection();
    // Two cells on a diagonal are selected. The copy covers the rectangle around them and leaves
    // the fields of unselected cells empty, which gives "1", tab, line break, tab, "4", without a
    // line break at the end.
    t->selectionModel()->select(t->model()->index(1, 1), QItemSelectionModel::Select);
    t->selectionModel()->select(t->model()->index(2, 2), QItemSelectionModel::Select);
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t\r\n\t4"));
    // Control with Shift is no command.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    // The "x" put on the clipboard just before would be replaced if this were taken as a copy.
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("x"));
    // The two diagonal cells are still selected, so cutting sets both to NaN.
    QTest::keyClick(t, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(std::isnan(m_matrix->getMat(1, 1)));
    QVERIFY(std::isnan(m_matrix->getMat(2, 2)));
}

void TestMatrixWindow::selectionAsGUIDs()
{
    MdiChildMatrix w(m_matrix);
    FreezeTabeView* e = w.editor();
    QTableView* t = e->centreTable();
    QStringList rows, cols;
    bool wr = false, wc = false;
    // With nothing selected the call answers for the whole matrix: both flags are true and all
    // GUIDs are listed.
    e->getSelectedGUIDs(rows, cols, wr, wc);
    QVERIFY(wr && wc);
    QCOMPARE(rows, m_matrix->getRowGUIDs());
    QCOMPARE(cols.size(), 401);
    // The lists are emptied between calls so that the comparison sees nothing left from the call
    // before.
    rows.clear();
    cols.clear();
    // Row 9 is selected before row 2, yet the GUIDs are expected in matrix order, and column 4
    // once although both cells lie in it.
    t->selectionModel()->select(t->model()->index(9, 4), QItemSelectionModel::Select);
    t->selectionModel()->select(t->model()->index(2, 4), QItemSelectionModel::Select);
    e->getSelectedGUIDs(rows, cols, wr, wc);
    QVERIFY(!wr && !wc);
    QCOMPARE(rows, (QStringList{m_matrix->getRowGUIDs().at(2), m_matrix->getRowGUIDs().at(9)}));
    QCOMPARE(cols, QStringList{m_matrix->getColGUIDs().at(4)});
    rows.clear();
    cols.clear();
    // The corner button selects everything, which sets both flags again.
    QTest::mouseClick(e->cornerButton(), Qt::LeftButton);
    e->getSelectedGUIDs(rows, cols, wr, wc);
    QVERIFY(wr && wc);
}

void TestMatrixWindow::setsFromTheSelection()
{
    MdiChildMatrix w(m_matrix);
    FreezeTabeView* e = w.editor();
    QTableView* t = e->centreTable();
    // The signal's string is what FindNodeInWholeTree takes to find the new node. The spy collects
    // these over the whole test, so the counts below add up.
    QSignalSpy created(e, qOverload<QString>(&FreezeTabeView::updata_project));
    // Column 4 is chosen before column 2, but the set lists them in matrix order. Whole columns
    // make a column set.
    t->selectColumn(4);
    t->selectionModel()->select(t->model()->index(0, 2), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    QVERIFY(QMetaObject::invokeMethod(e, "CentCreatSubMatrix"));
    QCOMPARE(created.count(), 1);
    auto* cs = qobject_cast<NodeMatrixSubSet*>(m_matrix->FindNodeInWholeTree(created.at(0).at(0).toString()));
    QVERIFY(cs);
    QCOMPARE(cs->GetNodeType(), int(NodeType::ColSet));
    QCOMPARE(cs->getColGUIDs(), (QStringList{m_matrix->getColGUIDs().at(2), m_matrix->getColGUIDs().at(4)}));
    // A full selection is both all columns and all rows, so two signals follow and the count goes
    // from 1 to 3.
    t->selectAll();
    QVERIFY(QMetaObject::invokeMethod(e, "CentCreatSubMatrix"));
    QCOMPARE(created.count(), 3);   // a column set and a row set
    t->clearSelection();
    // A 2 x 2 block covers no whole row or column and becomes a subset. Its signal is the fourth,
    // at index 3.
    t->selectionModel()->select(QItemSelection(t->model()->index(1, 1), t->model()->index(2, 2)),
                                QItemSelectionModel::Select);
    QVERIFY(QMetaObject::invokeMethod(e, "CentCreatSubMatrix"));
    auto* ss = m_matrix->FindNodeInWholeTree(created.at(3).at(0).toString());
    QCOMPARE(ss->GetNodeType(), int(NodeType::SubSet));
    QVERIFY(ss->GetName().startsWith(QStringLiteral("SSets")));
}

void TestMatrixWindow::plotNodesFromTheSelection()
{
    MdiChildMatrix w(m_matrix);
    // With a whole column selected the plot is a column set plot, stored in the plots folder.
    w.editor()->centreTable()->selectColumn(3);
    NodeMatrixSubSetPlot* p1 = w.createPlotNode(0, 0, 0, true, PlotInterface::numberFromOneKey(), true, QString(), {});
    QVERIFY(qobject_cast<NodeMatrixColSetPlot*>(p1));
    QCOMPARE(p1->GetParent()->GetNodeType(), int(NodeType::FolderPlots));
    QVERIFY(p1->GetName().startsWith(QStringLiteral("Line")));
    // A second plot of the same kind must get a name of its own.
    NodeMatrixSubSetPlot* p2 = w.createPlotNode(0, 0, 0, true, QString(), true, QString(), {});
    QVERIFY(p2->GetName() != p1->GetName());
    // The first argument picks the kind of plot: 0 gives names that start with "Line", 8 does not.
    NodeMatrixSubSetPlot* img = w.createPlotNode(8, 0, 0, true, QString(), true, QString(), {});
    QVERIFY(!img->GetName().startsWith(QStringLiteral("Line")));

    // From a subset window: a subset plot under the parent matrix.
    auto* set = new NodeMatrixRowSet(QStringLiteral("rs"), m_matrix, QVector<int>{1, 2, 3}, m_matrix);
    MdiChildMatrixSubSet sw(set);
    // Row 1 counts within the set {1, 2, 3}, so it is row 2 of the matrix. The check below
    // therefore compares with the set's GUIDs and not with the matrix's.
    sw.view()->centreTable()->selectRow(1);
    NodeMatrixSubSetPlot* p3 = sw.createPlotNode(1, 0, 0, true, QString(), true, QString(), {});
    QCOMPARE(p3->GetNodeType(), int(NodeType::SubSetPlot));
    QCOMPARE(p3->getParentMatrix(), m_matrix);
    QCOMPARE(p3->getRowGUIDs(), QStringList{set->getRowGUIDs().at(1)});
    // The plot hangs in the matrix's plots folder, not under the row set it was made from.
    QVERIFY(m_matrix->GetSubNode(NodeType::FolderPlots)->GetChildren().contains(p3));
}

void TestMatrixWindow::checkDataReplacesIllegalValues()
{
    // NaN and infinity both count as illegal, so one of each is planted in different rows and
    // columns.
    m_matrix->setMat(3, 3, NAN);
    m_matrix->setMat(5, 0, INFINITY);
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QTableView* t = w.editor()->centreTable();
    focusTable(&w, t);
    // The editor's target table follows the focus, so the test waits for it before pressing the
    // key.
    QTRY_COMPARE(w.editor()->targetTable(), t);
    ModalDriver d;
    QString question, done;
    // The answers are queued before the key press and in the order of the dialogs: the question,
    // the replacement value, the closing report.
    answerButton(d, QMessageBox::Yes, &question);
    answerInput(d, 0.5);
    answerButton(d, QMessageBox::Ok, &done);
    QTest::keyClick(t, Qt::Key_F8, Qt::ControlModifier);
    QTRY_VERIFY(d.done());
    QCOMPARE(question, QStringLiteral("Illegal Data Found, and Replace them Now?"));
    QCOMPARE(done, QStringLiteral("Replace Illegal Characters Success!"));
    QCOMPARE(m_matrix->getMat(3, 3), 0.5);
    QCOMPARE(m_matrix->getMat(5, 0), 0.5);
    QString none;
    // Both cells now hold 0.5, so the second check has a single box to answer.
    answerButton(d, QMessageBox::Ok, &none);
    QTest::keyClick(t, Qt::Key_F8, Qt::ControlModifier);
    QTRY_VERIFY(d.done());
    QCOMPARE(none, QStringLiteral("No Illegal Data Exist."));
}

void TestMatrixWindow::findAllListsHitsAndSelectsChosenOnes()
{
    arma::mat v(3, 3, arma::fill::zeros);
    v(0, 1) = 7.5;
    v(1, 2) = 7.25;
    v(2, 0) = 7;
    // The project becomes the parent, so cleanup() deletes this matrix too.
    auto* node = new NodeMatrix(QStringLiteral("small"), v, true, true, m_project);
    MdiChildMatrix w(node);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeTabeView* e = w.editor();
    QTableView* t = e->centreTable();
    focusTable(&w, t);
    QTRY_COMPARE(e->targetTable(), t);
    QTest::keyClick(t, Qt::Key_F, Qt::ControlModifier);
    findAndReplaceTabDlg* dlg = e->findReplaceDialog();
    QVERIFY(dlg && dlg->isVisible());
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Find"));
    // The search looks for "7" within the text of a value, so 7.5, 7.25 and 7 are all hits and the
    // zeros are not.
    dlg->findField()->setEditText(QStringLiteral("7"));
    QTest::mouseClick(dlg->button(QStringLiteral("findAll")), Qt::LeftButton);
    QTableWidget* list = dlg->resultTable();
    QVERIFY(list->isVisible());
    QCOMPARE(list->rowCount(), 3);
    // A result row shows the matrix name, row, column and value. Rows and columns count from 1
    // here, so cell (0, 1) is listed as 1 and 2.
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("small"));
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("2"));
    QCOMPARE(list->item(0, 3)->text(), QStringLiteral("7.5"));
    // Choosing result rows 0 and 2 selects the cells (0, 1) and (2, 0) in the table and leaves out
    // (1, 2).
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QModelIndexList chosen = t->selectionModel()->selectedIndexes();
    // selectedIndexes() promises no order, so the list is sorted by row and column before it is
    // compared.
    std::sort(chosen.begin(), chosen.end());
    QCOMPARE(chosen, (QModelIndexList{t->model()->index(0, 1), t->model()->index(2, 0)}));
    // Control+R switches the open dialog to its Replace tab.
    t->setFocus();
    QTest::keyClick(t, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Replace"));
    QVERIFY(dlg->button(QStringLiteral("replace"))->isVisible());
    // A replacement that is no number is refused and the value stays.
    dlg->replaceFindField()->setEditText(QStringLiteral("7.2"));
    // "7.2" occurs in 7.25 alone, so the search can stop nowhere but at (1, 2).
    dlg->replacementField()->setEditText(QStringLiteral("abc"));
    ModalDriver d;
    QString text;
    answerButton(d, QMessageBox::Ok, &text);
    QTest::mouseClick(dlg->button(QStringLiteral("replace")), Qt::LeftButton);
    QTRY_VERIFY(d.done());
    QCOMPARE(text, QStringLiteral("The Replaced Content is Illegal."));
    QCOMPARE(node->getMat(1, 2), 7.25);
    // The refused attempt still moved to its hit, so the next click replaces the value there with
    // 3.
    QCOMPARE(t->currentIndex(), t->model()->index(1, 2));
    dlg->replacementField()->setEditText(QStringLiteral("3"));
    QTest::mouseClick(dlg->button(QStringLiteral("replace")), Qt::LeftButton);
    QCOMPARE(node->getMat(1, 2), 3.0);
    QTest::mouseClick(dlg->button(QStringLiteral("close")), Qt::LeftButton);
    // The pointer may be cleared only after the event loop has run, so the test waits for it.
    QTRY_VERIFY(!e->findReplaceDialog());
}

void TestMatrixWindow::rangeFindRefusesReversedBounds()
{
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeTabeView* e = w.editor();
    QTableView* t = e->centreTable();
    focusTable(&w, t);
    QTest::keyClick(t, Qt::Key_F2, Qt::ControlModifier);
    rangeFindDlg* r = e->rangeDialog();
    QVERIFY(r);
    // The bounds are set the wrong way round, 3 to 2, and must be refused before a search starts.
    r->lowerBound()->setValue(3);
    r->upperBound()->setValue(2);
    ModalDriver d;
    QString text;
    answerButton(d, QMessageBox::Ok, &text);
    QMetaObject::invokeMethod(e, "slot_rangeFindAll");
    QTRY_VERIFY(d.done());
    QCOMPARE(text, QStringLiteral("The Latter Value must be Larger than the Former One for Range Search."));
    const double v = m_matrix->getMat(10, 20);
    // A double spin box rounds to its number of decimals, so the bounds leave some room on either
    // side of v.
    r->lowerBound()->setValue(v - 2e-5);
    r->upperBound()->setValue(v + 2e-5);
    // The search goes on from the current cell, so starting at column 19 makes (10, 20) the hit
    // expected next.
    t->setCurrentIndex(t->model()->index(10, 19));
    bool found = false;
    QMetaObject::invokeMethod(e, "slot_rangeFindNext", Q_RETURN_ARG(bool, found));
    QVERIFY(found);
    QCOMPARE(t->currentIndex(), t->model()->index(10, 20));
}

void TestMatrixWindow::skipToAColumn()
{
    // Twelve columns, so that the range in the dialog's label, 1-12, can be checked against a
    // known size.
    arma::mat v(3, 12, arma::fill::ones);
    auto* node = new NodeMatrix(QStringLiteral("twelve"), v, true, true, m_project);
    MdiChildMatrix w(node);
    ModalDriver d;
    QString label;
    answerInput(d, 12, &label);
    bool ok = false;
    QMetaObject::invokeMethod(w.editor(), "CentColSkip", Q_RETURN_ARG(bool, ok));
    QVERIFY(ok);
    QCOMPARE(label, QStringLiteral("Please Input the Column No. to Skip to(1-12)"));
    // The user counts columns from 1, so 12 selects index 11. value(0) gives an invalid index with
    // column -1 when nothing is selected, which fails the comparison without reading past the
    // list.
    QCOMPARE(w.editor()->centreTable()->selectionModel()->selectedColumns().value(0).column(), 11);
}

void TestMatrixWindow::sortsByTheCurrentColumn()
{
    MdiChildMatrix w(m_matrix);
    FreezeTabeView* e = w.editor();
    QTableView* t = e->centreTable();
    const int rows = int(m_matrix->getMat()->n_rows);
    // Runs a sort command by name and then checks column 4 pair by pair. Equal neighbours pass in
    // both directions. A command that reports false skips the check and fails.
    auto sorted = [&](const char* command, bool increasing) {
        // Sorting resets the model, so each command starts from a fresh cell.
        t->setCurrentIndex(t->model()->index(0, 4));
        bool ok = false;
        QMetaObject::invokeMethod(e, command, Q_RETURN_ARG(bool, ok));
        for (int r = 1; ok && r < rows; ++r)
            if (increasing ? m_matrix->getMat(r - 1, 4) > m_matrix->getMat(r, 4)
                           : m_matrix->getMat(r - 1, 4) < m_matrix->getMat(r, 4))
                return false;
        return ok;
    };
    // Falling order comes first, so the rising order checked next cannot simply be left over from
    // the command before.
    QVERIFY(sorted("CentDecsort", false));
    QVERIFY(sorted("CentIncsort", true));
    // Without a current cell nothing is sorted.
    t->setCurrentIndex(QModelIndex());
    // ok starts as true, so the check passes only if the command itself reports false.
    bool ok = true;
    QMetaObject::invokeMethod(e, "CentIncsort", Q_RETURN_ARG(bool, ok));
    QVERIFY(!ok);
}

void TestMatrixWindow::insertAndAppendLines()
{
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeTabeView* e = w.editor();
    QTableView* t = e->centreTable();
    auto run = [&](const char* slot) {
        bool ok = false;
        QMetaObject::invokeMethod(e, slot, Q_RETURN_ARG(bool, ok));
        return ok;
    };
    // The GUIDs from before the edits identify the lines later, wherever they have moved.
    const QStringList rowGUIDs = m_matrix->getRowGUIDs();
    const QStringList colGUIDs = m_matrix->getColGUIDs();
    // One cell is enough to name the line; the Rows or Columns flag widens the selection to all of
    // it.
    auto selectLine = [&](int line, bool row) {
        t->selectionModel()->select(t->model()->index(row ? line : 0, row ? 0 : line),
                                    QItemSelectionModel::ClearAndSelect
                                        | (row ? QItemSelectionModel::Rows : QItemSelectionModel::Columns));
    };

    // Nothing, or rows and columns at once: no question, no change.
    ModalDriver d;
    // No answer is queued for these calls, since they must return false without opening a dialog.
    t->clearSelection();
    QVERIFY(!run("CentInsert"));
    QVERIFY(!run("CentAppend"));
    t->selectAll();
    QVERIFY(!run("CentAppend"));
    QCOMPARE(m_matrix->getRowGUIDs(), rowGUIDs);

    // Two rows inserted at the first selected row: everything from there
    // moves down, names and Y with their values.
    const double y4 = m_matrix->getY(4, 0);
    const double v4 = m_matrix->getMat(4, 7);
    selectLine(4, true);
    QString title, label;
    // A step of its own and not answerInput, because the window title is checked as well as the
    // label.
    d.then([&](QWidget* w) {
        auto* in = qobject_cast<QInputDialog*>(w);
        if (!in)
            return;
        title = in->windowTitle();
        label = in->labelText();
        in->setIntValue(2);
        in->accept();
    });
    QVERIFY(run("CentInsert"));
    QTRY_VERIFY(d.done());
    QCOMPARE(title, QStringLiteral("Add Rows"));
    QCOMPARE(label, QStringLiteral("Input Row Number to be Added."));
    QCOMPARE(t->model()->rowCount(), 62);
    QCOMPARE(e->fixedColumnTable()->model()->rowCount(), 62);
    // Two new rows stand at 4 and 5, so the old row 4 is found at 6 while row 3 keeps its place.
    QCOMPARE(m_matrix->getRowGUIDs().at(6), rowGUIDs.at(4));
    QCOMPARE(m_matrix->getRowGUIDs().at(3), rowGUIDs.at(3));
    QCOMPARE(m_matrix->getY(6, 0), y4);
    QCOMPARE(m_matrix->getMat(6, 7), v4);
    // Column 1 of the frozen table is octane, so the names and Y beside the values must have moved
    // with them.
    QCOMPARE(e->fixedColumnTable()->model()->index(6, 1).data().toDouble(), y4);

    // Three columns appended after the last: the X row grows with them.
    selectLine(10, false);
    // Column 10 is selected, but that only says that columns are meant: the new ones go to the
    // end, 401 + 3 = 404, and the first 401 GUIDs stay as they were.
    answerInput(d, 3, &label);
    QVERIFY(run("CentAppend"));
    QTRY_VERIFY(d.done());
    QCOMPARE(label, QStringLiteral("Input Column Number to be Added."));
    QCOMPARE(t->model()->columnCount(), 404);
    QCOMPARE(e->fixedRowTable()->model()->columnCount(), 404);
    QCOMPARE(m_matrix->getColGUIDs().mid(0, 401), colGUIDs);
    QCOMPARE(m_matrix->getColGUIDs().size(), 404);

    // Columns inserted before the selected one.
    selectLine(0, false);
    answerInput(d, 1);
    QVERIFY(run("CentInsert"));
    QTRY_VERIFY(d.done());
    // The new column takes index 0 and pushes the former first one to 1, which makes 405.
    QCOMPARE(m_matrix->getColGUIDs().at(1), colGUIDs.at(0));
    QCOMPARE(e->fixedRowTable()->model()->columnCount(), 405);

    // Cancelled: nothing changes.
    selectLine(0, true);
    // After Cancel both commands must report false and leave the 62 rows and 405 columns reached
    // above.
    answerInput(d, QVariant());
    QVERIFY(!run("CentAppend"));
    QTRY_VERIFY(d.done());
    answerInput(d, QVariant());
    QVERIFY(!run("CentInsert"));
    QTRY_VERIFY(d.done());
    QCOMPARE(t->model()->rowCount(), 62);
    QCOMPARE(t->model()->columnCount(), 405);
}

void TestMatrixWindow::headerTitleEditing()
{
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeTabeView* e = w.editor();
    QHeaderView* h = e->fixedColumnTable()->horizontalHeader();
    // The signal is emitted directly in place of a double click. Section 0 is the sample name,
    // section 1 the Y column.
    emit h->sectionDoubleClicked(1);   // the Y title
    QLineEdit* editor = e->titleEditor();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("octane"));
    // While the editor is open the matrix holds an empty title; the old text lives in the editor
    // until it is confirmed or put back.
    QCOMPARE(m_matrix->getY_Title().at(0), QString());
    editor->setText(QStringLiteral("RON"));
    emit editor->editingFinished();
    QCOMPARE(m_matrix->getY_Title().at(0), QStringLiteral("RON"));
    QCOMPARE(e->fixedColumnTable()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("RON"));
    // The X title in other letter case is refused and the old title returns.
    emit h->sectionDoubleClicked(1);
    // Each double click needs the editor fetched again, as the earlier pointer belongs to the edit
    // that has ended.
    editor = e->titleEditor();
    editor->setText(QStringLiteral("wavelength (NM)"));
    ModalDriver d;
    QString text;
    answerButton(d, QMessageBox::Ok, &text);
    emit editor->editingFinished();
    QTRY_VERIFY(d.done());
    QCOMPARE(text, QStringLiteral("Please Use another Name."));
    QCOMPARE(m_matrix->getY_Title().at(0), QStringLiteral("RON"));
    // Confirming unchanged keeps the title.
    emit h->sectionDoubleClicked(1);
    // The title is confirmed as it stands and must not be refused as a duplicate of itself. No
    // answer is queued here, so no message may come.
    emit e->titleEditor()->editingFinished();
    QCOMPARE(m_matrix->getY_Title().at(0), QStringLiteral("RON"));
}

void TestMatrixWindow::headerMenuKeepsOrReplacesSelection()
{
    MdiChildMatrix w(m_matrix);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QTableView* t = w.editor()->centreTable();
    t->selectColumn(2);
    t->selectionModel()->select(t->model()->index(0, 5), QItemSelectionModel::Select | QItemSelectionModel::Columns);
    QHeaderView* hh = t->horizontalHeader();
    auto rightClickHeader = [&](int col) {
        // The timer is started before the signal is emitted, because an open menu can hold up the
        // call until it closes. 50 ms later the menu is closed without a choice.
        QTimer::singleShot(50, [] {
            if (QWidget* m = QApplication::activePopupWidget())
                m->close();
        });
        emit hh->customContextMenuRequested(QPoint(hh->sectionViewportPosition(col) + 5, 5));
    };
    // Column 5 is part of the selection, so both columns stay selected for the menu's commands.
    rightClickHeader(5);
    QCOMPARE(t->selectionModel()->selectedColumns().size(), 2);
    // Column 7 lies outside it, so the right click selects that column alone.
    rightClickHeader(7);
    QCOMPARE(t->selectionModel()->selectedColumns().size(), 1);
    QCOMPARE(t->selectionModel()->selectedColumns().at(0).column(), 7);
}

void TestMatrixWindow::windowFactory()
{
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new Qtitan::RibbonStyle);
    MainWindowNew main;
    // Declared before the window made on it, so that the window is destroyed first.
    NodeMatrixDataRef result(QStringLiteral("r"), arma::mat(2, 2, arma::fill::ones), true, true);
    // createMdiChild leaves the window to the caller, hence the unique_ptr. The kind of node
    // decides the kind of window.
    std::unique_ptr<MdiChild> a(main.createMdiChild(&result));
    QVERIFY(qobject_cast<MdiChildMatrix*>(a.get()));
    QVERIFY(qobject_cast<MdiChildMatrix*>(a.get())->editor());
    auto* set = new NodeMatrixSubSet(QStringLiteral("s"), m_matrix, QVector<int>{0}, QVector<int>{0}, m_matrix);
    std::unique_ptr<MdiChild> b(main.createMdiChild(set));
    QVERIFY(qobject_cast<MdiChildMatrixSubSet*>(b.get()));
    // A node for which there is no window must give null and not a default window.
    NodeFolder odd(0x20a);
    QVERIFY(!main.createMdiChild(&odd));
    // A set made in the window's table reaches the main window.
    auto* w = qobject_cast<MdiChildMatrix*>(a.get());
    w->editor()->centreTable()->selectAll();
    QVERIFY(QMetaObject::invokeMethod(w->editor(), "CentCreatSubMatrix"));
    QCOMPARE(result.GetSubNode(NodeType::FolderRowSets)->GetChildren().size(), 1);
}

void TestMatrixWindow::screenshot()
{
    // LUMETRIX_GRAB=FILE.png keeps a picture of the window for looking at.
    const QString file = qEnvironmentVariable("LUMETRIX_GRAB");
    // Without the variable the test counts as skipped, not failed, so normal runs write no file.
    if (file.isEmpty())
        QSKIP("LUMETRIX_GRAB not set");
    MdiChildMatrix w(m_matrix);
    w.resize(1000, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    // One cell is selected so that the picture also shows how a selection is drawn.
    w.editor()->centreTable()->selectionModel()->select(w.editor()->centreTable()->model()->index(2, 3),
                                                       QItemSelectionModel::Select);
    QVERIFY(w.grab().save(file));
}

// The test shows widgets, so the macro's main() has to make a QApplication. The moc file is
// included after it because the class with Q_OBJECT is declared in a .cpp and not in a header.
QTEST_MAIN(TestMatrixWindow)
#include "test_matrixwindow.moc"
