/*
 * Evaluates a typed formula over the columns or rows of a matrix by trying a fast route first and
 * a general one second. evaluate collects the numbers the text names, lowers its case and lets a
 * small scanner decide whether the whole-array route may be tried. evaluateOverArrays binds light
 * handles to whole arrays. When it gives up, evaluateByElements binds the same names to engine
 * matrices and runs the text again, and that run alone sets the error message. Both routes share
 * the parser, the bound values and the result, so each clears the variables before binding its
 * own. place works apart from this state and puts a value into a copy of the data.
 */
#include "algorithms/pretreat/ExpressionCalculator.h"

#include <QRegularExpression>

#include <muparserx/mpParser.h>

#include <stdexcept>
#include <string>

#include "algorithms/pretreat/CalcArrays.h"
#include "algorithms/pretreat/CalcPackage.h"

namespace KVB {
namespace Calc {

ExpressionCalculator::ExpressionCalculator()
    : m_parser(std::make_unique<mup::ParserX>(mup::pckCOMMON | mup::pckUNIT | mup::pckSTRING | mup::pckMATRIX))
{
    m_parser->AddPackage(PackageCmplx::Instance());
}

ExpressionCalculator::~ExpressionCalculator()
{
    // The parser refers to the bound values: it goes first.
    m_parser.reset();
}

namespace {

// The list only opens the array route. A function left out of it is still evaluated, through
// evaluateByElements, whereas a name added here needs a whole-array form in the package.
const char* const kArrayFunctions[] = {"sin",  "cos", "tan",  "sinh", "cosh",  "tanh",  "sqrt",  "exp",   "ln",  "log",
                                       "log2", "log10", "abs", "square", "pow", "floor", "ceil", "round", "sign"};

// Capitals are missing on purpose: evaluate lowers the text before it is scanned.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// True when the (lower-case) text can reach nothing but numbers, the
// constants pi, e and i, the bound names (letter and a number from 1 to
// count), the package's element functions and pow, "+", "-", "*", "/", "^",
// the sign "-", parentheses and commas: every operation it may run then
// takes whole arrays, or says it cannot. Anything else (other functions,
// units, strings, comparisons, assignments, indexing ...) is left to the
// engine's matrices.
bool reachesOnlyArrayOperations(const std::string& text, char letter, int count)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Yields a zero character past the end, so the look-aheads below need no bounds checks of
    // their own.
    auto peek = [&](std::size_t k) { return k < n ? text[k] : '\0'; };
    while (i < n) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            while (i < n && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
                ++i;
            // An exponent is taken only when a digit follows it: "2e-3" is consumed whole, while
            // in "2e" or "2e+v1" the scan stays on the e and the name check below rejects the
            // text.
            if (peek(i) == 'e') {
                std::size_t k = i + 1;
                if (peek(k) == '+' || peek(k) == '-')
                    ++k;
                if (peek(k) >= '0' && peek(k) <= '9') {
                    i = k;
                    while (i < n && text[i] >= '0' && text[i] <= '9')
                        ++i;
                }
            }
            // "2k", "0x1f", "1e": units, other number forms, stray letters.
            if (i < n && isNameChar(text[i]))
                return false;
        } else if (c >= 'a' && c <= 'z') {
            const std::size_t from = i;
            while (i < n && isNameChar(text[i]))
                ++i;
            const std::string name = text.substr(from, i - from);
            bool known = name == "pi" || name == "e" || name == "i";
            for (const char* f : kArrayFunctions)
                known = known || name == f;
            // A leading zero is refused because variables are bound under the plain number: v1
            // exists, v01 does not. The length limit leaves at most nine digits. With count 5,
            // "v3" is known and "v12" is not.
            if (!known && name.size() > 1 && name[0] == letter && name[1] >= '1' && name[1] <= '9'
                && name.size() <= 10) {
                bool digits = true;
                long long k = 0;
                for (std::size_t j = 1; j < name.size(); ++j) {
                    // Once a character is not a digit, k is meaningless, and the flag keeps it
                    // from being used.
                    digits = digits && name[j] >= '0' && name[j] <= '9';
                    k = k * 10 + (name[j] - '0');
                }
                known = digits && k >= 1 && k <= count;
            }
            if (!known)
                return false;
        } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
            // Two operator characters in a row ("//", "**", "^=" ...) may be
            // another operator; only a sign may follow.
            std::size_t k = i + 1;
            while (peek(k) == ' ' || peek(k) == '\t')
                ++k;
            // A minus may follow, so "v1*-v2" passes, while "2**3" and "v1*+v2" go to the engine's
            // matrices.
            const char next = peek(k);
            if (next == '+' || next == '*' || next == '/' || next == '^')
                return false;
            // Steps over the first operator only; a minus after it is examined on its own turn.
            ++i;
        } else if (c == '(' || c == ')' || c == ',') {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

ExpressionCalculator::Outcome ExpressionCalculator::evaluate(const arma::mat& data, Target target,
                                                             const QString& expression)
{
    // Cleared before anything can fail, so a failed run leaves no result, message or references of
    // the previous one.
    m_result.reset();
    m_message.clear();
    m_references.clear();
    const bool rows = target == Rows;
    const int count = int(rows ? data.n_rows : data.n_cols);

    // The column or row numbers the text names, as written; names beyond
    // the data stay unbound.
    static const QRegularExpression columnName(QStringLiteral("(v|V)(\\d+)"));
    static const QRegularExpression rowName(QStringLiteral("(s|S)(\\d+)"));
    auto it = (rows ? rowName : columnName).globalMatch(expression);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const int k = match.captured(2).toInt(&ok);
        // ok is false for digits that overflow an int, and V0 fails the lower bound; neither is
        // bound.
        if (ok && k >= 1 && k <= count)
            m_references.append(k);
    }

    const std::string text = expression.toLower().toStdString();
    Outcome outcome = Ok;
    // outcome is set only when evaluateOverArrays returns true; a false return always leads to the
    // second route.
    if (reachesOnlyArrayOperations(text, rows ? 's' : 'v', count) && evaluateOverArrays(data, target, text, outcome))
        return outcome;
    return evaluateByElements(data, target, text);
}

// The engine sees small handles while the numbers stay in arrays, which lives only for this call.
// The result must therefore be copied or moved into m_result before returning.
bool ExpressionCalculator::evaluateOverArrays(const arma::mat& data, Target target, const std::string& text,
                                              Outcome& outcome)
{
    const bool rows = target == Rows;
    CalcArrays arrays;
    try {
        const CalcArrays::Scope scope(arrays);
        // Variables hold raw pointers into m_values, so they are dropped from the parser before
        // the values they point to are destroyed.
        m_parser->ClearVar();
        m_values.clear();
        for (int k : qAsConst(m_references)) {
            // "v1+v1" lists 1 twice in m_references but needs only one variable.
            if (m_values.count(k))
                continue;
            mup::Value handle;
            if (rows) {
                CalcArray row;
                row.rows = 1;
                row.cols = data.n_cols;
                // A row is not contiguous in column-major storage, so it is copied, held as a
                // column vector and described as 1 x n by the fields above.
                row.re = data.row(arma::uword(k - 1)).t();
                handle = arrays.add(std::move(row));
            } else {
                // A column is contiguous and is used in place, without a copy; data must stay
                // unchanged until the result has been taken.
                handle = arrays.borrow(data.colptr(arma::uword(k - 1)), data.n_rows, 1);
            }
            auto value = std::make_unique<mup::Value>(handle);
            m_parser->DefineVar(std::string(1, rows ? 's' : 'v') + std::to_string(k), mup::Variable(value.get()));
            m_values.emplace(k, std::move(value));
        }
        m_parser->SetExpr(text);
        const mup::IValue& r = m_parser->Eval();
        if (const CalcArray* a = arrays.find(r)) {
            // A view means the result still refers to borrowed memory, as when the text is just
            // "V2"; this constructor copies it. An owned column is moved out, and any other shape
            // is rebuilt from its stored numbers and its recorded rows and columns.
            if (a->view)
                m_result = arma::mat(a->view, a->rows, a->cols);
            else if (a->cols == 1)
                m_result = std::move(const_cast<CalcArray*>(a)->re);
            else
                m_result = arma::mat(a->re.memptr(), a->rows, a->cols);
            outcome = Ok;
            return true;
        }
        const char type = r.GetType();
        if (type == 'f' || type == 'i') {
            if (rows)
                m_result.set_size(1, data.n_cols);
            else
                m_result.set_size(data.n_rows, 1);
            // A plain number such as "2*pi" fills the whole column or row, so callers receive the
            // same shape as for an array.
            m_result.fill(r.GetFloat());
            outcome = Ok;
            return true;
        }
    } catch (const CalcFallback&) {
    } catch (const mup::ParserError&) {
    } catch (const mup::MatrixError&) {
    } catch (const std::runtime_error&) {
    }
    // Whatever else came of it, the engine's own matrices decide (and give
    // the engine's message).
    m_result.reset();
    return false;
}

// Copies every named column or row cell by cell into an engine matrix, evaluates, and copies the
// result back. This is slower than the array route but accepts whatever the engine itself can run.
ExpressionCalculator::Outcome ExpressionCalculator::evaluateByElements(const arma::mat& data, Target target,
                                                                       const std::string& text)
{
    const bool rows = target == Rows;
    const char lower = rows ? 's' : 'v';
    const char upper = rows ? 'S' : 'V';

    try {
        // Also removes handles left by a failed array attempt, which must not take part in this
        // evaluation.
        m_parser->ClearVar();
        m_values.clear();
        for (int k : qAsConst(m_references)) {
            if (m_values.count(k))
                continue;
            std::unique_ptr<mup::Value> value;
            if (rows) {
                value = std::make_unique<mup::Value>(mup::int_type(1), mup::int_type(data.n_cols), 0.0);
                for (arma::uword j = 0; j < data.n_cols; ++j)
                    value->At(0, int(j)) = mup::float_type(data(arma::uword(k - 1), j));
            } else {
                value = std::make_unique<mup::Value>(mup::int_type(data.n_rows), mup::int_type(1), 0.0);
                for (arma::uword i = 0; i < data.n_rows; ++i)
                    value->At(int(i), 0) = mup::float_type(data(i, arma::uword(k - 1)));
            }
            const std::string number = std::to_string(k);
            m_parser->DefineVar(std::string(1, lower) + number, mup::Variable(value.get()));
            m_parser->DefineVar(std::string(1, upper) + number, mup::Variable(value.get()));
            m_values.emplace(k, std::move(value));
        }

        m_parser->SetExpr(text);
        const mup::IValue& r = m_parser->Eval();
        const char type = r.GetType();
        if (type == 'f' || type == 'i') {
            if (rows)
                m_result.set_size(1, data.n_cols);
            else
                m_result.set_size(data.n_rows, 1);
            m_result.fill(r.GetFloat());
        } else if (type == 'm') {
            // The matrix keeps the shape the engine gave it, which need not be that of the target;
            // place checks this before using it. Complex elements lose their imaginary part here,
            // while a single complex number ends in NotReal.
            const mup::matrix_type& m = r.GetArray();
            arma::mat values(arma::uword(m.GetRows()), arma::uword(m.GetCols()));
            for (int i = 0; i < m.GetRows(); ++i)
                for (int j = 0; j < m.GetCols(); ++j)
                    values(arma::uword(i), arma::uword(j)) = m.At(i, j).GetFloat();
            m_result = std::move(values);
        } else {
            return NotReal;
        }
    } catch (const mup::ParserError& e) {
        m_message = QString::fromStdString(e.GetMsg()) + QStringLiteral(" (Errc:") + QString::number(int(e.GetCode()))
                    + QLatin1Char(')');
        return EngineError;
    } catch (const mup::MatrixError& e) {
        // MatrixError derives from std::runtime_error, so its handler has to come before the
        // general one.
        m_message = QString::fromLocal8Bit(e.what());
        return MatrixError;
    } catch (const std::runtime_error& e) {
        m_message = QString::fromLocal8Bit(e.what());
        return RuntimeError;
    }
    return Ok;
}

// With three columns, index 0 yields four columns, index 3 replaces the last one and index 4 is
// refused.
bool ExpressionCalculator::place(const arma::mat& data, Target target, int index, const arma::mat& value,
                                 arma::mat& out)
{
    if (target == Rows) {
        // The sign is tested before the cast, since a negative index would turn into a huge
        // unsigned number.
        if (index < 0 || arma::uword(index) > data.n_rows || value.n_rows != 1 || value.n_cols != data.n_cols)
            return false;
        arma::mat d = data;
        if (index == 0) {
            d.insert_rows(0, value);
        } else {
            d.row(arma::uword(index - 1)) = value;
        }
        out = std::move(d);
        return true;
    }
    if (index < 0 || arma::uword(index) > data.n_cols || value.n_cols != 1 || value.n_rows != data.n_rows)
        return false;
    arma::mat d = data;
    if (index == 0)
        d.insert_cols(0, value);
    else
        d.col(arma::uword(index - 1)) = value;
    // out is assigned only once the copy is complete, so it may be the same matrix as data.
    out = std::move(d);
    return true;
}

} // namespace Calc
} // namespace KVB
