// Numbers in table cells: whatever the width of its column, a cell shows
// the magnitude of its value (the exponent is never cut off), all its
// digits once the column is wide enough, and the user can widen a column
// by dragging or double-clicking its header edge.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <cmath>
#include <memory>

#include "support/DrawnTexts.h"
#include "base/FittedNumberText.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "tables/FreezeSubTabeView.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"

using namespace KVB::Interfaces;

namespace {

// The power of ten of a shown number, read back from its text.
int decade(const QString& text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    return ok && v != 0.0 ? int(std::floor(std::log10(std::fabs(v)))) : 1000;
}

// The texts drawn inside one table's viewport.
QStringList cellTexts(QTableView* table)
{
    return drawnStrings(table->viewport());
}

const double kSmall = -1.2699012345678e-14;
const double kTiny = -9.3731100000002e-15;
const double kLarge = 123456789012.5;
const double kFraction = 0.000123456789;
const double kPlain = 3.25;

} // namespace

class TestNumberCells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The text chosen for widths from ample to one character: it always
    // fits, never loses the exponent or the sign, and keeps every digit
    // when there is room.
    void fittedTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("small negative") << kSmall;
        QTest::newRow("tiny") << kTiny;
        QTest::newRow("large") << kLarge;
        QTest::newRow("fraction") << kFraction;
        QTest::newRow("plain") << kPlain;
        QTest::newRow("huge") << 6.02214076e+200;
        QTest::newRow("denormal") << 4.9e-324;
    }
    void fittedTexts()
    {
        QFETCH(double, value);
        const QFont font;
        const QFontMetrics fm(font);
        const QString full = FittedNumberText::full(value, QLocale::c());
        QCOMPARE(QLocale::c().toDouble(full), value);
        QCOMPARE(FittedNumberText::fitted(value, fm, fm.horizontalAdvance(full), QLocale::c()), full);
        const int magnitude = decade(full);
        // Down to the room of one digit and the exponent.
        const int least = fm.horizontalAdvance(QLocale::c().toString(value, 'e', 0));
        for (int width = fm.horizontalAdvance(full) - 1; width >= least; --width) {
            const QString shown = FittedNumberText::fitted(value, fm, width, QLocale::c());
            QVERIFY2(fm.horizontalAdvance(shown) <= width, qPrintable(shown));
            // Rounding may carry into the next power of ten, never further.
            QVERIFY2(std::abs(decade(shown) - magnitude) <= 1, qPrintable(shown + QLatin1String(" for ") + full));
            QCOMPARE(shown.startsWith(QLatin1Char('-')), value < 0);
        }
        // Too narrow for a digit: the mantissa goes, the exponent stays.
        if (std::fabs(value) < 1e-4 || std::fabs(value) >= 1e6) {
            const QString narrow = FittedNumberText::fitted(value, fm, fm.horizontalAdvance(QStringLiteral("e-14")) + 2,
                                                            QLocale::c());
            QVERIFY2(narrow.contains(QLatin1Char('e')), qPrintable(narrow));
        }
    }

    // The matrix editor at its default column width: each cell shows its
    // value's magnitude; widened by a double click on the header edge, the
    // column shows every digit; dragging the edge widens it too.
    void matrixEditorCells()
    {
        NodeProject project(QStringLiteral("p"));
        const arma::mat values{{kSmall, kLarge, kFraction, kPlain, kTiny}};
        auto* m = new NodeMatrix(QStringLiteral("numbers"), values, true, true);
        project.PushBackChildNode(m);
        MdiChildMatrix window(m);
        window.resize(900, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
        QTableView* centre = window.editor()->centreTable();
        QHeaderView* header = centre->horizontalHeader();
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Interactive);

        const QStringList shown = cellTexts(centre);
        const double expected[] = {kSmall, kLarge, kFraction, kPlain, kTiny};
        QCOMPARE(shown.size(), 5);
        for (int c = 0; c < 5; ++c) {
            const QString full = FittedNumberText::full(expected[c], QLocale::c());
            QVERIFY2(std::abs(decade(shown.at(c)) - decade(full)) <= 1,
                     qPrintable(shown.at(c) + QLatin1String(" shown for ") + full));
            QVERIFY2(!shown.at(c).contains(QChar(0x2026)), qPrintable(shown.at(c)));
            QVERIFY(QFontMetrics(centre->font()).horizontalAdvance(shown.at(c)) < centre->columnWidth(c));
        }
        QCOMPARE(shown.at(0).right(4), QStringLiteral("e-14"));
        QCOMPARE(shown.at(4).right(4), QStringLiteral("e-15"));

        // A double click on the right edge of column 0 fits it to its value.
        const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(edge, header->height() / 2));
        QTRY_COMPARE(cellTexts(centre).value(0), FittedNumberText::full(kSmall, QLocale::c()));
        // The fixed rows above follow the centre's widths.
        QCOMPARE(window.editor()->fixedRowTable()->columnWidth(0), centre->columnWidth(0));

        // Dragging the right edge of column 1 widens it.
        const int before = centre->columnWidth(1);
        const int right = header->sectionViewportPosition(1) + header->sectionSize(1) - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(right, y));
        QMouseEvent move(QEvent::MouseMove, QPoint(right + 120, y), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &move);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(right + 120, y));
        QVERIFY2(centre->columnWidth(1) >= before + 100, qPrintable(QString::number(centre->columnWidth(1))));
        QCOMPARE(cellTexts(centre).value(1), FittedNumberText::full(kLarge, QLocale::c()));
    }

    // The read-only subset view (result tables, sets): its cells and its
    // fixed X row are fitted alike.
    void subsetViewCells()
    {
        NodeProject project(QStringLiteral("p"));
        arma::mat values{{kSmall, kLarge}, {kTiny, kFraction}};
        auto* m = new NodeMatrix(QStringLiteral("numbers"), values, true, true);
        project.PushBackChildNode(m);
        QVERIFY(m->setX(arma::mat{{kTiny, kLarge}}));
        auto* rows = new NodeMatrixRowSet(QStringLiteral("rows"), m, QVector<int>{0, 1});
        m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
        MdiChildMatrixSubSet window(rows);
        window.resize(600, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
        auto* view = window.findChild<FreezeSubTabeView*>();
        QVERIFY(view);
        const QStringList centre = cellTexts(view->centreTable());
        QCOMPARE(centre.size(), 4);
        QCOMPARE(centre.at(0).right(4), QStringLiteral("e-14"));
        QCOMPARE(centre.at(2).right(4), QStringLiteral("e-15"));
        for (const QString& t : centre)
            QVERIFY2(!t.contains(QChar(0x2026)), qPrintable(t));
        const QStringList header = cellTexts(view->fixedRowTable());
        QVERIFY2(header.join(QLatin1Char(' ')).contains(QLatin1String("e-15")), qPrintable(header.join('|')));
    }
};

QTEST_MAIN(TestNumberCells)
#include "test_numbercells.moc"
