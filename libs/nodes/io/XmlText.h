#pragma once

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

namespace KVB {
namespace Interfaces {

// Plain values in a project's XML: text made safe for XML 1.0, and short
// vectors of numbers written as space-separated text (indices, flags,
// settings). Doubles are written in the shortest form that reads back to
// the same value, a negative zero, NaN and the infinities included; a token
// that is not a number raises FileFormatError.
class XmlText
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::XmlText)

public:
    // Text with the characters XML 1.0 cannot carry (control characters,
    // lone surrogates, U+FFFE/U+FFFF) replaced by U+FFFD.
    static QString cleanText(const QString& text);
    // Appends <tag>text</tag> (cleaned) to parent.
    static void appendTextElement(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& text);

    static QString joinNumbers(const QVector<double>& values);
    static QVector<double> splitNumbers(const QString& text);
    static QString joinInts(const QVector<int>& values);
    static QVector<int> splitInts(const QString& text);
    static QString doubleToText(double v);   // shortest form that reads back to the same double
};

} // namespace Interfaces
} // namespace KVB
