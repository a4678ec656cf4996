/*
 * Turns delimited text into a grid, or into a message that says why it was refused. The read
 * functions load, check and decode a file through readFile, then hand the text to the matching
 * parse function. The shared parse goes over the text twice: first it finds the lines, their
 * separators and the widest line, then it fills the grid, in several threads when the text is
 * large. The second pass writes cells without a bounds check, so both passes must split a line
 * into the same number of fields. Splitting each line at its own separator takes a simpler path
 * that collects the fields before sizing the grid.
 */
#include "import/core/TextTableReader.h"

#include "import/core/HugePageHint.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// What the first pass of parse keeps of a line for the second: its place in the text with unified
// line ends, the line break left out of length.
struct LineInfo
{
    int start;
    int length;
    int separator; // index into the candidates, -1 for the fixed separator
};

// Matches do not overlap, just as the splitting code steps over a whole separator: ";;" occurs
// once in "a;;;b", which leaves "a" and ";b". An empty sep must not be passed, since from would
// never advance.
int countOccurrences(QStringView line, QStringView sep)
{
    if (sep.size() == 1) {
        const QChar c = sep.front();
        int n = 0;
        for (QChar ch : line)
            n += (ch == c);
        return n;
    }
    int n = 0;
    qsizetype from = 0;
    while ((from = line.indexOf(sep, from)) >= 0) {
        ++n;
        from += sep.size();
    }
    return n;
}

// TextTableReader is no QObject and has no tr of its own, so the translation context is named
// here.
QString tr(const char* text)
{
    return QCoreApplication::translate("TextTableReader", text);
}

// Old Mac files end their lines with a carriage return alone. The text with
// each such return made a line feed (in copy, made only when there is one),
// so that every line ends at "\n" after it.
const QString& withLineFeeds(const QString& text, QString& copy)
{
    int cr = text.indexOf(QLatin1Char('\r'));
    while (cr >= 0) {
        // A return at the very end of the text counts as one alone.
        if (cr + 1 == text.size() || text.at(cr + 1) != QLatin1Char('\n')) {
            copy = text;
            QChar* d = copy.data();
            const int n = copy.size();
            // All before cr has been checked already. Each test looks at the character after i,
            // which is still unchanged, so "\r\r\n" becomes "\n\r\n": two line ends, not three.
            for (int i = cr; i < n; ++i)
                if (d[i] == QLatin1Char('\r') && (i + 1 == n || d[i + 1] != QLatin1Char('\n')))
                    d[i] = QLatin1Char('\n');
            // The result refers to either text or copy, so both must outlive any view made of it.
            return copy;
        }
        cr = text.indexOf(QLatin1Char('\r'), cr + 2);
    }
    return text;
}

// The line that starts at pos, without its line break ("\n" or "\r\n");
// next is where the line after it starts.
QStringView lineFrom(QStringView all, qsizetype pos, qsizetype& next)
{
    qsizetype nl = all.indexOf(QLatin1Char('\n'), pos);
    if (nl < 0)
        nl = all.size();
    qsizetype len = nl - pos;
    if (len > 0 && all.at(pos + len - 1) == QLatin1Char('\r'))
        --len;
    // For a last line without a break this lies one past the end of the text, and for a final "\n"
    // exactly at the end; either way the callers' loops stop without adding an empty line.
    next = nl + 1;
    return all.mid(pos, len);
}

// Small inputs stay on the calling thread, as starting others would cost more than it gains.
// hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1.
int workersFor(qsizetype size)
{
    if (size < 4 * 1024 * 1024)
        return 1;
    return int(std::min<unsigned>(8, std::max<unsigned>(1, std::thread::hardware_concurrency())));
}

