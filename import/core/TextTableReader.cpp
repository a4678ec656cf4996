#include "TextTableReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QVarLengthArray>

#include <algorithm>

#include <charconv>
#include <vector>

namespace {

struct LineInfo
{
    int start;
    int length;
    int separator; // index into the candidates, -1 for the fixed separator
};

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

QString tr(const char* text)
{
    return QCoreApplication::translate("TextTableReader", text);
}

} // namespace

QString TextTableReader::candidatesForSuffix(const QString& suffix)
{
    if (suffix == QLatin1String("tsv"))
        return QStringLiteral("\t,; ");
    return QStringLiteral(",;\t ");
}

bool TextTableReader::parseNumber(QStringView field, double& value)
{
    field = field.trimmed();
    if (field.isEmpty() || field.size() > 120)
        return false;
    char buf[128];
    int n = 0;
    for (QChar c : field) {
        const ushort u = c.unicode();
        if (u >= 128)
            return false;
        buf[n++] = char(u);
    }
    const char* first = buf;
    const char* last = buf + n;
    if (*first == '+') {
        ++first;
        if (first == last || *first == '-' || *first == '+')
            return false;
    }
    double v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    value = v;
    return true;
}

QString TextTableReader::decode(const QByteArray& bytes)
{
    if (QTextCodec* bom = QTextCodec::codecForUtfText(bytes, nullptr))
        return bom->toUnicode(bytes);
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    if (QTextCodec* gbk = QTextCodec::codecForName("GBK"))
        return gbk->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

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
    const QByteArray bytes = f.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes) {
        result.message = tr("The file is too large to be imported.");
        return false;
    }
    text = decode(bytes);
    return true;
}

TextTableReader::Result TextTableReader::readAuto(const QString& path)
{
    Result r;
    QString text;
    if (!readFile(path, text, r))
        return r;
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
    return parse(text, candidates, QString());
}

TextTableReader::Result TextTableReader::parseWith(const QString& text, const QString& separator)
{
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
    const QStringView all(text);

    // Every line holds at least one field: refuse a table with too many
    // lines before any bookkeeping is allocated for them.
    qint64 lineCount = all.isEmpty() ? 0 : 1;
    for (QChar c : all)
        lineCount += (c == QLatin1Char('\n'));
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
        qsizetype nl = all.indexOf(QLatin1Char('\n'), pos);
        if (nl < 0)
            nl = end;
        qsizetype len = nl - pos;
        if (len > 0 && all.at(pos + len - 1) == QLatin1Char('\r'))
            --len;
        const QStringView line = all.mid(pos, len);
        LineInfo info{int(pos), int(len), -1};
        int fields = 1;
        if (detect) {
            int sep = decided;
            if (sep < 0) {
                QVarLengthArray<int, 8> counts(candidates.size());
                std::fill(counts.begin(), counts.end(), 0);
                for (QChar c : line) {
                    const int k = candidates.indexOf(c);
                    if (k >= 0)
                        ++counts[k];
                }
                int best = 0;
                for (int k = 1; k < counts.size(); ++k)
                    if (counts[k] > counts[best])
                        best = k;
                sep = best;
                if (!counts.isEmpty() && counts[best] >= 1
                    && std::count(counts.begin(), counts.end(), counts[best]) == 1) {
                    decided = best;
                    result.separator = candidates.at(best);
                }
                fields = counts.isEmpty() ? 1 : counts[best] + 1;
            } else {
                fields = countOccurrences(line, QStringView(candidates).mid(sep, 1)) + 1;
            }
            info.separator = sep;
        } else {
            fields = countOccurrences(line, fixedSeparator) + 1;
        }
        maxFields = std::max<qint64>(maxFields, fields);
        lines.push_back(info);
        pos = nl + 1;
    }

    const qint64 rows = qint64(lines.size());
    if (rows * maxFields > maxCells) {
        result.message = tr("The table is too large to be imported.");
        return result;
    }

    result.grid.resize(int(rows), int(maxFields));
    for (int r = 0; r < rows; ++r) {
        const LineInfo& info = lines[size_t(r)];
        const QStringView line = all.mid(info.start, info.length);
        const QStringView sep = info.separator >= 0 ? QStringView(candidates).mid(info.separator, 1)
                                                    : QStringView(fixedSeparator);
        QVariant* row = result.grid.rowData(r);
        qsizetype from = 0;
        int c = 0;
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
    result.ok = true;
    return result;
}
