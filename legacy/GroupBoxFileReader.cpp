/*
 * Turns the panel's current file into a table model and hands it over through setPreviewModel. The
 * readers leave at once when there is no path or file to read, hold the table against
 * kMaxPreviewCells before its cells are copied, and report a failure through m_box.refuse before
 * returning. For an .xlsx, listSheets has to run before readSheet, because it opens the workbook
 * that readSheet takes its sheet from; an .xls is passed by path on each call. The class keeps
 * only a reference to the panel, whose members hold the path, the workbook and the tick boxes.
 */
#include "legacy/GroupBoxFileReader.h"

#include "import/core/CellGrid.h"
#include "import/core/SheetModel.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/spcfileViewModel.h"
#include "import/spectra/readers/gramsspc.h"
#include "import/spectra/readers/interpolateFolderData.h"
#include "legacy/group_box.h"
#include "xlsx/AbstractSheet.h"
#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Largest preview, in cells: every cell of a text or .xls preview is an
// item of its own, and Apply reads the whole data block.
constexpr qint64 kMaxPreviewCells = 4000000;
// Largest text file previewed.
constexpr qint64 kMaxTextBytes = qint64(128) * 1024 * 1024;

// Widens the floats of an SPC file to the doubles the matrix holds. An empty vector gives a row of
// no elements, which readSpc then catches with its n == 0 test.
arma::rowvec rowOf(const std::vector<float>& v)
{
    arma::rowvec r(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        r[arma::uword(i)] = double(v[i]);
    return r;
}

} // namespace

// Only the reference is stored, so the panel must outlive its reader.
GroupBoxFileReader::GroupBoxFileReader(group_box& box) : m_box(box) {}

void GroupBoxFileReader::readTextFile()
{
    if (m_box.m_filePath.isEmpty())
        return;
    QVector<QStringList> lines;
    int width = 0;
    QFile file(m_box.m_filePath);
    if (QFileInfo(m_box.m_filePath).isFile() && file.open(QIODevice::ReadOnly)) {
        if (file.size() > kMaxTextBytes) {
            m_box.refuse(tr("The file is too large to be previewed."));
            return;
        }
        const QString text = TextTableReader::decode(file.readAll());
        file.close();
        // The first 65536 characters are enough for this test, so a binary file is turned away
        // before it is split into lines.
        if (TextTableReader::looksBinary(QStringView(text).left(64 * 1024))) {
            m_box.refuse(TextTableReader::noTableMessage());
            return;
        }

        // The first separator on among space, tab and comma; else ";".
        QChar sep = QLatin1Char(';');
        if (m_box.m_space->isChecked())
            sep = QLatin1Char(' ');
        else if (m_box.m_tab->isChecked())
            sep = QLatin1Char('\t');
        else if (m_box.m_comma->isChecked())
            sep = QLatin1Char(',');
        // simplified() turns tabs into spaces, which would destroy the separator of a tabbed file.
        // For the others it trims the line and joins runs of blanks: with a space as separator, "
        // 1.0   2.0 " gives two fields, where the raw line would give seven, five of them empty.
        const bool simplify = sep != QLatin1Char('\t');

        int from = 0;
        // A final line break adds no row: "a\nb\n" ends with from equal to the text size after two
        // lines. An empty line in between stays as a row with one empty field, so row numbers
        // still match the file.
        while (from < text.size()) {
            int to = text.indexOf(QLatin1Char('\n'), from);
            if (to < 0)
                to = text.size();
            QString line = text.mid(from, to - from);
            from = to + 1;
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (simplify)
                line = line.simplified();
            QStringList fields = line.split(sep, Qt::KeepEmptyParts);
            width = std::max(width, int(fields.size()));
            // The model is a rectangle as wide as the longest line so far, so one wide line counts
            // for all rows. With 8 fields a line, 500000 lines make exactly 4000000 cells and
            // pass; the next line is refused.
            if ((qint64(lines.size()) + 1) * width > kMaxPreviewCells) {
                m_box.refuse(tr("The file is too large to be previewed."));
                return;
            }
            lines.append(std::move(fields));
        }
    }

    const bool transposed = m_box.m_transpose->isChecked();
    // Lines shorter than the widest one leave their last cells without an item.
    auto* model = new QStandardItemModel(transposed ? width : lines.size(), transposed ? lines.size() : width, &m_box);
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList& fields = lines.at(r);
        for (int c = 0; c < fields.size(); ++c) {
            if (transposed)
                model->setItem(c, r, new QStandardItem(fields.at(c)));
            else
                model->setItem(r, c, new QStandardItem(fields.at(c)));
        }
    }
    // The items hold their own references to the strings, so the split lines can be released
    // before the panel takes the model.
    lines.clear();
    m_box.setPreviewModel(model);
    m_box.showAllRowsAndColumns();
    m_box.resetDropAndHeader();
}

