/*
 * Turns the subfiles of SPC files into rows of doubles and stacks several files into one matrix.
 * readFile and readBytes differ only in how gramsspc gets its bytes; both hand the open reader to
 * readOpened, which builds axis, rows and names by file type. gather runs readFile over a list of
 * paths and continues past files that fail, recording a reason for each. Row counts are checked
 * against the size limits before the rows are allocated, and later changes have to keep that
 * order.
 */
#include "import/spectra/readers/SpcFolderReader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include "import/spectra/readers/gramsspc.h"
#include "import/spectra/readers/interpolateFolderData.h"

namespace {

arma::rowvec toRow(const std::vector<float>& v, bool reversed)
{
    arma::rowvec r(v.size());
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        r[i] = double(reversed ? v[n - 1 - i] : v[i]);
    return r;
}

QString subfileError(int s)
{
    return QCoreApplication::translate("SpcFolderReader", "subfile %1 cannot be read").arg(s);
}

bool tooLarge(quint64 rows, quint64 points, QString& error)
{
    // Dividing the limit instead of multiplying rows by points keeps the test free of overflow,
    // and zero points are let through before they can divide. MaxValues is 2^27, so 1000 points
    // allow 134217 rows.
    if (points == 0 || rows <= SpcFolderReader::MaxValues / points)
        return false;
    error = QCoreApplication::translate("SpcFolderReader", "too many values to import (%1 spectra of %2 points)")
                .arg(rows)
                .arg(points);
    return true;
}

// What one file may make against its size: each further subfile of a file
// with X values per subfile becomes a row as long as the first, whatever
// few points it holds itself.
bool tooLargeForFile(quint64 rows, quint64 points, qint64 fileBytes, QString& error)
{
    // A 10000-byte file gets 10000 * 16 = 160000 values, so with 2000 points per row 80 rows pass
    // and 81 are refused.
    const quint64 limit = SpectrumFile::valueLimit(fileBytes);
    if (points == 0 || rows <= limit / points)
        return false;
    error = SpectrumFile::tooManyValues(
        rows * points,
        QCoreApplication::translate("SpcFolderReader", "values (%1 spectra of %2 points)").arg(rows).arg(points),
        limit);
    return true;
}

} // namespace

arma::rowvec SpcFolderReader::evenAxis(double first, double last, int count)
{
    if (count < 2)
        return arma::rowvec{last};
    arma::rowvec axis(static_cast<arma::uword>(count));
    // Five values from 0 to 10 are 0, 2.5, 5, 7.5 and 10. The end value is assigned rather than
    // computed, so rounding cannot move it off last.
    for (int i = 0; i < count - 1; ++i)
        axis[arma::uword(i)] = first + i * (last - first) / (count - 1);
    axis[arma::uword(count - 1)] = last;
    return axis;
}

bool SpcFolderReader::readFile(const QString& path, FileSpectra& out, QString& error)
{
    out = FileSpectra();
    gramsspc r;
    if (!r.open(path)) {
        error = r.errorString();
        return false;
    }
    return readOpened(r, QFileInfo(path).fileName(), out, error);
}

bool SpcFolderReader::readBytes(const QByteArray& bytes, const QString& fileName, FileSpectra& out, QString& error)
{
    out = FileSpectra();
    gramsspc r;
    if (!r.openBytes(bytes, fileName)) {
        error = r.errorString();
        return false;
    }
    return readOpened(r, fileName, out, error);
}

