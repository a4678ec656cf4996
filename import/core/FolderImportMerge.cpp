/*
 * Joins freshly read rows with a target matrix and writes the result back. mergeWithoutAxis or
 * mergeWithAxis rewrites the bundle in place, with the target's rows in front, and only reads the
 * target. commit then brings names and titles to the matrix's size, completes the GUID lists and
 * hands everything to resetData. A bundle that never went through a merge can be committed too;
 * with its kept lists empty, all GUIDs are fresh.
 */
#include "import/core/FolderImportMerge.h"

#include "nodes/matrix/Variables.h"

#include "import/spectra/readers/interpolateFolderData.h"
#include "nodes/matrix/NodeMatrix.h"

#include <cmath>
#include <limits>

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Cuts or pads a list to exactly n entries: a, b, c becomes a, b for n = 2, and gains one empty
// string for n = 4.
QStringList fitted(QStringList l, int n)
{
    if (l.size() > n)
        l.erase(l.begin() + n, l.end());
    while (l.size() < n)
        l << QString();
    return l;
}

QVector<QString> fittedTitles(QVector<QString> t, int n, const QString& fallback)
{
    if (t.size() > n)
        t.resize(n);
    while (t.size() < n)
        t << fallback;
    return t;
}

// kept GUIDs first, fresh ones for the rest; all fresh when kept does not
// fit in n.
QStringList guids(const QStringList& kept, int n)
{
    QStringList out = kept.size() <= n ? kept : QStringList();
    while (out.size() < n)
        out << NodeBase::NewGUID();
    return out;
}

// Names, Y and class tables of the target in front of the bundle's; the
// data and axis are the caller's.
void mergeAround(const NodeMatrix& t, FolderImportBundle& b)
{
    // rn counts the new rows only, so this has to run before the caller joins the target's rows
    // into b.data; afterwards the old rows would be counted twice.
    const int rt = t.rowCount(), rn = int(b.data.n_rows);

    // Name columns, matched by position.
    const QVector<QStringList>& tn = t.getRowNames();
    const QVector<QString>& tt = t.getRowNamesTitles();
    QVector<QStringList> names;
    QVector<QString> titles = tt;
    const int lists = std::max(tn.size(), b.rowNames.size());
    for (int i = 0; i < lists; ++i) {
        // With 3 target rows, 2 new ones and a name column that only the target has, the list is
        // the three old names followed by two empty ones.
        QStringList l = i < tn.size() ? fitted(tn[i], rt) : fitted(QStringList(), rt);
        l += fitted(i < b.rowNames.size() ? b.rowNames[i] : QStringList(), rn);
        names << l;
        // Where both sides have a list the target's title stays; the bundle's title is used only
        // for lists beyond the target's.
        if (i >= tn.size())
            titles << (i < b.rowNamesTitles.size() ? b.rowNamesTitles[i] : QString());
    }
    b.rowNames = names;
    b.rowNamesTitles = titles;

    // Label rows: the target's, brought to the new width, then the files'.
    const QVector<QStringList>& tc = t.getColNames();
    if (!tc.isEmpty()) {
        QVector<QStringList> labels;
        // The width is the bundle's, which after a change of axis may differ from the target's.
        // Labels keep their position, so surplus ones are cut and missing ones are empty.
        for (const QStringList& l : tc)
            labels << fitted(l, int(b.data.n_cols));
        // The target's label rows must come first, because keptColNamesGUIDs is matched to the
        // leading lists by position.
        labels += b.colNames;
        QVector<QString> ltitles = t.getColNamesTitles();
        ltitles += b.colNamesTitles;
        b.colNames = labels;
        b.colNamesTitles = ltitles;
    }

    // Y: the new samples have none yet.
    const arma::mat* ty = t.getY();
    if (ty && ty->n_cols > 0) {
        arma::mat y(arma::uword(rt + rn), ty->n_cols);
        // The indexes are unsigned: with no rows, rt - 1 would wrap round to a huge row number,
        // hence the test here and the one for rn.
        if (rt > 0)
            y.rows(0, arma::uword(rt - 1)) = *ty;
        if (rn > 0)
            y.rows(arma::uword(rt), arma::uword(rt + rn - 1)).fill(kNaN);
        b.Y = y;
        b.yTitles = t.getY_Title();
        b.keptYColGUIDs = t.getYcolGUIDs();
    } else {
        // Without Y columns in the target, a Y that the bundle brought along is dropped as well.
        b.Y.reset();
        b.yTitles.clear();
        b.keptYColGUIDs.clear();
    }

    // These lists cover the target's part only; commit appends fresh GUIDs for the new rows and
    // lists.
    b.keptRowGUIDs = t.getRowGUIDs();
    b.keptRowNamesGUIDs = t.getRowNamesGUIDs();
    b.keptColNamesGUIDs = tc.isEmpty() ? QStringList() : t.getColNamesGUIDs();
    b.classTables = t.getSampleClassTables();
}

// The new rows behind the target's on the target's own columns and axes.
void appendOnOwnColumns(const NodeMatrix& t, FolderImportBundle& b)
{
    // Has to come before join_cols, since it takes the number of new rows from b.data.
    mergeAround(t, b);
    b.data = arma::join_cols(*t.getMat(), b.data);
    b.X = *t.getX();
    b.xTitles = t.getX_Title();
    b.keptXRowGUIDs = t.getXrowGUIDs();
    b.keptColGUIDs = t.getColGUIDs();
}

} // namespace

bool FolderImportMerge::sameAxis(const arma::rowvec& a, const arma::rowvec& b)
{
    // Two empty axes do not count as the same axis.
    return !a.is_empty() && KVB::Interfaces::sameAxis(a, b);
}

