/*
 * Builds the bytes of a small .xls file in memory. Little-endian numbers are appended to record
 * bodies, the bodies are framed with type and length, and the records are joined into one workbook
 * stream. Sheet bodies are made before the sheet list, since the list stores where each of them
 * starts in the stream. The padded stream is then wrapped in a compound file whose sector numbers
 * depend on its size, so a change of layout must be carried through all the sums.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtEndian>

#include <map>
#include <utility>

// Excel 97-2003 workbooks written byte by byte, for the readers' tests.
namespace XlsFixture {

using Cells = std::map<std::pair<int, int>, double>;

// Puts four bytes before the body: type, then body length, two bytes each. The length field limits
// a body to 65535 bytes.
inline QByteArray record(quint16 type, const QByteArray& body)
{
    QByteArray r(4, '\0');
    qToLittleEndian<quint16>(type, r.data());
    qToLittleEndian<quint16>(quint16(body.size()), r.data() + 2);
    return r + body;
}

// T sets the width written, so callers name it: put<quint16>(b, 15) adds two bytes, while a plain
// 15 would be taken as int and add four.
template <class T>
inline void put(QByteArray& b, T v)
{
    char buf[sizeof(T)];
    qToLittleEndian<T>(v, buf);
    b.append(buf, int(sizeof(T)));
}

// An Excel 97-2003 workbook (BIFF8 in a compound file) of numeric sheets:
// one NUMBER record per cell; cells not given stay empty.
inline QByteArray xlsWorkbook(const QVector<std::pair<QByteArray, std::pair<int, int>>>& sheets,
                       const QVector<Cells>& cells)
{
    const QByteArray bofGlobals = QByteArray::fromHex("00060500bb0dcc070000000006000000");
    const QByteArray bofSheet = QByteArray::fromHex("00061000bb0dcc070000000006000000");
    QByteArray globals = record(0x0809, bofGlobals);
    QByteArray codepage;
    put<quint16>(codepage, 0x04B0);
    globals += record(0x0042, codepage);
    for (int i = 0; i < 15; ++i)
        globals += record(0x00E0, QByteArray::fromHex("00000000f5ff200000f40000000000000000c020"));
    globals += record(0x00E0, QByteArray::fromHex("000000000100200000f80000000000000000c020"));

    QVector<QByteArray> bodies;
    for (int s = 0; s < sheets.size(); ++s) {
        QByteArray b = record(0x0809, bofSheet);
        QByteArray dim;
        put<quint32>(dim, 0);
        put<quint32>(dim, quint32(sheets[s].second.first));
        put<quint16>(dim, 0);
        put<quint16>(dim, quint16(sheets[s].second.second));
        put<quint16>(dim, 0);
        b += record(0x0200, dim);
        // cells needs an entry for every sheet, at the same index. The map is ordered by row, then
        // column, and so are the records.
        for (const auto& c : cells[s]) {
            QByteArray n;
            put<quint16>(n, quint16(c.first.first));
            put<quint16>(n, quint16(c.first.second));
            put<quint16>(n, 15);
            quint64 bits;
            std::memcpy(&bits, &c.second, 8);
            put<quint64>(n, bits);
            b += record(0x0203, n);
        }
        b += record(0x000A, QByteArray());
        bodies << b;
    }
    // A list record takes 4 bytes of frame, 8 fixed bytes and the name, so 17 for a five-letter
    // name. The total is needed before the first offset can be written.
    int sheetList = 0;
    for (const auto& s : sheets)
        sheetList += 4 + 8 + s.first.size();
    // The first sheet starts after the sheet list and the empty 4-byte record that closes the
    // globals.
    quint32 pos = quint32(globals.size() + sheetList + 4);
    for (int s = 0; s < sheets.size(); ++s) {
        QByteArray bs;
        put<quint32>(bs, pos);
        bs += QByteArray::fromHex("0000");
        put<quint8>(bs, quint8(sheets[s].first.size()));
        put<quint8>(bs, 0);
        bs += sheets[s].first;
        globals += record(0x0085, bs);
        pos += quint32(bodies[s].size());
    }
    globals += record(0x000A, QByteArray());
    QByteArray stream = globals;
    for (const QByteArray& b : bodies)
        stream += b;

    // Compound file: header, one FAT sector, the stream (at least 4096
    // bytes, so no mini stream), one directory sector.
    const int size = std::max(4096, (stream.size() + 511) / 512 * 512);
    // 3000 bytes are padded to 4096, 5000 to 5120.
    stream.append(QByteArray(size - stream.size(), '\0'));
    const quint32 sectors = quint32(size / 512);
    QByteArray header = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, '\0');
    for (quint16 v : {quint16(0x3E), quint16(3), quint16(0xFFFE), quint16(9), quint16(6)})
        put<quint16>(header, v);
    header += QByteArray(6, '\0');
    // Sector 0 holds the FAT and the stream starts at 1, so the directory is sector sectors + 1.
    for (quint32 v : {quint32(0), quint32(1), sectors + 1, quint32(0), quint32(4096), quint32(0xFFFFFFFE),
                      quint32(0), quint32(0xFFFFFFFE), quint32(0), quint32(0)})
        put<quint32>(header, v);
    for (int i = 0; i < 108; ++i)
        put<quint32>(header, 0xFFFFFFFF);
    QByteArray fat;
    put<quint32>(fat, 0xFFFFFFFD);
    // Each stream sector points to the next. The table takes sectors + 2 entries and one FAT
    // sector holds 128, so the stream may have at most 126 sectors (64512 bytes).
    for (quint32 i = 1; i < sectors; ++i)
        put<quint32>(fat, i + 1);
    put<quint32>(fat, 0xFFFFFFFE);
    put<quint32>(fat, 0xFFFFFFFE);
    while (fat.size() < 512)
        put<quint32>(fat, 0xFFFFFFFF);
    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 length) {
        QByteArray e(64, '\0');
        const int bytes = name.isEmpty() ? 0 : (name.size() + 1) * 2;
        std::memcpy(e.data(), name.utf16(), size_t(name.size()) * 2);
        put<quint16>(e, quint16(bytes));
        put<quint8>(e, type);
        put<quint8>(e, 1);
        put<quint32>(e, 0xFFFFFFFF);
        put<quint32>(e, 0xFFFFFFFF);
        put<quint32>(e, child);
        e += QByteArray(36, '\0');
        put<quint32>(e, start);
        put<quint32>(e, length);
        put<quint32>(e, 0);
        return e;
    };
    // Four entries of 128 bytes fill the directory sector.
    QByteArray dir = entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0)
                     + entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 1, quint32(size))
                     + entry(QString(), 0, 0xFFFFFFFF, 0, 0) + entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    return header + fat + stream + dir;
}

} // namespace XlsFixture
