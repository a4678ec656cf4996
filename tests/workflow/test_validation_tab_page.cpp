// The cross-validation set-up page: starting settings from the command, the
// coupled segment counts, the table of the library's divisions, custom
// editing with the unplaced samples and the holder's OK signal, the segment
// vector, and matrices that change or go away.
#include <functional>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "algorithms/models/ModelCodes.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/varsel/NodeCommandVarSelFisherCoeff.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "project/DefineRangeDlg.h"
#include "cvpage/ValidationTabPage.h"
#include "support/CrossValidatedModels.h"

using namespace KVB::Interfaces;

using CommandMaker = std::function<std::unique_ptr<QObject>()>;
Q_DECLARE_METATYPE(CommandMaker)

namespace {

std::unique_ptr<NodeMatrix> samples(int n)
{
    return std::make_unique<NodeMatrix>(QStringLiteral("train"), arma::mat(n, 4, arma::fill::randu), true, true);
}

// A PLS command set to a kind and a number of segments.
std::unique_ptr<QObject> plsCommand(int kind, int folds)
{
    auto cmd = std::make_unique<NodeCommandModelPLS>();
    ModelParms p = cmd->parms();
    p.cvType = kind;
    p.fold = folds;
    if (!cmd->setParms(p))
        qFatal("PLS command refused kind %d, %d segments", kind, folds);
    return cmd;
}

// The page's widgets, as the user sees them.
struct PageView
{
    explicit PageView(ValidationTabPage* page)
        : page(page), method(page->findChild<QComboBox*>(QStringLiteral("methodCombo"))),
          segments(page->findChild<QSpinBox*>(QStringLiteral("segmentSpin"))),
          perSegment(page->findChild<QSpinBox*>(QStringLiteral("samplesPerSegmentSpin"))),
          table(page->findChild<QTableWidget*>(QStringLiteral("segmentTable"))),
          current(page->findChild<QLineEdit*>(QStringLiteral("currentSegmentEdit"))),
          select(page->findChild<QPushButton*>(QStringLiteral("selectButton"))),
          notFound(page->findChild<QLineEdit*>(QStringLiteral("notFoundEdit")))
    {
        if (!method || !segments || !perSegment || !table || !current || !select || !notFound)
            qFatal("ValidationTabPage lacks a widget the test drives");
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QStringList lists() const
    {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << cell(r, 2);
        return out;
    }
    QStringList counts() const
    {
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r)
            out << cell(r, 1);
        return out;
    }
    // Types text into the current-segment line of table row `row` and
    // finishes with Return.
    void writeSegment(int row, const QString& text)
    {
        table->setCurrentCell(row, 2);
        current->clear();
        QTest::keyClicks(current, text);
        QTest::keyClick(current, Qt::Key_Return);
    }

    ValidationTabPage* page;
    QComboBox* method;
    QSpinBox* segments;
    QSpinBox* perSegment;
    QTableWidget* table;
    QLineEdit* current;
    QPushButton* select;
    QLineEdit* notFound;
};

// The table shows the vector: row k numbers k + 1 and lists, ascending, the
// samples of the k-th distinct segment value.
void verifyTableShows(const PageView& v, const arma::Col<unsigned int>& index, int n)
{
    QCOMPARE(int(index.n_elem), n);
    const arma::Col<unsigned int> values = arma::unique(index);
    QCOMPARE(v.table->rowCount(), int(values.n_elem));
    for (arma::uword k = 0; k < values.n_elem; ++k) {
        QStringList expected;
        for (arma::uword i = 0; i < index.n_elem; ++i)
            if (index(i) == values(k))
                expected << QString::number(i + 1);
        QCOMPARE(v.cell(int(k), 0), QString::number(k + 1));
        QCOMPARE(v.cell(int(k), 1), QString::number(expected.size()));
        QCOMPARE(v.cell(int(k), 2), expected.join(QLatin1Char(',')));
    }
}

} // namespace

class TestValidationTabPage : public QObject
{
    Q_OBJECT

private slots:
    void startsFromTheCommand_data();
    void startsFromTheCommand();
    void startsFromEveryCrossValidatedModel();
    void coupledSpinBoxes_data();
    void coupledSpinBoxes();
    void leaveOneOutAndCustomRows();
    void customEditing();
    void emptyCustomRow();
    void selectDialogWritesTheSegment();
    void matrixChangesAndGoesAway();
};

