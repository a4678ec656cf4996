#include "import/core/XlsDirectReader.h"

#include "import/core/TextTableReader.h"

#include <QFile>
#include <QtEndian>

#include <freexl.h>

#include <cstring>

namespace {

// An .xls file is a compound file whose directory names its streams. FreeXL
// reads the first sector of that directory into a buffer of one sector and
// converts each entry's name for as many bytes as the entry's length field
// says, up to 64 KiB: a damaged length reads far past the buffer. The
// format allows at most 64 bytes (31 characters and the final null). False
// when an entry of that sector, found where FreeXL looks for it, claims
// more; true for anything else, which FreeXL then reads or refuses itself.
bool directoryNamesFit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray header = file.read(512);
    static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (header.size() < 512 || !header.startsWith(signature))
        return true;
    const quint16 shift = qFromLittleEndian<quint16>(header.constData() + 0x1E);
    if (shift != 9 && shift != 12)
        return true;
    const quint32 sectorSize = quint32(1) << shift;
    // The first directory sector, its offset computed in 32 bits as FreeXL does.
    const quint32 first = qFromLittleEndian<quint32>(header.constData() + 0x30);
    const quint32 offset = (first + 1u) * sectorSize;
    if (!file.seek(qint64(offset)))
        return true;
    const QByteArray sector = file.read(sectorSize);
    if (quint32(sector.size()) != sectorSize)
        return true;
    for (quint32 entry = 0; entry + 128 <= sectorSize; entry += 128)
        if (qFromLittleEndian<quint16>(sector.constData() + entry + 0x40) > 64)
            return false;
    return true;
}

// A cell that is written as a value, not as an empty cell.
bool holdsValue(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE:
        return true;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return v.value.text_value != nullptr;
    default:
        return false;
    }
}

// The open workbook, closed when the scope ends.
class XlsWorkbook
{
public:
    explicit XlsWorkbook(const QString& path)
    {
        if (!directoryNamesFit(path)) {
            m_status = XlsDirectReader::Status::Damaged;
            return;
        }
        const QByteArray local = QFile::encodeName(path);
        if (freexl_open(local.constData(), &m_handle) != FREEXL_OK)
            m_status = XlsDirectReader::Status::OpenFailed;
        else if (!m_handle)
            m_status = XlsDirectReader::Status::NoHandle;
    }
    ~XlsWorkbook()
    {
        if (m_handle)
            freexl_close(m_handle);
    }
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    XlsDirectReader::Status status() const { return m_status; }
    const void* handle() const { return m_handle; }

    // The sheets whose names can be read, with their indexes.
    QVector<XlsReaderProtocol::Sheet> sheets(QVector<int>& indexes) const
    {
        QVector<XlsReaderProtocol::Sheet> out;
        unsigned int count = 0;
        if (freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            return out;
        for (unsigned int i = 0; i < count && i < unsigned(XlsReaderProtocol::MaxSheets); ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(m_handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name
                || std::strlen(name) > size_t(XlsReaderProtocol::MaxSheetNameBytes))
                continue;
            XlsReaderProtocol::Sheet sheet;
            sheet.name = QString::fromUtf8(name);
            out.append(sheet);
            indexes.append(int(i));
        }
        return out;
    }

    bool dimensions(int index, unsigned int& rows, unsigned short& cols) const
    {
        rows = 0;
        cols = 0;
        return freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index)) == FREEXL_OK
               && freexl_worksheet_dimensions(m_handle, &rows, &cols) == FREEXL_OK;
    }

    // The rows and columns of the active sheet, of its rows x cols declared,
    // up to the last that holds a cell: a sheet's dimensions count rows and
    // columns that are only formatted, and a damaged file declares what it
    // likes (65537 x 131 cells of nothing). FreeXL gives both those and
    // missing cells as empty ones. Walks the rows up from the last and the
    // columns in from the last, so that a sheet of data is done at once.
    void usedExtent(unsigned int rows, unsigned short cols, unsigned int& usedRows, unsigned short& usedCols) const
    {
        const auto holds = [this](unsigned int i, unsigned short j) {
            FreeXL_CellValue v;
            return freexl_get_cell_value(m_handle, i, j, &v) == FREEXL_OK && holdsValue(v);
        };
        usedRows = 0;
        usedCols = 0;
        if (cols == 0)
            return;
        for (unsigned int i = rows; i > 0 && usedRows == 0; --i)
            for (unsigned short j = 0; j < cols && usedRows == 0; ++j)
                if (holds(i - 1, j))
                    usedRows = i;
        for (unsigned short j = cols; j > 0 && usedCols == 0; --j)
            for (unsigned int i = 0; i < usedRows && usedCols == 0; ++i)
                if (holds(i, static_cast<unsigned short>(j - 1)))
                    usedCols = j;
    }

