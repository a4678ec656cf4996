/*
 * Splits the text of a compound JCAMP-DX file into data sets. The constructor first takes the
 * outer header up to the first inner title, then feeds the records of each inner block into one
 * JcampDataSet and one JcampTableState, and finishBlock turns the pair into an entry of m_dataSets
 * at the block's "##END". Both objects live across blocks, so header fields a block does not give
 * keep the value of the block before. Problems become warnings or errors, and reading goes on
 * where it can.
 */
#include "import/spectra/readers/JcampBlockSource.h"

#include "import/spectra/readers/JcampRecordReader.h"
#include "import/spectra/readers/JcampTableState.h"

namespace {
QString orUnknown(const QString& value) { return value.isEmpty() ? QStringLiteral("Unknown") : value; }
}

JcampBlockSource::JcampBlockSource(const QString& text) : JcampBlock(text.size())
{
    JcampRecordReader reader(text);
    reader.next();
    // A first record with another label only causes a warning; its value is still used as the
    // block title.
    if (normalizeLabel(reader.label) != QLatin1String("##TITLE"))
        warn(QStringLiteral("Error Reading Source"));
    blockTitle = orUnknown(reader.value);

    // The outer block's header, up to the first inner title.
    bool inner = false;
    // Stops with the first inner title as the reader's current record. The block loop starts from
    // that record, so it must not be read past here.
    while (reader.hasNext()) {
        reader.next();
        const QString label = normalizeLabel(reader.label);
        if (label == QLatin1String("##TITLE")) {
            inner = true;
            break;
        }
        // Records without a field of their own are kept under the label as written, while the
        // inner blocks below keep theirs under the normalized label.
        if (label == QLatin1String("##JCAMPDX"))
            blockVersion = reader.value;
        else if (label == QLatin1String("##ORIGIN"))
            blockOrigin = orUnknown(reader.value);
        else if (label == QLatin1String("##OWNER"))
            blockOwner = orUnknown(reader.value);
        else if (label == QLatin1String("##DATATYPE"))
            blockDataType = reader.value;
        else if (!reader.label.isEmpty())
            headerLabels.insert(reader.label, reader.value);
    }
    if (!inner) {
        warn(QStringLiteral("Unable to Read Block Source"));
        return;
    }

    JcampDataSet set;
    JcampTableState state;
    bool open = false;   // records of a block not yet finished by its "##END"
    QString label = normalizeLabel(reader.label);
    QString value = reader.value;
    // Each pass handles the record in label and value and reads the next one at the bottom, so the
    // loop begins with the inner title already found.
    for (;;) {
        // The search for the next title also passes over the structure block's own "##END", which
        // therefore finishes no data set. The continue skips the read at the bottom, which would
        // otherwise lose the title just found.
        if (label == QLatin1String("##JCAMPCS")) {
            // A structure block: passed over up to the next title.
            bool title = false;
            while (reader.hasNext()) {
                reader.next();
                if (normalizeLabel(reader.label) == QLatin1String("##TITLE")) {
                    title = true;
                    break;
                }
            }
            state.xLabel.clear();
            state.yLabel.clear();
            if (!title)
                break;
            label = normalizeLabel(reader.label);
            value = reader.value;
            continue;
        }

        if (label == QLatin1String("##END")) {
            finishBlock(set, state);
            open = false;
        } else if (!label.isEmpty()) {
            open = true;
            bool shown = false;   // a field of the data set takes it; it is still kept among the labels
            if (label == QLatin1String("##TITLE")) {
                set.rawTitle = orUnknown(value);
                shown = true;
            } else if (label == QLatin1String("##JCAMPDX")) {
                set.version = value;
                shown = true;
            } else if (label == QLatin1String("##ORIGIN")) {
                set.origin = orUnknown(value);
                shown = true;
            } else if (label == QLatin1String("##OWNER")) {
                set.owner = value;
                shown = true;
            } else if (label == QLatin1String("##DATATYPE")) {
                set.dataType = value;
                shown = true;
            } else if (label == QLatin1String("##DATE")) {
                set.date = value;
                shown = true;
            } else if (label == QLatin1String("##LONGDATE")) {
                set.longDate = value;
                shown = true;
            } else if (label == QLatin1String("##TIME")) {
                set.time = value;
                shown = true;
            } else if (label == QLatin1String("##PATHLENGTH")) {
                set.pathLength = value;
                shown = true;
            }
            // The order decides who gets a record: the data set's own fields first, then the axis
            // records, then the data tables, and what is left goes to the other labels. The empty
            // statement is intended, as takeAxisRecord has already done the work in the condition.
            if (shown)
                state.otherLabels.insert(label, value);
            else if (state.takeAxisRecord(label, value, set, set.dataType, true))
                ;
            else if (dataTableLabels.contains(label))
                state.takeTable(label, value, set, true);
            else
                state.otherLabels.insert(label, value);
        }

        if (!reader.hasNext())
            break;
        reader.next();
        const QString nextLabel = normalizeLabel(reader.label);
        // One "##END" closes the inner block and a second one right after it the outer block.
        // Without this stop the second would be handled as the end of another inner block. Records
        // after it are not read.
        if (label == QLatin1String("##END") && nextLabel == QLatin1String("##END"))
            break;   // the outer block's end
        label = nextLabel;
        value = reader.value;
    }
    // A file cut after its last block's table still gives that block.
    if (open && !state.tableText.isEmpty()) {
        warn(QStringLiteral("Error Reading Data Set"));
        finishBlock(set, state);
    }
}

