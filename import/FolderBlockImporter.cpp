/*
 * Turns the table in the dialog's preview into rows of the caller's bundle, one file per pass of
 * the loop in read. The settings are taken from the dialog once, before the loop, so that every
 * file of a run is cut by the same counts. A pass cuts out the block of data, brings it to the
 * width the bundle needs or skips it, appends it, and then takes the file off the dialog's list.
 * The next pass asks for the preview model again. Leaving early keeps the rows of the files
 * already appended.
 */
#include "import/FolderBlockImporter.h"

#include "import/core/FolderBlockReader.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/spectra/readers/interpolateFolderData.h"
#include "nodes/matrix/NodeMatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableView>

#include <cmath>

namespace {

// The longest axis the user may ask the files to be resampled onto.
constexpr int kMaxTargetLength = 1000000;

// Only the Yes button counts as consent; closing the box is taken as No, which ends the run in
// read.
bool askYesNo(const QString& text)
{
    return QMessageBox::warning(nullptr, loadFileFromFoldDlg::tr("Warning!"), text,
                                QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void warn(const QString& text)
{
    QMessageBox::warning(nullptr, loadFileFromFoldDlg::tr("Warning!"), text, QMessageBox::Yes);
}

} // namespace

FolderBlockImporter::FolderBlockImporter(loadFileFromFoldDlg& dlg) : m_dlg(dlg) {}

// Returning before removeCurrentEntry leaves the current file in the list, so it can be applied
// again with other settings. A skipped file, by contrast, is removed without adding rows.
void FolderBlockImporter::read(Kind kind, FolderImportBundle& b)
{
    FolderBlockReader::Layout l;
    l.dr = m_dlg.m_deleteRows->text().toInt();
    l.dc = m_dlg.m_deleteCols->text().toInt();
    l.hr = m_dlg.m_headerRows->text().toInt();
    l.hc = m_dlg.m_headerCols->text().toInt();
    const int L = m_dlg.m_xLocation->text().toInt();
    const double tarStart = m_dlg.m_tarStart->text().toDouble();
    const double tarEnd = m_dlg.m_tarEnd->text().toDouble();
    const int tarLength = m_dlg.m_tarLength->text().toInt();
    double curStart = m_dlg.m_curStart->text().toDouble();
    double curEnd = m_dlg.m_curEnd->text().toDouble();
    const bool pairs = m_dlg.m_xyPairs->isChecked();
    const bool all = m_dlg.m_sameSetting->isChecked();
    const bool withAxis = kind == Kind::AxisInFile || kind == Kind::AxisFromConditions;

    arma::rowvec targetAxis;
    if (withAxis) {
        // The end is tested as !(tarEnd > 0) so that a NaN is refused too; a plain tarEnd <= 0
        // would let it through. Text that is no number reads as 0 and fails here as an end or a
        // length.
        if (tarLength <= 0 || !(tarEnd > 0) || tarLength > kMaxTargetLength || !std::isfinite(tarStart)) {
            warn(tr("Please Check and Re-set the Targeted Parameters."));
            return;
        }
        targetAxis = FolderBlockReader::evenAxis(tarStart, tarEnd, tarLength);
    }

    for (;;) {
        // The model is fetched on each pass because removing an entry can bring up another file's
        // preview. A pointer kept from the previous pass could be stale.
        const QAbstractItemModel* m = m_dlg.m_preview->model();
        if (!m)
            return;
        const int nR = l.dataRows(*m), nC = l.dataCols(*m);
        if (nR <= 0 || nC <= 0)
            return;
        if (kind == Kind::AxisFromConditions) {
            m_dlg.m_curLength->setText(QString::number(nC));
            // An end of 0 also stands for an empty or unreadable field. The replaced values stay
            // in curStart and curEnd for the later files of the run.
            if (curEnd == 0) {
                warn(tr("Illegal Parameters Found, and Targeted Parameters Applied to Re-set them."));
                curStart = tarStart;
                curEnd = tarEnd;
                m_dlg.m_curStart->setText(m_dlg.m_tarStart->text());
                m_dlg.m_curEnd->setText(m_dlg.m_tarEnd->text());
            }
        }
        // L counts data rows from 1, after the deleted and header rows, so it must lie in 1..nR
        // before L - 1 can index the block.
        if (kind == Kind::AxisInFile && (L < 1 || L > nR)) {
            warn(tr("Please Check and Re-set the Targeted Parameters."));
            return;
        }
        int notNumbers = 0;
        arma::mat block = FolderBlockReader::readBlock(*m, l, notNumbers);
        // Holds the preview row of each block row, so that addNames can find the names belonging
        // to the rows that remain.
        QVector<int> kept;
        for (int i = 0; i < nR; ++i)
            kept << l.firstDataRow() + i;

        bool skip = false;
        if (kind == Kind::NoAxis || kind == Kind::NoAxisMatched) {
            // Without an axis nothing can be resampled, so the column count must equal that of the
            // rows already in the bundle, which join_cols needs. The matched kind also compares it
            // with the target matrix, if there is one.
            const bool differs
                = (kind == Kind::NoAxisMatched && m_dlg.m_target && nC != m_dlg.m_target->colCount())
                || (b.data.n_rows > 0 && arma::uword(nC) != b.data.n_cols);
            if (differs) {
                if (!askYesNo(tr("The Current File is Ignored for Processing because of No Matching of Data Size.")))
                    return;
                skip = true;
            }
        } else if (kind == Kind::AxisInFile) {
            const arma::rowvec x = block.row(arma::uword(L - 1));
            if (!FolderBlockReader::isAxisRow(x)) {
                if (!askYesNo(tr("No Chemical Coordinate Included in the Current File, Skip it the Next One?")))
                    return;
                skip = true;
            } else {
                QVector<int> axisRows;
                // In pairs, every even block row is an x row and is dropped: with nR = 6, rows 0,
                // 2 and 4 go and rows 1, 3 and 5 stay. All of them are resampled by the one axis x
                // from row L. Otherwise only row L - 1 goes.
                if (pairs)
                    for (int i = 0; i < nR; i += 2)
                        axisRows << i;
                else
                    axisRows << L - 1;
                std::vector<arma::uword> rows;
                kept.clear();
                for (int i = 0; i < nR; ++i)
                    if (!axisRows.contains(i)) {
                        rows.push_back(arma::uword(i));
                        kept << l.firstDataRow() + i;
                    }
                // A file that holds nothing but its axis gives an empty block, which the test
                // below passes over without a question.
                block = rows.empty() ? arma::mat()
                                     : interpolateFolderData(block.rows(arma::uvec(rows)), x, targetAxis);
            }
        } else {
            const arma::rowvec fileAxis = FolderBlockReader::evenAxis(curStart, curEnd, nC);
            block = interpolateFolderData(block, fileAxis, targetAxis);
        }

        if (!skip && block.n_rows > 0) {
            // The first block is copied as it is, since an empty matrix sets no width yet.
            b.data = b.data.is_empty() ? block : arma::mat(arma::join_cols(b.data, block));
            FolderBlockReader::addNames(b, *m, l, m_dlg.m_fileNames->currentText(), kept, nC);
            FolderBlockReader::addDefaultColumnNames(b);
            b.notNumbers += notNumbers;
            // Y and its titles no longer fit the grown set of rows, so they are cleared; X is
            // replaced by the target axis or cleared likewise.
            b.Y.reset();
            b.yTitles.clear();
            if (withAxis) {
                b.X = targetAxis;
                b.xTitles = QVector<QString>{QStringLiteral("X")};
            } else {
                b.X.reset();
                b.xTitles.clear();
            }
        }
        m_dlg.removeCurrentEntry();
        // The user cancelled the reading of the next file: its preview is
        // not there, the previous one is.
        if (m_dlg.m_cancelledReading.pending() || m_dlg.m_fileNames->count() == 0 || !all)
            return;
    }
}
