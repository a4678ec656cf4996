#pragma once

#include "import/core/CellGrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reads a delimited text table into a grid of cells.
//
// Lines end at "\n", "\r\n" or a "\r" alone (old Mac files). A line is split at every
// occurrence of the separator, empty fields kept, except inside a quoted
// field: a field that starts with a quotation mark runs to the closing mark,
// a doubled mark inside it is one mark, and the marks themselves are not part
// of the text (as Python's csv module reads it, but a quoted field never
// spans lines). A field that reads as a whole as a number in the C locale
// (surrounding blanks ignored) becomes a double, every other field a string.
// A file starting with a byte-order mark is decoded by it; otherwise as
// UTF-8, or as GBK when it is not valid UTF-8.
//
// The reader trusts nothing in the file: files above maxFileBytes and tables
// above maxCells cells are refused with a message instead of being loaded.
// So are files that hold no table at all: an empty file (or one of white
// space only), and a binary file, whose first 64 KiB are not text (see
// looksBinary).
class TextTableReader
{
public:
    static constexpr qint64 maxFileBytes = qint64(512) * 1024 * 1024;
    static constexpr qint64 maxCells = qint64(60) * 1000 * 1000;

    struct Result
    {
        bool ok = false;
        QString message;      // why the file was refused; empty when it could not be opened
        CellGrid grid;
        QChar separator;      // the detected separator; null when undecided
    };

    // Separator candidates in order of preference for a lower-cased suffix.
    static QString candidatesForSuffix(const QString& suffix);

    // Automatic separator: the first line in which one candidate occurs more
    // often than every other decides it for the rest of the file; lines
    // before that are split at their most frequent candidate.
    static Result readAuto(const QString& path);
    // Every line split at the given separator (any length, not empty).
    static Result readWith(const QString& path, const QString& separator);

    static Result parseAuto(const QString& text, const QString& candidates);
    static Result parseWith(const QString& text, const QString& separator);

    // Each line split at its own separator (lineSeparator); every field
    // kept as text, numbers included.
    static Result readEachLineOwnSeparator(const QString& path);
    static Result parseEachLineOwnSeparator(const QString& text);
    // A tab when the line holds one outside quotes, else a comma, else a
    // semicolon, else a space.
    static QChar lineSeparator(QStringView line);
    // The fields of one line, quoted fields unquoted.
    static QStringList splitLine(QStringView line, QStringView separator);

    static QString decode(const QByteArray& bytes);
    // True when more than one character in twenty is a control character
    // other than white space, a character the decoder could not map, or a
    // private-use character (what undecodable bytes become in GBK): the
    // text of a binary file. A text with a few stray bytes is still text.
    static bool looksBinary(QStringView text);
    // "The file holds no readable table."
    static QString noTableMessage();
    // C-locale number of a whole field, blanks around it allowed.
    static bool parseNumber(QStringView field, double& value);

private:
    static bool readFile(const QString& path, QString& text, Result& result);
    static Result parse(const QString& text, const QString& candidates, const QString& fixedSeparator);
};
