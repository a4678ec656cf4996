/*
 * Reads an xlsx package in two stages. The constructor loads what all sheets share: the
 * relationships lead from the package to the workbook, and from there to the sheet list, theme,
 * shared strings and styles. A worksheet's cells are read when sheet() first asks for it, and the
 * result or the error is kept in its entry. The XML readers go through readToken(), which limits
 * nesting and turns a cut-off part into an error. Cells refer to strings and formats by position,
 * so the order of those lists must be preserved.
 */
#include "xlsx/Document.h"

#include "xlsx/Cell.h"
#include "xlsx/Chartsheet.h"
#include "xlsx/Format.h"
#include "xlsx/Worksheet.h"
#include "xlsx/ZipPackage.h"

#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QVector>
#include <QXmlStreamReader>

#include <cmath>
#include <vector>

namespace QXlsx {

namespace {

// Largest uncompressed parts we accept. Worksheets are streamed (their
// memory is bounded by Worksheet::MaxCells); shared strings are held.
constexpr qint64 MaxSmallPart = 32LL << 20;
// 128 MiB, or 134217728 bytes. The part is read as a stream, but the strings taken from it stay in
// memory as long as the document does.
constexpr qint64 MaxSharedStrings = 128LL << 20;
constexpr qint64 MaxSheetPart = 1LL << 30;

// One sheet of the workbook. readWorkbook() fills in name, part and type; Document::sheet() later
// sets either the sheet or the error, not both. The owning pointer makes entries movable but not
// copyable.
struct SheetEntry
{
    QString name;
    QString part;       // path inside the package
    QString type;       // worksheet, chartsheet, dialogsheet, macrosheet
    // Null until the sheet is first asked for; callers of Document::sheet() get a plain pointer to
    // it, which the entry goes on owning.
    std::unique_ptr<AbstractSheet> sheet;
    QString error;      // set once reading the sheet failed
};

// Resolves a relationship target against the folder of the part that names it.
QString resolvePart(const QString &baseFolder, const QString &target)
{
    // From "xl/worksheets/", the target "../theme/theme1.xml" becomes "xl/theme/theme1.xml". A
    // target with a leading slash counts from the package root and ignores the base folder.
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : baseFolder + target;
    QStringList out;
    for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            // A ".." at the root has nothing to remove and is dropped, so the path cannot climb
            // out of the package.
            if (!out.isEmpty())
                out.removeLast();
        } else if (piece != QLatin1String(".")) {
            out << piece;
        }
    }
    return out.join(QLatin1Char('/'));
}

QString folderOf(const QString &part)
{
    // The slash is kept so that a target can be appended directly; a part at the root has an empty
    // folder.
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

QString relsOf(const QString &part)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty part name stands for the
    // package itself: the slash position is -1, and the result is "_rels/.rels".
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QLatin1String("_rels/") + part.mid(slash + 1)
           + QLatin1String(".rels");
}

// Element nesting we follow. The reader keeps every open element, so a
// part nesting millions of elements would take gigabytes; real parts nest
// about ten deep.
constexpr int MaxDepth = 256;

// readNext() that counts the open elements in depth and fails the reader
// when they nest deeper than MaxDepth or the input ends early.
QXmlStreamReader::TokenType readToken(QXmlStreamReader &xml, int &depth)
{
    // At a start element, depth already counts that element; at an end element it no longer does.
    // A caller that remembers depth at a start tag therefore knows the element has closed once
    // depth falls below that number.
    const QXmlStreamReader::TokenType token = xml.readNext();
    // The reader waits for more input after a premature end (as on a
    // socket); our parts are whole, or their inflating failed: end here.
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        xml.raiseError(Document::tr("the part ends early (cut short, or it does not inflate)"));
    else if (token == QXmlStreamReader::StartElement && ++depth > MaxDepth)
        xml.raiseError(Document::tr("elements nested more than %1 deep").arg(MaxDepth));
    else if (token == QXmlStreamReader::EndElement)
        --depth;
    // Asked again and not taken from the variable, because raiseError() turns the current token
    // into Invalid; callers then do not handle the element that broke the limit.
    return xml.tokenType();
}

// readNextStartElement() and skipCurrentElement() on readToken().
bool readChild(QXmlStreamReader &xml, int &depth)
{
    // False means that the parent's end tag has been consumed or the reader has stopped on an
    // error. After true, the caller has to read the child through to its end tag, by skipElement()
    // or its own loop, before asking for the next one; otherwise the child's children would be
    // taken for siblings.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = readToken(xml, depth);
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement)
            return false;
    }
    return false;
}

