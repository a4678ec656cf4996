/*
 * Turns the displayed table into the content of a data matrix, in one of three modes: without an
 * axis, with an axis row inside the data block, or with an axis entered by its ends. Each build
 * method cuts the table into Regions, checks the input, reads the block as numbers, interpolates
 * onto the target axis where needed and then adds the names. Failures come back as an outcome that
 * message turns into text. addMatrix is a separate later step that puts built content into the
 * project.
 */
#include "import/core/LoadModeMatrixBuilder.h"
#include "import/core/ImportLanding.h"

#include "import/core/TargetAxisInterpolator.h"
#include "import/core/TextTableReader.h"

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace KVB::Interfaces;

namespace {

// A free function for the helpers and messages here, with the translation context fixed to the
// class name.
QString tr(const char* text)
{
    return QCoreApplication::translate("LoadModeMatrixBuilder", text);
}

// The regions of the displayed table.
struct Regions
{
    int dr = 0, dc = 0, rr = 0, rc = 0;
    int nRows = 0, nCols = 0;

    // Negative settings count as 0. A table of 10 rows with 1 deleted and 2 retained has nRows =
    // 7, and its data starts at row 3.
    Regions(const QAbstractItemModel& t, const LoadModeMatrixBuilder::Settings& s)
        : dr(std::max(0, s.deleteRows)), dc(std::max(0, s.deleteCols)), rr(std::max(0, s.retainRows)),
          rc(std::max(0, s.retainCols))
    {
        // Clamped at 0, so settings that reach beyond the table give an empty region and not a
        // negative size.
        nRows = std::max(0, t.rowCount() - dr - rr);
        nCols = std::max(0, t.columnCount() - dc - rc);
    }
    int firstDataRow() const { return dr + rr; }
    int firstDataCol() const { return dc + rc; }
    bool empty() const { return nRows < 1 || nCols < 1; }
};

// A position outside the table gives an invalid value, which nameAt turns into an empty name.
QVariant cellAt(const QAbstractItemModel& t, int r, int c)
{
    if (r < 0 || c < 0 || r >= t.rowCount() || c >= t.columnCount())
        return QVariant();
    return t.data(t.index(r, c), Qt::DisplayRole);
}

QString nameAt(const QAbstractItemModel& t, int r, int c)
{
    return cellAt(t, r, c).toString();
}

// The arguments are widened to 64 bits before multiplying: 100000 x 100000 would overflow an int.
bool tooLarge(qint64 rows, qint64 cols)
{
    return rows * cols > TextTableReader::maxCells;
}

// The data block as numbers; cells that are not numbers become NaN.
arma::mat readBlock(const QAbstractItemModel& t, const Regions& g, int& notNumbers)
{
    arma::mat f(g.nRows, g.nCols);
    const int r0 = g.firstDataRow();
    const int c0 = g.firstDataCol();
    for (int i = 0; i < g.nRows; ++i)
        for (int j = 0; j < g.nCols; ++j) {
            double v;
            if (!LoadModeMatrixBuilder::cellNumber(t.data(t.index(r0 + i, c0 + j), Qt::DisplayRole), v)) {
                v = std::numeric_limits<double>::quiet_NaN();
                // Added to the caller's counter, which is not reset here and so must start at
                // zero.
                ++notNumbers;
            }
            f(i, j) = v;
        }
    return f;
}

// Sample names, header-column names and variable names. sampleRows are the
// displayed rows that became the matrix rows; without usable header rows
// (none retained, or columns that no longer match the file's after an
// interpolation) the variables are numbered.
void addNames(const QAbstractItemModel& t, const Regions& g, const QVector<int>& sampleRows, int m,
              bool headerRowsApply, const QString& fileName, ImportedMatrixContent& out)
{
    const int n = sampleRows.size();
    QStringList samples;
    samples.reserve(n);
    // A single sample bears the plain file name, three samples the name with (1), (2) and (3). The
    // arg call applies to the suffix alone, so a "%1" within the file name is left as it is.
    if (n == 1)
        samples.append(fileName);
    else
        for (int k = 1; k <= n; ++k)
            samples.append(fileName + QStringLiteral("(%1)").arg(k));
    out.rowNames.append(samples);
    out.rowNamesTitles.append(QCoreApplication::translate("LoadModeMatrixBuilder", "file"));

    // Name columns are read from the displayed rows in sampleRows, so names stay with their
    // samples even when rows were left out of the matrix.
    for (int k = 0; k < g.rc; ++k) {
        QStringList names;
        names.reserve(n);
        for (int r : sampleRows)
            names.append(nameAt(t, r, g.dc + k));
        out.rowNames.append(names);
        out.rowNamesTitles.append(g.rc == 1 ? QStringLiteral("#") : QStringLiteral("#%1").arg(k + 1));
    }

    // Header cells are looked up by matrix column, which is right only while column j of the
    // matrix is still data column j of the file.
    if (headerRowsApply && g.rr > 0) {
        for (int k = 0; k < g.rr; ++k) {
            QStringList names;
            names.reserve(m);
            for (int j = 0; j < m; ++j)
                names.append(nameAt(t, g.dr + k, g.firstDataCol() + j));
            out.colNames.append(names);
            out.colNamesTitles.append(g.rr == 1 ? QStringLiteral("V") : QStringLiteral("V%1").arg(k + 1));
        }
    } else {
        QStringList names;
        names.reserve(m);
        for (int j = 1; j <= m; ++j)
            names.append(QStringLiteral("v%1").arg(j));
        out.colNames.append(names);
        out.colNamesTitles.append(QStringLiteral("V"));
    }
}

// Displayed row numbers for the case that every data row is a sample: 3 data rows starting at row
// 2 give 2, 3, 4.
QVector<int> dataRowsOf(const Regions& g)
{
    QVector<int> rows;
    rows.reserve(g.nRows);
    for (int i = 0; i < g.nRows; ++i)
        rows.append(g.firstDataRow() + i);
    return rows;
}

// The start only has to be finite, so it may be negative or larger than the end; the end must be
// positive.
bool targetValid(const LoadModeMatrixBuilder::Settings& s)
{
    return s.targetLength >= 1 && s.targetEnd > 0 && std::isfinite(s.targetStart) && std::isfinite(s.targetEnd);
}

// The checks an import onto the target axis passes before any cell is read,
// in the order they are reported: the target, an empty data region, the
// axis row's place (when the axis is a row of the table, else loc is
// ignored) and the size. False with r.outcome set when one fails.
bool targetedImportPossible(const LoadModeMatrixBuilder::Settings& s, const Regions& g, bool axisRow, int loc,
                            LoadModeMatrixBuilder::Result& r)
{
    if (!targetValid(s)) {
        r.outcome = LoadModeMatrixBuilder::BadTarget;
        return false;
    }
    // The outcome is not touched here: the caller returns the result with the outcome it was
    // created with.
    if (g.empty())
        return false;
    if (axisRow && (loc < 0 || loc >= g.nRows)) {
        r.outcome = LoadModeMatrixBuilder::BadLocation;
        return false;
    }
    // Both the block read from the file and the interpolated matrix have to fit, so the wider of
    // the two counts.
    if (tooLarge(g.nRows, std::max(g.nCols, s.targetLength))) {
        r.outcome = LoadModeMatrixBuilder::TooLarge;
        return false;
    }
    return true;
}

} // namespace

