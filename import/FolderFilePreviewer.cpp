/*
 * Reads the dialog's current file and hands the dialog a new model for its preview table. Text
 * goes through a separator reader, workbooks first through the list of sheets and then through the
 * chosen sheet, and SPC files are gathered into a matrix whose first row is the x axis and whose
 * other rows are spectra. Failures go to the dialog's refuseFile and a cancelled workbook reading
 * to readingCancelled, and both leave the method before a model is set. Where a file simply holds
 * nothing, an empty model replaces the old preview.
 */
#include "import/FolderFilePreviewer.h"

#include "import/ReaderWaitDialog.h"
#include "import/core/FolderBlockReader.h"
#include "import/core/PreviewGridModel.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/XlsxSheetGrid.h"
#include "import/core/spcfileViewModel.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/spectra/readers/SpectrumFile.h"
#include "import/spectra/readers/gramsspc.h"
#include "import/spectra/readers/interpolateFolderData.h"
#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace {

// A null cell and a text of spaces only are blank; a number is not, even if it is 0.
bool isBlank(const QVariant& v)
{
    return v.isNull() || (v.type() == QVariant::String && v.toString().trimmed().isEmpty());
}

// A blank line of a text file holds no sample.
void dropBlankRows(CellGrid& g)
{
    // The rows are collected first and removed in one call, so that the indexes found stay right
    // while the grid is searched.
    QVector<int> blank;
    for (int i = 0; i < g.rowCount(); ++i) {
        bool empty = true;
        for (int j = 0; j < g.columnCount() && empty; ++j)
            empty = isBlank(g.at(i, j));
        if (empty)
            blank << i;
    }
    if (!blank.isEmpty())
        g.removeRows(blank);
}

} // namespace

FolderFilePreviewer::FolderFilePreviewer(loadFileFromFoldDlg& dlg) : m_dlg(dlg) {}

// The separator buttons are asked in turn, and the semicolon is what remains when none of the
// other four is checked.
void FolderFilePreviewer::showText()
{
    if (m_dlg.m_filePath.isEmpty())
        return;
    // The list was emptied: the path names the folder, no file.
    if (!m_dlg.m_fileInfo.isFile()) {
        m_dlg.setPreviewModel(new PreviewGridModel(CellGrid()));
        return;
    }
    TextTableReader::Result r;
    if (m_dlg.m_auto->isChecked())
        r = TextTableReader::readEachLineOwnSeparator(m_dlg.m_filePath);
    else if (m_dlg.m_blank->isChecked())
        r = TextTableReader::readWith(m_dlg.m_filePath, QStringLiteral(" "));
    else if (m_dlg.m_tab->isChecked())
        r = TextTableReader::readWith(m_dlg.m_filePath, QStringLiteral("\t"));
    else if (m_dlg.m_comma->isChecked())
        r = TextTableReader::readWith(m_dlg.m_filePath, QStringLiteral(","));
    else
        r = TextTableReader::readWith(m_dlg.m_filePath, QStringLiteral(";"));
    // A reader without a message of its own gets the general one, so the user is told something in
    // either case.
    if (!r.ok) {
        // An empty file is no failure: it just holds nothing.
        if (m_dlg.m_fileInfo.size() == 0)
            m_dlg.setPreviewModel(new PreviewGridModel(CellGrid()));
        else
            m_dlg.refuseFile(r.message.isEmpty() ? tr("The file cannot be opened.") : r.message);
        return;
    }
    // Blank rows go before the model transposes the grid; afterwards they would be blank columns.
    dropBlankRows(r.grid);
    m_dlg.setPreviewModel(new PreviewGridModel(std::move(r.grid), m_dlg.m_transpose->isChecked()));
}

