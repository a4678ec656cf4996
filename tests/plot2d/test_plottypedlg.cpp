// The plot-type dialogs as a user answers them: which lines they offer as x
// axis for each priority, the keys they hand back (also for lines of the
// same title), the scatter dialog's internal plot with its symbol column,
// and OK, Cancel and closing.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/plot/PlotInterface.h"
#include "plot2d/dialogs/PlotTypeDlg.h"
#include "plot2d/dialogs/PlotTypeScatterDlg.h"

using namespace KVB::Interfaces;

namespace {

// A 4 x 3 matrix with two label rows ("label", "No." - a title equal to the
// running number's entry), two name columns, two X rows and two Y columns
// of the same title "y".
struct Fixture
{
    NodeProject project{QStringLiteral("p")};
    NodeMatrix* matrix = new NodeMatrix(QStringLiteral("m"), &project);

    Fixture()
    {
        arma::mat data(4, 3, arma::fill::randu);
        const QStringList r1{"a", "b", "c", "d"}, r2{"1", "2", "3", "4"};
        const QStringList c1{"v1", "v2", "v3"}, c2{"w1", "w2", "w3"};
        arma::mat X(2, 3, arma::fill::randu);
        arma::mat Y(4, 2, arma::fill::randu);
        const bool ok = matrix->resetData(QStringLiteral("m"), data, {r1, r2}, {c1, c2},
                                          {QStringLiteral("sample"), QStringLiteral("batch")},
                                          {QStringLiteral("label"), QStringLiteral("No.")}, {}, Y,
                                          {QStringLiteral("y"), QStringLiteral("y")}, X,
                                          {QStringLiteral("nm"), QStringLiteral("cm-1")}, nullptr, false);
        Q_ASSERT(ok);
        Q_UNUSED(ok);
    }
};

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Runs the dialog modally and lets answer act on it once it shows.
void runWith(QDialog* dlg, const std::function<void()>& answer)
{
    QTimer::singleShot(0, dlg, [dlg, answer] {
        QVERIFY(QTest::qWaitForWindowExposed(dlg, kPatientMs));
        answer();
    });
    dlg->exec();
}

} // namespace

class TestPlotTypeDlg : public QObject
{
    Q_OBJECT
private slots:
    void offersLinesByPriority();
    void keysByLineNotByTitle();
    void titlesAndDisabledPriority_data();
    void titlesAndDisabledPriority();
    void okCancelAndClose();
    void matrixWithoutLabelLines();
    void scatterExternalAndInternal();
    void scatterDisabledAndKinds();
};

void TestPlotTypeDlg::offersLinesByPriority()
{
    Fixture f;
    bool isRow = false, isExterior = false;
    PlotTypeDlg dlg(PlotLine, 0, &isRow, &isExterior, f.matrix, false);
    auto* priority = dlg.findChild<QComboBox*>(QStringLiteral("priorityBox"));
    auto* axis = dlg.findChild<QComboBox*>(QStringLiteral("axisXBox"));
    QVERIFY(priority && axis);
    // Whole rows selected: one curve per row, x from the label rows, the
    // running number or the X rows; the first label row is the initial key.
    QCOMPARE(priority->currentText(), QStringLiteral("Row First"));
    QVERIFY(isRow);
    QVERIFY(isExterior);
    QCOMPARE(items(axis), (QStringList{"label", "No.", "No.", "nm", "cm-1"}));
    QCOMPARE(dlg.getAxisX(), f.matrix->getColNamesGUIDs().at(0));
    QVERIFY(!dlg.isAxisXNumeric());
    axis->setCurrentIndex(4);
    QCOMPARE(dlg.getAxisX(), f.matrix->getXrowGUIDs().at(1));
    QVERIFY(dlg.isAxisXNumeric());

    // The priority changes the list, resets the key and writes the flag at
    // once.
    priority->setCurrentIndex(1);
    QVERIFY(!isRow);
    QCOMPARE(items(axis), (QStringList{"sample", "batch", "No.", "y", "y"}));
    QCOMPARE(dlg.getAxisX(), f.matrix->getRowNamesGUIDs().at(0));
    QVERIFY(!dlg.isAxisXNumeric());

    // Any other selection shape starts with columns.
    for (int shape : {1, 2, 5}) {
        bool row = true;
        PlotTypeDlg other(PlotArea, shape, &row, nullptr, f.matrix, false);
        QCOMPARE(other.findChild<QComboBox*>(QStringLiteral("priorityBox"))->currentIndex(), 1);
        QVERIFY(!row);
    }
    bool row = false;
    PlotTypeDlg oneRow(PlotBar, 4, &row, nullptr, f.matrix, false);
    QVERIFY(row);
}

