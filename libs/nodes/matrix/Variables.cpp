/*
 * Decides whether the columns of a data set are the variables a model, slave set or step was made
 * on, and cuts a matrix down to chosen columns. Variables::of reads count, GUIDs and axis from a
 * matrix. VariableMatch::of compares two such descriptions by GUID, then by axis, then by count,
 * and gives the sample column for each needed variable or an error text. cutToVariables joins
 * these steps, translates the kept positions through the match and lets cutColumns rebuild the
 * matrix.
 */
#include "nodes/matrix/Variables.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

namespace {

// Eight significant digits: 1234.56789 is shown as 1234.5679.
QString axisNumber(double v)
{
    return QString::number(v, 'g', 8);
}

// The lowest and highest wavelength of an axis.
std::pair<double, double> axisRange(const arma::rowvec& axis)
{
    // Uses min and max and not the two ends, so a falling axis gives the same range as a rising
    // one. Armadillo refuses an empty vector here, which otherUnit rules out first.
    return {axis.min(), axis.max()};
}

// Whether ranges [a0, a1] and [b0, b1] overlap in at least half of the
// narrower one.
bool largelyOverlap(std::pair<double, double> a, std::pair<double, double> b)
{
    // [1000, 2000] and [1800, 2600] share 200 of the narrower 800 and fail; [1000, 2000] and
    // [1400, 2200] share 600 of 800 and pass.
    const double lo = std::max(a.first, b.first);
    const double hi = std::min(a.second, b.second);
    const double narrower = std::min(a.second - a.first, b.second - b.first);
    return hi > lo && (narrower <= 0.0 || hi - lo >= 0.5 * narrower);
}

// Whether two axes that do not meet look like one range in two units: one
// in nanometres, the other in wavenumbers (cm^-1, 1e7 / nm).
bool otherUnit(const arma::rowvec& a, const arma::rowvec& b)
{
    // The conversion divides by the ends of the range, so values of zero or below are turned away.
    if (a.is_empty() || b.is_empty() || !(a.min() > 0.0) || !(b.min() > 0.0))
        return false;
    const auto ra = axisRange(a);
    const auto rb = axisRange(b);
    if (largelyOverlap(ra, rb))
        return false;
    // The ends swap because the reciprocal reverses the order: 4000 to 10000 cm-1 becomes 1000 to
    // 2500 nm. The formula is its own inverse, so it does not matter which of the axes is in which
    // unit.
    const std::pair<double, double> converted{1e7 / rb.second, 1e7 / rb.first};
    return largelyOverlap(ra, converted);
}

} // namespace

Variables Variables::of(const NodeMatrix& data)
{
    Variables v;
    v.count = data.getMatCol();
    v.guids = data.getColGUIDs();
    const arma::rowvec axis = data.getRowX();
    // The axis is taken when it has one finite value per column. One that isCountAxis recognises
    // sets the flag instead and stays out of axis, so it is not compared as wavelengths.
    if (int(axis.n_elem) == v.count && axis.is_finite()) {
        if (isCountAxis(axis))
            v.countAxis = true;
        else
            v.axis = axis;
    }
    return v;
}

// The result follows the order of positions, and a position given twice appears twice.
Variables Variables::at(const QVector<int>& positions) const
{
    Variables out;
    out.count = positions.size();
    out.countAxis = countAxis;
    const bool guidsKnown = hasGuids();
    const bool axisKnown = hasAxis();
    if (axisKnown)
        out.axis.set_size(arma::uword(positions.size()));
    for (int i = 0; i < positions.size(); ++i) {
        const int p = positions.at(i);
        // A single position out of range drops GUIDs and axis altogether and leaves a bare count.
        if (p < 0 || p >= count)
            return Variables{QStringList(), arma::rowvec(), int(positions.size()), false};
        if (guidsKnown)
            out.guids << guids.at(p);
        if (axisKnown)
            out.axis[arma::uword(i)] = axis[arma::uword(p)];
    }
    return out;
}