private:
    const void* m_handle = nullptr;
    XlsDirectReader::Status m_status = XlsDirectReader::Status::Read;
};

} // namespace

XlsDirectReader::Status XlsDirectReader::sheets(const QString& path, QVector<XlsReaderProtocol::Sheet>& sheets)
{
    sheets.clear();
    XlsWorkbook book(path);
    if (book.status() != Status::Read)
        return book.status();
    QVector<int> indexes;
    sheets = book.sheets(indexes);
    for (int i = 0; i < sheets.size(); ++i) {
        unsigned int rows = 0, usedRows = 0;
        unsigned short cols = 0, usedCols = 0;
        if (!book.dimensions(indexes[i], rows, cols))
            continue;
        // A sheet too large to be read is offered, and refused with the reason.
        if (qint64(rows) * qint64(cols) > TextTableReader::maxCells) {
            sheets[i].holdsCells = true;
            continue;
        }
        book.usedExtent(rows, cols, usedRows, usedCols);
        sheets[i].holdsCells = usedRows > 0;
    }
    return Status::Read;
}

bool XlsDirectReader::writeSheet(const QString& path, const QString& sheetName, XlsReaderProtocol::SheetWriter& out)
{
    XlsWorkbook book(path);
    if (book.status() != Status::Read)
        return out.refuse(book.status());
    QVector<int> indexes;
    const QVector<XlsReaderProtocol::Sheet> sheets = book.sheets(indexes);
    int pos = -1;
    for (int i = 0; i < sheets.size(); ++i)
        if (sheets[i].name == sheetName)
            pos = i;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (pos < 0 || !book.dimensions(indexes[pos], rows, cols))
        return out.refuse(Status::NoSheet);
    if (qint64(rows) * qint64(cols) > TextTableReader::maxCells || rows > 0x7fffffffu)
        return out.refuse(Status::TooLarge);
    // A sheet without columns or without rows holds no cell, however many of
    // the other a damaged file declares: none of them is visited.
    if (rows == 0 || cols == 0)
        return out.begin(0, 0) && out.end();
    // Trailing rows and columns without a cell are no data.
    unsigned int usedRows = 0;
    unsigned short usedCols = 0;
    book.usedExtent(rows, cols, usedRows, usedCols);
    if (!out.begin(usedRows, usedCols))
        return false;
    for (unsigned int i = 0; i < usedRows && !out.stopped(); ++i) {
        for (unsigned short j = 0; j < usedCols; ++j) {
            FreeXL_CellValue v;
            bool written = true;
            if (freexl_get_cell_value(book.handle(), i, j, &v) != FREEXL_OK) {
                written = out.empty();
            } else {
                switch (v.type) {
                case FREEXL_CELL_INT:
                    written = out.integer(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    written = out.number(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    written = v.value.text_value ? out.text(v.value.text_value, qint64(std::strlen(v.value.text_value)))
                                                 : out.empty();
                    break;
                default:
                    written = out.empty();
                    break;
                }
            }
            if (!written)
                return false;
        }
    }
    return out.end();
}
