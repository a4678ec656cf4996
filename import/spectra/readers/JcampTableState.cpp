/*
 * Gathers the header values of a block record by record and later turns its table text into
 * points. takeAxisRecord and takeTable only store what they are given; finishXYData or finishPairs
 * then use the stored values, so they must run after the block's last record. Unset and a point
 * count of -1 stand for values that were not declared, and the finish methods test for both. A
 * compound file calls for resetForBlock between blocks, or one block's factors and limits would
 * apply to the next.
 */
#include "import/spectra/readers/JcampTableState.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "import/spectra/readers/JcampDataDecoder.h"
#include "import/spectra/readers/SpectrumFile.h"

namespace {
const QString kArbitrary = QStringLiteral("Arbitrary Units");

QString named(const QString& block, const QString& message)
{
    return block.isEmpty() ? message : block + QStringLiteral(": ") + message;
}
} // namespace

bool JcampTableState::takeAxisRecord(const QString& label, const QString& value, JcampDataSet& set,
                                     const QString& dataType, bool compound)
{
    if (label == QLatin1String("##XLABEL")) {
        xLabel = value;
        set.xUnits = xLabel;
        return true;
    }
    // The units serve only while no label is known. A later "##XLABEL" still replaces them, and
    // units that come after a label are not taken here, so the method answers false for them.
    if (label == QLatin1String("##XUNITS") && xLabel.isEmpty()) {
        xLabel = value.isEmpty() ? kArbitrary : value;
        set.xUnits = xLabel;
        return true;
    }
    if (label == QLatin1String("##YLABEL")) {
        yLabel = value;
        set.yUnits = yLabel;
        return true;
    }
    if (label == QLatin1String("##YUNITS") && yLabel.isEmpty()) {
        yLabel = value.isEmpty() ? kArbitrary : value;
        set.yUnits = yLabel;
        return true;
    }
    if (label == QLatin1String("##XFACTOR")) {
        xFactor = JcampParser::toNumber(value);
        set.xFactor = xFactor;
        return true;
    }
    if (label == QLatin1String("##YFACTOR")) {
        yFactor = JcampParser::toNumber(value);
        set.yFactor = yFactor;
        return true;
    }
    if (label == QLatin1String("##FIRSTX")) {
        firstX = JcampParser::toNumber(value);
        return true;
    }
    if (label == QLatin1String("##LASTX")) {
        lastX = JcampParser::toNumber(value);
        return true;
    }
    // These records are answered as done with although nothing is stored, which keeps them out of
    // the caller's other labels.
    static const QStringList ignored = {QStringLiteral("##MINX"),   QStringLiteral("##MINY"),
                                        QStringLiteral("##MAXX"),   QStringLiteral("##MAXY"),
                                        QStringLiteral("##FIRSTY"), QStringLiteral("##DELTAX"),
                                        QStringLiteral("##DATACLASS")};
    if (ignored.contains(label))
        return true;
    if (label == QLatin1String("##NPOINTS")) {
        pointCount = JcampParser::toInteger(value);
        return true;
    }
    // Mode 0 means that a "##.SHIFTREFERENCE" was read, which takes precedence: these two records
    // no longer change the shift after it, while it overwrites them if it comes later. Both refer
    // to point 1.
    if ((label == QLatin1String("##$OFFSET") || label == QLatin1String("##$REFERENCEPOINT")) && shiftMode != 0) {
        shiftValue = JcampParser::toNumber(value);
        shiftPoint = 1;
        shiftMode = label == QLatin1String("##$OFFSET") ? 1 : 2;
        return true;
    }
    if (label == QLatin1String("##.SHIFTREFERENCE")) {
        // The data type must already be known here, so its record has to come before this one. For
        // anything but a spectrum the reference is dropped.
        if (!dataType.toUpper().contains(QLatin1String("SPECTRUM")))
            return true;
        // "(INTERNAL,CDCL3,1,7.26)" loses its brackets and splits into four pieces; the third
        // gives point 1, the fourth the value 7.26.
        QString v = value.trimmed();
        if (v.startsWith(QLatin1Char('(')) && v.endsWith(QLatin1Char(')')))
            v = v.mid(1, v.size() - 2);
        const QStringList pieces = v.split(QLatin1Char(','));
        // Points are numbered from 1: a reference to point 0 (or none) names
        // no point, and the axis is left as written.
        if (pieces.size() == 4 && JcampParser::toInteger(pieces.at(2)) >= 1) {
            shiftPoint = JcampParser::toInteger(pieces.at(2));
            shiftValue = JcampParser::toNumber(pieces.at(3));
            shiftMode = 0;
        }
        return true;
    }
    if (label == QLatin1String("##.OBSERVEFREQUENCY")) {
        observeFrequency = JcampParser::toNumber(value);
        if (observeFrequency == 0)
            observeFrequency = JcampParser::Unset;   // no usable frequency: no ppm axis
        if (compound)
            otherLabels.insert(label, value);
        // In a simple file the answer is false although the frequency was stored, so that the
        // caller goes on and can file the record itself.
        return compound;
    }
    return false;
}