void GroupBoxFileReader::listSheets()
{
    if (!m_box.m_fileInfo || !m_box.m_fileInfo->exists())
        return;
    QStringList names;
    // The suffix is lowered first, so "DATA.XLSX" counts as .xlsx. Any other suffix goes to the
    // .xls reader.
    if (m_box.m_fileInfo->suffix().toLower() == QLatin1String("xlsx")) {
        // The preview was emptied: no sheet model refers to the old workbook.
        m_box.m_workbook = std::make_unique<QXlsx::Document>(m_box.m_filePath);
        if (!m_box.m_workbook->isLoadPackage()) {
            m_box.refuse(tr("Open file '%1' failed").arg(m_box.m_filePath));
            return;
        }
        // The document stays open in m_workbook after the names are taken, since the sheet models
        // work on its worksheets.
        names = m_box.m_workbook->sheetNames();
    } else {
        QString message;
        if (!XlsWorkbookReader::sheetNames(m_box.m_filePath, names, message)) {
            m_box.refuse(tr("Open file '%1' failed").arg(m_box.m_filePath));
            return;
        }
    }
    m_box.m_sheetList->addItems(names);
}

void GroupBoxFileReader::readSheet(QString sheetName)
{
    if (!m_box.m_fileInfo || !m_box.m_fileInfo->exists() || sheetName.isEmpty())
        return;
    const bool transposed = m_box.m_transpose->isChecked();
    const QString suffix = m_box.m_fileInfo->suffix().toLower();
    if (suffix == QLatin1String("xlsx")) {
        if (!m_box.m_workbook)
            return;
        // The old preview may show a sheet of this workbook; it goes first.
        m_box.setEmptyPreview();
        QXlsx::AbstractSheet* sheet = m_box.m_workbook->sheet(sheetName);
        // The cast gives null both for a sheet that is not a worksheet and for a missing sheet;
        // the test on sheet below tells the two apart.
        auto* ws = dynamic_cast<QXlsx::Worksheet*>(sheet);
        if (!ws) {
            // A chart sheet holds nothing to take; a damaged sheet is said.
            if (!sheet && !m_box.m_workbook->errorString().isEmpty())
                m_box.refuse(tr("Open file '%1' failed").arg(m_box.m_filePath));
            return;
        }
        auto* sheetModel = new QXlsx::SheetModel(ws, &m_box);
        const int rows = sheetModel->rowCount(), cols = sheetModel->columnCount();
        // The product is taken in 64 bits: a full .xlsx sheet of 1048576 rows by 16384 columns has
        // over 17 billion cells, far beyond an int.
        if (qint64(rows) * qint64(cols) > kMaxPreviewCells) {
            delete sheetModel;
            m_box.refuse(tr("The file is too large to be previewed."));
            return;
        }
        // Untransposed, the model over the worksheet is itself the preview and nothing is copied.
        // Transposed, the cells are copied as text into a new model with the indexes swapped, and
        // the sheet model is no longer needed.
        if (!transposed) {
            m_box.setPreviewModel(sheetModel);
        } else {
            auto* model = new QStandardItemModel(cols, rows, &m_box);
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < cols; ++j)
                    model->setItem(j, i,
                                   new QStandardItem(sheetModel->data(sheetModel->index(i, j)).toString()));
            delete sheetModel;
            m_box.setPreviewModel(model);
        }
    } else if (suffix == QLatin1String("xls")) {
        XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(m_box.m_filePath, sheetName);
        if (!r.ok) {
            m_box.refuse(r.message.isEmpty() ? tr("Open file '%1' failed").arg(m_box.m_filePath) : r.message);
            return;
        }
        const int rows = r.grid.rowCount(), cols = r.grid.columnCount();
        if (qint64(rows) * qint64(cols) > kMaxPreviewCells) {
            m_box.refuse(tr("The file is too large to be previewed."));
            return;
        }
        auto* model = new QStandardItemModel(transposed ? cols : rows, transposed ? rows : cols, &m_box);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < cols; ++j) {
                const QVariant& v = r.grid.at(i, j);
                auto* item = new QStandardItem;
                // Numbers get a double under Qt::UserRole beside their text; text cells get none.
                // A cell without a value becomes a single space.
                switch (v.userType()) {
                case QMetaType::UnknownType:
                    item->setText(QStringLiteral(" "));
                    break;
                case QMetaType::Int:
                    item->setText(QStringLiteral("%1").arg(v.toInt()));
                    item->setData(double(v.toInt()), Qt::UserRole);
                    break;
                case QMetaType::Double:
                    // Shown with six digits; the value itself is kept whole.
                    item->setText(QStringLiteral("%1").arg(v.toDouble()));
                    // For 0.123456789 the cell shows "0.123457", while this role still gives
                    // 0.123456789.
                    item->setData(v.toDouble(), Qt::UserRole);
                    break;
                default:
                    item->setText(v.toString());
                    break;
                }
                if (transposed)
                    model->setItem(j, i, item);
                else
                    model->setItem(i, j, item);
            }
        }
        m_box.setPreviewModel(model);
    } else {
        // Another suffix leaves the present preview as it is.
        return;
    }
    m_box.showAllRowsAndColumns();
    m_box.resetDropAndHeader();
}