void skipElement(QXmlStreamReader &xml, int &depth)
{
    // Must be called while the reader stands on the start tag. For an element at depth 3, inner
    // end tags bring depth down to 3 at the lowest, and its own end tag brings it to 2, which ends
    // the loop.
    const int level = depth;
    while (!xml.atEnd())
        if (readToken(xml, depth) == QXmlStreamReader::EndElement && depth < level)
            return;
}

struct Relationship
{
    QString type;   // last path segment of the type URI, e.g. "worksheet"
    QString target; // resolved part path
};

// Adds the relationships of one part to rels, keyed by id. A missing or oversized relationship
// part is a failure, with the reason left in error; entries read before an XML error stay in rels,
// so the caller must not use it after false.
bool readRelationships(ZipPackage &zip, const QString &part, QHash<QString, Relationship> *rels,
                       QString *error)
{
    QByteArray data;
    if (!zip.read(relsOf(part), MaxSmallPart, &data)) {
        *error = zip.errorString();
        return false;
    }
    QXmlStreamReader xml(data);
    const QString base = folderOf(part);
    int depth = 0;
    while (!xml.atEnd()) {
        readToken(xml, depth);
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = xml.attributes();
            // External targets are addresses outside the package, not part names. A sheet that
            // refers to one finds no relationship and ends up without a part.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            const QString type = a.value(QLatin1String("Type")).toString();
            Relationship r;
            r.type = type.mid(type.lastIndexOf(QLatin1Char('/')) + 1);
            r.target = resolvePart(base, a.value(QLatin1String("Target")).toString());
            rels->insert(a.value(QLatin1String("Id")).toString(), r);
        }
    }
    if (xml.hasError()) {
        *error = Document::tr("%1 is not well-formed XML: %2").arg(relsOf(part), xml.errorString());
        return false;
    }
    return true;
}

// Text of a string item (<si> or <is>, the current element): its <t>
// runs, without phonetic runs. Reads up to the item's end.
QString readStringItem(QXmlStreamReader &xml, int &depth)
{
    QString text;
    // The two levels below hold the depth at which the element was opened, and 0 means it is not
    // open. Since the item itself has a depth of at least 1, 0 cannot be confused with a real
    // level.
    const int level = depth;
    int phoneticLevel = 0; // depth of an open <rPh>
    int textLevel = 0;     // depth of an open <t>
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = readToken(xml, depth);
        if (token == QXmlStreamReader::StartElement) {
            if (!phoneticLevel && xml.name() == QLatin1String("rPh"))
                phoneticLevel = depth;
            else if (!phoneticLevel && !textLevel && xml.name() == QLatin1String("t"))
                textLevel = depth;
        } else if (token == QXmlStreamReader::Characters) {
            if (textLevel && !phoneticLevel)
                text += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            // The item's own end tag has been read, so the caller must not skip the element again.
            if (depth < level)
                break;
            if (depth < phoneticLevel)
                phoneticLevel = 0;
            if (depth < textLevel)
                textLevel = 0;
        }
    }
    return text;
}

QColor indexedColor(int index)
{
    static const unsigned palette[64] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    if (index < 0 || index >= 64)
        return QColor(); // 64 and 65 are the system's own colours
    // The table entries have no alpha, and this constructor ignores alpha anyway, so the colour is
    // opaque.
    return QColor(QRgb(palette[index]));
}

QColor applyTint(const QColor &color, double tint)
{
    if (tint == 0 || !std::isfinite(tint) || !color.isValid())
        return color;
    double h, s, l;
    color.getHslF(&h, &s, &l);
    // Works on the lightness alone. A negative tint darkens in proportion: 0.8 with -0.25 becomes
    // 0.6. A positive one closes part of the distance to white: 0.5 with 0.4 becomes 0.5 * 0.6 +
    // 0.4 = 0.7. Tints beyond -1 or 1 are caught by the clamp below.
    l = tint < 0 ? l * (1 + tint) : l * (1 - tint) + tint;
    return QColor::fromHslF(h, s, qBound(0.0, l, 1.0));
}