void JcampTableState::takeTable(const QString& label, const QString& value, JcampDataSet& set, bool compound)
{
    if (label == QLatin1String("##PEAKASSIGNMENTS"))
        set.dataForm = QStringLiteral("PEAKASSIGNMENTS");
    else if (label == QLatin1String("##PEAKTABLE")) {
        set.dataForm = QStringLiteral("PEAKTABLE");
        // Only a peak table clears this flag; the other forms leave it as it was.
        continuous = false;
    } else if (label == QLatin1String("##XYDATA"))
        set.dataForm = QStringLiteral("XYDATA");
    else if (label == QLatin1String("##XYPOINTS"))
        set.dataForm = QStringLiteral("XYPOINTS");

    // The search starts after the first line feed, since the first line may hold a format such as
    // "(XYA)" that opens with "(" too. If no later line opens with one, the table text stays
    // empty.
    if (label == QLatin1String("##PEAKASSIGNMENTS") && !compound) {
        // The assignments begin at the first line opening with "(".
        int pos = value.indexOf(QLatin1Char('\n'));
        tableText.clear();
        while (pos >= 0) {
            const QString rest = value.mid(pos + 1);
            if (rest.trimmed().startsWith(QLatin1Char('('))) {
                tableText = rest;
                break;
            }
            pos = value.indexOf(QLatin1Char('\n'), pos + 1);
        }
    } else {
        tableText = JcampParser::dataStart(value);
    }
}

QString JcampTableState::countMismatch(int count, const QString& countLabel, int declared)
{
    return QCoreApplication::translate("JcampTableState", "the data table holds %1 points, but %2 declares %3")
        .arg(count)
        .arg(countLabel)
        .arg(declared);
}