void TestPlotTypeDlg::keysByLineNotByTitle()
{
    Fixture f;
    bool isRow = true, isExterior = true;
    PlotTypeDlg dlg(PlotLine, 0, &isRow, &isExterior, f.matrix, false);
    auto* axis = dlg.findChild<QComboBox*>(QStringLiteral("axisXBox"));
    // A label row titled "No." and the running number are two entries.
    axis->setCurrentIndex(1);
    QCOMPARE(dlg.getAxisX(), f.matrix->getColNamesGUIDs().at(1));
    QVERIFY(!dlg.isAxisXNumeric());
    axis->setCurrentIndex(2);
    QCOMPARE(dlg.getAxisX(), PlotInterface::numberFromOneKey());
    QVERIFY(dlg.isAxisXNumeric());

    // Two Y columns titled "y" keep their own keys.
    dlg.findChild<QComboBox*>(QStringLiteral("priorityBox"))->setCurrentIndex(1);
    axis->setCurrentIndex(3);
    QCOMPARE(dlg.getAxisX(), f.matrix->getYcolGUIDs().at(0));
    axis->setCurrentIndex(4);
    QCOMPARE(dlg.getAxisX(), f.matrix->getYcolGUIDs().at(1));
    QVERIFY(dlg.isAxisXNumeric());
}

void TestPlotTypeDlg::titlesAndDisabledPriority_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<QString>("title");
    QTest::newRow("line") << int(PlotLine) << "Line";
    QTest::newRow("area") << int(PlotArea) << "Area";
    QTest::newRow("stick") << int(PlotStick) << "Stick";
    QTest::newRow("bar") << int(PlotBar) << "Bar";
    QTest::newRow("image") << int(PlotImage) << "Image";
    QTest::newRow("none") << int(PlotNone) << "Unknown";
    QTest::newRow("other") << 42 << "Unknown";
}

void TestPlotTypeDlg::titlesAndDisabledPriority()
{
    QFETCH(int, curveType);
    QFETCH(QString, title);
    Fixture f;
    bool isRow = true;
    PlotTypeDlg dlg(curveType, 1, &isRow, nullptr, f.matrix, true);
    QCOMPARE(dlg.windowTitle(), title);
    // One row or column selected: the priority is fixed, the x axis is not.
    QVERIFY(!dlg.findChild<QComboBox*>(QStringLiteral("priorityBox"))->isEnabled());
    QVERIFY(dlg.findChild<QComboBox*>(QStringLiteral("axisXBox"))->isEnabled());
}

