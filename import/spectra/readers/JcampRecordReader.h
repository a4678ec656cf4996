#pragma once

#include <QString>
#include <QStringList>

// Splits a JCAMP-DX text into labelled data records ("##LABEL= value") and
// hands them out one by one. Comments ("$$" to the line end) are dropped
// from the values.
class JcampRecordReader
{
public:
    explicit JcampRecordReader(const QString& text);

    bool hasNext() const { return m_next < records.size(); }
    // Reads the next record into label and value; a record without "=" (text
    // before the first label) gives an empty label and value.
    void next();

    QString label;   // with its "##", trimmed, not normalised
    QString value;   // one line feed after every line

private:
    QStringList records;
    int m_next = 0;
};