void TestValidationTabPage::startsFromTheCommand_data()
{
    QTest::addColumn<CommandMaker>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("segmentCount");
    QTest::addColumn<bool>("countsEnabled");
    QTest::addColumn<bool>("customEnabled");

    using Make = CommandMaker;
    // n = 10 throughout: 4 segments give 2 per segment, and so 5 segments.
    QTest::newRow("PLS systematic 112233") << Make([] { return plsCommand(2, 4); }) << 2 << 5 << true << false;
    QTest::newRow("PLS leave-one-out") << Make([] { return plsCommand(0, 7); }) << 0 << 10 << false << false;
    QTest::newRow("MLR custom") << Make([] {
        auto cmd = std::make_unique<NodeCommandModelMLR>();
        NodeCommandModelMLR::Parms p = cmd->parms();
        p.cvType = 4;
        p.fold = 2;
        if (!cmd->setParms(p))
            qFatal("MLR refused its cross-validation");
        return std::unique_ptr<QObject>(std::move(cmd));
    }) << 4 << 2 << true << true;
    QTest::newRow("UVE-PLS random") << Make([] {
        auto cmd = std::make_unique<NodeCommandVarSelPLSUVE>();
        VarSelParms p = cmd->parms();
        p.cvType = 1;
        p.fold = 5;
        if (!cmd->setParms(p))
            qFatal("UVE-PLS refused its cross-validation");
        return std::unique_ptr<QObject>(std::move(cmd));
    }) << 1 << 5 << true << false;
    // Not among the cross-validated commands, though it holds a kind: the
    // page keeps its own start, leave-one-out.
    QTest::newRow("Fisher ratio") << Make([] {
        auto cmd = std::make_unique<NodeCommandVarSelFisherCoeff>();
        VarSelParms p = cmd->parms();
        p.cvType = 2;
        p.fold = 4;
        if (!cmd->setParms(p))
            qFatal("Fisher ratio refused its cross-validation");
        return std::unique_ptr<QObject>(std::move(cmd));
    }) << 0 << 10 << false << false;
    QTest::newRow("no command") << Make([] { return std::unique_ptr<QObject>(); }) << 0 << 10 << false << false;
}

void TestValidationTabPage::startsFromTheCommand()
{
    QFETCH(CommandMaker, command);
    QFETCH(int, kind);
    QFETCH(int, segmentCount);
    QFETCH(bool, countsEnabled);
    QFETCH(bool, customEnabled);

    auto data = samples(10);
    auto cmd = command();
    ValidationTabPage page(nullptr, cmd.get());
    PageView v(&page);
    emit page.matChanged(data.get());

    // The kinds in the order of their codes, the first as the program has
    // always written it.
    QStringList kinds;
    for (int i = 0; i < v.method->count(); ++i)
        kinds << v.method->itemText(i);
    QCOMPARE(kinds, (QStringList{QStringLiteral("Leave-One-Out (LOO))"), QStringLiteral("Random"),
                                 QStringLiteral("Systematic Selection (Mode 112233)"),
                                 QStringLiteral("Systematic Selection (Mode 123123)"), QStringLiteral("Custom")}));
    QCOMPARE(v.method->currentIndex(), kind);
    QCOMPARE(page.cvType(), kind);
    QCOMPARE(v.segments->value(), segmentCount);
    QCOMPARE(page.segmentCount(), segmentCount);
    QCOMPARE(v.segments->isEnabled(), countsEnabled);
    QCOMPARE(v.perSegment->isEnabled(), countsEnabled);
    QCOMPARE(v.current->isEnabled(), customEnabled);
    QCOMPARE(v.select->isEnabled(), customEnabled);
    QCOMPARE(v.segments->minimum(), 2);
    QCOMPARE(v.segments->maximum(), 10);
    QCOMPARE(v.perSegment->maximum(), 5);
    QVERIFY(v.notFound->text().isEmpty());
    verifyTableShows(v, page.getCVIndex(), 10);
}