// Appends to the sheet list without clearing it, so the list must be empty beforehand or names of
// another workbook stay in it.
void FolderFilePreviewer::loadSheetNames()
{
    if (!m_dlg.m_fileInfo.exists())
        return;
    QStringList names;
    if (m_dlg.suffix() == QLatin1String("xlsx")) {
        QXlsx::Document doc(m_dlg.m_filePath);
        if (!doc.isLoadPackage()) {
            m_dlg.refuseFile(doc.errorString());
            return;
        }
        for (const QString& name : doc.sheetNames()) {
            // A workbook can also hold chart sheets, for which the cast gives null.
            auto* ws = dynamic_cast<QXlsx::Worksheet*>(doc.sheet(name));
            if (!ws)
                continue;
            const QXlsx::CellRange d = ws->dimension();
            // A table needs at least two rows and two columns: a sheet using A1:B2 is listed, one
            // using A1:A20 is not.
            if (d.isValid() && d.lastRow() - d.firstRow() + 1 > 1 && d.lastColumn() - d.firstColumn() + 1 > 1)
                names << name;
        }
    } else {
        XlsWorkbookReader::Sheets listed = XlsWorkbookReader::listSheets(m_dlg.m_filePath, m_dlg.m_readerWait, true);
        if (listed.cancelled) {
            m_dlg.readingCancelled(m_dlg.m_filePath);
            return;
        }
        if (!listed.ok) {
            m_dlg.refuseFile(listed.message);
            return;
        }
        names = std::move(listed.names);
    }
    if (names.isEmpty()) {
        // Nothing of this workbook can be shown: the previous file's preview
        // must not stay to be applied under its name.
        m_dlg.setPreviewModel(new PreviewGridModel(CellGrid()));
        return;
    }
    m_dlg.m_sheetNames->addItems(names);
}

// An empty name is ignored, as a combo box without a current entry gives one.
void FolderFilePreviewer::showSheet(const QString& sheetName)
{
    if (!m_dlg.m_fileInfo.exists() || sheetName.isEmpty())
        return;
    // A selection or current cell made in the previous sheet would point into a table that is
    // about to be replaced.
    const auto clearSelection = [this] {
        m_dlg.m_preview->clearSelection();
        m_dlg.m_preview->setCurrentIndex(QModelIndex());
    };
    if (m_dlg.suffix() == QLatin1String("xlsx")) {
        clearSelection();
        CellGrid grid;
        QString message;
        switch (XlsxSheetGrid::read(m_dlg.m_filePath, sheetName, grid, message)) {
        case XlsxSheetGrid::Ok:
            // Workbooks of the newer format are shown as they are.
            m_dlg.setPreviewModel(new PreviewGridModel(std::move(grid)));
            break;
        // Such a sheet has no cells to show: the preview keeps its model and only the selection is
        // lost.
        case XlsxSheetGrid::NotWorksheet:
            break;
        case XlsxSheetGrid::Failed:
            m_dlg.refuseFile(message);
            break;
        }
        return;
    }
    XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(m_dlg.m_filePath, sheetName, m_dlg.m_readerWait);
    if (r.cancelled) {
        m_dlg.readingCancelled(m_dlg.m_filePath);
        return;
    }
    // For this format the selection is cleared after the reading, so that a cancelled one leaves
    // the previous preview untouched.
    clearSelection();
    if (!r.ok) {
        m_dlg.refuseFile(r.message);
        return;
    }
    m_dlg.setPreviewModel(new PreviewGridModel(std::move(r.grid), m_dlg.m_transpose->isChecked()));
}