bool Variables::sharesAny(const Variables& other) const
{
    if (guids.isEmpty() || other.guids.isEmpty())
        return false;
    // One common GUID is enough. The longer list goes into the set and the shorter is walked;
    // empty GUIDs are skipped, as they would tie unrelated data together.
    const QStringList& small = guids.size() <= other.guids.size() ? guids : other.guids;
    const QStringList& large = guids.size() <= other.guids.size() ? other.guids : guids;
    const QSet<QString> set(large.cbegin(), large.cend());
    for (const QString& g : small)
        if (!g.isEmpty() && set.contains(g))
            return true;
    return false;
}

// Entry i of order is the old position of the variable now at place i: an axis of 1100, 1000, 1200
// put in rising order gives 1, 0, 2. Equal wavelengths keep their old order, and without an axis
// the order is 0, 1, 2, ...
Variables Variables::inAxisOrder(bool rising, QVector<int>* order) const
{
    QVector<int> at(count);
    std::iota(at.begin(), at.end(), 0);
    if (hasAxis() && count > 1) {
        std::stable_sort(at.begin(), at.end(), [this, rising](int x, int y) {
            return rising ? axis[arma::uword(x)] < axis[arma::uword(y)] : axis[arma::uword(x)] > axis[arma::uword(y)];
        });
    }
    if (order)
        *order = at;
    // The local vector hides the method at, hence the explicit this.
    return this->at(at);
}

QString Variables::describe() const
{
    // Shows the first and last value, not the lowest and highest, so the direction of the axis can
    // be seen.
    if (hasAxis() && count > 0)
        return VariableMatch::tr("%1 to %2 (%3 variables)")
            .arg(axisNumber(axis.front()), axisNumber(axis.back()))
            .arg(count);
    return VariableMatch::tr("%1 variables").arg(count);
}

bool VariableMatch::inOrder() const
{
    // An empty list passes, and so does one that covers just the first columns of wider samples.
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i) != i)
            return false;
    return true;
}

bool sameVariables(const Variables& a, const Variables& b, bool related)
{
    if (a.count != b.count)
        return false;
    // The lists must agree in order as well, not just in content.
    if (a.hasGuids() && a.guids == b.guids)
        return true;
    // Variables of one family that are not the same GUIDs are others,
    // whatever their count or wavelengths.
    if (related && a.hasGuids() && b.hasGuids())
        return false;
    if (a.hasAxis() && b.hasAxis())
        return sameAxis(a.axis, b.axis);
    // Without an axis on both sides the positions are all there is.
    return true;
}

