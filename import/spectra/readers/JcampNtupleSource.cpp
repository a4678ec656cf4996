/*
 * Reads an NTUPLES text in one forward pass: the header records, then the variable table, then the
 * pages. All loops share one reader and one current label, so each loop stops on the record from
 * which the next one goes on. Axis values of the header are collected in a table state; each
 * continuous page works on a copy of it, completed from the variable table, while peak pages are
 * read as plain pairs. Every table read ends as a data set that also carries the header's labels.
 */
#include "import/spectra/readers/JcampNtupleSource.h"

#include "import/spectra/readers/JcampRecordReader.h"
#include "import/spectra/readers/JcampTableState.h"

namespace {

QString orUnknown(const QString& value) { return value.isEmpty() ? QStringLiteral("Unknown") : value; }

// Entry i of an attribute list of the variable table, or null when the list
// or the entry is missing.
const QString* entry(const QMap<QString, QStringList>& table, const char* label, int i)
{
    const auto it = table.constFind(QLatin1String(label));
    if (it == table.constEnd() || i < 0 || i >= it->size())
        return nullptr;
    // The pointer refers into the list held by the table, so it is good only while the table stays
    // unchanged. The variable table is complete before the first page is decoded.
    return &it->at(i);
}

} // namespace

JcampNtupleSource::JcampNtupleSource(const QString& text) : JcampBlock(text.size())
{
    JcampRecordReader reader(text);
    QString label;
    // At the end of the text label and reader.value keep their last contents, so a loop has to
    // test the returned value and not the label alone.
    auto next = [&]() {
        if (!reader.hasNext())
            return false;
        reader.next();
        label = normalizeLabel(reader.label);
        return true;
    };

    // Header, up to and with "##NTUPLES".
    QString headerTitle;
    JcampTableState header;
    bool ntuples = false;
    while (next()) {
        const QString& value = reader.value;
        if (label == QLatin1String("##TITLE")) {
            headerTitle = orUnknown(value);
            blockTitle = headerTitle;
        } else if (label == QLatin1String("##JCAMPDX")) {
            blockVersion = value;
            // This is only a remark; reading goes on with the same rules.
            if (toNumber(value) >= 6)
                warn(QStringLiteral("JCAMP-DX Source Type is Unsupported"));
        } else if (label == QLatin1String("##ORIGIN")) {
            blockOrigin = orUnknown(value);
        } else if (label == QLatin1String("##OWNER")) {
            blockOwner = orUnknown(value);
        } else if (label == QLatin1String("##DATATYPE")) {
            blockDataType = value;
        } else if (label == QLatin1String("##DATE")) {
            blockDate = value;
        } else if (label == QLatin1String("##TIME")) {
            blockTime = value;
        } else if (label == QLatin1String("##PATHLENGTH")) {
            blockPathLength = value;
        } else if ((label == QLatin1String("##$OFFSET") || label == QLatin1String("##$REFERENCEPOINT")
                    || label == QLatin1String("##.SHIFTREFERENCE"))) {
            // No data set exists yet at this point, so a throwaway one fills the parameter. What
            // the call puts into header reaches every continuous page through the copy made there;
            // a record it does not take is kept as an ordinary label.
            JcampDataSet unused;
            if (!header.takeAxisRecord(label, value, unused, blockDataType, true))
                headerLabels.insert(label, value);
        } else {
            if (label == QLatin1String("##LONGDATE"))
                blockLongDate = value;
            else if (label == QLatin1String("##.OBSERVEFREQUENCY")) {
                // toNumber() gives 0 for text that is no number, and the frequency later serves as
                // a divisor. Unset instead of 0 makes the pages skip the conversion to ppm.
                header.observeFrequency = toNumber(value);
                if (header.observeFrequency == 0)
                    header.observeFrequency = Unset;
            }
            if (!label.isEmpty())
                headerLabels.insert(label, value);
        }
        // Tested after the record has been stored like any other, so "##NTUPLES" is among the
        // header labels; the merge at the end of each page leaves it out.
        if (label == QLatin1String("##NTUPLES")) {
            ntuples = true;
            break;
        }
    }
    // Without that record the loop above has used up the text, so no page is found either and the
    // constructor ends without data sets.
    if (!ntuples)
        warn(QStringLiteral("Invalid NTuple Source"));

    // The variable table, up to the first page.
    QMap<QString, QStringList> variables;
    bool page = false;
    while (next()) {
        if (label == QLatin1String("##PAGE")) {
            page = true;
            break;
        }
        // Each attribute becomes a list with one entry per variable, and the position ties the
        // lists together: with symbols "X, R, I" and units "HZ, A, B", entry 0 describes X in HZ.
        // Empty entries are kept, as dropping one would move all later entries to the wrong
        // variable.
        QStringList list = reader.value.split(QLatin1Char(','));
        for (QString& s : list)
            s = s.trimmed();
        variables.insert(label, list);
    }
    if (!page) {
        warn(QStringLiteral("Error Reading NTuple Source"));
        return;
    }

    // The pages.
    JcampDataSet set;
    QString pageText;
    bool continuous = true;
    double xFactor = 1, yFactor = 1;
    QString xUnits, yUnits;
    bool have = true;
    // At the top of the loop label is a record not yet handled, and have tells whether there is
    // one. Every path through the body must read on or leave, or the loop would not end.
    while (have && label != QLatin1String("##ENDNTUPLES")) {
        // The page text stays in force until the next page record, so several tables under one
        // page share it in their titles.
        if (label == QLatin1String("##PAGE")) {
            pageText = reader.value;
            have = next();
            continue;
        }
        QMap<QString, QString> pageLabels;
        // Records ahead of the table become labels of this page, keyed by their spelling in the
        // file; only the comparison uses the normalised label. If the text ends before a table
        // comes, these labels are dropped and reading stops.
        while (have && label != QLatin1String("##DATATABLE")) {
            if (!reader.label.isEmpty())
                pageLabels.insert(reader.label, reader.value);
            have = next();
        }
        if (!have) {
            warn(QStringLiteral("Unable to read Ntuple Source"));
            break;
        }

        const QString value = reader.value;
        const QString form = value.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (form.indexOf(QLatin1String("PEAKS")) > 0)
            continuous = false;
        // The outermost brackets are taken, so nested ones stay inside: "(X++(R..R)), XYDATA" has
        // them at 0 and 10 and gives "(X++(R..R))". Text after them cannot be mistaken for a
        // variable's symbol.
        const int open = form.indexOf(QLatin1Char('('));
        const int close = form.lastIndexOf(QLatin1Char(')'));
        QString variableText;
        if (open < 0 || close < 0 || close < open)
            warn(QStringLiteral("Variable List not Found"));
        else
            variableText = form.mid(open, close - open + 1);

        // The page's abscissa and ordinate: the first two symbols named in its table.
        QVector<int> pair;
        const QStringList symbols = variables.value(QStringLiteral("##SYMBOL"));
        for (int i = 0; i < symbols.size() && pair.size() < 2; ++i)
            if (!symbols.at(i).isEmpty() && variableText.contains(symbols.at(i)))
                pair.append(i);

        set.dataForm = continuous ? QStringLiteral("XYDATA") : QStringLiteral("PEAKTABLE");
        set.continuous = continuous;
        const QString table = dataStart(value);
        if (value.isEmpty() || table.isEmpty())
            warn(QStringLiteral("Error Reading Data Set"));

        QVector<QPointF> points;
        if (pair.size() < 2) {
            warn(QStringLiteral("Variable List not Found"));
        } else if (continuous) {
            const int xi = pair.at(0), yi = pair.at(1);
            // A copy for each page: what is set from the variable table below must not reach the
            // next page, while the header's frequency and references must.
            JcampTableState state = header;
            state.tableText = table;
            // The factor is needed twice: in state for decoding, and in the outer variable for the
            // data set's own field. When the list has no such entry, state keeps what the header
            // gave.
            if (const QString* f = entry(variables, "##FACTOR", xi))
                state.xFactor = xFactor = toNumber(*f);
            if (const QString* f = entry(variables, "##FACTOR", yi))
                state.yFactor = yFactor = toNumber(*f);
            if (const QString* v = entry(variables, "##FIRST", xi))
                state.firstX = toNumber(*v);
            if (const QString* v = entry(variables, "##LAST", xi))
                state.lastX = toNumber(*v);
            if (const QString* v = entry(variables, "##VARDIM", xi))
                state.pointCount = toInteger(*v);
            const QString* xu = entry(variables, "##UNITS", xi);
            const QString* yu = entry(variables, "##UNITS", yi);
            xUnits = xu ? *xu : QString();
            yUnits = yu ? *yu : QString();
            // The variable table gives every value: nothing is warned as missing.
            set.rawTitle = headerTitle + QStringLiteral(" : ") + pageText;
            // The title must be set before this call, which receives set.title(). Warnings, errors
            // and the remaining points are the members of the whole source, not of one page.
            state.finishXYData(m_warnings, m_errors, m_pointsLeft, blockDataType.toUpper().contains(QLatin1String("SPECTRUM")),
                               QString(), QStringLiteral("##VAR_DIM"), set.title());
            points = state.points;
            // Dividing hertz by the observe frequency in megahertz gives ppm: 4000 Hz at 400 MHz
            // becomes 10. Only x is scaled. It has to follow the decoding, which works with the
            // first and last x in the table's own unit.
            if (isSet(header.observeFrequency) && xUnits.toUpper() == QLatin1String("HZ")) {
                scalePoints(points, 1.0 / header.observeFrequency, 1.0);
                xUnits = QStringLiteral("PPM");
                set.ppm = true;
                set.observeFrequency = header.observeFrequency;
            }
        } else {
            const QString* xu = entry(variables, "##UNITS", pair.at(0));
            const QString* yu = entry(variables, "##UNITS", pair.at(1));
            xUnits = xu ? *xu : QString();
            yUnits = yu ? *yu : QString();
            // Each peak brings its own x, so neither the first and last values nor the point count
            // of the variable table are needed.
            points = parseXYPairs(table, xFactor, yFactor);
        }

        set.rawTitle = headerTitle + QStringLiteral(" : ") + pageText;
        set.version = blockVersion;
        set.dataType = blockDataType;
        set.origin = blockOrigin;
        set.owner = blockOwner;
        set.xUnits = xUnits;
        set.yUnits = yUnits;
        set.xFactor = xFactor;
        set.yFactor = yFactor;
        // Header labels are added after the page's own, so where both use the same key the
        // header's value stays. The three labels left out describe the file as a whole, not a
        // page.
        for (auto it = headerLabels.constBegin(); it != headerLabels.constEnd(); ++it) {
            const QString key = normalizeLabel(it.key());
            if (key != QLatin1String("##TITLE") && key != QLatin1String("##DATACLASS")
                && key != QLatin1String("##NTUPLES"))
                pageLabels.insert(it.key(), it.value());
        }
        set.labels = pageLabels;
        set.points = points;
        // A table that gave no points is still appended; JcampReader passes over data sets without
        // points.
        m_dataSets.append(set);
        have = next();
    }
}