// The bytes as text when every byte is ASCII; false (and out untouched
// in meaning) otherwise. Large inputs are converted in parallel blocks.
bool widenAscii(const QByteArray& bytes, QString& out)
{
    const qsizetype n = bytes.size();
    out = QString(n, Qt::Uninitialized);
    preferHugePages(out.data(), n * qsizetype(sizeof(QChar)));
    const uchar* src = reinterpret_cast<const uchar*>(bytes.constData());
    ushort* dst = reinterpret_cast<ushort*>(out.data());
    const int workers = workersFor(n);
    // One element per worker, so that the threads share no variable they write.
    std::vector<uchar> high(size_t(workers), 0);
    auto widen = [&](int w, qsizetype first, qsizetype last) {
        uchar acc = 0;
        for (qsizetype i = first; i < last; ++i) {
            // The top bit of acc ends up set if any byte was 0x80 or above, which spares a branch
            // for each byte.
            acc |= src[i];
            dst[i] = src[i];
        }
        high[size_t(w)] = acc & 0x80;
    };
    // Rounded up so that the blocks cover everything: 10 bytes for 4 workers make blocks of 3, 3,
    // 3 and 1. The bounds are clamped to n because rounding can carry later blocks past the end.
    const qsizetype block = (n + workers - 1) / workers;
    std::vector<std::thread> pool;
    for (int w = 1; w < workers; ++w)
        pool.emplace_back(widen, w, std::min(n, w * block), std::min(n, (w + 1) * block));
    // The calling thread does the first block itself; high may be read only after the others are
    // joined.
    widen(0, 0, std::min(n, block));
    for (std::thread& t : pool)
        t.join();
    for (uchar h : high)
        if (h)
            return false;
    return true;
}

// Decides between plain splitting and splitQuoted. Without a mark both give the same fields, and
// the plain way is cheaper.
bool hasQuote(QStringView line)
{
    return line.indexOf(QLatin1Char('"')) >= 0;
}

// Walks a line as the usual CSV dialect does: a field that starts with a
// quotation mark runs to the matching mark, separators inside it do not
// split, and a doubled mark inside it stands for one mark. A quotation mark
// elsewhere is an ordinary character. A quoted field stays within its line.
// Calls sink(field text, quoted) once per field; without keepText the text
// is left empty (counting fields needs none). The text between two marks or
// separators is taken as one piece, not character by character.
template <bool keepText = true, class Emit>
void splitQuoted(QStringView line, QStringView sep, Emit&& sink)
{
    QString field;
    bool quoted = false;
    bool inQuotes = false;
    // A mark opens a quoted field only while this is set, that is, before any character of the
    // field has been consumed.
    bool atStart = true;
    const qsizetype n = line.size();
    qsizetype i = 0;
    while (i < n) {
        if (inQuotes) {
            const qsizetype mark = line.indexOf(QLatin1Char('"'), i);
            // The closing mark is absent: the rest of the line belongs to the field, which the
            // call after the loop delivers.
            if (mark < 0) {
                if constexpr (keepText)
                    field += line.mid(i);
                break;
            }
            if constexpr (keepText)
                field += line.mid(i, mark - i);
            // With a comma as separator, the line "a""b",c gives the fields a"b and c.
            if (mark + 1 < n && line.at(mark + 1) == QLatin1Char('"')) {
                if constexpr (keepText)
                    field += QLatin1Char('"');
                i = mark + 2;
                continue;
            }
            // atStart stays false, so text between the closing mark and the next separator is
            // added as it stands: "ab"cd gives abcd.
            inQuotes = false;
            i = mark + 1;
            continue;
        }
        if (line.mid(i).startsWith(sep)) {
            // The field is cleared right after the call, so a sink must copy what it wants to
            // keep.
            sink(field, quoted);
            field.clear();
            quoted = false;
            atStart = true;
            i += sep.size();
            continue;
        }
        if (atStart && line.at(i) == QLatin1Char('"')) {
            inQuotes = true;
            quoted = true;
            atStart = false;
            ++i;
            continue;
        }
        // Up to the next separator: a quotation mark there is ordinary.
        qsizetype next = line.indexOf(sep, i);
        if (next < 0)
            next = n;
        if constexpr (keepText)
            field += line.mid(i, next - i);
        atStart = false;
        // No separator starts at i, or the test above would have taken it, so next is beyond i and
        // the loop advances.
        i = next;
    }
    // The last field has no separator after it. This call also gives "a," its empty second field
    // and an empty line its single empty field, so there is one field more than there are
    // separators.
    sink(field, quoted);
}

