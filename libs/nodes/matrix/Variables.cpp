#include "nodes/matrix/Variables.h"

#include <QHash>

#include <algorithm>
#include <cmath>

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

namespace {

// The median distance between neighbouring wavelengths (0 for fewer than two).
double medianAxisStep(const arma::rowvec& axis)
{
    if (axis.n_elem < 2)
        return 0.0;
    std::vector<double> steps;
    steps.reserve(axis.n_elem - 1);
    for (arma::uword i = 1; i < axis.n_elem; ++i)
        steps.push_back(std::fabs(axis[i] - axis[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// The first position at which two axes of one length are more than a
// fraction of a step apart, or -1.
long firstAxisDifference(const arma::rowvec& a, const arma::rowvec& b, double fraction = 0.4)
{
    if (a.is_empty())
        return -1;
    double tolerance = fraction * medianAxisStep(a);
    if (!(tolerance > 0.0))
        tolerance = 1e-9 * std::max(1.0, std::fabs(a[0]));
    for (arma::uword i = 0; i < a.n_elem && i < b.n_elem; ++i)
        if (!(std::fabs(a[i] - b[i]) <= tolerance))
            return long(i);
    return -1;
}

QString axisNumber(double v)
{
    return QString::number(v, 'g', 8);
}

} // namespace

Variables Variables::of(const NodeMatrix& data)
{
    Variables v;
    v.count = data.getMatCol();
    v.guids = data.getColGUIDs();
    const arma::rowvec axis = data.getRowX();
    if (int(axis.n_elem) == v.count && axis.is_finite())
        v.axis = axis;
    return v;
}

Variables Variables::at(const QVector<int>& positions) const
{
    Variables out;
    out.count = positions.size();
    const bool guidsKnown = guids.size() == count;
    const bool axisKnown = hasAxis();
    if (axisKnown)
        out.axis.set_size(arma::uword(positions.size()));
    for (int i = 0; i < positions.size(); ++i) {
        const int p = positions.at(i);
        if (p < 0 || p >= count)
            return Variables{QStringList(), arma::rowvec(), int(positions.size())};
        if (guidsKnown)
            out.guids << guids.at(p);
        if (axisKnown)
            out.axis[arma::uword(i)] = axis[arma::uword(p)];
    }
    return out;
}

QString Variables::describe() const
{
    if (hasAxis() && count > 0)
        return VariableMatch::tr("%1 to %2 (%3 variables)")
            .arg(axisNumber(axis.front()), axisNumber(axis.back()))
            .arg(count);
    return VariableMatch::tr("%1 variables").arg(count);
}

bool VariableMatch::inOrder() const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i) != i)
            return false;
    return true;
}

bool sameAxis(const arma::rowvec& a, const arma::rowvec& b, double fraction)
{
    return a.n_elem == b.n_elem && firstAxisDifference(a, b, fraction) < 0;
}

bool sameVariables(const Variables& a, const Variables& b)
{
    if (a.count != b.count)
        return false;
    if (a.guids.size() == a.count && a.guids == b.guids)
        return true;
    if (a.hasAxis() && b.hasAxis())
        return sameAxis(a.axis, b.axis);
    // Without an axis on both sides the positions are all there is; GUIDs
    // that disagree within one side's knowledge still count as other
    // variables only where both sides carry an axis to tell them apart.
    return true;
}

VariableMatch VariableMatch::of(const Variables& needed, const Variables& samples)
{
    VariableMatch m;
    if (!needed.known()) {
        for (int i = 0; i < samples.count; ++i)
            m.columns << i;
        return m;
    }
    // Data of this project carry the variables themselves.
    if (needed.guids.size() == needed.count && !samples.guids.isEmpty()) {
        QHash<QString, int> where;
        where.reserve(samples.guids.size());
        for (int i = 0; i < samples.guids.size(); ++i)
            where.insert(samples.guids.at(i), i);
        QVector<int> cols;
        cols.reserve(needed.count);
        for (const QString& g : needed.guids) {
            const auto it = where.constFind(g);
            if (it == where.constEnd())
                break;
            cols << it.value();
        }
        if (cols.size() == needed.count) {
            m.by = By::Guid;
            m.columns = cols;
            return m;
        }
    }
    for (int i = 0; i < std::min(needed.count, samples.count); ++i)
        m.columns << i;
    if (needed.hasAxis() && samples.hasAxis()) {
        m.by = By::Axis;
        if (!sameAxis(needed.axis, samples.axis)) {
            const bool reversed = needed.count > 1 && samples.count > 1
                                  && (needed.axis.back() - needed.axis.front())
                                             * (samples.axis.back() - samples.axis.front())
                                         < 0;
            if (reversed)
                m.error = tr("Data not Matched with the Model! The samples' wavelengths run from %1, the other way "
                             "round from the model's %2.")
                              .arg(samples.describe(), needed.describe());
            else if (samples.describe() != needed.describe())
                m.error = tr("Data not Matched with the Model! The samples' wavelengths are %1, the model's %2.")
                              .arg(samples.describe(), needed.describe());
            else {
                const arma::uword at = arma::uword(std::max(0L, firstAxisDifference(needed.axis, samples.axis)));
                m.error = tr("Data not Matched with the Model! Variable %1 of the samples lies at wavelength %2, the "
                             "model's at %3.")
                              .arg(at + 1)
                              .arg(axisNumber(samples.axis[at]), axisNumber(needed.axis[at]));
            }
        }
        return m;
    }
    m.by = By::Count;
    if (needed.count != samples.count)
        m.error = tr("Data not Matched with the Model! The samples have %1 variables, the model %2.")
                      .arg(samples.count)
                      .arg(needed.count);
    return m;
}

bool cutColumns(NodeMatrix& data, const QVector<int>& cols)
{
    const arma::mat* X = data.getMat();
    if (!X)
        return false;
    arma::uvec at(arma::uword(cols.size()));
    for (int i = 0; i < cols.size(); ++i) {
        if (cols.at(i) < 0 || arma::uword(cols.at(i)) >= X->n_cols)
            return false;
        at[arma::uword(i)] = arma::uword(cols.at(i));
    }
    QVector<QStringList> colNames = data.getColNames();
    for (QStringList& line : colNames) {
        QStringList kept;
        for (int c : cols)
            kept << (c < line.size() ? line.at(c) : QString());
        line = kept;
    }
    QStringList colGUIDs;
    for (int c : cols)
        colGUIDs << data.getColGUIDs().value(c);
    const arma::mat& xRows = *data.getX();
    const arma::mat newX = xRows.n_rows > 0 ? arma::mat(xRows.cols(at)) : arma::mat(0, at.n_elem);
    return data.resetData(QString(), arma::mat(X->cols(at)), data.getRowNames(), colNames, data.getRowNamesTitles(),
                          data.getColNamesTitles(), data.getRowNamesGUIDs(), data.getColNamesGUIDs(),
                          data.getRowGUIDs(), colGUIDs, data.getSampleClassTables(), *data.getY(), data.getY_Title(),
                          data.getYcolGUIDs(), newX, data.getX_Title(), data.getXrowGUIDs(), data.GetParent(), true);
}

bool cutToVariables(NodeMatrix& data, const Variables& source, const QVector<int>& kept, QString& error)
{
    const VariableMatch match = VariableMatch::of(source, Variables::of(data));
    if (!match.ok()) {
        error = match.error;
        return false;
    }
    QVector<int> cols;
    cols.reserve(kept.size());
    for (int k : kept) {
        if (k < 0 || k >= match.columns.size()) {
            error = VariableMatch::tr("Data not Matched with the Model! Variable %1 is to be kept, the samples have %2 "
                                      "variables.")
                        .arg(k + 1)
                        .arg(match.columns.size());
            return false;
        }
        cols << match.columns.at(k);
    }
    if (!cutColumns(data, cols)) {
        error = VariableMatch::tr("The variables kept cannot be cut from the samples.");
        return false;
    }
    return true;
}

} // namespace Interfaces
} // namespace KVB