// Parses a reference such as "B12" into 1-based row and column; false for
// anything malformed or beyond XFD1048576.
bool parseCellReference(const QStringRef &ref, int *row, int *column)
{
    // "B12" gives column 2 and row 12; "XFD" gives 24 * 676 + 6 * 26 + 4 = 16384. At most four
    // letters are taken, which is enough to exceed the last column without overflowing, and a
    // fifth is refused below because it is not a digit. Lower-case letters are refused too.
    int i = 0;
    int col = 0;
    const int n = ref.size();
    while (i < n && i < 4 && ref.at(i) >= QLatin1Char('A') && ref.at(i) <= QLatin1Char('Z'))
        col = col * 26 + (ref.at(i++).unicode() - 'A' + 1);
    // Refuses references without letters or without digits. The outputs are written at the very
    // end, so a refused reference leaves the caller's row and column as they were.
    if (i == 0 || i == n || col > Worksheet::MaxColumns)
        return false;
    qint64 r = 0;
    for (; i < n; ++i) {
        const QChar c = ref.at(i);
        // Testing the row before it is multiplied keeps it small however many digits follow, so
        // the 64-bit number cannot overflow.
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || r > Worksheet::MaxRows)
            return false;
        r = r * 10 + (c.unicode() - '0');
    }
    if (r < 1 || r > Worksheet::MaxRows)
        return false;
    *row = static_cast<int>(r);
    *column = col;
    return true;
}

} // namespace

// State and readers behind Document. The lists are filled once by load(); afterwards
// readWorksheet() just looks things up in them, while sheet() goes on changing the entries and the
// error text.
class Document::Private
{
public:
    QString path;
    // The latest failure, either of loading or of a sheet asked for later.
    QString error;
    bool loaded = false;
    // Which day numbering the workbook uses; each cell gets a copy so that it can convert its
    // serial number without the document.
    bool date1904 = false;
    std::vector<SheetEntry> sheets;
    // A cell of type "s" stores its position in this list.
    QVector<QString> sharedStrings;
    // One format for each <xf> of cellXfs; a cell's "s" attribute is the position here.
    QVector<Format> formats;
    // In the file's order, which differs from the order of theme indices; readColor() translates
    // between the two.
    QVector<QColor> themeColors;

    bool load();
    bool readWorkbook(ZipPackage &zip, const QString &part, QHash<QString, Relationship> *rels);
    bool readSharedStrings(ZipPackage &zip, const QString &part);
    void readTheme(ZipPackage &zip, const QString &part);
    bool readStyles(ZipPackage &zip, const QString &part);
    QColor readColor(const QXmlStreamAttributes &a) const;
    bool readWorksheet(ZipPackage &zip, SheetEntry &entry, Worksheet *sheet);
};

// Follows the relationships from the package to the workbook and then reads the shared parts. A
// failed step stops the loading with the reason in error, except for the theme, which can be done
// without. The constructor clears the half-filled lists afterwards.
bool Document::Private::load()
{
    ZipPackage zip(path);
    if (!zip.isOpen()) {
        error = zip.errorString();
        return false;
    }
    QHash<QString, Relationship> rootRels;
    if (!readRelationships(zip, QString(), &rootRels, &error))
        return false;
    QString workbookPart;
    for (const Relationship &r : qAsConst(rootRels))
        if (r.type == QLatin1String("officeDocument"))
            workbookPart = r.target;
    if (workbookPart.isEmpty()) {
        error = Document::tr("the package names no workbook");
        return false;
    }
    QHash<QString, Relationship> rels;
    if (!readRelationships(zip, workbookPart, &rels, &error))
        return false;
    if (!readWorkbook(zip, workbookPart, &rels))
        return false;
    // The first part of each kind counts (a workbook has one of each).
    auto partOfType = [&rels](const char *type) {
        for (const Relationship &r : qAsConst(rels))
            if (r.type == QLatin1String(type))
                return r.target;
        return QString();
    };
    // A named part that is absent reads as empty (no strings, default
    // formats); one that is present must be sound.
    const QString theme = partOfType("theme");
    // The theme must come before the styles: readStyles() resolves theme colours while it reads
    // fonts and fills and does not return to them later.
    if (!theme.isEmpty() && zip.contains(theme))
        readTheme(zip, theme);
    const QString strings = partOfType("sharedStrings");
    if (!strings.isEmpty() && zip.contains(strings) && !readSharedStrings(zip, strings))
        return false;
    const QString styles = partOfType("styles");
    if (!styles.isEmpty() && zip.contains(styles) && !readStyles(zip, styles))
        return false;
    return true;
}

