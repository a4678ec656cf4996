/*
 * Turns the entries listed in a group_box, files or single workbook sheets, into rows of its
 * target matrix. apply() picks the kind of run from what the target already holds, and run() takes
 * one entry per pass: a step method appends the entry's rows to m_rows, namesStep() appends as
 * many names, and removeCurrentEntry() takes the entry off the lists. The target is written once,
 * after the run, from these shared buffers, which apply() then clears. Rows and names must
 * therefore grow by the same count in each pass, and kept carries that count from the step to the
 * names.
 */
#include "legacy/GroupBoxApply.h"

#include "import/ResampleQuestion.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/Variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

namespace {

// Largest targeted point count; more is taken as no count at all.
constexpr int kMaxTargetedPoints = 1000000;

QString numberText(int v)
{
    // A plain %1 writes an int without group separators in any locale.
    return QStringLiteral("%1").arg(v);
}

// True when the row runs like an axis: its Pearson correlation with the
// evenly spaced values from its first to its last value is above 0.9. A
// constant row, or one whose ends are equal, has no correlation.
bool looksLikeAxis(const arma::rowvec& x)
{
    // One value gives no slope to compare, so two are the least; two different finite values lie
    // on the line itself and pass.
    const arma::uword n = x.n_elem;
    if (n < 2)
        return false;
    // The line runs from the first value to the last, so a falling axis correlates positively too.
    // For 700, 600, 400 it is 700, 550, 400 and rho is about 0.98; for a peak such as 1, 5, 2 it
    // is 1, 1.5, 2 and rho is about 0.24.
    const arma::rowvec line = arma::linspace<arma::rowvec>(x[0], x[n - 1], n);
    const double mx = arma::mean(x), ml = arma::mean(line);
    double sxy = 0, sxx = 0, sll = 0;
    for (arma::uword i = 0; i < n; ++i) {
        const double dx = x[i] - mx, dl = line[i] - ml;
        sxy += dx * dl;
        sxx += dx * dx;
        sll += dl * dl;
    }
    // Written as !(sum > 0) so that a NaN sum is refused along with zero; this also keeps the
    // division below from having a zero divisor.
    if (!(sxx > 0) || !(sll > 0) || !std::isfinite(sxx) || !std::isfinite(sll))
        return false;
    const double rho = sxy / std::sqrt(sxx * sll);
    return rho > 0.9;
}

} // namespace

GroupBoxApply::GroupBoxApply(group_box& box) : m_box(box) {}

