#pragma once

#include <QList>
#include <QString>
#include <QVector>

// The range texts of the range dialogs: 1-based row or column numbers
// separated by ",", for example "1,3,5".
namespace RangeText {

// Reads text into 0-based positions: empty parts between commas are
// skipped; every other part must be a decimal integer from 1 to count.
// Otherwise false, with a message for the user (naming what, "Row" or
// "Column") in error, and out untouched.
bool parse(const QString& text, int count, QVector<int>* out, QString* error, const QString& what);

// The numbers of text in the order typed, for selecting lines in a picker:
// the text is split at "," keeping empty parts; a part that is empty or no
// number gives 0 (which selects nothing).
QList<int> numbersForSelection(const QString& text);

// Every N-th number 1, 1 + N, 1 + 2N, ... up to count joined by ","; empty
// for N below 2.
QString everyNth(int n, int count);

} // namespace RangeText