// Every model command the project can hold, each set to systematic 112233
// in 4 segments: the page starts from the thirteen that take a
// cross-validation (PCA, KNN, PCA-MD, PLS2-DA, O-PLS-DA, PCR, MLR, PLS2,
// O-PLS, PLS, PLS-DA, SVC, SVR) and keeps its own start, leave-one-out,
// for every other (HCA, K-means, SIMCA, the methods not available, the
// catalogue's folder).
void TestValidationTabPage::startsFromEveryCrossValidatedModel()
{
    const QSet<int> taken = crossValidatedModelCommands();
    auto data = samples(10);
    int models = 0;
    for (int type : NodeFactrory::knownTypes()) {
        std::unique_ptr<NodeBase> node(NodeFactrory::CreateNode(type));
        auto* command = qobject_cast<NodeCommandModel*>(node.get());
        if (!command)
            continue;
        ++models;
        ModelParms p = command->parms();
        p.cvType = KVB::CV_Blocks;
        p.fold = 4;
        QVERIFY2(command->setParms(p), command->metaObject()->className());
        ValidationTabPage page(nullptr, command);
        PageView v(&page);
        emit page.matChanged(data.get());
        const bool starts = taken.contains(type);
        QVERIFY2(page.cvType() == (starts ? int(KVB::CV_Blocks) : int(KVB::CV_LeaveOneOut)),
                 command->metaObject()->className());
        // 4 segments of 10 give 2 per segment, and so 5 segments.
        QVERIFY2(page.segmentCount() == (starts ? 5 : 10), command->metaObject()->className());
    }
    QVERIFY(models > int(taken.size()));
}

void TestValidationTabPage::coupledSpinBoxes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("startSegments");
    QTest::addColumn<int>("startPerSegment");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("perSegment");

    QTest::newRow("10: 3 of 3, type 4") << 10 << 3 << 3 << 4 << 5 << 2;
    QTest::newRow("10: 5 of 2, type 4") << 10 << 5 << 2 << 4 << 4 << 2;
    QTest::newRow("10: 5 of 2, type 6") << 10 << 5 << 2 << 6 << 10 << 1;
    QTest::newRow("10: 10 of 1, type 6") << 10 << 10 << 1 << 6 << 6 << 1;
    QTest::newRow("300: 10 of 30, type 2") << 300 << 10 << 30 << 2 << 2 << 150;
}

void TestValidationTabPage::coupledSpinBoxes()
{
    QFETCH(int, n);
    QFETCH(int, startSegments);
    QFETCH(int, startPerSegment);
    QFETCH(int, typed);
    QFETCH(int, segments);
    QFETCH(int, perSegment);

    auto data = samples(n);
    auto cmd = plsCommand(3, startSegments);
    ValidationTabPage page(nullptr, cmd.get());
    PageView v(&page);
    emit page.matChanged(data.get());
    QCOMPARE(v.segments->value(), startSegments);
    QCOMPARE(v.perSegment->value(), startPerSegment);

    v.segments->setValue(typed);
    QCOMPARE(v.segments->value(), segments);
    QCOMPARE(v.perSegment->value(), perSegment);
    QCOMPARE(page.segmentCount(), segments);
    // The table follows the library's "123123" division of the new count.
    QCOMPARE(v.table->rowCount(), segments);
    verifyTableShows(v, page.getCVIndex(), n);
}

