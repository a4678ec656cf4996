/*
 * Cuts the whole text at every "##" up front, even one inside a value, then turns one piece per
 * call into a label and a value.
 */
#include "import/spectra/readers/JcampRecordReader.h"

#include <QVector>

JcampRecordReader::JcampRecordReader(const QString& text)
    : records(text.trimmed().split(QStringLiteral("##"), Qt::SkipEmptyParts))
{
}

void JcampRecordReader::next()
{
    label.clear();
    value.clear();
    if (!hasNext())
        return;
    // Release each record's text as it is read.
    const QString record = std::move(records[m_next]);
    records[m_next] = QString();
    ++m_next;
    // Only the first "=" separates, so a value may itself contain "=".
    const int eq = record.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    label = QStringLiteral("##") + record.left(eq).trimmed();
    const QVector<QStringRef> lines = record.midRef(eq + 1).split(QLatin1Char('\n'));
    for (const QStringRef& line : lines) {
        const QStringRef trimmed = line.trimmed();
        const int comment = trimmed.indexOf(QLatin1String("$$"));
        // A line that is nothing but a comment vanishes with its line feed, so it leaves no blank
        // line in a table.
        if (comment == 0)
            continue;
        if (comment < 0)
            value += line;
        else
            value += trimmed.left(comment).trimmed();
        value += QLatin1Char('\n');
    }
}