void GroupBoxFileReader::readSpc()
{
    if (m_box.m_filePath.isEmpty())
        return;
    gramsspc spc;
    if (!spc.open(m_box.m_filePath)) {
        m_box.refuse(spc.errorString().isEmpty() ? tr("Open file '%1' failed").arg(m_box.m_filePath)
                                                 : spc.errorString());
        return;
    }
    // A file that reports no subfiles is still read as one spectrum.
    const int subfiles = std::max(1, spc.subfileCount());
    const bool rising = spc.getXDirection() == 1;
    const QString tooLarge = tr("The file is too large to be previewed.");
    const QString damaged = tr("Open file '%1' failed").arg(m_box.m_filePath);
    arma::mat m;
    std::vector<float> x, y;
    switch (spc.getFileType()) {
    // In these two types the spectra share one X axis: type 1 computes it from its ends and the
    // point count, type 2 reads it from the file. Row 0 of the matrix takes the axis, and row i
    // the spectrum of subfile i.
    case 1:
    case 2: {
        arma::rowvec axis;
        if (spc.getFileType() == 1) {
            spc.getYData(1, y);
            const int n = spc.getNumPoints();
            if (n <= 0) {
                spc.close();
                m_box.refuse(damaged);
                return;
            }
            // The axis is made to rise in both cases. A file running from 4000 down to 400 with
            // 3601 points gives 400, 401 and so on up to 4000, and the spectra are reversed below
            // to match.
            axis = rising ? arma::linspace<arma::rowvec>(spc.getFirstX(), spc.getLastX(), arma::uword(n))
                          : arma::linspace<arma::rowvec>(spc.getLastX(), spc.getFirstX(), arma::uword(n));
        } else {
            spc.getXData(1, x);
            axis = rowOf(x);
            if (!rising)
                axis = arma::fliplr(axis);
        }
        const arma::uword n = axis.n_elem;
        if (n == 0 || (qint64(subfiles) + 1) * qint64(n) > kMaxPreviewCells) {
            spc.close();
            m_box.refuse(n == 0 ? damaged : tooLarge);
            return;
        }
        m.set_size(arma::uword(subfiles) + 1, n);
        m.row(0) = axis;
        for (int i = 1; i <= subfiles; ++i) {
            // A spectrum of another length cannot be assigned to a row of n columns, so one bad
            // subfile refuses the file.
            if (!spc.getYData(i, y) || y.size() != size_t(n)) {
                spc.close();
                m_box.refuse(damaged);
                return;
            }
            arma::rowvec values = rowOf(y);
            // The explicit rowvec gives both arms of the conditional the same type, as fliplr
            // alone returns an unevaluated expression.
            m.row(arma::uword(i)) = rising ? values : arma::rowvec(arma::fliplr(values));
        }
        if (m_box.m_transpose->isChecked())
            arma::inplace_trans(m);
        break;
    }
    // Here each subfile has its own X values. The first one's axis becomes the common axis, and
    // the later spectra are interpolated onto it, so that they fit one matrix.
    case 3: {
        spc.readSubheader(1);
        spc.getXData(1, x);
        spc.getSubfileYData(1, y);
        const arma::uword n = arma::uword(x.size());
        if (n == 0 || y.size() != x.size()) {
            spc.close();
            m_box.refuse(damaged);
            return;
        }
        if ((qint64(subfiles) + 1) * qint64(n) > kMaxPreviewCells) {
            spc.close();
            m_box.refuse(tooLarge);
            return;
        }
        const arma::rowvec axis = rowOf(x);
        m.set_size(arma::uword(subfiles) + 1, n);
        m.row(0) = axis;
        m.row(1) = rowOf(y);
        for (int s = 2; s <= subfiles; ++s) {
            spc.readSubheader(s);
            spc.getXData(s, x);
            spc.getSubfileYData(s, y);
            const arma::mat resampled = interpolateFolderData(arma::mat(rowOf(y)), rowOf(x), axis);
            // A result of the wrong size leaves a row of zeros, so row s still belongs to subfile
            // s.
            if (resampled.n_rows == 1 && resampled.n_cols == n)
                m.row(arma::uword(s)) = resampled;
            else
                m.row(arma::uword(s)).zeros();
        }
        break;
    }
    default:
        break;
    }
    spc.close();
    auto* model = new spcfileViewModel;
    model->setParent(&m_box);
    model->setMatrix(std::move(m));
    m_box.setPreviewModel(model);
}