// Expects a reader that has opened its file. When a later subfile fails, out already holds the
// axis and the earlier rows, so its contents count only when the result is true.
bool SpcFolderReader::readOpened(gramsspc& r, const QString& file, FileSpectra& out, QString& error)
{
    const int count = r.subfileCount();
    auto nameOf = [&](int s) { return count == 1 ? file : file + QStringLiteral("(%1)").arg(s); };
    std::vector<float> x, y;
    const bool reversed = r.getXDirection() != 1;
    switch (r.getFileType()) {
    case 1:
    case 2: {
        // For type 1 getXData succeeds with an empty x, which is why the sizes are compared for
        // type 2 alone.
        if (!r.getXData(1, x) || !r.getYData(1, y)) {
            error = r.errorString();
            return false;
        }
        const arma::uword n = y.size();
        if (n == 0 || (r.getFileType() == 2 && x.size() != y.size())) {
            error = subfileError(1);
            return false;
        }
        if (r.getFileType() == 1) {
            // A file running from 4000 down to 400 gets the axis 400 to 4000; the same flag
            // reverses the Y values of each row, so they stay with their X.
            const double first = reversed ? r.getLastX() : r.getFirstX();
            const double last = reversed ? r.getFirstX() : r.getLastX();
            out.axis = evenAxis(first, last, int(n));
        } else {
            out.axis = toRow(x, reversed);
        }
        // Must come before set_size, which allocates all rows at once. The limit tied to the
        // file's size is tested first, so its message is the one reported when both are exceeded.
        if (tooLargeForFile(quint64(count), n, r.fileSize(), error) || tooLarge(quint64(count), n, error))
            return false;
        out.rows.set_size(arma::uword(count), n);
        for (int s = 1; s <= count; ++s) {
            // Subfile 1 is still in y from the read above. A failed read empties y, and as n is
            // not 0 the size test below then reports that subfile.
            if (s > 1 && !r.getYData(s, y))
                y.clear();
            if (y.size() != n) {
                error = subfileError(s);
                return false;
            }
            out.rows.row(arma::uword(s - 1)) = toRow(y, reversed);
            out.names.append(nameOf(s));
        }
        return true;
    }
    case 3: {
        if (!r.readSubheader(1) || !r.getXData(1, x) || !r.getSubfileYData(1, y)) {
            error = r.errorString();
            return false;
        }
        if (x.empty() || x.size() != y.size()) {
            error = subfileError(1);
            return false;
        }
        if (tooLargeForFile(quint64(count), x.size(), r.fileSize(), error) || tooLarge(quint64(count), x.size(), error))
            return false;
        out.axis = toRow(x, false);
        out.rows.set_size(arma::uword(count), out.axis.n_elem);
        out.rows.row(0) = toRow(y, false);
        out.names.append(nameOf(1));
        for (int s = 2; s <= count; ++s) {
            // Each further subfile has its own X values.
            arma::mat resampled;
            // A failed condition leaves resampled empty, so the one shape test below covers
            // unreadable subfiles and a refused interpolation alike. A subfile without any finite
            // X still passes, as a row of zeros.
            if (r.readSubheader(s) && r.getXData(s, x) && r.getSubfileYData(s, y) && !x.empty()
                && x.size() == y.size())
                resampled = interpolateFolderData(toRow(y, false), toRow(x, false), out.axis);
            if (resampled.n_rows != 1 || resampled.n_cols != out.axis.n_elem) {
                error = subfileError(s);
                return false;
            }
            out.rows.row(arma::uword(s - 1)) = resampled;
            out.names.append(nameOf(s));
        }
        return true;
    }
    default:
        error = r.errorString();
        return false;
    }
}

void SpcFolderReader::gather(const QStringList& paths, arma::mat& matrix, QStringList& names, QStringList& failed)
{
    matrix.reset();
    names.clear();
    failed.clear();
    // The spectra are laid out as the columns of `columns` (column 0 the
    // axis), each written whole into memory of its own, and turned into rows
    // by one transpose at the end: writing each spectrum straight into a
    // row of the result would touch a page per value.
    arma::mat columns;
    arma::uword used = 0;
    for (const QString& path : paths) {
        const QString file = QFileInfo(path).fileName();
        FileSpectra spectra;
        QString error;
        if (!readFile(path, spectra, error)) {
            failed.append(file + QStringLiteral(": ") + error);
            continue;
        }
        const arma::uword k = spectra.rows.n_rows;
        // used stays 0 until a file is accepted, so the first readable file sets the point count
        // even when earlier paths failed.
        if (used > 0 && spectra.rows.n_cols != columns.n_rows) {
            failed.append(file + QStringLiteral(": ")
                          + QCoreApplication::translate("SpcFolderReader",
                                                        "its point count differs from the first file's"));
            continue;
        }
        if (tooLarge(quint64(used == 0 ? 1 : used) + k, spectra.rows.n_cols, error)) {
            failed.append(file + QStringLiteral(": ") + error);
            continue;
        }
        if (used == 0) {
            // Room for one spectrum per file and the axis; grown by half
            // again when files hold several.
            columns.set_size(spectra.axis.n_elem, arma::uword(paths.size()) + k);
            columns.col(0) = spectra.axis.t();
            used = 1;
        }
        if (used + k > columns.n_cols) {
            // With 3 files of 5 spectra each, the first allocation has 3 + 5 = 8 columns; the
            // second file needs 11 and gets 12, the third needs 16 and gets 18.
            const arma::uword wanted = std::max<arma::uword>(used + k, columns.n_cols + columns.n_cols / 2);
            // resize keeps the columns already filled, which set_size does not promise. The cap
            // cannot fall below used + k, because tooLarge has already passed that number.
            columns.resize(columns.n_rows, std::min<arma::uword>(wanted, arma::uword(MaxValues / columns.n_rows) + 1));
        }
        if (k > 0)
            columns.cols(used, used + k - 1) = spectra.rows.t();
        used += k;
        names += spectra.names;
    }
    if (used == 0)
        return;
    // Borrows the memory of columns without copying it, limited to the filled part, so columns
    // must stay alive and unresized until the transpose is done.
    const arma::mat filled(columns.memptr(), columns.n_rows, used, false, true);
    matrix = filled.t();
}