arma::rowvec LoadModeMatrixBuilder::evenAxis(double a, double b, int n)
{
    // Avoids the division by n - 1 = 0 below; a single point is the end value.
    if (n < 2)
        return arma::rowvec{b};
    arma::rowvec v(n);
    const double step = (b - a) / double(n - 1);
    for (int i = 0; i < n - 1; ++i)
        v[i] = a + step * i;
    // Set directly, since a + step * i could miss b by a rounding error. For a = 400, b = 700 and
    // n = 4 the step is 100 and the points are 400, 500, 600, 700.
    v[n - 1] = b;
    return v;
}

bool LoadModeMatrixBuilder::isCoordinate(const arma::rowvec& row)
{
    const arma::uword n = row.n_elem;
    // Cells that held no number were read as NaN, so one such cell is enough to disqualify the
    // row.
    if (n < 2 || !row.is_finite())
        return false;
    // The line runs between the row's own ends, so it falls with a falling axis and the
    // correlation is still positive. The row 1, 5, 2, 4 is compared with 1, 2, 3, 4 and reaches
    // about 0.42, so it is no axis.
    const arma::rowvec even = evenAxis(row.front(), row.back(), int(n));
    const double ma = arma::mean(row), mb = arma::mean(even);
    double sab = 0, saa = 0, sbb = 0;
    for (arma::uword i = 0; i < n; ++i) {
        const double da = row[i] - ma, db = even[i] - mb;
        sab += da * db;
        saa += da * da;
        sbb += db * db;
    }
    // A constant row has no spread, and equal first and last values give a flat line; either would
    // mean dividing by zero.
    if (!(saa > 0) || !(sbb > 0))
        return false;
    const double r = sab / std::sqrt(saa * sbb);
    return r > 0.9;
}