void TestValidationTabPage::leaveOneOutAndCustomRows()
{
    auto data = samples(10);
    auto cmd = plsCommand(4, 5);
    ValidationTabPage page(nullptr, cmd.get());
    PageView v(&page);
    QSignalSpy enable(&page, &ValidationTabPage::enableOKApplyBtnSignal);
    emit page.matChanged(data.get());

    // Custom starts from the library's division, which the user then edits.
    QCOMPARE(v.table->rowCount(), 5);
    const QStringList start = v.lists();
    verifyTableShows(v, page.getCVIndex(), 10);

    // Fewer segments: rows go from the end, their samples are unplaced and
    // the holder's OK goes off.
    v.segments->setValue(4);
    QCOMPARE(v.segments->value(), 4);
    QCOMPARE(v.lists(), start.mid(0, 4));
    QCOMPARE(v.notFound->text(), start.at(4));
    QVERIFY(!enable.isEmpty());
    QCOMPARE(enable.last().at(0).toBool(), false);

    // More segments (6 -> 1 per segment -> 10): empty rows numbered on.
    v.segments->setValue(6);
    QCOMPARE(v.segments->value(), 10);
    QCOMPARE(v.table->rowCount(), 10);
    QCOMPARE(v.lists().mid(0, 4), start.mid(0, 4));
    for (int r = 4; r < 10; ++r) {
        QCOMPARE(v.cell(r, 0), QString::number(r + 1));
        QCOMPARE(v.cell(r, 1), QStringLiteral("0"));
        QCOMPARE(v.cell(r, 2), QString());
    }
    QCOMPARE(v.notFound->text(), start.at(4));
    QVERIFY(!page.isTableComplete());

    // Leave-one-out: n segments of 1, counts disabled, the table refreshed,
    // and the unplaced samples cleared, which gives the holder its OK back.
    enable.clear();
    v.method->setCurrentIndex(0);
    QCOMPARE(v.segments->value(), 10);
    QCOMPARE(v.perSegment->value(), 1);
    QVERIFY(!v.segments->isEnabled());
    QVERIFY(!v.perSegment->isEnabled());
    QVERIFY(!v.current->isEnabled());
    QVERIFY(!v.select->isEnabled());
    QVERIFY(v.notFound->text().isEmpty());
    QCOMPARE(enable.size(), 1);
    QCOMPARE(enable.last().at(0).toBool(), true);
    const arma::Col<unsigned int> loo = page.getCVIndex();
    verifyTableShows(v, loo, 10);
    QCOMPARE(int(arma::unique(loo).eval().n_elem), 10);
    QVERIFY(page.isTableComplete());
}

void TestValidationTabPage::customEditing()
{
    auto data = samples(10);
    auto cmd = plsCommand(4, 3);
    ValidationTabPage page(nullptr, cmd.get());
    PageView v(&page);
    emit page.matChanged(data.get());
    QCOMPARE(v.table->rowCount(), 3);

    // Editing with no current row changes nothing.
    v.table->setCurrentCell(-1, -1);
    const QStringList before = v.lists();
    v.current->setText(QStringLiteral("1,2"));
    QTest::keyClick(v.current, Qt::Key_Return);
    QCOMPARE(v.lists(), before);

    // Choosing a row shows its list in the line.
    v.table->setCurrentCell(1, 0);
    QCOMPARE(v.current->text(), before.at(1));

    // Make segment 3 list 2,7 and place every other sample but 3 and 6.
    v.writeSegment(2, QStringLiteral("2,7"));
    v.writeSegment(1, QStringLiteral("4,8,9,10"));
    v.writeSegment(0, QStringLiteral("1,5"));
    QCOMPARE(v.lists(), QStringList({"1,5", "4,8,9,10", "2,7"}));
    QCOMPARE(v.notFound->text(), QStringLiteral("3,6"));

    // 5,2 into segment 1: its list is sorted, 2 leaves segment 3, both
    // counts follow; the unplaced samples stay as they were.
    QSignalSpy enable(&page, &ValidationTabPage::enableOKApplyBtnSignal);
    v.writeSegment(0, QStringLiteral("5,2"));
    QCOMPARE(v.lists(), QStringList({"2,5", "4,8,9,10", "7"}));
    QCOMPARE(v.counts(), QStringList({"2", "4", "1"}));
    QCOMPARE(v.current->text(), QStringLiteral("2,5"));
    QCOMPARE(v.notFound->text(), QStringLiteral("1,3,6"));
    QCOMPARE(enable.size(), 1);
    QCOMPARE(enable.last().at(0).toBool(), false);

    // Sanitising: numbers outside 1..n, zero and repetitions are dropped.
    v.writeSegment(1, QStringLiteral("3,1,1,12,0"));
    QCOMPARE(v.current->text(), QStringLiteral("1,3"));
    QCOMPARE(v.lists(), QStringList({"2,5", "1,3", "7"}));
    QCOMPARE(v.notFound->text(), QStringLiteral("4,6,8,9,10"));

    // Placing the rest gives the holder its OK back.
    enable.clear();
    v.writeSegment(2, QStringLiteral("7,4,6,8,9,10"));
    QVERIFY(v.notFound->text().isEmpty());
    QCOMPARE(enable.size(), 1);
    QCOMPARE(enable.last().at(0).toBool(), true);
    QVERIFY(page.isTableComplete());
    const arma::Col<unsigned int> expected{1, 0, 1, 2, 0, 2, 2, 2, 2, 2};
    QVERIFY(arma::all(page.getCVIndex() == expected));
}