// Gives the width that the second pass of parse relies on, so it has to choose between the plain
// and the quoted way by the same test as fillRows.
int countFields(QStringView line, QStringView sep)
{
    if (!hasQuote(line))
        return countOccurrences(line, sep) + 1;
    int n = 0;
    splitQuoted<false>(line, sep, [&n](const QString&, bool) { ++n; });
    return n;
}

// Occurrences of each candidate character outside quoted fields. Quoting is
// judged per candidate, since a field starts after that candidate.
void countCandidates(QStringView line, const QString& candidates, QVarLengthArray<int, 8>& counts)
{
    // The caller sizes counts to the number of candidates.
    std::fill(counts.begin(), counts.end(), 0);
    if (!hasQuote(line)) {
        for (QChar c : line) {
            const int k = candidates.indexOf(c);
            if (k >= 0)
                ++counts[k];
        }
        return;
    }
    // Fields less one are separators. For "a,b";c the comma counts 0, as it lies inside the quoted
    // field, and the semicolon 1.
    for (int k = 0; k < candidates.size(); ++k)
        counts[k] = countFields(line, QStringView(candidates).mid(k, 1)) - 1;
}

// The first block of a file as text: cut after its last line break, so that
// a character split by the cut does not change how the block decodes.
QString firstBlockText(const QByteArray& bytes)
{
    const int most = 64 * 1024;
    if (bytes.size() <= most)
        return TextTableReader::decode(bytes);
    QByteArray block = bytes.left(most);
    // After a byte-order mark the text may be UTF-16 or UTF-32, where a byte of value 10 can be
    // half of a character or be followed by its zero bytes. The cut therefore goes by multiples of
    // 4 bytes and not by line breaks.
    if (QTextCodec::codecForUtfText(block, nullptr)) {
        block.chop(block.size() % 4);
        return TextTableReader::decode(block);
    }
    // In UTF-8 and GBK a line feed byte is never part of a longer character. A character cut in
    // half at the end would make decode reject the block as UTF-8 and read all of it as GBK.
    const int lastBreak = block.lastIndexOf('\n');
    if (lastBreak > 0)
        block.truncate(lastBreak + 1);
    return TextTableReader::decode(block);
}

// True for empty text too, which is how readFile refuses an empty file.
bool isBlank(QStringView text)
{
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

bool TextTableReader::looksBinary(QStringView text)
{
    qsizetype odd = 0;
    for (QChar c : text) {
        const ushort u = c.unicode();
        const bool control = (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != '\v')
                             || (u >= 0x7F && u < 0xA0);
        if (control || u == 0xFFFD || (u >= 0xE000 && u <= 0xF8FF))
            ++odd;
    }
    // Among 100 characters, 5 odd ones still pass (100 > 100 is false) and 6 do not (120 > 100).
    // Empty text is not binary.
    return odd * 20 > text.size();
}

QString TextTableReader::candidatesForSuffix(const QString& suffix)
{
    // The order counts while no separator is decided: parse splits a tied line at the earliest of
    // the tied candidates, so "a,b;c" gives "a" and "b;c" unless the comma comes later in the
    // list.
    if (suffix == QLatin1String("tsv"))
        return QStringLiteral("\t,; ");
    return QStringLiteral(",;\t ");
}

bool TextTableReader::parseNumber(QStringView field, double& value)
{
    field = field.trimmed();
    // The length limit keeps the copy below within buf; a longer field stays text.
    if (field.isEmpty() || field.size() > 120)
        return false;
    char buf[128];
    buf[0] = 0;
    int n = 0;
    for (QChar c : field) {
        const ushort u = c.unicode();
        if (u >= 128)
            return false;
        buf[n++] = char(u);
    }
    const char* first = buf;
    const char* last = buf + n;
    // from_chars takes a minus sign but no plus, so the plus is skipped here. A second sign must
    // then be refused, or "+-5" would read as -5.
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-' || *first == '+')
            return false;
    }
    double v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    // The number has to use up the whole field: "12abc" and "0x10" stop early and stay text, as
    // does "1e999", which is out of range. The words "inf" and "nan" do count as numbers. On
    // failure value is left as it was.
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    value = v;
    return true;
}

