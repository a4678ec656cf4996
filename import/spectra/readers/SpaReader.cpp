/*
 * Extracts one spectrum from a byte array by fixed offsets and a scanned directory. readspaFile
 * loads the file and passes its bytes to readSpaBytes, which goes through text block, point count,
 * axis limits and data block in that order. The text comes first because its numbers may have to
 * replace the axis limits of the header. Everything is gathered in a local result and copied out
 * at the end, so a failure leaves the caller's result untouched.
 */
#include "import/spectra/readers/SpaReader.h"

#include <QCoreApplication>
#include <QList>
#include <QtEndian>

#include <cmath>
#include <cstring>

#include "import/spectra/readers/SpectrumFile.h"

namespace {

constexpr int TextOffsetAt = 354;
constexpr int PointCountAt = 564;
constexpr int FirstXAt = 576;
constexpr int LastXAt = 580;
constexpr int DirectoryScanFrom = 288;
constexpr int DataKey = 3;
constexpr int MaxTextField = 99;

QString tr(const char* text)
{
    return QCoreApplication::translate("SpaReader", text);
}

// Answers false in every case, so that a caller can store the message and return in one statement;
// a null error drops the message.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Neither this nor f32 checks bounds: the caller must make sure that four bytes exist from the
// offset on.
qint32 i32(const QByteArray& b, int at)
{
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
}

float f32(const QByteArray& b, int at)
{
    // Going through an integer gives the right value on hosts of either byte order, and copying
    // the bits avoids aliasing trouble.
    const quint32 bits = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + at);
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Matches "<ws>label:<ws>token" at the start of a line (the label's words
// separated by any white space); the token is the rest of the line after
// the first colon, trimmed, when it is non-empty.
bool matchLabel(const QByteArray& line, const QList<QByteArray>& labelWords, QByteArray& value)
{
    int i = 0;
    const int n = line.size();
    for (int w = 0; w < labelWords.size(); ++w) {
        // White space before a word is optional, so "Finalformat:" matches as well as "Final
        // format:".
        while (i < n && isSpace(line[i]))
            ++i;
        const QByteArray& word = labelWords[w];
        if (line.mid(i, word.size()) != word)
            return false;
        i += word.size();
    }
    while (i < n && isSpace(line[i]))
        ++i;
    if (i >= n || line[i] != ':')
        return false;
    ++i;
    const int colon = i - 1;
    while (i < n && isSpace(line[i]))
        ++i;
    if (i >= n)
        return false;
    // The value: the text between this colon and the next one (or the end).
    int end = line.indexOf(':', colon + 1);
    if (end < 0)
        end = n;
    // "Instrument serial number: AB12 Model: X" gives "AB12 Model", from which matchToken keeps
    // "AB12".
    value = line.mid(colon + 1, end - colon - 1).trimmed().left(MaxTextField);
    return !value.isEmpty();
}

bool matchToken(const QByteArray& line, const QList<QByteArray>& labelWords, QByteArray& token)
{
    QByteArray value;
    if (!matchLabel(line, labelWords, value))
        return false;
    int end = 0;
    while (end < value.size() && !isSpace(value[end]))
        ++end;
    token = value.left(end);
    return true;
}

// Three words each followed by a number (C locale), as in
// "Resolution: 4.000 from 649.98 to 3999.99".
bool matchThreeNumbers(const QByteArray& line, float numbers[3])
{
    int i = 0;
    const int n = line.size();
    for (int k = 0; k < 3; ++k) {
        while (i < n && isSpace(line[i]))
            ++i;
        // Any run of non-space characters counts as a word; its text is not compared with
        // anything.
        const int wordStart = i;
        while (i < n && !isSpace(line[i]))
            ++i;
        if (i == wordStart)
            return false;
        while (i < n && isSpace(line[i]))
            ++i;
        const int numStart = i;
        while (i < n && (std::strchr("+-.0123456789eE", line[i]) != nullptr))
            ++i;
        bool ok = false;
        const double v = line.mid(numStart, i - numStart).toDouble(&ok);
        // On failure the numbers read so far stay in the array, so it may be used only after an
        // answer of true.
        if (!ok || !std::isfinite(v))
            return false;
        numbers[k] = float(v);
        // A number glued to further text ("4,000") ends here, like scanf.
    }
    return true;
}

} // namespace

bool SpaReader::readspaFile(const QString& path, ReadSpa_Result& ret, QString* error)
{
    QByteArray bytes;
    QString why;
    if (!SpectrumFile::readAll(path, bytes, why))
        return fail(error, why);
    return readSpaBytes(bytes, ret, error);
}

bool SpaReader::readSpaBytes(const QByteArray& bytes, ReadSpa_Result& ret, QString* error)
{
    const int size = bytes.size();
    // These 568 bytes cover the text offset and the point count; the axis limits lie further on
    // and are checked separately.
    if (size < PointCountAt + 4)
        return fail(error, tr("Not an SPA file: the file is too short."));

    ReadSpa_Result r;

    // Text block: lines from its offset to the end of the file.
    const qint32 textAt = i32(bytes, TextOffsetAt);
    bool haveTextNumbers = false;
    float textNumbers[3] = {0, 0, 0};
    // A text offset outside the file is no error: the format and serial number just stay empty.
    if (textAt > 0 && textAt < size) {
        const QByteArray gbkFinalFormat = QByteArray::fromHex("d7eed6d5b8f1cabd");     // 最终格式
        const QByteArray gbkSerial = QByteArray::fromHex("d2c7c6f7d0f2c1d0bac5");      // 仪器序列号
        bool haveFormat = false;
        bool haveSerial = false;
        int pos = textAt;
        // Stops as soon as all three items are found; each keeps its first match.
        while (pos < size && !(haveFormat && haveSerial && haveTextNumbers)) {
            int end = bytes.indexOf('\n', pos);
            if (end < 0)
                end = size;
            const QByteArray line = bytes.mid(pos, end - pos);
            pos = end + 1;
            QByteArray value;
            // The file's text is compared as raw bytes, hence the Chinese labels in GBK.
            if (!haveFormat && (matchLabel(line, {"Final", "format"}, value) || matchLabel(line, {gbkFinalFormat}, value))) {
                r.finalFormat = value;
                haveFormat = true;
            }
            if (!haveSerial
                && (matchToken(line, {"Instrument", "serial", "number"}, value) || matchToken(line, {gbkSerial}, value))) {
                r.serialNumber = value.left(MaxTextField);
                haveSerial = true;
            }
            if (!haveTextNumbers && matchThreeNumbers(line, textNumbers))
                haveTextNumbers = true;
        }
    }
    if (haveTextNumbers)
        r.firstNumber = textNumbers[0];

    const qint32 n = i32(bytes, PointCountAt);
    if (n < 1)
        return fail(error, tr("Broken SPA file: the point count %1 is invalid.").arg(n));

    // Axis limits: from the binary header, in the order of the data; the
    // text's numbers only when the header holds none.
    bool haveAxis = false;
    if (size >= LastXAt + 4) {
        const float a = f32(bytes, FirstXAt);
        const float b = f32(bytes, LastXAt);
        // Equal limits cannot span several points, and two zeros count as not filled in.
        if (std::isfinite(a) && std::isfinite(b) && (a != b || n == 1) && (a != 0 || b != 0)) {
            r.firstX = a;
            r.lastX = b;
            haveAxis = true;
        }
    }
    if (!haveAxis && haveTextNumbers && (textNumbers[1] != textNumbers[2] || n == 1)) {
        r.firstX = textNumbers[1];
        r.lastX = textNumbers[2];
        haveAxis = true;
    }
    if (!haveAxis)
        return fail(error, tr("Broken SPA file: no X axis limits."));

    // Data block: the directory word 3 is followed by the block's offset.
    qint64 dataAt = -1;
    // The first word equal to the key ends the search. If its offset is cut off by the end of the
    // file, or is negative, the check below refuses the file.
    for (int pos = DirectoryScanFrom; pos + 2 <= size; pos += 2) {
        if (qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + pos) == DataKey) {
            if (pos + 6 <= size)
                dataAt = i32(bytes, pos + 2);
            break;
        }
    }
    if (dataAt < 0)
        return fail(error, tr("Broken SPA file: no data block."));
    // Computed in 64 bits, since four times a large count would overflow 32. For example, 1000
    // values at offset 2000 need 6000 bytes. Checking before set_size also keeps a false count
    // from allocating memory.
    if (dataAt + 4 * qint64(n) > size)
        return fail(error, tr("Broken SPA file: the data block reaches past the end of the file."));

    r.pointCount = n;
    r.x.set_size(n);
    r.y.set_size(n);
    // From 4000 to 400 with 1801 points the step is -3600 / 1800 = -2. A single point gets step 0
    // and lies at the first X.
    const float step = n > 1 ? (r.lastX - r.firstX) / float(n - 1) : 0.0f;
    for (qint32 i = 0; i < n; ++i) {
        r.x[i] = double(float(i) * step + r.firstX);
        r.y[i] = double(f32(bytes, int(dataAt + 4 * qint64(i))));
    }
    ret = r;
    return true;
}
