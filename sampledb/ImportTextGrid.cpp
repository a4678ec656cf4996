#include "sampledb/ImportTextGrid.h"

#include "import/core/TextTableReader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <utility>

namespace {

// A line longer than this is no table line.
constexpr int kMaxLineBytes = 32 * 1024 * 1024;
// Texts longer than this are cut in the preview: no number is that long,
// and the view would lay the whole text out on every paint.
constexpr int kMaxCellText = 1024;

} // namespace

ImportTextGrid::Outcome ImportTextGrid::read(const QString& path, bool chooseEachLine, QChar fixed,
                                             qint64 maxBytes, qint64 maxCells, CellGrid& grid)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return NoFile;
    if (file.size() > maxBytes)
        return TooLarge;
    // A binary file would become a table of garbage.
    const QByteArray head = file.peek(64 * 1024);
    if (TextTableReader::looksBinary(TextTableReader::decode(head)))
        return NoTable;

    QVector<QStringList> lines;
    qint64 width = 0;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    while (!file.atEnd()) {
        // One line, read in pieces so that a line without end costs no
        // more than the limit.
        QByteArray bytes;
        while (!bytes.endsWith('\n')) {
            const qint64 got = file.readLine(chunk.data(), chunk.size());
            if (got <= 0)
                break;
            bytes.append(chunk.constData(), int(got));
            if (bytes.size() > kMaxLineBytes)
                return TooLarge;
        }
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString line = QString::fromLocal8Bit(bytes);
        QChar sep = fixed;
        if (chooseEachLine) {
            if (line.contains(QLatin1Char('\t')))
                sep = QLatin1Char('\t');
            else if (line.contains(QLatin1Char(',')))
                sep = QLatin1Char(',');
            else if (line.contains(QLatin1Char(';')))
                sep = QLatin1Char(';');
            else
                sep = QLatin1Char(' ');
        }
        const qint64 parts = qint64(line.count(sep)) + 1;
        width = std::max(width, parts);
        if ((qint64(lines.size()) + 1) * width > maxCells)
            return TooLarge;
        lines.append(line.split(sep, Qt::KeepEmptyParts));
    }

    CellGrid cells(lines.size(), int(width));
    for (int r = 0; r < lines.size(); ++r) {
        QVariant* row = cells.rowData(r);
        const QStringList& parts = lines.at(r);
        for (int c = 0; c < parts.size(); ++c)
            row[c] = parts.at(c).size() > kMaxCellText ? parts.at(c).left(kMaxCellText) : parts.at(c);
    }
    lines.clear();
    grid = std::move(cells);
    return Read;
}
