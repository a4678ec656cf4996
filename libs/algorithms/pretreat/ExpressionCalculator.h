#pragma once

#include <QString>
#include <QVector>

#include <armadillo>

#include <map>
#include <memory>
#include <string>

namespace mup {
class ParserX;
class Value;
} // namespace mup

namespace KVB {
namespace Calc {

// Evaluates one expression over the columns (V1 .. Vn) or rows (S1 .. Sm)
// of a data matrix with the expression engine and the calculator's package,
// and places the result as a new or replaced column or row.
//
// Each name the expression uses, in either letter case, is bound to that
// whole column (an m x 1 matrix) or row (1 x n); names out of range stay
// unbound, so the engine reports them as undefined. Names, functions and
// constants are case-insensitive. No binding of an earlier run survives.
class ExpressionCalculator
{
public:
    enum Target { Columns = 0, Rows = 1 };
    enum Outcome {
        Ok,
        EngineError,   // the engine's error: message() holds its text and " (Errc:<code>)"
        MatrixError,   // the engine's matrix error: message() holds its text
        RuntimeError,  // another failure of the evaluation: message() holds its text
        NotReal,       // a complex number, a string or a boolean: no result
    };

    ExpressionCalculator();
    ~ExpressionCalculator();
    ExpressionCalculator(const ExpressionCalculator&) = delete;
    ExpressionCalculator& operator=(const ExpressionCalculator&) = delete;

    // Evaluates expression once over data. On Ok, result() holds the value
    // as doubles (the real parts of a matrix's elements); a number is spread
    // over the target's shape (m x 1 for columns, 1 x n for rows).
    Outcome evaluate(const arma::mat& data, Target target, const QString& expression);
    const arma::mat& result() const { return m_result; }
    const QString& message() const { return m_message; }
    // The column or row numbers (1-based) the last run bound, in the order
    // of their occurrence in the text; repeated numbers repeat.
    const QVector<int>& references() const { return m_references; }

    // data with value put in as a new first column or row (index 0) or in
    // place of column or row `index` (1-based). False, leaving out
    // untouched, when index is out of range or value is not one column of
    // data's row count (one row of its column count for rows).
    static bool place(const arma::mat& data, Target target, int index, const arma::mat& value, arma::mat& out);

private:
    // The engine parses the text and drives the evaluation; each operation
    // runs once over a whole column or row (false when the text reaches an
    // operation without that form, or the evaluation ends otherwise than with
    // a real result: the engine's matrices then decide).
    bool evaluateOverArrays(const arma::mat& data, Target target, const std::string& text, Outcome& outcome);
    // The engine's own evaluation, over matrices of its values.
    Outcome evaluateByElements(const arma::mat& data, Target target, const std::string& text);

    std::unique_ptr<mup::ParserX> m_parser;
    std::map<int, std::unique_ptr<mup::Value>> m_values;
    QVector<int> m_references;
    arma::mat m_result;
    QString m_message;
};

} // namespace Calc
} // namespace KVB
