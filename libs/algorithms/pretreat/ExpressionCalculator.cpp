#include "algorithms/pretreat/ExpressionCalculator.h"

#include <QRegularExpression>

#include <muparserx/mpParser.h>

#include <stdexcept>
#include <string>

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

ExpressionCalculator::Outcome ExpressionCalculator::evaluate(const arma::mat& data, Target target,
                                                             const QString& expression)
{
    m_result.reset();
    m_message.clear();
    m_references.clear();
    const bool rows = target == Rows;
    const int count = int(rows ? data.n_rows : data.n_cols);
    const char lower = rows ? 's' : 'v';
    const char upper = rows ? 'S' : 'V';

    try {
        m_parser->ClearVar();
        m_values.clear();
        static const QRegularExpression columnName(QStringLiteral("(v|V)(\\d+)"));
        static const QRegularExpression rowName(QStringLiteral("(s|S)(\\d+)"));
        auto it = (rows ? rowName : columnName).globalMatch(expression);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            bool ok = false;
            const int k = match.captured(2).toInt(&ok);
            if (!ok || k < 1 || k > count)
                continue;
            m_references.append(k);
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

        m_parser->SetExpr(expression.toLower().toStdString());
        const mup::IValue& r = m_parser->Eval();
        const char type = r.GetType();
        if (type == 'f' || type == 'i') {
            if (rows)
                m_result.set_size(1, data.n_cols);
            else
                m_result.set_size(data.n_rows, 1);
            m_result.fill(r.GetFloat());
        } else if (type == 'm') {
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
        m_message = QString::fromLocal8Bit(e.what());
        return MatrixError;
    } catch (const std::runtime_error& e) {
        m_message = QString::fromLocal8Bit(e.what());
        return RuntimeError;
    }
    return Ok;
}

bool ExpressionCalculator::place(const arma::mat& data, Target target, int index, const arma::mat& value,
                                 arma::mat& out)
{
    if (target == Rows) {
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
    out = std::move(d);
    return true;
}

} // namespace Calc
} // namespace KVB