// Collects the date system and the sheet list. The entries keep the order of the workbook, which
// sheetNames() passes on. No sheet part is opened here, so a damaged sheet shows up when it is
// asked for and does not stop the workbook from loading.
bool Document::Private::readWorkbook(ZipPackage &zip, const QString &part,
                                     QHash<QString, Relationship> *rels)
{
    QByteArray data;
    if (!zip.read(part, MaxSmallPart, &data)) {
        error = zip.errorString();
        return false;
    }
    QXmlStreamReader xml(data);
    int depth = 0;
    while (!xml.atEnd()) {
        if (readToken(xml, depth) != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("workbookPr")) {
            const auto v = a.value(QLatin1String("date1904"));
            date1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (xml.name() == QLatin1String("sheet")) {
            QString id;
            // The relationship id is an "id" attribute in a namespace. Files may choose its prefix
            // freely, so any prefix will do, but one without a prefix is not accepted.
            for (const QXmlStreamAttribute &attr : a)
                if (attr.name() == QLatin1String("id") && !attr.prefix().isEmpty())
                    id = attr.value().toString();
            SheetEntry entry;
            entry.name = a.value(QLatin1String("name")).toString();
            const auto rel = rels->constFind(id);
            // A sheet without a matching relationship is still listed, with part and type empty,
            // and sheet() reports it when it is asked for.
            if (rel != rels->constEnd()) {
                entry.part = rel->target;
                entry.type = rel->type;
            }
            sheets.push_back(std::move(entry));
        }
    }
    if (xml.hasError()) {
        error = Document::tr("%1 is not well-formed XML: %2").arg(part, xml.errorString());
        return false;
    }
    return true;
}

bool Document::Private::readSharedStrings(ZipPackage &zip, const QString &part)
{
    // The stream must outlive the reader that draws on it, so it is declared first and destroyed
    // last.
    std::unique_ptr<QIODevice> device = zip.open(part, MaxSharedStrings);
    if (!device) {
        error = zip.errorString();
        return false;
    }
    QXmlStreamReader xml(device.get());
    int depth = 0;
    while (!xml.atEnd()) {
        readToken(xml, depth);
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            // Limits the count as well as the bytes: millions of empty items take little room in
            // the file but each needs a string object here.
            if (sharedStrings.size() >= Worksheet::MaxCells) {
                error = Document::tr("%1 holds more than %2 strings").arg(part).arg(Worksheet::MaxCells);
                return false;
            }
            // Empty items are stored too. Leaving one out would shift all later strings, and cells
            // would show the wrong text.
            sharedStrings.append(readStringItem(xml, depth));
        }
    }
    if (xml.hasError()) {
        error = Document::tr("%1 is not well-formed XML: %2").arg(part, xml.errorString());
        return false;
    }
    return true;
}

void Document::Private::readTheme(ZipPackage &zip, const QString &part)
{
    // Colours of the scheme in file order: dk1, lt1, dk2, lt2, accent1-6,
    // hlink, folHlink. A theme we cannot read leaves theme colours unresolved.
    QByteArray data;
    if (!zip.read(part, MaxSmallPart, &data))
        return;
    QXmlStreamReader xml(data);
    bool inScheme = false;
    int depth = 0;
    while (!xml.atEnd()) {
        readToken(xml, depth);
        if (xml.isStartElement() && xml.name() == QLatin1String("clrScheme")) {
            inScheme = true;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("clrScheme")) {
            break;
        } else if (inScheme && xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            // An unreadable colour value is appended as an invalid colour, which keeps the ones
            // after it at their positions.
            if (xml.name() == QLatin1String("srgbClr"))
                themeColors.append(QColor(QLatin1Char('#') + a.value(QLatin1String("val"))));
            else if (xml.name() == QLatin1String("sysClr"))
                themeColors.append(QColor(QLatin1Char('#') + a.value(QLatin1String("lastClr"))));
        }
    }
    // After an error the list may be cut short, so it is dropped whole; theme references then give
    // no colour.
    if (xml.hasError())
        themeColors.clear();
}

// Resolves a colour element given as rgb, palette index or theme index, tried in that order. The
// result is invalid when none of them is present or the value cannot be used, and callers take
// that as "no colour set".
QColor Document::Private::readColor(const QXmlStreamAttributes &a) const
{
    QColor color;
    if (a.hasAttribute(QLatin1String("rgb"))) {
        const QString argb = a.value(QLatin1String("rgb")).toString();
        bool ok = false;
        const uint v = argb.toUInt(&ok, 16);
        if (ok && argb.size() == 8)
            color = QColor::fromRgba(v);
        else if (ok && argb.size() == 6)
            color = QColor(QRgb(v));
        if (color.isValid())
            color.setAlpha(255); // files store 00 as often as FF here
    } else if (a.hasAttribute(QLatin1String("indexed"))) {
        color = indexedColor(a.value(QLatin1String("indexed")).toInt());
    } else if (a.hasAttribute(QLatin1String("theme"))) {
        int i = a.value(QLatin1String("theme")).toInt();
        // Flipping the lowest bit swaps the neighbours 0 and 1, and 2 and 3. Theme index 0 means
        // lt1, which is second in the file, so it reads position 1. Indices from 4 on match the
        // file's order.
        if (i >= 0 && i < 4)
            i ^= 1; // indices 0-3 name lt1, dk1, lt2, dk2
        if (i >= 0 && i < themeColors.size())
            color = themeColors.at(i);
    }
    // A missing tint reads as 0, which leaves the colour unchanged.
    return applyTint(color, a.value(QLatin1String("tint")).toDouble());
}

