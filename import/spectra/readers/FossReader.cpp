/*
 * Turns the text of a FOSS file into sample names and flat lists of spectral and Y values. Both
 * file entry points load the whole file and pass the bytes to a parser; the header parser stops at
 * the first line without "#", while the full parser walks every line and counts values to know
 * where a sample ends. The two share headerLine, so they read the five header numbers alike. The
 * full parser stops at the first inconsistency and reports it through fail.
 */
#include "import/spectra/readers/FossReader.h"

#include <QCoreApplication>

#include "import/spectra/readers/SpectrumFile.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FossReader", text);
}

// Stores the message if the caller asked for one, and returns false so that a parser can leave
// with a single return statement.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Handles one header line; YNAME only when names is set.
void headerLine(const QByteArray& line, ReadFoss_Result& r, QStringList* names)
{
    // For a line ending in "NX_VARIABLES = 700" the value is "700". Without "=" the whole line is
    // tried as a number, which gives 0, and a zero X count is refused once data begins.
    const int eq = line.lastIndexOf('=');
    const QByteArray value = (eq >= 0 ? line.mid(eq + 1) : line).trimmed();
    if (line.contains("NX_VARIABLES"))
        r.xCount = value.toInt();
    else if (line.contains("NY_VARIABLES"))
        r.yCount = value.toInt();
    else if (line.contains("FIRST_WAVELENGTH"))
        r.firstX = value.toDouble();
    else if (line.contains("LAST_WAVELENGTH"))
        r.lastX = value.toDouble();
    else if (line.contains("WAVELENGTH_INCREMENT"))
        r.stepX = value.toDouble();
    else if (names && line.contains("YNAME"))
        names->append(QString::fromUtf8(eq >= 0 ? line.mid(eq + 1).trimmed() : line.trimmed()));
}

// Cuts at line feeds and drops one carriage return per line, so files with either line ending
// parse alike. Text ending in a line feed yields a last, empty line.
QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    for (QByteArray& l : out)
        if (l.endsWith('\r'))
            l.chop(1);
    return out;
}

} // namespace

bool FossReader::readFossFile(const QString& path, ReadFoss_Result& result, QString* error)
{
    QByteArray bytes;
    QString why;
    if (!SpectrumFile::readAll(path, bytes, why))
        return fail(error, why);
    return parseFoss(bytes, path, result, error);
}

bool FossReader::readFossFileDescriptionsInfo(const QString& path, ReadFoss_Result& result)
{
    QByteArray bytes;
    QString why;
    if (!SpectrumFile::readAll(path, bytes, why))
        return false;
    parseFossHeader(bytes, result);
    return true;
}

void FossReader::parseFossHeader(const QByteArray& bytes, ReadFoss_Result& result)
{
    result.xCount = 0;
    result.yCount = 0;
    result.firstX = 0;
    result.lastX = 0;
    result.stepX = 0;
    int pos = 0;
    while (pos < bytes.size()) {
        int end = bytes.indexOf('\n', pos);
        // A last line without a line feed still counts as a line.
        if (end < 0)
            end = bytes.size();
        const QByteArray line = bytes.mid(pos, end - pos);
        if (!line.contains('#'))
            break;
        headerLine(line, result, nullptr);
        pos = end + 1;
    }
}

bool FossReader::parseFoss(const QByteArray& bytes, const QString& path, ReadFoss_Result& result, QString* error)
{
    // Only the five numbers are reset. Names and values are appended, so a result that already
    // holds samples keeps them in front of the new ones; after a failure it holds what was read so
    // far.
    result.xCount = 0;
    result.yCount = 0;
    result.firstX = 0;
    result.lastX = 0;
    result.stepX = 0;

    bool newSample = true;
    qint64 xRead = 0;
    qint64 yRead = 0;
    int lineNo = 0;
    bool dataBegun = false;
    qint32 dataXCount = 0;
    qint32 dataYCount = 0;
    for (const QByteArray& line : lines(bytes)) {
        ++lineNo;
        if (line.contains('#')) {
            headerLine(line, result, &result.yNames);
            // Counts that change once samples have begun would shift every
            // later sample.
            if (dataBegun && (result.xCount != dataXCount || result.yCount != dataYCount))
                return fail(error, tr("Line %1: NX_VARIABLES or NY_VARIABLES changes between samples.").arg(lineNo));
            continue;
        }
        // Written as !(x > 0) so that NaN is refused along with zero and negative numbers. The
        // test comes before the one for blank lines, so even a blank line needs a complete header
        // above it.
        if (result.xCount < 1 || !(result.firstX > 0) || !(result.lastX > 0) || !(result.stepX > 0))
            return fail(error, tr("Line %1: data before a complete header (NX_VARIABLES, FIRST_WAVELENGTH, "
                                  "LAST_WAVELENGTH, WAVELENGTH_INCREMENT).").arg(lineNo));
        if (result.yCount < 0)
            return fail(error, tr("NY_VARIABLES is negative."));
        // No sample can hold more values than the file has bytes.
        if (result.xCount > bytes.size() || result.yCount > bytes.size())
            return fail(error, tr("The header announces more values than the file holds."));
        if (!dataBegun) {
            dataBegun = true;
            dataXCount = result.xCount;
            dataYCount = result.yCount;
        }
        // Runs of blanks and tabs become one space, so the split below yields no empty tokens that
        // would be counted as values.
        const QByteArray trimmed = line.simplified();
        if (trimmed.isEmpty())
            continue;
        const QList<QByteArray> tokens = trimmed.split(' ');
        // With 5 X and 2 Y values, "S1 0.1 0.2 0.3" starts sample S1 and brings xRead to 3, "0.4
        // 0.5" brings it to 5, and "12.1 3.4" then fills the Y values and makes the next line
        // start a new sample.
        if (xRead < result.xCount) {
            int first = 0;
            if (newSample) {
                newSample = false;
                yRead = 0;
                result.sampleNames.append(path + QLatin1Char('_') + QString::fromUtf8(tokens[0]));
                first = 1;
            }
            // This also means that Y values must begin on a line of their own: a line that runs
            // past the last spectral value is refused, not split.
            if (xRead + (tokens.size() - first) > result.xCount)
                return fail(error, tr("Line %1: the sample has more than %2 spectral values.")
                                       .arg(lineNo).arg(result.xCount));
            for (int i = first; i < tokens.size(); ++i)
                result.xValues.push_back(tokens[i].toDouble());
            xRead += tokens.size() - first;
            continue;
        }
        // The closing line's content is not stored. Blank lines were skipped above and do not
        // close a sample.
        if (result.yCount == 0) {
            // The line after the spectral values closes a sample without Y.
            newSample = true;
            xRead = 0;
            continue;
        }
        if (yRead + tokens.size() > result.yCount)
            return fail(error, tr("Line %1: the sample has more than %2 Y values.").arg(lineNo).arg(result.yCount));
        for (const QByteArray& t : tokens)
            result.yValues.push_back(t.toDouble());
        yRead += tokens.size();
        if (yRead == result.yCount) {
            newSample = true;
            xRead = 0;
        }
    }
    // Reached with newSample false only if the text ended inside a sample or just before its
    // closing line; the second case is complete and passes. A complete header without samples
    // passes too.
    if (!newSample && (xRead < result.xCount || (result.yCount > 0 && yRead < result.yCount)))
        return fail(error, tr("The last sample is incomplete."));
    if (!newSample && result.yCount == 0 && xRead == result.xCount)
        newSample = true;
    return true;
}