// Asks a Yes/No question. Whatever closes the box other than Yes counts as No, which the steps
// take as the wish to end the run.
bool GroupBoxApply::ask(const QString& title, const QString& text)
{
    return QMessageBox::warning(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void GroupBoxApply::apply()
{
    // m_busy keeps a second call out while a run is going on: the message boxes of the steps
    // process events, so one could arrive in the middle.
    if (!m_box.m_model || m_box.m_busy)
        return;
    // Skipping drops the entry without reading it, and needs no target.
    if (m_box.m_skip->isChecked()) {
        removeCurrentEntry();
        return;
    }
    if (!m_box.m_target)
        return;
    m_box.m_busy = true;
    // A targeted count that no axis can have counts as none.
    const auto targeted = [this](int& s, int& e, int& p) {
        s = group_box::intOf(m_box.m_targetedStart);
        e = group_box::intOf(m_box.m_targetedEnd);
        p = group_box::intOf(m_box.m_targetedPoints);
        if (p < 0 || p > kMaxTargetedPoints)
            p = 0;
    };
    // These two flags choose the run: an empty target takes a new matrix, one with data and an
    // axis takes rows resampled to the targeted axis, and one with data alone takes rows of its
    // own width. A target with an axis but no data matches no branch.
    const bool noData = m_box.m_target->isMatEmpty(), noX = m_box.m_target->isX_Empty();
    int s = 0, e = 0, p = 0;
    if (noData && noX) {
        targeted(s, e, p);
        // newMatrixStep() decides from this recorded choice, not from the present one, whether the
        // matrix is built on an axis. run() lowers the flag after a file, so the choice made for
        // the first file holds for those that follow.
        if (m_box.m_recordFlag)
            m_box.m_recordedX = m_box.m_xSource->currentIndex();
        run(RunKind::NewMatrix, s, e, p);
        // The target is tested again because the run may have shown boxes that process events.
        // Rows collected before a run ended early are still stored here.
        if (m_box.m_target && m_box.m_rows.n_rows > 0) {
            // An end value or a count of 0 reads as not given, and the matrix is then stored with
            // an empty axis.
            const bool withAxis = p != 0 && e != 0;
            const arma::rowvec axis =
                withAxis ? arma::linspace<arma::rowvec>(s, e, arma::uword(p)) : arma::rowvec();
            if (m_box.m_target->setMatData(m_box.m_rows, axis, m_box.m_rowNames, m_box.m_colNames) && withAxis) {
                m_box.m_appliedStart->setText(numberText(s));
                m_box.m_appliedEnd->setText(numberText(e));
                m_box.m_appliedPoints->setText(numberText(p));
            }
        }
    } else if (!noData && !noX) {
        targeted(s, e, p);
        if (p == 0 || e == 0) {
            QMessageBox::warning(nullptr, tr("Warning!"),
                                 tr("Please Input Targeted Parameters for Data Interpolation (including Starting "
                                    "and End Values of Chemical Coordinate, and Number of Data Point)."),
                                 QMessageBox::Ok);
        } else {
            if (m_box.m_recordFlag)
                m_box.m_recordedX = m_box.m_xSource->currentIndex();
            run(RunKind::WithX, s, e, p);
            const arma::rowvec axis = arma::linspace<arma::rowvec>(s, e, arma::uword(p));
            // Rows on another axis resample the matrix in place: asked
            // first where that takes the columns of sets or the variables
            // of models; No adds nothing.
            if (m_box.m_target && m_box.m_rows.n_rows > 0
                && (KVB::Interfaces::sameAxis(m_box.m_target->getRowX(), axis)
                    || ResampleQuestion::agreed(*m_box.m_target, axis, nullptr))
                && m_box.m_target->setMatDataX(m_box.m_rows, axis, m_box.m_rowNames)) {
                // The applied fields change only once the target has accepted the rows, so they
                // show the axis in use.
                m_box.m_appliedStart->setText(numberText(s));
                m_box.m_appliedEnd->setText(numberText(e));
                m_box.m_appliedPoints->setText(numberText(p));
            }
        }
    } else if (!noData && noX) {
        run(RunKind::WithoutX, 0, 0, 0);
        if (m_box.m_target && m_box.m_rows.n_rows > 0)
            m_box.m_target->setMatDataNoX(m_box.m_rows, m_box.m_colNames, m_box.m_rowNames);
    }
    // The buffers are emptied whether or not the target took the rows; otherwise the next run
    // would append to these and compare its widths with them.
    m_box.m_rows.reset();
    m_box.m_rowNames.clear();
    m_box.m_colNames.clear();
    m_box.m_busy = false;
}

// Works through the entries until a step returns End, the file list is empty, or only one entry
// was asked for. End leaves the current entry in the lists; the other results remove it. Skip also
// bypasses the names, while NoRows passes through namesStep() with an empty kept and so adds none.
void GroupBoxApply::run(RunKind kind, int s, int e, int p)
{
    m_box.m_rowNames.clear();
    for (;;) {
        // Read anew in each pass, since the entry removed at the end of the last one has made
        // another current.
        const group_box::Block b = m_box.block();
        if (b.rows < 0 || b.cols < 0)
            return;
        QVector<int> kept;
        Step step = Step::End;
        switch (kind) {
        case RunKind::NewMatrix:
            step = newMatrixStep(b, s, e, p, kept);
            break;
        case RunKind::WithX:
            step = withXStep(b, s, e, p, kept);
            break;
        case RunKind::WithoutX:
            step = withoutXStep(b, kept);
            break;
        }
        if (step == Step::End)
            return;
        if (step != Step::Skip)
            namesStep(b, kept);
        // The names use the current file's text, so the entry may go only after namesStep().
        const bool removed = removeCurrentEntry();
        if (m_box.m_fileList->count() == 0)
            return;
        if (kind != RunKind::WithoutX)
            m_box.m_recordFlag = false;
        // Without a removal the same entry would come round again and be appended without end.
        if (!m_box.m_allFiles->isChecked() || !removed)
            return;
    }
}

// Collects rows for an empty target. With a recorded X source each file is resampled to p points
// from s to e, so files of different widths can be joined; without one the rows are taken as they
// are, and the first file sets the width for the rest.
GroupBoxApply::Step GroupBoxApply::newMatrixStep(const group_box::Block& b, int s, int e, int p, QVector<int>& kept)
{
    const int c = m_box.m_xSource->currentIndex();
    if (m_box.m_recordedX > 0) {
        if (c <= 0)
            return Step::NoRows;
        if (e == 0 || p == 0) {
            QMessageBox::warning(nullptr, tr("Warning!"),
                                 tr("Please Input Targeted Parameters for Data Interpolation (including Starting "
                                    "and End Values of Chemical Coordinate, and Number of Data Point)."),
                                 QMessageBox::Yes);
            return Step::End;
        }
        if (m_box.m_xRow->isEnabled())
            return xRowStep(b, s, e, p, kept);
        if (m_box.m_typedStart->isEnabled()) {
            int xs = group_box::intOf(m_box.m_typedStart), xe = group_box::intOf(m_box.m_typedEnd),
                xn = group_box::intOf(m_box.m_typedCount);
            // The typed axis needs one point per data column. If the count differs or the end is
            // 0, all three values are replaced: with a target of 400 to 700 and 200 columns the
            // file is taken as 200 even points from 400 to 700. The user is told, not asked.
            if (xn != b.cols || xe == 0) {
                QMessageBox::warning(nullptr, tr("Warning!"),
                                     tr("Blank Setting Replaced by the Targeted Parameters for Data Interpolation."),
                                     QMessageBox::Yes);
                xs = s;
                xe = e;
                xn = b.cols;
                m_box.m_typedStart->setText(numberText(xs));
                m_box.m_typedEnd->setText(numberText(xe));
                m_box.m_typedCount->setText(numberText(xn));
            }
            const arma::mat spectra = m_box.dataBlock(b);
            const arma::rowvec axis = arma::linspace<arma::rowvec>(xs, xe, arma::uword(std::max(0, xn)));
            for (int i = 0; i < b.rows; ++i)
                kept << i;
            // No rows were added, so kept must be emptied, or namesStep() would name rows that do
            // not exist.
            if (appendResampled(spectra, axis, s, e, p) == 0)
                kept.clear();
            return Step::Appended;
        }
        return Step::NoRows;
    }
    if (c != 0)
        return Step::NoRows;
    // The first rows fix the width; later files must have the same number of columns, as nothing
    // is resampled here.
    if (m_box.m_rows.n_rows == 0 || m_box.m_rows.n_cols == arma::uword(b.cols)) {
        appendRows(m_box.dataBlock(b));
        for (int i = 0; i < b.rows; ++i)
            kept << i;
        addHeaderRowLists(b);
        return Step::Appended;
    }
    QMessageBox::warning(nullptr, tr("Warning!"), tr("Data Length not Matched!"), QMessageBox::Yes);
    return Step::NoRows;
}

GroupBoxApply::Step GroupBoxApply::withXStep(const group_box::Block& b, int s, int e, int p, QVector<int>& kept)
{
    switch (m_box.m_xSource->currentIndex()) {
    case 1:
        return xRowStep(b, s, e, p, kept);
    case 2: {
        // Here the user is asked first, and the typed start is kept. With 400, 0 and 50 typed, 100
        // columns and a targeted end of 700, the axis becomes 100 points from 400 to 700.
        const int xs = group_box::intOf(m_box.m_typedStart);
        int xe = group_box::intOf(m_box.m_typedEnd), xn = group_box::intOf(m_box.m_typedCount);
        if (xn != b.cols || xe == 0) {
            if (!ask(tr("Warning!"), tr("Blank Setting Replaced by the Targeted Parameters for Data Interpolation.")))
                return Step::End;
            if (xe == 0)
                xe = e;
            xn = b.cols;
            m_box.m_typedEnd->setText(numberText(xe));
            m_box.m_typedCount->setText(numberText(xn));
        }
        const arma::mat spectra = m_box.dataBlock(b);
        const arma::rowvec axis = arma::linspace<arma::rowvec>(xs, xe, arma::uword(std::max(0, xn)));
        for (int i = 0; i < b.rows; ++i)
            kept << i;
        if (appendResampled(spectra, axis, s, e, p) == 0)
            kept.clear();
        return Step::Appended;
    }
    case 0:
        // No X source is chosen although the target has an axis: Yes drops this entry and goes on,
        // No ends the run with the entry still listed.
        if (!ask(tr("Warning!"), tr("Errors Happen, Skip it to the Next File?")))
            return Step::End;
        return Step::NoRows;
    default:
        return Step::NoRows;
    }
}

// Adds rows unchanged to a target that has no axis, so an X source chosen for the file does not
// fit and leads to a question.
GroupBoxApply::Step GroupBoxApply::withoutXStep(const group_box::Block& b, QVector<int>& kept)
{
    const int c = m_box.m_xSource->currentIndex();
    if (c == 1 || c == 2) {
        if (!ask(QStringLiteral("Warning"),
                 QStringLiteral("The Current Basic Table Isn't Contain X Axis! Do You Want To Skip The File ?")))
            return Step::End;
        return Step::Skip;
    }
    if (c != 0)
        return Step::Skip;
    if (!m_box.m_target)
        return Step::End;
    // The width must match both the target and the rows already collected, since all of them are
    // stored in one call.
    if (b.cols != m_box.m_target->getMatCol()
        || (m_box.m_rows.n_rows > 0 && m_box.m_rows.n_cols != arma::uword(b.cols))) {
        if (!ask(tr("Warning!"), tr("Data Length not Matched, Skip it to the Next File?")))
            return Step::End;
        return Step::Skip;
    }
    appendRows(m_box.dataBlock(b));
    for (int i = 0; i < b.rows; ++i)
        kept << i;
    addHeaderRowLists(b);
    return Step::Appended;
}

GroupBoxApply::Step GroupBoxApply::xRowStep(const group_box::Block& b, int s, int e, int p, QVector<int>& kept)
{
    // The field counts rows from 1, the block from 0: a typed 3 means row 2.
    int x = group_box::intOf(m_box.m_xRow) - 1;
    if (x < 0 || x >= b.rows) {
        if (!ask(tr("Warning!"), tr("Chemical Coordinate of the Current File is Illegal. whether to Make the First "
                                    "Row as New Coordinate?")))
            return Step::End;
        x = 0;
    }
    if (b.rows <= 0)
        return Step::NoRows;
    // One row serves as the axis for the whole block, also when X rows and spectra alternate.
    const arma::mat data = m_box.dataBlock(b);
    const arma::rowvec axis = data.row(arma::uword(x));
    if (!looksLikeAxis(axis)) {
        if (!ask(tr("Warning!"), tr("No Chemical Coordinate Included in the Current File, Skip it the Next One?")))
            return Step::End;
        return Step::NoRows;
    }
    // With an X row before each spectrum the rows 0, 2, 4, ... go; otherwise
    // the X row alone.
    for (int i = 0; i < b.rows; ++i) {
        // For six alternating rows this keeps 1, 3 and 5; for four rows with the X row at index 2
        // it keeps 0, 1 and 3.
        if (m_box.m_interleaved->isChecked() ? (i % 2 == 1) : (i != x))
            kept << i;
    }
    arma::uvec rows(arma::uword(kept.size()));
    for (int i = 0; i < kept.size(); ++i)
        rows[arma::uword(i)] = arma::uword(kept[i]);
    if (appendResampled(data.rows(rows), axis, s, e, p) == 0)
        kept.clear();
    return Step::Appended;
}

// Returns the number of rows added, 0 when the interpolation gives none or a different number than
// it was given, or when the width does not fit. Callers clear kept on 0.
int GroupBoxApply::appendResampled(const arma::mat& spectra, const arma::rowvec& axis, int s, int e, int p)
{
    const arma::mat resampled = group_box::interpolateDatabaseData(spectra, axis, s, e, p);
    if (resampled.n_rows == 0 || resampled.n_rows != spectra.n_rows)
        return 0;
    return appendRows(resampled) ? int(resampled.n_rows) : 0;
}

bool GroupBoxApply::appendRows(const arma::mat& rows)
{
    // Nothing to add is a success and leaves the width open for the next file.
    if (rows.n_rows == 0)
        return true;
    if (m_box.m_rows.n_rows == 0) {
        m_box.m_rows = rows;
        return true;
    }
    if (m_box.m_rows.n_cols != rows.n_cols)
        return false;
    m_box.m_rows = arma::join_cols(m_box.m_rows, rows);
    return true;
}

void GroupBoxApply::addHeaderRowLists(const group_box::Block& b)
{
    // The data columns start after the dropped and the header columns: with 1 dropped and 2 header
    // columns the first text comes from column 3.
    const int c0 = b.dropCols + b.headerCols;
    for (int h = 0; h < b.headerRows; ++h) {
        QStringList texts;
        texts.reserve(std::max(0, b.cols));
        for (int j = 0; j < b.cols; ++j)
            texts << m_box.text(b.dropRows + h, c0 + j);
        m_box.m_colNames.append(texts);
    }
}

void GroupBoxApply::namesStep(const group_box::Block& b, const QVector<int>& kept)
{
    // One name per row the file added: F alone for one row, F_1 ... F_k for
    // k rows; the header columns give their texts of the same rows.
    const QString f = m_box.m_fileList->currentText();
    const int k = kept.size();
    // The number of rows named by earlier files, taken before this file's names are added; a new
    // header list is padded to this length.
    const int before = m_box.m_rowNames.isEmpty() ? 0 : m_box.m_rowNames.first().size();
    QStringList generated;
    if (k == 1)
        generated << f;
    else
        for (int i = 1; i <= k; ++i)
            generated << f + QStringLiteral("_%1").arg(i);
    if (m_box.m_rowNames.isEmpty())
        m_box.m_rowNames.append(QStringList());
    m_box.m_rowNames[0] += generated;

    const int r0 = b.dropRows + b.headerRows;
    for (int h = 0; h < b.headerCols; ++h) {
        // List 0 holds the file names, so header column h goes to list h + 1. If earlier files
        // gave 3 rows without header columns and this one gives 2 rows with one, list 1 gets 3
        // empty texts and then 2 real ones, 5 like list 0.
        if (m_box.m_rowNames.size() <= h + 1) {
            QStringList padding;
            for (int i = 0; i < before; ++i)
                padding << QString();
            m_box.m_rowNames.append(padding);
        }
        QStringList& list = m_box.m_rowNames[h + 1];
        for (int r : kept)
            list << m_box.text(r0 + r, b.dropCols + h);
    }
    // Lists of header columns this file does not have stay in step.
    for (int l = b.headerCols + 1; l < m_box.m_rowNames.size(); ++l)
        for (int i = 0; i < k; ++i)
            m_box.m_rowNames[l] << QString();
}

// Takes the current sheet of a workbook off the sheet list, and the file itself once that list is
// empty. Returns whether anything went, which run() needs in order to go on.
bool GroupBoxApply::removeCurrentEntry()
{
    bool removed = false;
    if (m_box.m_sheetList->count() > 0 && m_box.isExcelFile()) {
        const int i = m_box.m_sheetList->currentIndex();
        if (i >= 0) {
            m_box.m_sheetList->removeItem(i);
            removed = true;
        }
    }
    // Counted again after the removal above, so taking the last sheet also takes its file in the
    // same call.
    if (m_box.m_sheetList->count() == 0) {
        const int i = m_box.m_fileList->currentIndex();
        if (i >= 0) {
            m_box.m_fileList->removeItem(i);
            removed = true;
        }
    }
    return removed;
}