VariableMatch VariableMatch::of(const Variables& needed, const Variables& samples, const Rules& rules)
{
    VariableMatch m;
    // With nothing known about what is needed, the samples' columns are all taken as they stand.
    if (!needed.known()) {
        for (int i = 0; i < samples.count; ++i)
            m.columns << i;
        return m;
    }
    // Data of this project carry the variables themselves.
    const bool family = rules.guidsOnly || needed.sharesAny(samples);
    if (needed.hasGuids() && !samples.guids.isEmpty()) {
        // Matching by GUID ignores order and extra columns: needed A, C against samples C, B, A
        // gives columns 2, 0. If the samples hold a GUID twice, the last position counts.
        QHash<QString, int> where;
        where.reserve(samples.guids.size());
        for (int i = 0; i < samples.guids.size(); ++i)
            where.insert(samples.guids.at(i), i);
        QVector<int> cols;
        cols.reserve(needed.count);
        int missing = 0;
        int firstMissing = -1;
        for (int k = 0; k < needed.count; ++k) {
            const auto it = where.constFind(needed.guids.at(k));
            if (it == where.constEnd()) {
                if (missing++ == 0)
                    firstMissing = k;
                continue;
            }
            cols << it.value();
        }
        if (missing == 0) {
            m.by = By::Guid;
            m.columns = cols;
            return m;
        }
        if (family) {
            // Variables of the project are who they are: other columns
            // never stand in for them by position or wavelength.
            m.by = By::Guid;
            // A description of this one variable, so its wavelength is axis[0]. The columns stay
            // empty in this failure, unlike in the axis and count failures below.
            const Variables held = needed.at({firstMissing});
            const QString which = held.hasAxis() ? tr("variable %1, at wavelength %2")
                                                       .arg(firstMissing + 1)
                                                       .arg(axisNumber(held.axis[0]))
                                                 : tr("variable %1").arg(firstMissing + 1);
            m.error = (rules.slaveSet ? tr("The samples hold other variables of the project than the slave set: %1 "
                                           "of its %2 are not among their %3 (the first: %4).")
                       : rules.model ? tr("Data not Matched with the Model! The samples hold other variables of the "
                                        "project than the model takes: %1 of the model's %2 are not among their %3 "
                                        "(the first: %4).")
                                   : tr("The data hold other variables of the project than this step was made on: "
                                        "%1 of its %2 are not among their %3 (the first: %4)."))
                          .arg(missing)
                          .arg(needed.describe(), samples.describe(), which);
            return m;
        }
    }
    if (needed.hasAxis() && samples.hasAxis() && !rules.positions) {
        m.by = By::Axis;
        Variables want = needed;
        QVector<int> order;
        // This sorts the needed side alone. The samples must themselves run in the direction given
        // by rules.rising to match.
        if (rules.anyOrder)
            want = needed.inAxisOrder(rules.rising, &order);
        if (sameAxis(want.axis, samples.axis)) {
            // Turns the sorted order back into needed order. Needed 1200, 1000, 1100 sorts rising
            // with order 1, 2, 0; against samples 1000, 1100, 1200 the columns become 2, 0, 1.
            m.columns.resize(needed.count);
            for (int i = 0; i < needed.count; ++i)
                m.columns[rules.anyOrder ? order.at(i) : i] = i;
            return m;
        }
        // The columns are paired by position up to the shorter count even though an error follows,
        // so callers must check ok() before using them.
        for (int i = 0; i < std::min(needed.count, samples.count); ++i)
            m.columns << i;
        const QString ours = samples.describe();
        const QString theirs = want.describe();
        const QString whose = rules.slaveSet ? tr("the slave set's") : rules.model ? tr("the model's") : tr("this step's");
        // Axes running in opposite directions have end differences of opposite sign, which makes
        // the product negative.
        const bool reversed = want.count > 1 && samples.count > 1
                              && (want.axis.back() - want.axis.front()) * (samples.axis.back() - samples.axis.front())
                                     < 0;
        QString why;
        // Tested before the direction, because a range that rises in nm falls in cm-1 and would
        // otherwise be reported as merely reversed.
        if (otherUnit(want.axis, samples.axis))
            why = tr("The samples' axis runs from %1, %2 from %3: the one looks like wavelengths (nm) and the other "
                     "like wavenumbers (cm-1). Bring the samples onto the unit and axis of %2 first.")
                      .arg(ours, whose, theirs);
        else if (reversed)
            why = tr("The samples' wavelengths run from %1, the other way round from %2 %3.").arg(ours, whose, theirs);
        else if (want.count != samples.count)
            why = tr("The samples' wavelengths are %1, %2 %3.").arg(ours, whose, theirs);
        else {
            // The lower bound of 0 keeps a negative result from turning into a huge unsigned
            // index. With anyOrder the reported number counts in the sorted order.
            const arma::uword at = arma::uword(std::max(0L, firstAxisDifference(want.axis, samples.axis)));
            why = tr("The samples' wavelengths are %1, %2 %3: variable %4 lies at %5, %2 at %6 (%7 apart, beyond the "
                     "rounding of stored wavelengths). They were measured on another axis: interpolate them onto %2 "
                     "axis, or transfer the model to their instrument.")
                      .arg(ours, whose, theirs)
                      .arg(at + 1)
                      .arg(axisNumber(samples.axis[at]), axisNumber(want.axis[at]),
                           axisNumber(samples.axis[at] - want.axis[at]));
        }
        m.error = rules.model ? tr("Data not Matched with the Model! %1").arg(why) : why;
        return m;
    }
    // Here position is the only link between the columns. countAxis records that at least one side
    // had an axis that merely counts.
    m.by = By::Count;
    m.countAxis = needed.countAxis || samples.countAxis;
    for (int i = 0; i < std::min(needed.count, samples.count); ++i)
        m.columns << i;
    if (needed.count != samples.count)
        m.error = rules.slaveSet ? tr("The samples have %1 variables, the slave set %2.")
                                       .arg(samples.count)
                                       .arg(needed.count)
                  : rules.model ? tr("Data not Matched with the Model! The samples have %1 variables, the model %2.")
                                      .arg(samples.count)
                                      .arg(needed.count)
                                : tr("The data have %1 variables, this step was made on %2.")
                                      .arg(samples.count)
                                      .arg(needed.count);
    return m;
}