// Completes the block according to its data form, appends the data set, and clears what must not
// carry over. It must run once per block, before records of the next one are taken.
void JcampBlockSource::finishBlock(JcampDataSet& set, JcampTableState& state)
{
    if (state.tableText.isEmpty())
        warn(QStringLiteral("Error Reading Data Set"));
    // Only peak assignments clear this; a set that merely caused a warning is still appended.
    bool keep = true;
    if (set.dataForm == QLatin1String("PEAKASSIGNMENTS")) {
        // Assignments of the spectrum before: no data set of their own.
        keep = false;
    } else if (set.dataForm == QLatin1String("XYDATA")) {
        state.finishXYData(m_warnings, m_errors, m_pointsLeft, !blockDataType.toUpper().contains(QLatin1String("FID")),
                           QStringLiteral("Error Reading Data Set: ##FIRSTX not found"), QStringLiteral("##NPOINTS"),
                           set.title());
        // Dividing hertz by the observe frequency in megahertz gives ppm: at 400, a point at 2000
        // Hz is scaled by 1/400 to 5 ppm. Y keeps its value through the factor 1.0. Without a set
        // frequency the axis stays in hertz.
        if (isSet(state.observeFrequency) && state.xLabel.trimmed().toUpper() == QLatin1String("HZ")) {
            scalePoints(state.points, 1.0 / state.observeFrequency, 1.0);
            set.xUnits = QStringLiteral("PPM");
            set.observeFrequency = state.observeFrequency;
            set.ppm = true;
        }
    } else if (set.dataForm == QLatin1String("PEAKTABLE") || set.dataForm == QLatin1String("XYPOINTS")) {
        state.finishPairs(m_errors, set.title());
        // Judged by the two ends alone: pairs running from X = 4000 to 1000 are not increasing,
        // and neither is a table with fewer than two points.
        state.increasing = state.points.size() >= 2 && state.points.last().x() > state.points.first().x();
    } else {
        warn(QStringLiteral("Unable to read Block Source"));
    }
    if (keep) {
        // The results must be taken over before resetForBlock below prepares the state for the
        // next block.
        set.labels = state.otherLabels;
        set.points = state.points;
        set.increasing = state.increasing;
        set.continuous = state.continuous;
        m_dataSets.append(set);
    }
    // The next block inherits its fields but not its form or points.
    set.dataForm.clear();
    set.points.clear();
    state.resetForBlock();
}