bool FolderImportMerge::resamples(const NodeMatrix& t, const FolderImportBundle& b)
{
    const arma::mat* td = t.getMat();
    const arma::rowvec oldAxis = t.getRowX();
    // Compares with the axis the target holds now, so ask before commit replaces that axis.
    return td && td->n_rows > 0 && !oldAxis.is_empty() && b.X.n_rows > 0 && !sameAxis(oldAxis, b.X.row(0));
}

bool FolderImportMerge::mergeWithoutAxis(const NodeMatrix& t, FolderImportBundle& b)
{
    const arma::mat* td = t.getMat();
    if (!td || td->n_cols != b.data.n_cols)
        return false;
    appendOnOwnColumns(t, b);
    return true;
}

bool FolderImportMerge::mergeWithAxis(const NodeMatrix& t, FolderImportBundle& b)
{
    const arma::mat* td = t.getMat();
    const arma::rowvec oldAxis = t.getRowX();
    if (!td || oldAxis.n_elem != td->n_cols || b.X.n_rows < 1 || b.X.n_cols != b.data.n_cols)
        return false;
    const arma::rowvec newAxis = b.X.row(0);
    if (sameAxis(oldAxis, newAxis)) {
        // The files were read onto the target's own axis: its samples stay
        // as they are.
        appendOnOwnColumns(t, b);
        return true;
    }
    // The target's samples move to the files' axis and not the reverse, so the new rows keep their
    // values as read.
    arma::mat moved = interpolateFolderData(*td, oldAxis, newAxis);
    // Up to this point the bundle is untouched, so a false return leaves it as it was.
    if (moved.n_rows != td->n_rows || moved.n_cols != newAxis.n_elem)
        return false;
    // Where the new axis reaches beyond the old one nothing was measured.
    const arma::rowvec finiteOld = oldAxis.cols(arma::find_finite(oldAxis));
    const double lo = finiteOld.is_empty() ? kNaN : finiteOld.min();
    const double hi = finiteOld.is_empty() ? kNaN : finiteOld.max();
    // The negated test also catches NaN, either in the new axis or as lo and hi when no old point
    // is finite. For an old axis from 400 to 700, a new point at 350 gives a NaN column while one
    // at 700 keeps its values.
    for (arma::uword j = 0; j < newAxis.n_elem; ++j)
        if (!(newAxis[j] >= lo && newAxis[j] <= hi))
            moved.col(j).fill(kNaN);
    mergeAround(t, b);
    b.data = arma::join_cols(moved, b.data);
    b.X = newAxis;
    const QVector<QString>& xt = t.getX_Title();
    // The merged axis is a single row, so just the first title and the first axis GUID of the
    // target are carried over.
    b.xTitles = QVector<QString>{xt.isEmpty() ? QStringLiteral("X") : xt.first()};
    b.keptXRowGUIDs = t.getXrowGUIDs().mid(0, 1);
    b.keptColGUIDs.clear();   // the columns are new variables
    return true;
}

bool FolderImportMerge::commit(NodeMatrix& target, const FolderImportBundle& b)
{
    const int n = int(b.data.n_rows), m = int(b.data.n_cols);
    // The size checks come before resetData, so a bundle that fails them leaves the target
    // untouched.
    if (n == 0 || m == 0)
        return false;
    if ((b.Y.n_cols > 0 && int(b.Y.n_rows) != n) || (b.X.n_rows > 0 && int(b.X.n_cols) != m))
        return false;

    QVector<QStringList> rowNames, colNames;
    for (const QStringList& l : b.rowNames)
        rowNames << fitted(l, n);
    // Label rows of files read onto another axis hold one name per column of
    // the file; they are brought to the matrix's width.
    for (const QStringList& l : b.colNames)
        colNames << fitted(l, m);
    const QVector<QString> rowTitles = fittedTitles(b.rowNamesTitles, rowNames.size(), QStringLiteral("#"));
    const QVector<QString> colTitles = fittedTitles(b.colNamesTitles, colNames.size(), QStringLiteral("V"));
    // An absent Y or axis is passed with zero columns or rows but with its other dimension still
    // matching the data.
    const arma::mat Y = b.Y.n_cols > 0 ? b.Y : arma::mat(arma::uword(n), 0);
    const arma::mat X = b.X.n_rows > 0 ? b.X : arma::mat(0, arma::uword(m));
    const QVector<QString> yTitles = fittedTitles(b.yTitles, int(Y.n_cols), QStringLiteral("y"));
    const QVector<QString> xTitles = fittedTitles(b.xTitles, int(X.n_rows), QStringLiteral("X"));

    // Made before the class tables are filtered: the tables are keyed by Y column GUID, and one
    // whose key is not among these columns is left out.
    const QStringList yGuids = guids(b.keptYColGUIDs, int(Y.n_cols));
    KVB::Interfaces::SampleClassTables tables;
    for (auto it = b.classTables.begin(); it != b.classTables.end(); ++it)
        if (yGuids.contains(it.key()))
            tables.insert(it.key(), it.value());

    // Column GUIDs are kept all together or not at all: 5 kept for 6 columns are discarded. Row
    // GUIDs may be a leading part: 3 kept for 5 rows are followed by 2 fresh ones.
    return target.resetData(target.GetName(), b.data, rowNames, colNames, rowTitles, colTitles,
                            guids(b.keptRowNamesGUIDs, rowNames.size()),
                            guids(b.keptColNamesGUIDs, colNames.size()), guids(b.keptRowGUIDs, n),
                            b.keptColGUIDs.size() == m ? b.keptColGUIDs : guids(QStringList(), m), tables, Y,
                            yTitles, yGuids, X, xTitles, guids(b.keptXRowGUIDs, int(X.n_rows)), nullptr, true);
}