QString TextTableReader::decode(const QByteArray& bytes)
{
    // The mark goes first because it names the encoding outright; the steps after it only test
    // what the bytes could be.
    if (QTextCodec* bom = QTextCodec::codecForUtfText(bytes, nullptr))
        return bom->toUnicode(bytes);
    // Plain ASCII, the usual case of numeric tables, needs no decoding.
    QString ascii;
    if (widenAscii(bytes, ascii))
        return ascii;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // A single invalid sequence, or a character left unfinished at the end, rejects UTF-8 for the
    // whole input.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    if (QTextCodec* gbk = QTextCodec::codecForName("GBK"))
        return gbk->toUnicode(bytes);
    // Reached only when Qt offers no GBK codec. Latin-1 gives every byte a character, so this
    // cannot fail.
    return QString::fromLatin1(bytes);
}

// On false, an empty message means the file could not be opened, and a filled one that it was
// refused.
bool TextTableReader::readFile(const QString& path, QString& text, Result& result)
{
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.size() > maxFileBytes) {
        result.message = tr("The file is too large to be imported.");
        return false;
    }
    QByteArray bytes;
    if (f.isSequential()) {
        // A sequential device such as a pipe cannot tell its full size in advance. Asking for one
        // byte above the limit lets the check below notice input that is too long.
        bytes = f.read(maxFileBytes + 1);
    } else {
        const qint64 size = f.size();
        bytes = QByteArray(int(size), Qt::Uninitialized);
        preferHugePages(bytes.data(), size);
        const qint64 got = f.read(bytes.data(), size);
        // Fewer bytes than expected shorten the array, and a failed read (-1) empties it, which
        // then ends as a file without a table.
        bytes.resize(int(std::max<qint64>(0, got)));
    }
    if (bytes.size() > maxFileBytes) {
        result.message = tr("The file is too large to be imported.");
        return false;
    }
    // A binary file would become a table of garbage, an empty one a table
    // of nothing: neither is offered for marking.
    if (looksBinary(firstBlockText(bytes))) {
        result.message = noTableMessage();
        return false;
    }
    text = decode(bytes);
    if (isBlank(text)) {
        result.message = noTableMessage();
        text.clear();
        return false;
    }
    return true;
}

QString TextTableReader::noTableMessage()
{
    return tr("The file holds no readable table.");
}

TextTableReader::Result TextTableReader::readAuto(const QString& path)
{
    Result r;
    QString text;
    if (!readFile(path, text, r))
        return r;
    // The suffix is lower-cased because candidatesForSuffix compares exactly: "DATA.TSV" must find
    // "tsv".
    return parseAuto(text, candidatesForSuffix(QFileInfo(path).suffix().toLower()));
}

TextTableReader::Result TextTableReader::readWith(const QString& path, const QString& separator)
{
    Result r;
    QString text;
    if (!readFile(path, text, r))
        return r;
    return parseWith(text, separator);
}

TextTableReader::Result TextTableReader::parseAuto(const QString& text, const QString& candidates)
{
    // The empty fixed separator is what tells parse to detect one.
    return parse(text, candidates, QString());
}

TextTableReader::Result TextTableReader::parseWith(const QString& text, const QString& separator)
{
    // An empty separator handed on to parse would switch it to detection, with no candidates to
    // choose from.
    if (separator.isEmpty()) {
        Result r;
        r.message = tr("Please input the Separator at first.");
        return r;
    }
    return parse(text, QString(), separator);
}