void JcampTableState::finishXYData(QStringList& warnings, QStringList& errors, quint64& pointsLeft, bool shift,
                                   const QString& missingFirstX, const QString& countLabel, const QString& block)
{
    points.clear();
    // An empty message silences these warnings only; the checks below still apply.
    if (!missingFirstX.isEmpty()) {
        if (!JcampParser::isSet(xFactor))
            warnings << QStringLiteral("Error Reading Data Set: ##XFACTOR not found");
        if (!JcampParser::isSet(yFactor))
            warnings << QStringLiteral("Error Reading Data Set: ##YFACTOR not found");
        if (!JcampParser::isSet(firstX))
            warnings << missingFirstX;
        if (!JcampParser::isSet(lastX))
            warnings << QStringLiteral("Error Reading Data Set: ##LASTX not found");
        if (pointCount == -1)
            warnings << QStringLiteral("Error Reading Data Set: ##NPOINTS not found");
    }
    // Without the axis limits and the count the x values cannot be known;
    // missing factors mean no scaling.
    if (!JcampParser::isSet(firstX) || !JcampParser::isSet(lastX) || pointCount == -1)
        return;
    // -1 was handled above, so this refuses 0, other negative counts and counts beyond the limit.
    // The cast to unsigned below relies on it.
    if (pointCount < 1 || pointCount > JcampParser::MaxPoints) {
        warnings << QStringLiteral("Error Reading Data Set: ##NPOINTS out of range");
        return;
    }
    // Repeat codes let a few bytes stand for millions of points: the count
    // must fit what the file may yield before anything is decoded.
    if (quint64(pointCount) > pointsLeft) {
        errors << named(block, SpectrumFile::tooManyValues(quint64(pointCount),
                                                           QCoreApplication::translate("JcampTableState", "points"),
                                                           pointsLeft));
        return;
    }
    const double fx = JcampParser::isSet(xFactor) ? xFactor : 1.0;
    const double fy = JcampParser::isSet(yFactor) ? yFactor : 1.0;
    // The intervals are one fewer than the points: 400 to 4000 with 1801 points gives 3600 / 1800
    // = 2, and 4000 to 400 gives -2, which makes increasing false. A single point has no interval,
    // and the test avoids dividing by zero.
    const double deltaX = pointCount > 1 ? (lastX - firstX) / (pointCount - 1) : 0.0;
    increasing = deltaX > 0;

    // Point i lies at first X + i * deltaX; the X values on the lines only check.
    JcampDataDecoder decoder(tableText, fx, fy, deltaX);
    decoder.setAxis(firstX, lastX, pointCount);
    points = decoder.decode();
    if (decoder.tooManyPoints()) {
        warnings << QStringLiteral("Error Reading Data Set: too many points");
        return;
    }
    // The decoder's own count of positions is compared with the declared count, not the size of
    // points.
    int count = decoder.positions();
    // When the decoder yields nothing, the text is tried as (x, y) pairs with the same factors,
    // and the pairs are counted instead. The decoder's label fault is reported only for points it
    // decoded itself.
    if (points.isEmpty()) {
        points = JcampParser::parseXYPairs(tableText, fx, fy);
        count = points.size();
    } else if (!decoder.labelFault().isEmpty()) {
        warnings << named(block, decoder.labelFault());
    }
    // A wrong count is recorded as an error but the points are kept. An empty table text is not
    // reported as a mismatch.
    if (count != pointCount && !tableText.isEmpty())
        errors << named(block, countMismatch(count, countLabel, pointCount));
    // The pair reading may return more points than were declared, so the subtraction is capped:
    // with 100 left and 120 read, 0 remain instead of an unsigned wrap-around.
    pointsLeft -= std::min(pointsLeft, quint64(points.size()));

    // The shift works on decoded points, so it comes last, and it needs both a reference value and
    // a frequency.
    if (shift && JcampParser::isSet(shiftValue) && JcampParser::isSet(observeFrequency))
        JcampParser::applyShiftReference(points, shiftPoint, firstX, lastX, shiftValue, observeFrequency,
                                         shiftMode);
}

void JcampTableState::finishPairs(QStringList& errors, const QString& block)
{
    // One missing factor turns both into 1, unlike finishXYData, where each defaults on its own:
    // an x factor of 0.5 without a y factor leaves x unscaled.
    if (JcampParser::isSet(xFactor) && JcampParser::isSet(yFactor))
        points = JcampParser::parseXYPairs(tableText, xFactor, yFactor);
    else
        points = JcampParser::parseXYPairs(tableText, 1.0, 1.0);
    // Without a declared count there is nothing to compare, so any number of pairs is accepted.
    if (pointCount != -1 && points.size() != pointCount && !tableText.isEmpty())
        errors << named(block, countMismatch(points.size(), QStringLiteral("##NPOINTS"), pointCount));
}

void JcampTableState::resetForBlock()
{
    xLabel.clear();
    yLabel.clear();
    tableText.clear();
    points.clear();
    // These start values must agree with the member initialisers, because the finish methods
    // recognise undeclared values by them.
    xFactor = yFactor = firstX = lastX = shiftValue = observeFrequency = JcampParser::Unset;
    pointCount = -1;
    continuous = true;
    shiftPoint = -1;
    shiftMode = -1;
}
