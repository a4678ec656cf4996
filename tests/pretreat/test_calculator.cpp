/*
 * Tests the expression calculator at three levels: the muparserx engine with the added function
 * package, ExpressionCalculator over whole columns or rows, and the dialog that puts a result into
 * a project. Fixed tables give known values and messages, while engineResult computes the same
 * expressions with the engine itself, as a reference the calculator must match bit for bit. The
 * dialog tests build a Fixture, choose its matrix, press OK with an expression, then read the
 * error label and the children of the project. The expression history outlives each dialog, so
 * entries made by one test can be present in the next.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QtTest>

#include <armadillo>

#include <muparserx/mpParser.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/ModalDriver.h"
#include "algorithms/pretreat/CalcPackage.h"
#include "algorithms/pretreat/ExpressionCalculator.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "params/PreCalculatePropertyDlg.h"
#include "pretreat/DefineExpression.h"
#include "pretreat/PretreatDialog_Calculate.h"
#include "projectmodel/ProjectTreeModel.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;
using KVB::Calc::ExpressionCalculator;

// Lets an Outcome travel through QVariant, which addColumn and QFETCH need. It must stand outside
// any namespace and before the first use of the type in a table.
Q_DECLARE_METATYPE(ExpressionCalculator::Outcome)

namespace {

// Three columns: V1 = 1 2 3, V2 = -4 9 0, V3 = 2.5 -2.5 0.5.
arma::mat smallData()
{
    // The braces list rows, so V1 reads down the first numbers while S1 is the row 1, -4, 2.5.
    return arma::mat{{1, -4, 2.5}, {2, 9, -2.5}, {3, 0, 0.5}};
}

// A project with one matrix "D" and the tree model over it. The member order matters: the model is
// built from the address of project, so project must be declared first, and it is then destroyed
// last. The matrix pointer is for looking only, since the node has been handed to the project.
struct Fixture
{
    NodeProject project{QStringLiteral("P")};
    ProjectTreeModel model{&project, nullptr};
    NodeMatrix* matrix = nullptr;

    explicit Fixture(const arma::mat& values)
    {
        matrix = new NodeMatrix(QStringLiteral("D"), values, true, true, nullptr);
        project.PushBackChildNode(matrix);
    }
};

// A calculator dialog with the fixture's matrix chosen.
void chooseMatrix(PretreatDialog_Calculate& dialog)
{
    // The index is taken from the model the view itself shows, because a view accepts only indexes
    // of its own model. The first top-level item is the fixture's matrix, and it has to be current
    // before addMatrix is called.
    dialog.setTreeViewCurrentIndex(dialog.treeView()->model()->index(0, 0));
    dialog.addMatrix(true);
}

// Goes through the real button, so the test follows the same path as a user. click returns after
// the connected slots have run, so label, result and project can be read right away.
void pressOk(PretreatDialog_Calculate& dialog, const QString& expression)
{
    dialog.panel()->mComboExpression->setCurrentText(expression);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
}

// Asks isHidden instead of isVisible because the dialogs in these tests are never shown: a child
// of an unshown window is not visible, even when the label itself has been switched on. An empty
// string therefore means that no error is on display.
QString shownError(PretreatDialog_Calculate& dialog)
{
    QLabel* label = dialog.panel()->mLabelError;
    return label->isHidden() ? QString() : label->text();
}

// The value of expression in a parser built like the calculator's, with the
// column x = [1; -4; 0] bound as "x".
mup::Value packageValue(const QString& expression)
{
    mup::ParserX parser(mup::pckCOMMON | mup::pckUNIT | mup::pckSTRING | mup::pckMATRIX);
    parser.AddPackage(KVB::Calc::PackageCmplx::Instance());
    mup::Value x(mup::int_type(3), mup::int_type(1), 0.0);
    x.At(0, 0) = 1.0;
    x.At(1, 0) = -4.0;
    x.At(2, 0) = 0.0;
    // The variable refers to x by pointer, so x has to live until the evaluation is done.
    parser.DefineVar("x", mup::Variable(&x));
    parser.SetExpr(expression.toStdString());
    // Eval returns a reference into the parser, which dies with this function, so the value is
    // copied out.
    return mup::Value(parser.Eval());
}

// The engine's own value of expression over data, its columns (or rows)
// bound as matrices of its values as names v1, v2 ... (s1, s2 ...): a
// number or a matrix, as doubles; false (and the engine's message) when the
// engine refuses it or the value is not real.
bool engineResult(const arma::mat& data, bool rows, const QString& expression, arma::mat& out, QString& message)
{
    mup::ParserX parser(mup::pckCOMMON | mup::pckUNIT | mup::pckSTRING | mup::pckMATRIX);
    parser.AddPackage(KVB::Calc::PackageCmplx::Instance());
    // The parser keeps pointers to the bound values. Holding each one in its own allocation keeps
    // its address fixed while the vector grows.
    std::vector<std::unique_ptr<mup::Value>> bound;
    const arma::uword count = rows ? data.n_rows : data.n_cols;
    for (arma::uword k = 0; k < count; ++k) {
        auto v = rows ? std::make_unique<mup::Value>(mup::int_type(1), mup::int_type(data.n_cols), 0.0)
                      : std::make_unique<mup::Value>(mup::int_type(data.n_rows), mup::int_type(1), 0.0);
        // One loop serves both directions, with j running along the vector. For rows with k = 1
        // and j = 2 it stores data(1, 2) at (0, 2); for columns it stores data(2, 1) at (2, 0).
        for (arma::uword j = 0; j < (rows ? data.n_cols : data.n_rows); ++j)
            v->At(rows ? 0 : int(j), rows ? int(j) : 0) = mup::float_type(rows ? data(k, j) : data(j, k));
        // Names count from 1 while k counts from 0, so the first column is v1.
        parser.DefineVar(std::string(rows ? "s" : "v") + std::to_string(k + 1), mup::Variable(v.get()));
        bound.push_back(std::move(v));
    }
    try {
        // Names are bound in lower case and the engine distinguishes case, so the expression is
        // lowered to make V1 and v1 the same name.
        parser.SetExpr(expression.toLower().toStdString());
        const mup::IValue& r = parser.Eval();
        if (r.GetType() == 'f' || r.GetType() == 'i') {
            // A single number is spread over the whole target: "5" over 8 samples becomes an 8 x 1
            // column, as the calculator is expected to give.
            out.set_size(rows ? 1 : data.n_rows, rows ? data.n_cols : 1);
            out.fill(r.GetFloat());
            return true;
        }
        // Other kinds of value, such as a complex number or a string, are refused without a
        // message. The caller can therefore compare only the refusal, not a text.
        if (r.GetType() != 'm')
            return false;
        // The matrix belongs to the parser, so its elements are copied into out before the
        // function returns.
        const mup::matrix_type& m = r.GetArray();
        out.set_size(arma::uword(m.GetRows()), arma::uword(m.GetCols()));
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j)
                out(arma::uword(i), arma::uword(j)) = m.At(i, j).GetFloat();
        return true;
    } catch (const mup::ParserError& e) {
        message = QString::fromStdString(e.GetMsg());
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    }
    return false;
}

} // namespace

// Qt Test runs each function ending in _data first and then calls its partner once per row. The
// slots before the gap work on the engine and the calculator alone, those after it drive the
// dialog.
class TestCalculator : public QObject
{
    Q_OBJECT
private slots:
    void engineValues_data();
    void engineValues();
    void engineFailures_data();
    void engineFailures();
    void elementTypes();
    void wholeArraysAgreeWithTheEngine_data();
    void wholeArraysAgreeWithTheEngine();
    void bindingsOfAnEarlierRunAreGone();
    void placement();

    void newColumnIsTheSum();
    void rowReplacedInPlace();
    void errorsShowInTheRedLabel();
    void resultsThatAddNothing();
    void historyIsSharedAndUnique();
    void keypadBuildsTheExpression();
};

void TestCalculator::engineValues_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("target");
    QTest::addColumn<QVector<double>>("expected");
    // The target travels through the table as a plain int and is cast back to the enumeration in
    // the test, so it needs no metatype of its own.
    const int C = ExpressionCalculator::Columns, R = ExpressionCalculator::Rows;
    const double e = std::exp(1.0);
    QTest::newRow("sum") << "V1 + V2" << C << QVector<double>{-3, 11, 3};
    QTest::newRow("either case") << "v1+V2" << C << QVector<double>{-3, 11, 3};
    QTest::newRow("SIN is sin") << "SIN(V1)" << C << QVector<double>{std::sin(1.0), std::sin(2.0), std::sin(3.0)};
    QTest::newRow("log is ln") << "log(V1) - ln(V1)" << C << QVector<double>{0, 0, 0};
    QTest::newRow("log of e") << "log(e)" << C << QVector<double>{1, 1, 1};
    QTest::newRow("log10, log2") << "log10(100) + log2(8)" << C << QVector<double>{5, 5, 5};
    // Halves go up, not away from zero: 2.5 gives 3, -2.5 gives -2 and 0.5 gives 1.
    QTest::newRow("round half up") << "round(V3)" << C << QVector<double>{3, -2, 1};
    // floor(-0.5) is -1, and the signs of V2 are -1, 1 and 0, which sum to -2, 0 and -1.
    QTest::newRow("floor, sign") << "floor(-0.5) + sign(V2)" << C << QVector<double>{-2, 0, -1};
    QTest::newRow("matrix ^ 2") << "pow(V1, 2)" << C << QVector<double>{1, 4, 9};
    QTest::newRow("2 ^ matrix") << "pow(2, V1)" << C << QVector<double>{2, 4, 8};
    QTest::newRow("matrix ^ matrix") << "pow(V1, V1)" << C << QVector<double>{1, 4, 27};
    QTest::newRow("M + 1, 1 - M") << "(V1 + 1) + (1 - V1)" << C << QVector<double>{2, 2, 2};
    QTest::newRow("M - 1") << "V1 - 1" << C << QVector<double>{0, 1, 2};
    // Worked by element: 6/1 + 1/2 = 6.5, 6/2 + 2/2 = 4 and 6/3 + 3/2 = 3.5.
    QTest::newRow("1 / M, M / 2") << "6 / V1 + V1 / 2" << C << QVector<double>{6.5, 4, 3.5};
    QTest::newRow("M * 2 scales") << "V2 * 2" << C << QVector<double>{-8, 18, 0};
    // The root of -4 is 2i, and its real part 0 is stored. Complex elements inside a column are
    // thus accepted, unlike the single complex number sqrt(-1), which is refused as NotReal.
    QTest::newRow("real part of sqrt") << "sqrt(V2)" << C << QVector<double>{0, 3, 0};
    QTest::newRow("constant column") << "5" << C << QVector<double>{5, 5, 5};
    // Dividing one number by 0 follows floating-point rules, whereas a column divided by 0 is an
    // engine error, as the failure table shows.
    QTest::newRow("1 / 0 is infinite") << "1 / 0" << C << QVector<double>(3, std::numeric_limits<double>::infinity());
    QTest::newRow("pi") << "PI - pi" << C << QVector<double>{0, 0, 0};
    // S1 is 1, -4, 2.5 and S3 is 3, 0, 0.5, so the sum is 4, -4, 3.
    QTest::newRow("row sum") << "S1 + s3" << R << QVector<double>{4, -4, 3};
    QTest::newRow("constant row") << "e" << R << QVector<double>{e, e, e};
}

void TestCalculator::engineValues()
{
    QFETCH(QString, expression);
    QFETCH(int, target);
    QFETCH(QVector<double>, expected);
    ExpressionCalculator calc;
    const arma::mat data = smallData();
    QCOMPARE(int(calc.evaluate(data, ExpressionCalculator::Target(target), expression)), int(ExpressionCalculator::Ok));
    const arma::mat& r = calc.result();
    // The shape is checked before the values, since the linear index used below reads a row and a
    // column alike and would not notice a transposed result.
    if (target == ExpressionCalculator::Rows) {
        QCOMPARE(r.n_rows, arma::uword(1));
        QCOMPARE(r.n_cols, data.n_cols);
    } else {
        QCOMPARE(r.n_rows, data.n_rows);
        QCOMPARE(r.n_cols, arma::uword(1));
    }
    for (int k = 0; k < expected.size(); ++k) {
        // The difference of two equal infinities is NaN, which fails any comparison with a limit,
        // so infinite values are compared directly.
        if (std::isinf(expected[k]))
            QCOMPARE(r[arma::uword(k)], expected[k]);
        else
            QVERIFY2(std::abs(r[arma::uword(k)] - expected[k]) < 1e-12,
                     qPrintable(QStringLiteral("%1: %2 != %3").arg(k).arg(r[arma::uword(k)]).arg(expected[k])));
    }
}

void TestCalculator::engineFailures_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("target");
    QTest::addColumn<ExpressionCalculator::Outcome>("outcome");
    QTest::addColumn<QString>("message");
    const int C = ExpressionCalculator::Columns, R = ExpressionCalculator::Rows;
    // Names count from 1, so s0 is as unknown as a number past the end.
    QTest::newRow("s0 in row mode") << "s0" << R << ExpressionCalculator::EngineError
                                    << "Undefined token \"s0\" found at position 0. (Errc:1)";
    // Positions count from 0: in "S1 + S4" the second name begins at 5. The message shows it in
    // lower case because the expression is lowered before parsing.
    QTest::newRow("S4 beyond the rows") << "S1 + S4" << R << ExpressionCalculator::EngineError
                                        << "Undefined token \"s4\" found at position 5. (Errc:1)";
    QTest::newRow("row name in column mode") << "V1 + s1" << C << ExpressionCalculator::EngineError
                                             << "Undefined token \"s1\" found at position 5. (Errc:1)";
    // The engine reports what a function or operator raises inside its own
    // evaluation error (code 44), and a matrix error as code 46.
    QTest::newRow("matrix / 0") << "V1 / 0" << C << ExpressionCalculator::EngineError << "Cannot divide by 0";
    QTest::newRow("0 element divisor") << "1 / V2" << C << ExpressionCalculator::EngineError
                                       << "Cannot divide by 0";
    QTest::newRow("matrix / matrix") << "V1 / V2" << C << ExpressionCalculator::EngineError
                                     << "Value \"v1\" is of type 'm'. There is no implicit conversion to type 'c'.";
    QTest::newRow("matrix + i") << "V1 + i" << C << ExpressionCalculator::EngineError
                                << "Argument 1 of function/operator \"+\" is of type 'm' whereas type 'c' was "
                                   "expected.";
    // V1 has 3 rows and the other operand 2, so they cannot be added element by element.
    QTest::newRow("sum of shapes") << "V1 + ones(2, 1)" << C << ExpressionCalculator::EngineError
                                   << "Matrix dimension error. (Errc:46)";
    QTest::newRow("pow of shapes") << "pow(V1, ones(1, 3))" << C << ExpressionCalculator::EngineError
                                   << "Matrix dimension error. (Errc:46)";
    // The engine evaluates this without complaint, so there is no message. The calculator refuses
    // the value only because it is not a real number.
    QTest::newRow("sqrt(-1) is complex") << "sqrt(-1)" << C << ExpressionCalculator::NotReal << "";
    QTest::newRow("a string") << "\"abc\"" << C << ExpressionCalculator::NotReal << "";
}

void TestCalculator::engineFailures()
{
    QFETCH(QString, expression);
    QFETCH(int, target);
    QFETCH(ExpressionCalculator::Outcome, outcome);
    QFETCH(QString, message);
    ExpressionCalculator calc;
    QCOMPARE(int(calc.evaluate(smallData(), ExpressionCalculator::Target(target), expression)), int(outcome));
    // Every text contains the empty string, so a check by contains would prove nothing here. Where
    // no message is expected, the text must really be empty.
    if (message.isEmpty())
        QCOMPARE(calc.message(), QString());
    else
        QVERIFY2(calc.message().contains(message), qPrintable(calc.message()));
    // A failed run must leave no result that a caller could place by mistake.
    QVERIFY(calc.result().is_empty());
}

// Every number an operation stores is typed by its value: 'i' for whole
// numbers, 'f' for other reals, 'c' where the imaginary part is not 0.
void TestCalculator::elementTypes()
{
    // The column is 1, -4, 0, so its roots are 1, 2i and 0: a whole number, a complex number and a
    // whole number again, each typed by itself within one matrix.
    const mup::Value roots = packageValue(QStringLiteral("sqrt(x)"));
    QCOMPARE(roots.GetType(), 'm');
    QCOMPARE(roots.GetArray().At(0, 0).GetType(), 'i');
    QCOMPARE(roots.GetArray().At(1, 0).GetType(), 'c');
    QCOMPARE(roots.GetArray().At(1, 0).GetImag(), 2.0);
    QCOMPARE(roots.GetArray().At(2, 0).GetType(), 'i');

    const mup::Value sines = packageValue(QStringLiteral("sin(x)"));
    // sin(1) has a fraction and is typed 'f', while sin(0) is exactly 0 and falls back to 'i'.
    QCOMPARE(sines.GetArray().At(0, 0).GetType(), 'f');
    QCOMPARE(sines.GetArray().At(2, 0).GetType(), 'i');

    for (const char* whole : {"round(2.5)", "round(-2.5)", "sign(0)", "floor(-0.5)", "floor(2.7)"})
        QCOMPARE(packageValue(QString::fromLatin1(whole)).GetType(), 'i');
    QCOMPARE(packageValue(QStringLiteral("round(-2.5)")).GetFloat(), -2.0);
    QCOMPARE(packageValue(QStringLiteral("sqrt(-1)")).GetType(), 'c');

    // "*" and "^" stay the engine's: a matrix product, not element-wise.
    const mup::Value product = packageValue(QStringLiteral("x * ones(1, 3)"));
    // A 3 x 1 column times a 1 x 3 row gives 3 x 3. An element-wise product could not accept these
    // shapes.
    QCOMPARE(product.GetArray().GetRows(), 3);
    QCOMPARE(product.GetArray().GetCols(), 3);
}

// Over whole columns or rows the calculator gives what the engine gives
// element by element over its own matrices, bit for bit (signed zeros,
// infinities, NaN, complex intermediates), and the same refusals.
void TestCalculator::wholeArraysAgreeWithTheEngine_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("rows");
    // The list needs no expected values, because the engine supplies them at run time. It mixes
    // valid expressions with ones the engine refuses, such as "V1 / 0" and "V1 + V9". In "V1 -
    // 1e308 - 1e308" the second step overflows to minus infinity for ordinary data, so the
    // calculator must keep the order of the two subtractions.
    const QStringList columns{
        "V1 + V2", "v1 - V2", "V1 + 2.5", "3 - V1", "V1 - 1e308 - 1e308", "-V1", "-(V1 - V2)", "V1 * 2",
        "-1 * V1", "V1 * -1", "V1 * i", "(1 + i) * V2", "2.5 * V1 * i * i", "V1 / 4", "V1 / -0.5", "8 / V3",
        "V1 / 0", "1 / V2", "sqrt(V1)", "sqrt(-V1) * i", "sqrt(-V1) * i / 2 + V2", "ln(V1) + log10(abs(V2))",
        "log(V3) - log2(V3)", "exp(V1 * i)", "sin(V1) + cos(V2) - tan(V3)", "sinh(V3) / 3 + tanh(V2) - cosh(V1)",
        "pow(V1, 2)", "pow(V1, 0.5)", "pow(V1, -3)", "pow(2, V1)", "pow(V1, V2)", "pow(-V1, 1/3)",
        "pow(V1, i)", "pow(i, V3)", "pow(sqrt(V1), 2)", "round(V1) + floor(V2) - ceil(V1) + sign(V2)",
        "square(V1 + 0.5)", "square(sqrt(V1))", "abs(V1 - V2)", "abs(sqrt(V1))", "V1", "5", "e", "-V1 + V2 * 2",
        "V1 ^ 2", "2 ^ V1", "sin(V1) * cos(V2)", "V1 * V2", "V1 / V2", "V1 + i", "sqrt(-1)", "V1 + V9",
        "sum(V1)", "V1 // 2", "V1 > 0", "  ( V1+V2 )*0.5  "};
    for (const QString& e : columns)
        QTest::newRow(qPrintable(e)) << e << false;
    for (const char* e : {"S1 + S2", "-S1", "S1 * 2", "sqrt(S2) * i", "pow(S1, S3)", "8 / S3", "S1"})
        QTest::newRow(e) << QString::fromLatin1(e) << true;
}

void TestCalculator::wholeArraysAgreeWithTheEngine()
{
    QFETCH(QString, expression);
    QFETCH(bool, rows);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Columns (rows) with zeros of both signs, negatives, whole and
    // fractional numbers, huge, tiny and subnormal values; then the same
    // with infinities and NaN.
    const arma::mat finite{{1.5, -4, 2},   {-4, 9, -3},      {0, -0.0, 0.25},   {-0.0, 2, 7},
                           {2, 1e-300, 9}, {1e300, -1, 1e8}, {-2.5e-310, 3, 5}, {1e-5, -7.5, -1}};
    // Each column gets one special value, and each in a different row, so every one of V1, V2 and
    // V3 carries one into the expression.
    arma::mat special = finite;
    special(1, 0) = inf;
    special(2, 1) = -inf;
    special(4, 2) = nan;
    for (const arma::mat& data : {finite, special}) {
        // Row mode gets the transposed 3 x 8 data, so S1 holds the same numbers as V1 does in
        // column mode. Binding the temporary to a const reference keeps it alive for the whole
        // pass.
        const arma::mat& d = rows ? arma::mat(data.t()) : data;
        arma::mat expected;
        QString engineMessage;
        const bool engineOk = engineResult(d, rows, expression, expected, engineMessage);
        ExpressionCalculator calc;
        const ExpressionCalculator::Outcome outcome =
            calc.evaluate(d, rows ? ExpressionCalculator::Rows : ExpressionCalculator::Columns, expression);
        // Success or refusal must agree first. Values are compared only when both sides accept the
        // expression.
        QCOMPARE(outcome == ExpressionCalculator::Ok, engineOk);
        if (!engineOk) {
            if (!engineMessage.isEmpty())
                QVERIFY2(calc.message().contains(engineMessage), qPrintable(calc.message() + " / " + engineMessage));
            // Goes on to the second data set, since an expression refused for one may be accepted
            // for the other.
            continue;
        }
        const arma::mat& r = calc.result();
        QCOMPARE(r.n_rows, expected.n_rows);
        QCOMPARE(r.n_cols, expected.n_cols);
        // The comparison is by bits, so 0 and -0 count as different, while any NaN matches any
        // other. Seventeen digits in the failure text are enough to tell neighbouring doubles
        // apart.
        for (arma::uword k = 0; k < r.n_elem; ++k)
            QVERIFY2(TestSupport::sameBitsOrNaN(r[k], expected[k]),
                     qPrintable(QStringLiteral("element %1: %2 != %3").arg(k).arg(r[k], 0, 'g', 17).arg(expected[k], 0, 'g', 17)));
    }
}

// A name bound by an earlier run is undefined when the new data have no
// such column.
void TestCalculator::bindingsOfAnEarlierRunAreGone()
{
    // One calculator serves both runs. With a fresh object for each, a binding left over from the
    // first run could never show.
    ExpressionCalculator calc;
    QCOMPARE(calc.evaluate(smallData(), ExpressionCalculator::Columns, QStringLiteral("V3")), ExpressionCalculator::Ok);
    QCOMPARE(calc.references(), QVector<int>{3});
    const arma::mat twoColumns = smallData().cols(0, 1);
    QCOMPARE(calc.evaluate(twoColumns, ExpressionCalculator::Columns, QStringLiteral("V3 + v1 + V1")),
             ExpressionCalculator::EngineError);
    QCOMPARE(calc.message(), QStringLiteral("Undefined token \"v3\" found at position 0. (Errc:1)"));
    // The references list column numbers in the order of the text with repeats kept, and both
    // spellings of V1 count. V3 is absent because the new data have only two columns, and the two
    // V1 entries are there although the engine stopped at the first name.
    QCOMPARE(calc.references(), (QVector<int>{1, 1}));
}

void TestCalculator::placement()
{
    const arma::mat data = smallData();
    arma::mat out;
    // Target 0 inserts the values as a new first column. The old columns move one place to the
    // right, so the last value of V3, 0.5, is found at (2, 3).
    QVERIFY(ExpressionCalculator::place(data, ExpressionCalculator::Columns, 0, arma::mat(arma::colvec{7, 8, 9}), out));
    QCOMPARE(out.n_cols, arma::uword(4));
    QCOMPARE(out(2, 0), 9.0);
    QCOMPARE(out(2, 3), 0.5);
    // Targets above 0 count from 1 and replace: 3 overwrites the row with index 2, and the matrix
    // keeps its 3 rows.
    QVERIFY(ExpressionCalculator::place(data, ExpressionCalculator::Rows, 3, arma::mat{{7, 8, 9}}, out));
    QCOMPARE(out.n_rows, arma::uword(3));
    QCOMPARE(out(2, 1), 8.0);
    QCOMPARE(out(0, 1), -4.0);
    // Shapes that fit neither a column nor a row, and targets out of range.
    out.reset();
    // Three values do not help if they lie the wrong way round: a column target needs a 3 x 1
    // matrix, and this one is 1 x 3.
    QVERIFY(!ExpressionCalculator::place(data, ExpressionCalculator::Columns, 1, arma::mat{{7, 8, 9}}, out));
    QVERIFY(!ExpressionCalculator::place(data, ExpressionCalculator::Rows, 1, arma::mat(3, 3, arma::fill::ones), out));
    QVERIFY(!ExpressionCalculator::place(data, ExpressionCalculator::Columns, 4, arma::mat(arma::colvec{7, 8, 9}), out));
    // A refusal must leave the output alone. It was emptied before the three calls, so anything in
    // it now would have come from them.
    QVERIFY(out.is_empty());
}

// 10 x 5 "D", Variable, New Column, V1 + V2: "D_afterCal" of 10 x 6 whose
// first column is the sum, the old columns after it with their GUIDs.
void TestCalculator::newColumnIsTheSum()
{
    // A fixed seed gives the same matrix on every run, so a failure can be repeated.
    arma::arma_rng::set_seed(7);
    const arma::mat values = arma::randu<arma::mat>(10, 5);
    Fixture f(values);
    PretreatDialog_Calculate dialog(&f.model, &f.project);
    QVERIFY(dialog.panel()->mRadioVariable->isChecked());
    QVERIFY(dialog.panel()->mRadioAll->isHidden());
    chooseMatrix(dialog);
    QComboBox* target = dialog.panel()->mComboTarget;
    // The entries are "New Column" and V1 to V5. An entry's index is thus the target number that
    // place expects: 0 inserts, 5 replaces V5.
    QCOMPARE(target->count(), 6);
    QCOMPARE(target->currentText(), QStringLiteral("New Column"));
    QCOMPARE(target->itemText(5), QStringLiteral("V5"));
    pressOk(dialog, QStringLiteral("V1 + V2"));
    QCOMPARE(shownError(dialog), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.project.GetChildren().size(), 2);
    auto* added = qobject_cast<NodeMatrix*>(f.project.GetChildren().last());
    QVERIFY(added);
    QCOMPARE(added->GetName(), QStringLiteral("D_afterCal"));
    const arma::mat& v = *added->getMat();
    QCOMPARE(v.n_rows, arma::uword(10));
    QCOMPARE(v.n_cols, arma::uword(6));
    // The sum may differ by rounding, but the old columns checked next must be exact copies.
    QVERIFY(arma::approx_equal(v.col(0), values.col(0) + values.col(1), "absdiff", 1e-15));
    QVERIFY(arma::approx_equal(v.cols(1, 5), values, "absdiff", 0.0));
    QCOMPARE(added->getColGUIDs().size(), 6);
    // mid(1) drops the new first column, so the rest must match the source in order. The new
    // column needs an identifier of its own, one the source does not use.
    QCOMPARE(added->getColGUIDs().mid(1), f.matrix->getColGUIDs());
    QVERIFY(!f.matrix->getColGUIDs().contains(added->getColGUIDs().first()));
    QCOMPARE(f.matrix->getMat()->n_cols, arma::uword(5));
}

// Sample, S3, s3 * 2: row 3 doubled in place, names and GUIDs kept.
void TestCalculator::rowReplacedInPlace()
{
    // reshape fills column by column, so row 3 is 3, 7, 11, 15, 19 and should become 6, 14, 22,
    // 30, 38.
    const arma::mat values = arma::reshape(arma::regspace(1, 20), 4, 5);
    Fixture f(values);
    PretreatDialog_Calculate dialog(&f.model, &f.project);
    chooseMatrix(dialog);
    dialog.panel()->mRadioSample->setChecked(true);
    QComboBox* target = dialog.panel()->mComboTarget;
    QCOMPARE(target->itemText(0), QStringLiteral("New Row"));
    QCOMPARE(target->count(), 5);
    // Index 0 is "New Row", so index 3 means S3, which is the row with index 2 in the matrix.
    target->setCurrentIndex(3);
    pressOk(dialog, QStringLiteral("s3 * 2"));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto* added = qobject_cast<NodeMatrix*>(f.project.GetChildren().last());
    QVERIFY(added && added != f.matrix);
    arma::mat expected = values;
    expected.row(2) *= 2;
    QVERIFY(arma::approx_equal(*added->getMat(), expected, "absdiff", 0.0));
    QCOMPARE(added->getRowGUIDs(), f.matrix->getRowGUIDs());
    QCOMPARE(added->getRowNames(), f.matrix->getRowNames());
}

// The engine's messages in the red label; the dialog stays open, adds
// nothing, and works again once the expression is corrected.
void TestCalculator::errorsShowInTheRedLabel()
{
    Fixture f(arma::reshape(arma::regspace(1, 20), 4, 5));
    PretreatDialog_Calculate dialog(&f.model, &f.project);
    chooseMatrix(dialog);
    dialog.panel()->mRadioSample->setChecked(true);
    pressOk(dialog, QStringLiteral("s0"));
    QCOMPARE(shownError(dialog), QStringLiteral("Undefined token \"s0\" found at position 0. (Errc:1)"));
    QCOMPARE(dialog.panel()->mLabelError->styleSheet(), QStringLiteral("color: red"));
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(f.project.GetChildren().size(), 1);

    // The same dialog is kept through all the failures, so each new message also shows that the
    // previous one was replaced.
    dialog.panel()->mRadioVariable->setChecked(true);
    // V1 is 4 x 1 and the exponent 1 x 4: the same number of elements, but shapes that do not pair
    // up.
    pressOk(dialog, QStringLiteral("pow(V1, ones(1, 4))"));
    QCOMPARE(shownError(dialog), QStringLiteral("Matrix dimension error. (Errc:46)"));
    // The matrix product of a column and a row cannot be placed.
    pressOk(dialog, QStringLiteral("V1 * ones(1, 5)"));
    QVERIFY2(shownError(dialog).startsWith(QStringLiteral("The result is a 4 x 5 matrix")),
             qPrintable(shownError(dialog)));
    pressOk(dialog, QStringLiteral("V1 / 0"));
    QVERIFY2(shownError(dialog).contains(QStringLiteral("Cannot divide by 0")), qPrintable(shownError(dialog)));
    QCOMPARE(f.project.GetChildren().size(), 1);

    // Success has to clear the earlier message as well as add the matrix.
    pressOk(dialog, QStringLiteral("V1 + 1"));
    QCOMPARE(shownError(dialog), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.project.GetChildren().size(), 2);
}

void TestCalculator::resultsThatAddNothing()
{
    Fixture f(arma::mat(3, 2, arma::fill::ones));
    PretreatDialog_Calculate dialog(&f.model, &f.project);
    // No data and no expression: nothing at all.
    pressOk(dialog, QString());
    QCOMPARE(shownError(dialog), QString());
    // Once a matrix is chosen, the same empty expression earns a message, while without one the
    // press above was silent.
    chooseMatrix(dialog);
    pressOk(dialog, QString());
    QCOMPARE(shownError(dialog), QStringLiteral("Please Generate Suitable Expression First."));
    // A complex result is silent and adds nothing.
    pressOk(dialog, QStringLiteral("sqrt(-1)"));
    QCOMPARE(shownError(dialog), QString());
    QVERIFY(dialog.result() != int(QDialog::Accepted));
    QCOMPARE(f.project.GetChildren().size(), 1);
}

void TestCalculator::historyIsSharedAndUnique()
{
    Fixture f(arma::mat(3, 2, arma::fill::ones));
    // An unusual expression, so that it is not already in the shared history from another test.
    // Over a matrix of ones it gives 1 - 1 + 41 = 41.
    const QString text = QStringLiteral("V2 - V1 + 41");
    {
        PretreatDialog_Calculate dialog(&f.model, &f.project);
        chooseMatrix(dialog);
        pressOk(dialog, QStringLiteral("s9"));
        pressOk(dialog, text);
    }
    {
        // The first dialog is gone by now, so finding its text here shows that the history does
        // not belong to a single dialog. No entry is preselected, hence the index of -1.
        PretreatDialog_Calculate dialog(&f.model, &f.project);
        QComboBox* combo = dialog.panel()->mComboExpression;
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->findText(text) >= 0);
        chooseMatrix(dialog);
        pressOk(dialog, text);
        // The expression has been run twice by now but must be listed once, and the combo box must
        // hold no more entries than the history.
        QCOMPARE(PretreatDialog_Calculate::history().count(text), 1);
        QCOMPARE(combo->count(), PretreatDialog_Calculate::history().size());
    }
    // The source and two results. The failed "s9" added nothing.
    QCOMPARE(f.project.GetChildren().size(), 3);
    auto* second = qobject_cast<NodeMatrix*>(f.project.GetChildren().last());
    QVERIFY(second->GetName().startsWith(QStringLiteral("D_afterCal")));
    // Both results come from the same matrix, so the second needs a different name to be told from
    // the first.
    QVERIFY(second->GetName() != f.project.GetChildren().at(1)->GetName());
    QCOMPARE((*second->getMat())(0, 0), 41.0);
}

// The keypad appends pieces with their spaces; Undo takes back one piece;
// OK hands the text to the calculator.
void TestCalculator::keypadBuildsTheExpression()
{
    const arma::mat values = arma::reshape(arma::regspace(1, 12), 4, 3);
    Fixture f(values);
    PretreatDialog_Calculate dialog(&f.model, &f.project);
    chooseMatrix(dialog);

    ModalDriver driver;
    QString built;
    // A failing QVERIFY inside the lambda only leaves the lambda, and the cast guard returns early
    // too. The flag is set after the checks, so testing it afterwards proves that the whole step
    // ran.
    bool undoChecked = false;
    // The step has to be queued before the keypad is opened, because the modal dialog blocks the
    // click further down until something closes it.
    driver.then([&](QWidget* w) {
        auto* pad = qobject_cast<DefineExpression*>(w);
        if (!pad)
            return;
        QVERIFY(!pad->undoButton()->isEnabled());
        QCOMPARE(pad->nameCombo()->count(), 3);
        // One key adds the name, the bracket and a space as a single piece, so one Undo must
        // remove all of it and leave nothing more to undo.
        pad->key(QStringLiteral("SQRT"))->click();
        QCOMPARE(pad->expressionLine()->text(), QStringLiteral("SQRT( "));
        pad->undoButton()->click();
        QCOMPARE(pad->expressionLine()->text(), QString());
        QVERIFY(!pad->undoButton()->isEnabled());
        pad->key(QStringLiteral("SIN"))->click();
        // Choosing a name in the box is itself an input and appends it. Index 1 is V2, the second
        // of the three columns.
        pad->nameCombo()->setCurrentIndex(1);
        pad->key(QStringLiteral(")"))->click();
        pad->key(QStringLiteral("+"))->click();
        pad->key(QStringLiteral("2"))->click();
        built = pad->expressionLine()->text();
        undoChecked = true;
        // Closing the keypad ends its modal loop, and only then does the click that opened it
        // return.
        pad->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    dialog.panel()->mBtnBuildCalculator->click();
    QVERIFY(undoChecked);
    QCOMPARE(built, QStringLiteral("SIN( V2 ) + 2"));
    QCOMPARE(dialog.panel()->mComboExpression->currentText(), built);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    auto* added = qobject_cast<NodeMatrix*>(f.project.GetChildren().last());
    // V2 holds 5, 6, 7, 8, so the first value of the new column is sin(5) + 2, about 1.041.
    QVERIFY(arma::approx_equal(added->getMat()->col(0), arma::sin(values.col(1)) + 2, "absdiff", 1e-15));
}

// These tests build widgets and therefore need a full QApplication, which this macro creates when
// the widgets module is in use.
QTEST_MAIN(TestCalculator)
#include "test_calculator.moc"