TextTableReader::Result TextTableReader::parse(const QString& text, const QString& candidates,
                                               const QString& fixedSeparator)
{
    Result result;
    QString copy;
    const QStringView all(withLineFeeds(text, copy));

    // Every line holds at least one field: refuse a table with too many
    // lines before any bookkeeping is allocated for them.
    qint64 lineCount = all.isEmpty() ? 0 : 1;
    for (QChar c : all)
        lineCount += (c == QLatin1Char('\n'));
    // A final "\n" ends the last line and starts no new one: "a\nb\n" has two breaks and two
    // lines.
    if (!all.isEmpty() && all.back() == QLatin1Char('\n'))
        --lineCount;
    if (lineCount > maxCells) {
        result.message = tr("The table is too large to be imported.");
        return result;
    }

    std::vector<LineInfo> lines;
    lines.reserve(size_t(lineCount));
    const bool detect = fixedSeparator.isEmpty();
    int decided = -1;
    qint64 maxFields = 0;
    qsizetype pos = 0;
    const qsizetype end = all.size();
    while (pos < end) {
        qsizetype next;
        const QStringView line = lineFrom(all, pos, next);
        LineInfo info{int(pos), int(line.size()), -1};
        int fields = 1;
        if (detect) {
            int sep = decided;
            // Until a separator is decided, all candidates are counted on every line; afterwards
            // only the chosen one is.
            if (sep < 0) {
                QVarLengthArray<int, 8> counts(candidates.size());
                countCandidates(line, candidates, counts);
                int best = 0;
                // Only a strictly higher count replaces best, so the earlier candidate wins a tie.
                for (int k = 1; k < counts.size(); ++k)
                    if (counts[k] > counts[best])
                        best = k;
                sep = best;
                // The decision needs a single winner that occurs at least once. With the
                // candidates "," and ";", the line "1,2;3" is a tie and decides nothing, though it
                // is still split at the comma; "1,2,3;4" decides for the comma.
                if (!counts.isEmpty() && counts[best] >= 1
                    && std::count(counts.begin(), counts.end(), counts[best]) == 1) {
                    decided = best;
                    result.separator = candidates.at(best);
                }
                fields = counts.isEmpty() ? 1 : counts[best] + 1;
            } else {
                fields = countFields(line, QStringView(candidates).mid(sep, 1));
            }
            info.separator = sep;
        } else {
            fields = countFields(line, fixedSeparator);
        }
        maxFields = std::max<qint64>(maxFields, fields);
        lines.push_back(info);
        pos = next;
    }

    const qint64 rows = qint64(lines.size());
    // The limit applies to the full rectangle, as short lines take up the width of the longest:
    // 1000 lines, one of them with 100,000 fields, make 100 million cells and are refused.
    if (rows * maxFields > maxCells) {
        result.message = tr("The table is too large to be imported.");
        return result;
    }

    result.grid.resize(int(rows), int(maxFields));
    // Rows are independent once their separators are known: large tables
    // are split into blocks of rows filled in parallel.
    auto fillRows = [&](int first, int last) {
        for (int r = first; r < last; ++r) {
            const LineInfo& info = lines[size_t(r)];
            const QStringView line = all.mid(info.start, info.length);
            const QStringView sep = info.separator >= 0 ? QStringView(candidates).mid(info.separator, 1)
                                                        : QStringView(fixedSeparator);
            // Cells after a short line's last field are not written.
            QVariant* row = result.grid.rowData(r);
            if (hasQuote(line)) {
                int c = 0;
                splitQuoted(line, sep, [&](const QString& field, bool) {
                    double v;
                    if (parseNumber(field, v))
                        row[c] = v;
                    else
                        row[c] = field;
                    ++c;
                });
                continue;
            }
            qsizetype from = 0;
            int c = 0;
            // The field after the last separator is stored before the loop ends, so "1,,3" fills
            // three cells: 1, an empty string and 3.
            while (true) {
                qsizetype at = sep.size() == 1 ? line.indexOf(sep.front(), from) : line.indexOf(sep, from);
                const QStringView field = line.mid(from, (at < 0 ? line.size() : at) - from);
                double v;
                if (parseNumber(field, v))
                    row[c] = v;
                else
                    row[c] = field.toString();
                ++c;
                if (at < 0)
                    break;
                from = at + sep.size();
            }
        }
    };
    const int nRows = int(rows);
    // There are no more workers than rows. The inner bound of 1 keeps the count from falling to 0
    // for empty text, which would divide by zero below.
    const int workers = std::min(workersFor(all.size()), std::max(1, nRows));
    if (workers <= 1) {
        fillRows(0, nRows);
    } else {
        std::vector<std::thread> pool;
        pool.reserve(size_t(workers - 1));
        // Rounded up as in widenAscii, with first and last clamped, so a late worker may get an
        // empty range.
        const int block = (nRows + workers - 1) / workers;
        for (int w = 1; w < workers; ++w) {
            const int first = std::min(nRows, w * block);
            const int last = std::min(nRows, first + block);
            pool.emplace_back(fillRows, first, last);
        }
        fillRows(0, std::min(nRows, block));
        // The threads write into result and read lines by reference, so they must finish before
        // this function returns.
        for (std::thread& t : pool)
            t.join();
    }
    // Set only here, so every refusal above leaves it false. Empty text gets this far and gives an
    // empty grid.
    result.ok = true;
    return result;
}