// Use value only when true is returned: an infinite number is stored there and still rejected.
bool LoadModeMatrixBuilder::cellNumber(const QVariant& cell, double& value)
{
    switch (int(cell.type())) {
    case QVariant::Double:
    case QVariant::Int:
    case QVariant::LongLong:
    case QVariant::UInt:
    case QVariant::ULongLong:
        value = cell.toDouble();
        return std::isfinite(value);
    case QVariant::String:
        return TextTableReader::parseNumber(cell.toString(), value);
    default:
        return false;
    }
}

LoadModeMatrixBuilder::Result LoadModeMatrixBuilder::buildForLoadMode(const QAbstractItemModel& table,
                                                                    const Settings& settings)
{
    switch (settings.mode) {
    case WithoutCoordinate:
        return buildWithoutCoordinate(table, settings);
    case CoordinateRow:
        return buildWithCoordinateRow(table, settings);
    case EnteredCoordinate:
        return buildWithEnteredCoordinate(table, settings);
    default:
        return Result();
    }
}

LoadModeMatrixBuilder::Result LoadModeMatrixBuilder::buildWithoutCoordinate(const QAbstractItemModel& table,
                                                                           const Settings& settings)
{
    Result r;
    const Regions g(table, settings);
    if (g.empty())
        return r;
    // Tested before readBlock allocates the matrix.
    if (tooLarge(g.nRows, g.nCols)) {
        r.outcome = TooLarge;
        return r;
    }
    r.content.data = readBlock(table, g, r.notNumbers);
    addNames(table, g, dataRowsOf(g), g.nCols, true, settings.fileName, r.content);
    r.outcome = Built;
    return r;
}

LoadModeMatrixBuilder::Result LoadModeMatrixBuilder::buildWithCoordinateRow(const QAbstractItemModel& table,
                                                                           const Settings& settings)
{
    Result r;
    const Regions g(table, settings);
    // The setting counts from 1 within the data block, after deleted and header rows: location 1
    // is the first data row.
    const int loc = settings.location - 1;
    if (!targetedImportPossible(settings, g, true, loc, r))
        return r;
    int notNumbers = 0;
    arma::mat f = readBlock(table, g, notNumbers);
    // A copy, taken before f loses rows below; the interpolation still needs it.
    const arma::rowvec axis = f.row(loc);
    if (!isCoordinate(axis)) {
        r.outcome = NoCoordinate;
        return r;
    }

    QVector<int> sampleRows;
    // Pair mode takes every second row of the block: of 6 rows, those at offsets 1, 3 and 5.
    // sampleRows is filled in the same order as the rows kept in f, since addNames pairs them by
    // position.
    if (settings.pairMode) {
        arma::uvec keep;
        QVector<arma::uword> odd;
        for (int i = 1; i < g.nRows; i += 2) {
            odd.append(arma::uword(i));
            sampleRows.append(g.firstDataRow() + i);
        }
        keep = arma::uvec(odd.data(), arma::uword(odd.size()));
        f = f.rows(keep);
    } else {
        f.shed_row(arma::uword(loc));
        for (int i = 0; i < g.nRows; ++i)
            if (i != loc)
                sampleRows.append(g.firstDataRow() + i);
    }
    // A block that held nothing but the axis row leaves no samples, and the result is returned
    // without content.
    if (f.n_rows == 0)
        return r;

    // Just the two ends and the length are compared, and exactly. An axis 400, 510, 700 therefore
    // equals a target of 3 points from 400 to 700 and is kept with its uneven point, unless the
    // settings ask for interpolation.
    const bool equal = axis.front() == settings.targetStart && axis.back() == settings.targetEnd
                       && int(axis.n_elem) == settings.targetLength;
    const bool interpolated = !equal || settings.interpolate;
    if (interpolated) {
        const arma::rowvec target = evenAxis(settings.targetStart, settings.targetEnd, settings.targetLength);
        r.content.data = TargetAxisInterpolator::interpolateToTargetAxis(f, axis, target);
        r.content.x = target;
    } else {
        r.content.data = f;
        r.content.x = axis;
    }
    r.notNumbers = notNumbers;
    // After an interpolation the columns are points of the target axis, so the header names are
    // passed over and the columns are numbered.
    addNames(table, g, sampleRows, int(r.content.data.n_cols), !interpolated, settings.fileName, r.content);
    r.content.xTitles = {QStringLiteral("X")};
    r.outcome = Built;
    return r;
}