bool cutColumns(NodeMatrix& data, const QVector<int>& cols)
{
    const arma::mat* X = data.getMat();
    if (!X)
        return false;
    // The order of cols becomes the new column order. Indexes are checked before the matrix is
    // reset, so a bad one leaves it unchanged.
    arma::uvec at(arma::uword(cols.size()));
    for (int i = 0; i < cols.size(); ++i) {
        if (cols.at(i) < 0 || arma::uword(cols.at(i)) >= X->n_cols)
            return false;
        at[arma::uword(i)] = arma::uword(cols.at(i));
    }
    QVector<QStringList> colNames = data.getColNames();
    for (QStringList& line : colNames) {
        QStringList kept;
        // A label line shorter than the matrix is filled with empty names, so each line comes out
        // as long as cols.
        for (int c : cols)
            kept << (c < line.size() ? line.at(c) : QString());
        line = kept;
    }
    QStringList colGUIDs;
    for (int c : cols)
        colGUIDs << data.getColGUIDs().value(c);
    const arma::mat& xRows = *data.getX();
    // Without X rows the stored matrix may lack columns to pick from, so an empty one of the new
    // width is made instead.
    const arma::mat newX = xRows.n_rows > 0 ? arma::mat(xRows.cols(at)) : arma::mat(0, at.n_elem);
    return data.resetData(QString(), arma::mat(X->cols(at)), data.getRowNames(), colNames, data.getRowNamesTitles(),
                          data.getColNamesTitles(), data.getRowNamesGUIDs(), data.getColNamesGUIDs(),
                          data.getRowGUIDs(), colGUIDs, data.getSampleClassTables(), *data.getY(), data.getY_Title(),
                          data.getYcolGUIDs(), newX, data.getX_Title(), data.getXrowGUIDs(), data.GetParent(), true);
}

// kept holds positions in source, not in data. The full source is matched first: if its variable 4
// is sample column 7, a kept 4 cuts column 7. The matrix is changed in the last step, so a failed
// match leaves it as it was.
bool cutToVariables(NodeMatrix& data, const Variables& source, const QVector<int>& kept, QString& error,
                    const VariableMatch::Rules& rules)
{
    const Variables theirs = Variables::of(data);
    const VariableMatch match = VariableMatch::of(source, theirs, rules);
    QVector<int> cols;
    if (match.ok()) {
        cols.reserve(kept.size());
        for (int k : kept) {
            if (k < 0 || k >= match.columns.size()) {
                error = VariableMatch::tr("Variable %1 is to be kept of %2.").arg(k + 1).arg(match.columns.size());
                return false;
            }
            cols << match.columns.at(k);
        }
    } else {
        // Data that hold just the variables kept (cut before, or measured
        // on that range alone) are cut already: put in the kept order.
        VariableMatch::Rules anyOrder = rules;
        anyOrder.anyOrder = true;
        anyOrder.rising = source.rising();
        // Entry i of held.columns is the data column for kept[i], which gives the kept order
        // whatever the order in data.
        const VariableMatch held = VariableMatch::of(source.at(kept), theirs, anyOrder);
        if (!held.ok()) {
            // Data as wide as source are compared with the full set in the message, other data
            // with the kept variables.
            error = theirs.count == source.count ? match.error : held.error;
            return false;
        }
        cols = held.columns;
    }
    if (!cutColumns(data, cols)) {
        error = VariableMatch::tr("The variables kept cannot be cut from the samples.");
        return false;
    }
    return true;
}

} // namespace Interfaces
} // namespace KVB