QStringList TextTableReader::splitLine(QStringView line, QStringView separator)
{
    QStringList out;
    // splitQuoted would never advance with an empty separator; the line is returned as one field,
    // its marks kept.
    if (separator.isEmpty()) {
        out.append(line.toString());
        return out;
    }
    splitQuoted(line, separator, [&out](const QString& field, bool) { out.append(field); });
    return out;
}

QChar TextTableReader::lineSeparator(QStringView line)
{
    // The first of these that splits the line wins, however rare it is: "1;2;3,4" becomes "1;2;3"
    // and "4". A line with none of them falls back to the space, even if it holds no space.
    for (QChar c : {QLatin1Char('\t'), QLatin1Char(','), QLatin1Char(';')})
        if (countFields(line, QStringView(&c, 1)) > 1)
            return c;
    return QLatin1Char(' ');
}

TextTableReader::Result TextTableReader::readEachLineOwnSeparator(const QString& path)
{
    Result r;
    QString text;
    if (!readFile(path, text, r))
        return r;
    return parseEachLineOwnSeparator(text);
}

TextTableReader::Result TextTableReader::parseEachLineOwnSeparator(const QString& text)
{
    Result result;
    QVector<QStringList> lines;
    qint64 cells = 0;
    int width = 0;
    QString copy;
    const QStringView all(withLineFeeds(text, copy));
    qsizetype pos = 0;
    const qsizetype end = all.size();
    while (pos < end) {
        qsizetype next;
        const QStringView line = lineFrom(all, pos, next);
        const QChar sep = lineSeparator(line);
        QStringList fields = splitLine(line, QStringView(&sep, 1));
        cells += fields.size();
        width = std::max(width, int(fields.size()));
        // Checked at each line, the present one included, so that a table too large is given up
        // while it is being collected. width can grow at any line, which enlarges all the rows
        // before it as well.
        if (cells > maxCells || qint64(lines.size() + 1) * width > maxCells) {
            result.message = tr("The table is too large to be imported.");
            return result;
        }
        lines.append(std::move(fields));
        pos = next;
    }
    result.grid.resize(lines.size(), width);
    for (int i = 0; i < lines.size(); ++i) {
        QVariant* row = result.grid.rowData(i);
        const QStringList& fields = lines.at(i);
        for (int j = 0; j < fields.size(); ++j)
            row[j] = fields.at(j);
    }
    result.ok = true;
    return result;
}
