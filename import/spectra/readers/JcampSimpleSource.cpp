/*
 * Builds one data set in two passes. Records up to "##END" are first sorted into the data set, the
 * table state or the other labels; only then is the kept table text decoded, because factors,
 * limits and point count must all be known by that time. The data form that takeTable set picks
 * the decoding. Problems become warnings or errors and do not stop the data set from being added.
 */
#include "import/spectra/readers/JcampSimpleSource.h"

#include "import/spectra/readers/JcampRecordReader.h"
#include "import/spectra/readers/JcampTableState.h"

namespace {
QString orUnknown(const QString& value) { return value.isEmpty() ? QStringLiteral("Unknown") : value; }
}

JcampSimpleSource::JcampSimpleSource(const QString& text) : JcampParser(text.size())
{
    JcampDataSet set;
    JcampTableState state;
    JcampRecordReader reader(text);
    bool ended = false;
    while (reader.hasNext()) {
        reader.next();
        // Comparisons below use the normalised label, while the record reader hands it out as
        // written.
        const QString label = normalizeLabel(reader.label);
        const QString& value = reader.value;
        // Whatever follows the first "##END" is not read.
        if (label == QLatin1String("##END")) {
            ended = true;
            break;
        }
        if (label == QLatin1String("##TITLE"))
            set.rawTitle = orUnknown(value);
        else if (label == QLatin1String("##JCAMPDX"))
            set.version = value.isEmpty() ? QStringLiteral("5.01") : value;
        else if (label == QLatin1String("##ORIGIN"))
            set.origin = orUnknown(value);
        else if (label == QLatin1String("##OWNER"))
            set.owner = orUnknown(value);
        else if (label == QLatin1String("##LONGDATE"))
            set.longDate = value;
        else if (label == QLatin1String("##DATE"))
            set.date = value;
        else if (label == QLatin1String("##TIME"))
            set.time = value;
        else if (label == QLatin1String("##PATHLENGTH"))
            set.pathLength = value;
        else if (label == QLatin1String("##DATATYPE"))
            set.dataType = value;
        else if (state.takeAxisRecord(label, value, set, set.dataType, false))
            continue;
        else if (dataTableLabels.contains(label))
            state.takeTable(label, value, set, false);
        else
            state.otherLabels.insert(label, value);
    }

    if (!ended)
        warn(QStringLiteral("Error Reading Data Set"));
    // A missing table only warns; the steps below still run and add a data set.
    if (state.tableText.isEmpty())
        warn(QStringLiteral("Error Reading Data Set"));

    // Peak assignments are not turned into points, so the data set is added as it stands.
    if (set.dataForm == QLatin1String("PEAKASSIGNMENTS")) {
        m_dataSets.append(set);
        return;
    }
    if (set.dataForm == QLatin1String("XYDATA")) {
        state.finishXYData(m_warnings, m_errors, m_pointsLeft, set.dataType.toUpper().contains(QLatin1String("SPECTRUM")),
                           QStringLiteral("Error Reading Data Set: ##FIRST not found"), QStringLiteral("##NPOINTS"),
                           QString());
        // An observe frequency of 0 was already stored as unset by takeAxisRecord, so the division
        // is by a real value: 1000 Hz at a frequency of 400 become 2.5 ppm.
        if (isSet(state.observeFrequency)) {
            if (state.xLabel.trimmed().toUpper() == QLatin1String("HZ"))
                scalePoints(state.points, 1.0 / state.observeFrequency, 1.0);
            set.xUnits = QStringLiteral("PPM");
            set.observeFrequency = state.observeFrequency;
            set.ppm = true;
        }
    } else if (set.dataForm == QLatin1String("PEAKTABLE") || set.dataForm == QLatin1String("XYPOINTS")) {
        state.finishPairs(m_errors, QString());
    } else {
        warn(QStringLiteral("Unable to read Simple Source"));
    }
    // Copied last, so that the data set receives the points after decoding and ppm scaling.
    set.labels = state.otherLabels;
    set.points = state.points;
    set.increasing = state.increasing;
    set.continuous = state.continuous;
    m_dataSets.append(set);
}
