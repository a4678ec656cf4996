/*
 * Turns JCAMP-DX bytes into rows of ordinates on one common axis. The text is decoded, its type
 * selects the source class that parses it, and the data sets of that source are gathered in file
 * order. The first data set taken fixes the axis and the row length; later ones are interpolated
 * onto it where their axis differs. When readJcampBytes() fails, it returns false with error set
 * and result empty.
 */
#include "import/spectra/readers/JcampReader.h"

#include "algorithms/AxisEquality.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <armadillo>
#include <cmath>
#include <memory>

#include "import/spectra/readers/JcampBlockSource.h"
#include "import/spectra/readers/JcampNtupleSource.h"
#include "import/spectra/readers/JcampSimpleSource.h"
#include "import/spectra/readers/SpectrumFile.h"
#include "import/spectra/readers/interpolateFolderData.h"

QString JcampReader::decodeText(const QByteArray& bytes, int encoding)
{
    QString text;
    if (encoding == Ansi) {
        // The state counts the sequences that are not valid UTF-8. A single one makes the whole
        // text be decoded again as GBK, so the two encodings are never mixed; without a GBK codec
        // the UTF-8 reading stays.
        QTextCodec::ConverterState state;
        text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars > 0) {
            if (QTextCodec* gbk = QTextCodec::codecForName("GBK"))
                text = gbk->toUnicode(bytes);
        }
    } else {
        text = QString::fromUtf8(bytes);
    }
    // A byte order mark left in place would become part of the first label, which would then match
    // no known name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Line ends of any platform become line feeds.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // This must come second: done first, it would turn each "\r\n" into two line feeds.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

bool JcampReader::readJcampFile(const QString& path, int encoding, ReadJcamp_Result& result, QStringList& warnings,
                                QString& error)
{
    QByteArray bytes;
    if (!SpectrumFile::readAll(path, bytes, error))
        return false;
    return readJcampBytes(bytes, encoding, result, warnings, error);
}

bool JcampReader::readJcampBytes(const QByteArray& bytes, int encoding, ReadJcamp_Result& result,
                                 QStringList& warnings, QString& error)
{
    result = ReadJcamp_Result();
    const QString text = decodeText(bytes, encoding);
    std::unique_ptr<JcampParser> source;
    // The source gets the text on construction and is asked for its results right after the
    // switch; no further call starts the parsing.
    switch (JcampParser::sourceType(text)) {
    case 0: source = std::make_unique<JcampSimpleSource>(text); break;
    case 1: source = std::make_unique<JcampBlockSource>(text); break;
    case 2: source = std::make_unique<JcampNtupleSource>(text); break;
    default:
        error = QStringLiteral("Unknown or unrecognised JCAMP-DX format");
        return false;
    }
    // Handed on before the errors are checked, so the caller gets the remarks for a refused file
    // as well.
    warnings << source->warnings();
    if (!source->errors().isEmpty()) {
        error = source->errors().join(QLatin1Char('\n'));
        return false;
    }

    const QVector<JcampDataSet> sets = source->dataSets();
    // A peak table beside a full spectrum describes that spectrum: it gives
    // no row, and the axis is the spectrum's.
    bool haveSpectrum = false;
    for (const JcampDataSet& set : sets)
        haveSpectrum = haveSpectrum || (set.continuous && !set.points.isEmpty());
    // The same test counts the rows for the memory check and picks the sets that are stored; two
    // different rules would make that count wrong.
    auto taken = [haveSpectrum](const JcampDataSet& set) {
        return !set.points.isEmpty() && (set.continuous || !haveSpectrum);
    };

    arma::rowvec axis;   // x of the first spectrum
    for (const JcampDataSet& set : sets) {
        if (!taken(set))
            continue;
        const int n = set.points.size();
        arma::rowvec x(n), y(n);
        for (int i = 0; i < n; ++i) {
            x[i] = set.points.at(i).x();
            y[i] = set.points.at(i).y();
        }
        // Entered for the first set taken only: it has at least one point, so axis is not empty
        // afterwards.
        if (axis.is_empty()) {
            // Every further spectrum becomes a row on this axis: refuse at
            // once what would outgrow memory.
            quint64 rows = 0;
            for (const JcampDataSet& other : sets)
                rows += taken(other) ? 1 : 0;
            const quint64 limit = SpectrumFile::valueLimit(bytes.size());
            // Dividing the limit avoids a product that could overflow, and n is at least 1 here.
            // With a limit of 1000 and 300 points the quotient is 3: three rows (900 values) pass,
            // four (1200) are refused.
            if (rows > limit / quint64(n)) {
                result = ReadJcamp_Result();
                error = SpectrumFile::tooManyValues(
                    rows * quint64(n),
                    QCoreApplication::translate("JcampReader", "values (%1 spectra of %2 points)").arg(rows).arg(n),
                    limit);
                return false;
            }
            result.xValues.reserve(size_t(rows) * size_t(n));
            axis = x;
            result.xCount = n;
            result.firstX = x[0];
            result.lastX = x[n - 1];
            result.xAxis.assign(x.begin(), x.end());
        } else if (!KVB::sameAxis(x, axis)) {
            // Another resolution or range: the row follows the first spectrum's axis.
            y = interpolateFolderData(arma::mat(y), x, axis);
            // The rows lie end to end without separators, so one of another length would displace
            // all that follow. Such a set is left out together with its name.
            if (y.n_elem != axis.n_elem)
                continue;
        }
        // Values and name are added together: the row of sampleNames[i] starts at i * xCount.
        result.xValues.insert(result.xValues.end(), y.begin(), y.end());
        result.sampleNames << set.title();
    }
    // The first set taken is stored without interpolation, so this happens only when no data set
    // has points.
    if (result.sampleNames.isEmpty()) {
        result = ReadJcamp_Result();
        // The parser's remarks say why nothing could be read.
        error = QStringLiteral("No spectrum found in the file");
        if (!source->warnings().isEmpty())
            error += QStringLiteral(": ") + source->warnings().join(QStringLiteral("; "));
        return false;
    }
    return true;
}