LoadModeMatrixBuilder::Result LoadModeMatrixBuilder::buildWithEnteredCoordinate(const QAbstractItemModel& table,
                                                                              const Settings& settings)
{
    Result r;
    const Regions g(table, settings);
    if (!targetedImportPossible(settings, g, false, 0, r))
        return r;
    arma::rowvec axis;
    // The entered axis is used only when its length matches the file's data columns and its ends
    // are usable, as each column needs one axis point.
    if (settings.currentLength == g.nCols && settings.currentEnd != 0 && std::isfinite(settings.currentStart)
        && std::isfinite(settings.currentEnd)) {
        axis = evenAxis(settings.currentStart, settings.currentEnd, g.nCols);
        r.usedStart = settings.currentStart;
        r.usedEnd = settings.currentEnd;
    } else {
        // Otherwise the target's range is spread over the file's columns: 5 columns and a target
        // from 0 to 100 give 0, 25, 50, 75, 100. The flag and the used values tell the caller
        // which axis was applied.
        r.currentAxisReset = true;
        axis = evenAxis(settings.targetStart, settings.targetEnd, g.nCols);
        r.usedStart = settings.targetStart;
        r.usedEnd = settings.targetEnd;
    }
    r.usedLength = g.nCols;
    const arma::mat f = readBlock(table, g, r.notNumbers);
    const arma::rowvec target = evenAxis(settings.targetStart, settings.targetEnd, settings.targetLength);
    r.content.data = TargetAxisInterpolator::interpolateToTargetAxis(f, axis, target);
    r.content.x = target;
    // The columns are the target's points: the file's header cells no
    // longer name them unless the two axes coincide point for point.
    const bool same = axis.n_elem == target.n_elem && arma::all(axis == target);
    addNames(table, g, dataRowsOf(g), int(target.n_elem), same, settings.fileName, r.content);
    r.content.xTitles = {QStringLiteral("X")};
    r.outcome = Built;
    return r;
}

QString LoadModeMatrixBuilder::message(Outcome outcome)
{
    switch (outcome) {
    case BadTarget:
        return tr("Please Check and Re-set the Targeted Parameters.");
    case BadLocation:
        return tr("Illegal Parameter used to Chemical Coordinate Location.");
    case NoCoordinate:
        return tr("No Chemical Coordinate Contained in the Current File, Do You Want to Skip it?");
    case TooLarge:
        return tr("The table is too large to be imported.");
    // Outcomes without a text of their own, Built among them, give an empty string.
    default:
        return QString();
    }
}

QString LoadModeMatrixBuilder::notNumbersMessage(int count)
{
    if (count <= 0)
        return QString();
    // Calls translate directly because the plural form %n needs the count, which the tr helper
    // above does not take.
    return QCoreApplication::translate("LoadModeMatrixBuilder",
                                       "%n cell(s) of the data were not numbers and were imported as NaN.", nullptr,
                                       count);
}

NodeMatrix* LoadModeMatrixBuilder::addMatrix(NodeBase* root, const QString& fileName,
                                             const ImportedMatrixContent& c, QString& error)
{
    error.clear();
    // Tested here as well as in land, so that the message can speak of the table.
    if (!root || c.data.is_empty()) {
        error = tr("Nothing could be imported from the table.");
        return nullptr;
    }
    return ImportLanding::land(root, fileName, c, error);
}