void TestValidationTabPage::emptyCustomRow()
{
    auto data = samples(6);
    auto cmd = plsCommand(4, 3);
    ValidationTabPage page(nullptr, cmd.get());
    PageView v(&page);
    emit page.matChanged(data.get());
    QCOMPARE(v.table->rowCount(), 3);

    v.writeSegment(0, QStringLiteral("2,4"));
    v.writeSegment(2, QStringLiteral("1,3,5"));
    v.writeSegment(1, QString());
    QCOMPARE(v.lists(), QStringList({"2,4", "", "1,3,5"}));
    QCOMPARE(v.counts(), QStringList({"2", "0", "3"}));
    QCOMPARE(v.notFound->text(), QStringLiteral("6"));
    QVERIFY(!page.isTableComplete());

    // The empty row takes no number: segment 3 becomes 1, and sample 6,
    // named nowhere, stays in segment 0.
    const arma::Col<unsigned int> expected{1, 0, 1, 0, 1, 0};
    QVERIFY(arma::all(page.getCVIndex() == expected));
}

void TestValidationTabPage::selectDialogWritesTheSegment()
{
    auto data = samples(8);
    auto cmd = plsCommand(4, 2);
    ValidationTabPage page(nullptr, cmd.get());
    PageView v(&page);

    // Without a matrix the button opens nothing.
    bool opened = false;
    QTimer watch;
    QString startText;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<DefineRowRangeDlg*>(QApplication::activeModalWidget())) {
            opened = true;
            startText = dlg->rangeText();
            dlg->rangeEdit()->setText(QStringLiteral("8,6,3"));
            dlg->accept();
        }
    });
    watch.start(20);
    v.select->setEnabled(true);
    v.select->click();
    QVERIFY(!opened);

    emit page.matChanged(data.get());
    QCOMPARE(v.table->rowCount(), 2);
    v.table->setCurrentCell(1, 0);
    const QString second = v.current->text();
    v.select->click();
    QVERIFY(opened);
    QCOMPARE(startText, second);
    QCOMPARE(v.cell(1, 2), QStringLiteral("3,6,8"));
    QCOMPARE(v.current->text(), QStringLiteral("3,6,8"));
    QCOMPARE(v.cell(1, 1), QStringLiteral("3"));
}

void TestValidationTabPage::matrixChangesAndGoesAway()
{
    auto first = samples(10);
    auto cmd = plsCommand(4, 5);
    ValidationTabPage page(first.get(), cmd.get());
    PageView v(&page);
    emit page.matChanged(first.get());
    v.segments->setValue(4);
    QCOMPARE(v.notFound->text(), QStringLiteral("5,10"));

    // No matrix: nothing of the earlier matrix is left to index, whatever
    // the user then does with the counts.
    emit page.matChanged(nullptr);
    QCOMPARE(v.table->rowCount(), 0);
    QVERIFY(v.notFound->text().isEmpty());
    QVERIFY(page.isTableComplete());
    QCOMPARE(int(page.getCVIndex().n_elem), 0);
    v.segments->setValue(6);
    QCOMPARE(int(page.getCVIndex().n_elem), 0);
    v.table->setCurrentCell(0, 2);
    v.current->setText(QStringLiteral("3,9"));
    QTest::keyClick(v.current, Qt::Key_Return);
    QCOMPARE(int(page.getCVIndex().n_elem), 0);
    QVERIFY(v.notFound->text().isEmpty());

    // A smaller matrix: new ranges and the library's division of it.
    auto second = samples(6);
    emit page.matChanged(second.get());
    QCOMPARE(v.segments->maximum(), 6);
    QCOMPARE(v.perSegment->maximum(), 3);
    QCOMPARE(v.method->currentIndex(), 4);
    QVERIFY(v.notFound->text().isEmpty());
    verifyTableShows(v, page.getCVIndex(), 6);
}

QTEST_MAIN(TestValidationTabPage)
#include "test_validation_tab_page.moc"