// Builds the list of cell formats. Number formats, fonts and fills are gathered first in local
// tables, and each <xf> is then put together from them by index. This relies on those sections
// standing before cellXfs, which is the order the format prescribes.
bool Document::Private::readStyles(ZipPackage &zip, const QString &part)
{
    QByteArray data;
    if (!zip.read(part, MaxSmallPart, &data)) {
        error = zip.errorString();
        return false;
    }
    struct FontEntry
    {
        QFont font;
        QColor color;
    };
    QHash<int, QString> numberFormats;
    QVector<FontEntry> fonts;
    QVector<QColor> fills;
    QXmlStreamReader xml(data);
    int depth = 0;
    // Each loop below reads the children of one element and must consume every child completely,
    // by an inner loop or skipElement(), or the loops would lose their place in the tree.
    if (readChild(xml, depth)) { // styleSheet
        while (readChild(xml, depth)) {
            const QString section = xml.name().toString();
            if (section == QLatin1String("numFmts")) {
                while (readChild(xml, depth)) {
                    const QXmlStreamAttributes a = xml.attributes();
                    if (xml.name() == QLatin1String("numFmt"))
                        numberFormats.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                             a.value(QLatin1String("formatCode")).toString());
                    skipElement(xml, depth);
                }
            } else if (section == QLatin1String("fonts")) {
                while (readChild(xml, depth)) {
                    // Foreign elements are passed over without an entry, so that an entry's
                    // position stays equal to its fontId; the fills and cell formats below follow
                    // the same rule.
                    if (xml.name() != QLatin1String("font")) {
                        skipElement(xml, depth);
                        continue;
                    }
                    FontEntry entry;
                    while (readChild(xml, depth)) {
                        const auto n = xml.name();
                        const QXmlStreamAttributes fa = xml.attributes();
                        const auto val = fa.value(QLatin1String("val"));
                        // The bare element switches the property on, as in <b/>; "0" or "false"
                        // switches it off.
                        const bool on = val.isEmpty() || val == QLatin1String("1")
                                        || val == QLatin1String("true");
                        if (n == QLatin1String("b"))
                            entry.font.setBold(on);
                        else if (n == QLatin1String("i"))
                            entry.font.setItalic(on);
                        else if (n == QLatin1String("strike"))
                            entry.font.setStrikeOut(on);
                        else if (n == QLatin1String("u"))
                            entry.font.setUnderline(val != QLatin1String("none"));
                        else if (n == QLatin1String("sz") && val.toDouble() > 0 && val.toDouble() < 4096)
                            entry.font.setPointSizeF(val.toDouble());
                        else if (n == QLatin1String("name"))
                            entry.font.setFamily(val.toString());
                        else if (n == QLatin1String("color"))
                            entry.color = readColor(fa);
                        // These elements are read through their attributes alone, so whatever they
                        // contain is skipped along with the end tag.
                        skipElement(xml, depth);
                    }
                    fonts.append(entry);
                }
            } else if (section == QLatin1String("fills")) {
                while (readChild(xml, depth)) {
                    if (xml.name() != QLatin1String("fill")) {
                        skipElement(xml, depth);
                        continue;
                    }
                    QColor color;
                    while (readChild(xml, depth)) {
                        if (xml.name() != QLatin1String("patternFill")) {
                            skipElement(xml, depth); // gradients show no single colour
                            continue;
                        }
                        const QString pattern = xml.attributes().value(QLatin1String("patternType")).toString();
                        QColor fg, bg;
                        while (readChild(xml, depth)) {
                            if (xml.name() == QLatin1String("fgColor"))
                                fg = readColor(xml.attributes());
                            else if (xml.name() == QLatin1String("bgColor"))
                                bg = readColor(xml.attributes());
                            skipElement(xml, depth);
                        }
                        // A solid fill keeps its colour in fgColor; other
                        // patterns are painted over bgColor.
                        if (pattern == QLatin1String("solid"))
                            color = fg;
                        else if (!pattern.isEmpty() && pattern != QLatin1String("none"))
                            color = bg.isValid() ? bg : fg;
                    }
                    // Fills without a usable colour are added as well, to keep the numbering. A
                    // "gray125" pattern that names no colours, for instance, becomes an invalid
                    // colour.
                    fills.append(color);
                }
            } else if (section == QLatin1String("cellXfs")) {
                while (readChild(xml, depth)) {
                    if (xml.name() != QLatin1String("xf")) {
                        skipElement(xml, depth);
                        continue;
                    }
                    const QXmlStreamAttributes a = xml.attributes();
                    Format format;
                    const int numFmt = a.value(QLatin1String("numFmtId")).toInt();
                    // Built-in formats are not declared in numFmts, so the lookup gives an empty
                    // code for them and the id alone has to identify the format.
                    format.setNumberFormat(numFmt, numberFormats.value(numFmt));
                    const int font = a.value(QLatin1String("fontId")).toInt();
                    // A missing attribute reads as 0 and so means the first font. An index outside
                    // the table is ignored, and the format keeps its own default font.
                    if (font >= 0 && font < fonts.size()) {
                        format.setFont(fonts.at(font).font);
                        format.setFontColor(fonts.at(font).color);
                    }
                    const int fill = a.value(QLatin1String("fillId")).toInt();
                    if (fill >= 0 && fill < fills.size())
                        format.setPatternBackgroundColor(fills.at(fill));
                    while (readChild(xml, depth)) {
                        if (xml.name() == QLatin1String("alignment")) {
                            static const char *const horizontal[] = {
                                "general", "left", "center", "right", "fill", "justify",
                                "centerContinuous", "distributed"};
                            static const char *const vertical[] = {"top", "center", "bottom",
                                                                   "justify", "distributed"};
                            const QXmlStreamAttributes al = xml.attributes();
                            // The position in the table is cast to the enum, so the names above
                            // must stand in the order of Format's enumerators. An absent or
                            // unknown name matches nothing and leaves the default.
                            for (int i = 0; i < 8; ++i)
                                if (al.value(QLatin1String("horizontal")) == QLatin1String(horizontal[i]))
                                    format.setHorizontalAlignment(Format::HorizontalAlignment(i));
                            for (int i = 0; i < 5; ++i)
                                if (al.value(QLatin1String("vertical")) == QLatin1String(vertical[i]))
                                    format.setVerticalAlignment(Format::VerticalAlignment(i));
                        }
                        skipElement(xml, depth);
                    }
                    // Added for every <xf>, plain or not, because cells count them by position.
                    formats.append(format);
                }
            } else {
                skipElement(xml, depth);
            }
        }
    }
    // The reading loops also end on an error without reporting it, so this check decides whether
    // the tables can be used.
    if (xml.hasError()) {
        error = Document::tr("%1 is not well-formed XML: %2").arg(part, xml.errorString());
        formats.clear();
        return false;
    }
    return true;
}