// The three file types differ in where x comes from: type 1 computes it from the first and last
// value, type 2 reads one x array for all spectra, and type 3 reads one for each subfile. A
// spectrum that cannot be read ends the loop, and the ones before it are still shown.
void FolderFilePreviewer::showSpc()
{
    if (m_dlg.m_filePath.isEmpty())
        return;
    gramsspc reader;
    if (!reader.open(m_dlg.m_filePath)) {
        m_dlg.refuseFile(reader.errorString());
        return;
    }
    const bool ascending = reader.getXDirection() == 1;
    const bool transposed = m_dlg.m_transpose->isChecked();
    std::vector<arma::rowvec> rows;
    // Copies n values to double, back to front if asked. v must hold at least n values, which the
    // callers check first.
    const auto widened = [](const std::vector<float>& v, size_t n, bool reversed) {
        arma::rowvec r(n);
        for (size_t i = 0; i < n; ++i)
            r[i] = double(v[reversed ? n - 1 - i : i]);
        return r;
    };
    const int type = reader.getFileType();
    const int readable = reader.subfileCount();
    if (type == 1 || type == 2) {
        std::vector<float> x, y;
        if (type == 2 && !reader.getXData(1, x))
            x.clear();
        if (reader.getYData(1, y)) {
            const size_t n = size_t(reader.getNumPoints());
            // A descending file is turned round so that x rises. With a first x of 4000 and a last
            // of 400 the axis runs from 400 to 4000, and each y row is reversed as well, which
            // keeps every value at its own x.
            if (type == 1) {
                const double f = reader.getFirstX(), l = reader.getLastX();
                rows.push_back(ascending ? FolderBlockReader::evenAxis(f, l, int(n))
                                         : FolderBlockReader::evenAxis(l, f, int(n)));
            } else if (x.size() >= n) {
                rows.push_back(widened(x, n, !ascending));
            }
            int subfiles = int(reader.getNumSubfiles());
            // A subfile count of 0 in a type 1 file still means one spectrum, as its first y array
            // has just been read.
            if (type == 1 && subfiles == 0)
                subfiles = 1;
            // The count the file states is capped by the number of subfiles the reader can reach.
            subfiles = std::min(subfiles, readable);
            // Without an axis row, as when the x array of type 2 is missing or short, no spectrum
            // is added and the preview stays empty.
            for (int s = 1; s <= subfiles && !rows.empty(); ++s) {
                if (!reader.getYData(s, y) || y.size() < n)
                    break;
                rows.push_back(widened(y, n, !ascending));
            }
        }
    } else if (type == 3) {
        std::vector<float> x1, y;
        if (reader.readSubheader(1) && reader.getXData(1, x1) && reader.getSubfileYData(1, y)) {
            // The shortest of the stated count and the two arrays is used, so no index runs past
            // either. A negative count becomes 0 before the conversion to size_t, where it would
            // turn huge.
            const size_t m = std::min({size_t(std::max(0.0, reader.getSubfilePoints())), x1.size(), y.size()});
            const int subfiles = std::min(int(reader.getNumSubfiles()), readable);
            // Every subfile becomes a row as long as the first, whatever few
            // points it holds: what the file's size cannot back is refused.
            const quint64 limit = SpectrumFile::valueLimit(reader.fileSize());
            // Dividing the limit instead of multiplying the counts keeps the test free of
            // overflow. With a limit of 5000 values and m = 1000, five spectra pass and six are
            // refused.
            if (m > 0 && quint64(std::max(subfiles, 1)) > limit / m) {
                const quint64 spectra = quint64(std::max(subfiles, 1));
                m_dlg.refuseFile(SpectrumFile::tooManyValues(
                    spectra * m, tr("values (%1 spectra of %2 points)").arg(spectra).arg(m), limit));
                return;
            }
            // The first subfile's x becomes the common axis, in the order of the file; type 3 is
            // not turned round.
            const arma::rowvec axis = widened(x1, m, false);
            rows.push_back(axis);
            rows.push_back(widened(y, m, false));
            for (int s = 2; s <= subfiles; ++s) {
                std::vector<float> xs, ys;
                if (!reader.readSubheader(s) || !reader.getXData(s, xs) || !reader.getSubfileYData(s, ys))
                    break;
                const size_t k = std::min({size_t(std::max(0.0, reader.getSubfilePoints())), xs.size(), ys.size()});
                // Each later subfile has its own x, so its values are interpolated at the first
                // one's points and all rows get m columns.
                const arma::mat moved = interpolateFolderData(arma::mat(widened(ys, k, false)),
                                                              widened(xs, k, false), axis);
                // A result of another width could not be stored as a row of M.
                if (moved.n_cols != m)
                    break;
                rows.push_back(moved.row(0));
            }
        }
    }
    reader.close();

    arma::mat M;
    // With no rows, or rows of no points, M stays empty and the preview shows an empty table
    // instead of the previous file.
    if (!rows.empty() && rows.front().n_elem > 0) {
        M.set_size(rows.size(), rows.front().n_elem);
        for (size_t i = 0; i < rows.size(); ++i)
            M.row(i) = rows[i];
        // Transposed, the axis is the first column and each spectrum a column. Type 3 keeps its
        // rows whatever the box says.
        if (transposed && type != 3)
            M = M.t();
    }
    auto* model = new spcfileViewModel();
    model->setMatrix(M);
    m_dlg.setPreviewModel(model, false);
}
