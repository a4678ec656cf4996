#include "import/core/XlsWorkbookReader.h"

#include "import/core/TextTableReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <freexl.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("XlsWorkbookReader", text);
}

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

// The open workbook, closed when the scope ends.
class Workbook
{
public:
    explicit Workbook(const QString& path)
    {
        if (!directoryNamesFit(path)) {
            damaged = true;
            return;
        }
        const QByteArray local = QFile::encodeName(path);
        code = freexl_open(local.constData(), &handle);
    }
    ~Workbook()
    {
        if (handle)
            freexl_close(handle);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool open(QString& message) const
    {
        if (damaged) {
            message = QCoreApplication::translate("XlsWorkbookReader", "The workbook is damaged and cannot be read.");
            return false;
        }
        if (code != FREEXL_OK) {
            message = QCoreApplication::translate("XlsWorkbookReader", "Please Close the Current File.");
            return false;
        }
        if (!handle) {
            message = QCoreApplication::translate("XlsWorkbookReader", "Open File Failed.");
            return false;
        }
        return true;
    }

    QStringList names(QVector<int>* indexes = nullptr) const
    {
        QStringList out;
        unsigned int count = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            return out;
        for (unsigned int i = 0; i < count && i <= 0xffff; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) == FREEXL_OK && name) {
                out.append(QString::fromUtf8(name));
                if (indexes)
                    indexes->append(int(i));
            }
        }
        return out;
    }

    const void* handle = nullptr;
    int code = FREEXL_OK;
    bool damaged = false;
};

} // namespace

bool XlsWorkbookReader::sheetNames(const QString& path, QStringList& names, QString& message)
{
    names.clear();
    Workbook book(path);
    if (!book.open(message))
        return false;
    names = book.names();
    return true;
}

bool XlsWorkbookReader::nonEmptySheetNames(const QString& path, QStringList& names, QString& message)
{
    names.clear();
    Workbook book(path);
    if (!book.open(message))
        return false;
    QVector<int> indexes;
    const QStringList all = book.names(&indexes);
    for (int i = 0; i < all.size(); ++i) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(book.handle, static_cast<unsigned short>(indexes[i])) == FREEXL_OK
            && freexl_worksheet_dimensions(book.handle, &rows, &cols) == FREEXL_OK && rows > 0 && cols > 0)
            names << all[i];
    }
    return true;
}

XlsWorkbookReader::Result XlsWorkbookReader::readSheet(const QString& path, const QString& sheetName)
{
    Result r;
    Workbook book(path);
    if (!book.open(r.message))
        return r;
    QVector<int> indexes;
    const QStringList names = book.names(&indexes);
    const int pos = names.lastIndexOf(sheetName);
    if (pos < 0) {
        r.message = tr("The sheet \"%1\" cannot be read.").arg(sheetName);
        return r;
    }
    if (freexl_select_active_worksheet(book.handle, static_cast<unsigned short>(indexes[pos])) != FREEXL_OK) {
        r.message = tr("The sheet \"%1\" cannot be read.").arg(sheetName);
        return r;
    }
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_worksheet_dimensions(book.handle, &rows, &cols) != FREEXL_OK) {
        r.message = tr("The sheet \"%1\" cannot be read.").arg(sheetName);
        return r;
    }
    if (qint64(rows) * qint64(cols) > TextTableReader::maxCells || rows > 0x7fffffffu) {
        r.message = tr("The table is too large to be imported.");
        return r;
    }
    // A sheet without columns or without rows holds no cell, however many of
    // the other a damaged file declares (a 5 KB file declared 130 million
    // rows of no columns, and each row was visited).
    if (rows == 0 || cols == 0) {
        r.ok = true;
        return r;
    }
    r.grid.resize(int(rows), int(cols));
    for (unsigned int i = 0; i < rows; ++i) {
        QVariant* row = r.grid.rowData(int(i));
        for (unsigned short j = 0; j < cols; ++j) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(book.handle, i, j, &v) != FREEXL_OK)
                continue;
            switch (v.type) {
            case FREEXL_CELL_NULL:
                break;
            case FREEXL_CELL_INT:
                row[j] = v.value.int_value;
                break;
            case FREEXL_CELL_DOUBLE:
                row[j] = v.value.double_value;
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                if (v.value.text_value)
                    row[j] = QString::fromUtf8(v.value.text_value);
                break;
            default:
                break;
            }
        }
    }
    r.ok = true;
    return r;
}