// Streams one sheet part into the given worksheet. The outer loop looks for rows and cells inside
// sheetData and keeps the current position; the inner loop collects the value of one cell. On
// false the reason is in entry.error and the worksheet is half filled, so the caller has to
// discard it.
bool Document::Private::readWorksheet(ZipPackage &zip, SheetEntry &entry, Worksheet *sheet)
{
    std::unique_ptr<QIODevice> device = zip.open(entry.part, MaxSheetPart);
    if (!device) {
        entry.error = zip.errorString();
        return false;
    }
    QXmlStreamReader xml(device.get());
    // Storing the error in the entry also marks the sheet as failed, so sheet() will not read it a
    // second time.
    auto fail = [&](const QString &why) {
        entry.error = QStringLiteral("%1: %2").arg(entry.part, why);
        return false;
    };
    int row = 0;
    int column = 0;
    bool inSheetData = false;
    QString text;
    text.reserve(64); // kept through resize(0)
    int depth = 0;
    while (!xml.atEnd()) {
        readToken(xml, depth);
        if (xml.isEndElement() && xml.name() == QLatin1String("sheetData"))
            inSheetData = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("sheetData")) {
            inSheetData = true;
            continue;
        }
        // Rows and cells count inside sheetData alone; elements of the same name elsewhere in the
        // part are passed over.
        if (!inSheetData)
            continue;
        const bool isRow = xml.name() == QLatin1String("row");
        if (!isRow && xml.name() != QLatin1String("c"))
            continue;
        // The attributes are let go before reading on: a copy still held
        // would make the reader allocate anew for the next element.
        QStringRef type;
        // Owns the type's text, since a reference into the attributes would not survive reading
        // on. It is filled just when the cell names a type, and most numbers do not.
        QString typeText;
        int style = 0;
        {
            const QXmlStreamAttributes a = xml.attributes();
            const QStringRef r = a.value(QLatin1String("r"));
            if (isRow) {
                bool ok = true;
                // A row without a number follows the previous one. Taking 64 bits lets a number
                // beyond the sheet be reported and not wrapped into range.
                const qint64 next = r.isEmpty() ? qint64(row) + 1 : r.toLongLong(&ok);
                if (!ok || next < 1 || next > Worksheet::MaxRows)
                    return fail(Document::tr("row number %1 is outside the sheet")
                                    .arg(r.isEmpty() ? QString::number(next) : r.left(32).toString()));
                row = static_cast<int>(next);
                // Cells without a reference count from here, so the first one in a row lands in
                // column 1.
                column = 0;
                continue;
            }
            // Such a cell stands right of the last one: after "C5" it is column 4 of row 5. A cell
            // before any row is put in row 1.
            if (r.isEmpty()) {
                if (row < 1)
                    row = 1;
                if (++column > Worksheet::MaxColumns)
                    return fail(Document::tr("row %1 has more than %2 columns").arg(row).arg(Worksheet::MaxColumns));
            } else if (!parseCellReference(r, &row, &column)) {
                return fail(Document::tr("the cell reference \"%1\" is not a cell of a sheet (A1 to XFD1048576)")
                                .arg(r.left(32).toString()));
            }
            const QStringRef t = a.value(QLatin1String("t"));
            if (!t.isEmpty())
                typeText = t.toString();
            // A missing style reads as 0, the first format of the list.
            style = a.value(QLatin1String("s")).toInt();
        }
        type = QStringRef(&typeText);
        // The value: <v> text, or an inline string. Reuses one buffer, the
        // hot path of large sheets.
        bool hasValue = false;
        bool inValue = false;
        // The depth of <c> itself. Its direct children are one deeper, so a <v> nested further
        // down is not taken for the value.
        const int cellLevel = depth;
        text.resize(0);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = readToken(xml, depth);
            if (token == QXmlStreamReader::StartElement) {
                if (depth == cellLevel + 1 && xml.name() == QLatin1String("is")) {
                    // The call also consumes </is>, which brings depth back to that of the cell,
                    // and the loop goes on with the next child.
                    text += readStringItem(xml, depth); // reads up to </is>
                    hasValue = true;
                    continue;
                }
                inValue = depth == cellLevel + 1 && xml.name() == QLatin1String("v");
                // Once set, it stays set, because elements after the value would otherwise clear
                // it.
                hasValue = hasValue || inValue;
            } else if (token == QXmlStreamReader::Characters) {
                if (inValue)
                    text += xml.text();
            } else if (token == QXmlStreamReader::EndElement) {
                // Each cell is read through to its end tag even when the value is already known,
                // so that the outer loop resumes between cells.
                if (depth < cellLevel)
                    break; // </c>
                inValue = false;
            }
        }
        if (!hasValue)
            continue; // a formatted but empty cell holds nothing to read
        // An index outside the format list gives the default format and is not treated as an
        // error.
        const Format format = style >= 0 && style < formats.size() ? formats.at(style) : Format();
        // Text values get a tight copy, not the buffer with its spare room.
        const QString value = type.isEmpty() || type == QLatin1String("n") || type == QLatin1String("s")
                                  ? QString()
                                  : QString(text.constData(), text.size());
        Cell cell;
        if (type == QLatin1String("s")) {
            bool ok = false;
            // The number is a position in the shared string list. Unlike a bad style, a bad
            // position fails the whole sheet, because the cell's content would be lost.
            const int index = text.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= sharedStrings.size())
                return fail(Document::tr("the cell in row %1, column %2 refers to shared string %3, but the workbook has %4")
                                .arg(row).arg(column).arg(text.left(32)).arg(sharedStrings.size()));
            // QString is implicitly shared, so many cells with the same text refer to a single
            // copy of it.
            cell = Cell(sharedStrings.at(index), Cell::SharedStringType, format, date1904);
        } else if (type == QLatin1String("inlineStr")) {
            cell = Cell(value, Cell::InlineStringType, format, date1904);
        } else if (type == QLatin1String("str")) {
            cell = Cell(value, Cell::StringType, format, date1904);
        } else if (type == QLatin1String("b")) {
            cell = Cell(text.trimmed() == QLatin1String("1") || text.trimmed() == QLatin1String("true"),
                        Cell::BooleanType, format, date1904);
        } else if (type == QLatin1String("e")) {
            cell = Cell(value, Cell::ErrorType, format, date1904);
        } else {
            // Reached by cells without a type, by "n" and by types not handled above. Text that is
            // no number is kept as a string: a date written as "2024-01-31" stays readable that
            // way.
            bool ok = false;
            const double number = text.toDouble(&ok);
            cell = ok ? Cell(number, Cell::NumberType, format, date1904)
                      : Cell(QString(text.constData(), text.size()), Cell::StringType, format, date1904);
        }
        // The worksheet refuses a cell once it is full, which bounds the memory a large part can
        // take.
        if (!sheet->append(row, column, std::move(cell)))
            return fail(Document::tr("the sheet holds more than %1 cells").arg(Worksheet::MaxCells));
    }
    // The loop ends in the same way on an error as at the end of the part, so cells read before
    // the error must not pass for a complete sheet.
    if (xml.hasError())
        return fail(Document::tr("not well-formed XML (%1, line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
    // Called once, after the last cell and after the XML has proved sound.
    sheet->finishReading();
    return true;
}

// Loads the workbook at once but does not throw: callers must check isLoadPackage() before they
// rely on the sheet list.
Document::Document(const QString &xlsxName, QObject *parent) : QObject(parent), d(new Private)
{
    d->path = xlsxName;
    if (!QFileInfo(xlsxName).isFile()) {
        d->error = Document::tr("Cannot open %1: no such file").arg(xlsxName);
        return;
    }
    d->loaded = d->load();
    if (!d->loaded) {
        // Both values go into one arg() call, so a file name that contains "%2" is not mistaken
        // for a place marker.
        d->error = Document::tr("Cannot read the workbook %1: %2").arg(QFileInfo(xlsxName).fileName(), d->error);
        // Whatever was read before the failure is dropped, so a document that did not load lists
        // no sheets.
        d->sheets.clear();
        d->sharedStrings.clear();
        d->formats.clear();
    }
}

Document::~Document() = default;

bool Document::isLoadPackage() const
{
    return d->loaded;
}

QString Document::errorString() const
{
    // Also changed by a failing sheet() call, while isLoadPackage() stays true: the workbook was
    // loaded even if one of its sheets cannot be read.
    return d->error;
}

QStringList Document::sheetNames() const
{
    QStringList names;
    for (const SheetEntry &e : d->sheets)
        names << e.name;
    return names;
}

// Reads a sheet on first use and returns the same pointer afterwards. The document owns the sheet,
// so the pointer is good for as long as the document lives. The method is const but fills the
// entry and the error text, so calls from several threads must be kept apart by the caller.
AbstractSheet *Document::sheet(const QString &sheetName) const
{
    for (SheetEntry &e : d->sheets) {
        // Names are compared exactly, including case, and the first match decides.
        if (e.name != sheetName)
            continue;
        if (e.sheet)
            return e.sheet.get();
        if (e.type == QLatin1String("chartsheet")) {
            e.sheet.reset(new Chartsheet(e.name));
            return e.sheet.get();
        }
        if (e.part.isEmpty())
            e.error = Document::tr("the workbook names no part for this sheet");
        else if (e.type != QLatin1String("worksheet"))
            e.error = Document::tr("it is a %1, which holds no cells to read").arg(e.type);
        // An error kept from an earlier call skips the reading, and the same message is given
        // again.
        if (e.error.isEmpty()) {
            // Filled outside the entry and moved in after success, so a half-read worksheet is
            // destroyed here and never handed out.
            std::unique_ptr<Worksheet> ws(new Worksheet(e.name));
            // The package is opened anew for each sheet that is read, so the file must still be at
            // its path by then.
            ZipPackage zip(d->path);
            if (!zip.isOpen())
                e.error = zip.errorString();
            else if (d->readWorksheet(zip, e, ws.get()))
                e.sheet = std::move(ws);
        }
        if (e.sheet)
            return e.sheet.get();
        d->error = Document::tr("Cannot read the sheet \"%1\" of %2: %3")
                       .arg(e.name, QFileInfo(d->path).fileName(), e.error);
        return nullptr;
    }
    // A name that is not in the workbook gives null and leaves the error text as it was.
    return nullptr;
}

} // namespace QXlsx
