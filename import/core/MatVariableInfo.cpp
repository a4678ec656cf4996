/*
 * Counts the pages of a variable with more than two dimensions, and turns the raw bytes of its
 * name into text for display.
 */
#include "import/core/MatVariableInfo.h"

#include <QTextCodec>

#include <algorithm>
#include <limits>

quint64 MatVariableInfo::pageCount() const
{
    quint64 pages = 1;
    // A rank above the 16 dimensions kept must not index past them. Dimensions 3 x 4 x 5 x 2 give
    // 10 pages.
    for (int i = 2; i < std::min(rank, int(dims.size())); ++i) {
        const quint64 d = dims[size_t(i)];
        if (d == 0)
            return 0;
        // Stays at the maximum instead of wrapping; a later zero dimension still gives 0.
        pages = pages > std::numeric_limits<quint64>::max() / d ? std::numeric_limits<quint64>::max() : pages * d;
    }
    return pages;
}

bool MatVariableInfo::nameIsText(const QByteArray& name)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = QTextCodec::codecForMib(106)->toUnicode(name.constData(), name.size(), &state);
    // remainingChars catches a name that ends within a character.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return false;
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString MatVariableInfo::nameText(const QByteArray& name)
{
    if (nameIsText(name))
        return QString::fromUtf8(name);
    QString shown;
    for (const char c : name) {
        const auto byte = quint8(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\')
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("\\x") + QString::number(uint(byte), 16).rightJustified(2, QLatin1Char('0')).toUpper();
    }
    return shown;
}