void TestPlotTypeDlg::okCancelAndClose()
{
    Fixture f;
    bool isRow = true, isExterior = true;
    {
        PlotTypeDlg dlg(PlotLine, 0, &isRow, &isExterior, f.matrix, false);
        runWith(&dlg, [&] {
            dlg.findChild<QComboBox*>(QStringLiteral("axisXBox"))->setCurrentIndex(3);
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        QVERIFY(dlg.isOkClicked());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.getAxisX(), f.matrix->getXrowGUIDs().at(0));
    }
    {
        PlotTypeDlg dlg(PlotLine, 0, &isRow, &isExterior, f.matrix, false);
        runWith(&dlg, [&] { QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton); });
        QVERIFY(!dlg.isOkClicked());
    }
    {
        PlotTypeDlg dlg(PlotLine, 0, &isRow, &isExterior, f.matrix, false);
        runWith(&dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
        QVERIFY(!dlg.isOkClicked());
    }
}

void TestPlotTypeDlg::matrixWithoutLabelLines()
{
    NodeProject project(QStringLiteral("p"));
    arma::mat v(3, 2, arma::fill::ones);
    auto* plain = new NodeMatrix(QStringLiteral("plain"), v, false, false, &project);
    bool isRow = true;
    PlotTypeDlg dlg(PlotLine, 0, &isRow, nullptr, plain, false);
    auto* axis = dlg.findChild<QComboBox*>(QStringLiteral("axisXBox"));
    QCOMPARE(items(axis), QStringList{"No."});
    QCOMPARE(dlg.getAxisX(), PlotInterface::numberFromOneKey());
    QVERIFY(dlg.isAxisXNumeric());
}

void TestPlotTypeDlg::scatterExternalAndInternal()
{
    Fixture f;
    bool isRow = true, isExterior = true;
    PlotTypeScatterDlg dlg(1, &isRow, &isExterior, f.matrix, false);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    auto* style = dlg.findChild<QComboBox*>(QStringLiteral("styleBox"));
    auto* priority = dlg.findChild<QComboBox*>(QStringLiteral("priorityBox"));
    auto* axis = dlg.findChild<QComboBox*>(QStringLiteral("axisXBox"));
    auto* symbol = dlg.findChild<QComboBox*>(QStringLiteral("symbolBox"));
    QVERIFY(style && priority && axis && symbol);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Scatter"));
    // External, columns (shape 1): the row flag is written at construction.
    QVERIFY(!isRow);
    QVERIFY(isExterior);
    QCOMPARE(items(axis), (QStringList{"sample", "batch", "No.", "y", "y"}));
    QVERIFY(axis->isVisible());
    QVERIFY(!symbol->isVisible());
    axis->setCurrentIndex(4);
    QCOMPARE(dlg.getAxisX(), f.matrix->getYcolGUIDs().at(1));
    QCOMPARE(dlg.getSymbolColumn(), QString());

    // Internal, columns: no x axis (its key stays), the Y columns as symbol
    // column, each of the same-titled ones with its own key.
    style->setCurrentIndex(1);
    QVERIFY(!isExterior);
    QVERIFY(!axis->isVisible());
    QVERIFY(symbol->isVisible() && symbol->isEnabled());
    QCOMPARE(items(symbol), (QStringList{"y", "y"}));
    QCOMPARE(dlg.getAxisX(), f.matrix->getYcolGUIDs().at(1));
    symbol->setCurrentIndex(1);
    QCOMPARE(dlg.getSymbolColumn(), f.matrix->getYcolGUIDs().at(1));

    // Internal, rows: no symbol column either; the chosen one is kept.
    priority->setCurrentIndex(0);
    QVERIFY(isRow);
    QVERIFY(!symbol->isVisible());
    QVERIFY(!axis->isVisible());
    QCOMPARE(dlg.getSymbolColumn(), f.matrix->getYcolGUIDs().at(1));

    // Back to external: the x axis returns, refilled for rows.
    style->setCurrentIndex(0);
    QVERIFY(isExterior);
    QVERIFY(axis->isVisible() && axis->isEnabled());
    QCOMPARE(items(axis), (QStringList{"label", "No.", "No.", "nm", "cm-1"}));
    QCOMPARE(dlg.getAxisX(), f.matrix->getColNamesGUIDs().at(0));

    // OK takes the symbol column shown.
    style->setCurrentIndex(1);
    priority->setCurrentIndex(1);
    symbol->setCurrentIndex(0);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    QVERIFY(dlg.isOkClicked());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.getSymbolColumn(), f.matrix->getYcolGUIDs().at(0));
}

void TestPlotTypeDlg::scatterDisabledAndKinds()
{
    Fixture f;
    bool isRow = false, isExterior = true;
    // One line selected: neither style nor priority can change.
    PlotTypeScatterDlg fixed(4, &isRow, &isExterior, f.matrix, true);
    QVERIFY(isRow);
    QVERIFY(!fixed.findChild<QComboBox*>(QStringLiteral("styleBox"))->isEnabled());
    QVERIFY(!fixed.findChild<QComboBox*>(QStringLiteral("priorityBox"))->isEnabled());
    QVERIFY(fixed.findChild<QComboBox*>(QStringLiteral("axisXBox"))->isEnabled());

    // With the leading kind the dialog takes that kind's title; otherwise
    // it behaves the same.
    PlotTypeScatterDlg scatter(PlotScatter, 0, &isRow, &isExterior, f.matrix, false);
    QCOMPARE(scatter.windowTitle(), QStringLiteral("Scatter"));
    PlotTypeScatterDlg other(PlotLine, 0, &isRow, &isExterior, f.matrix, false);
    QCOMPARE(other.windowTitle(), QStringLiteral("Line"));
    QCOMPARE(items(other.findChild<QComboBox*>(QStringLiteral("axisXBox"))),
             (QStringList{"label", "No.", "No.", "nm", "cm-1"}));
}

QTEST_MAIN(TestPlotTypeDlg)
#include "test_plottypedlg.moc"
