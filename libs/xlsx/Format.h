#pragma once

#include <QColor>
#include <QFont>
#include <QSharedDataPointer>
#include <QString>

namespace QXlsx {

// The look of a cell as the workbook's style sheet gives it: font, font
// colour, fill colour, alignment and number format. Implicitly shared and
// cheap to copy; a default-constructed format carries nothing.
class Format
{
public:
    enum HorizontalAlignment {
        AlignHGeneral,
        AlignLeft,
        AlignHCenter,
        AlignRight,
        AlignHFill,
        AlignHJustify,
        AlignHMerge,
        AlignHDistributed
    };
    enum VerticalAlignment {
        AlignTop,
        AlignVCenter,
        AlignBottom,
        AlignVJustify,
        AlignVDistributed
    };

    Format();
    Format(const Format &other);
    Format &operator=(const Format &other);
    ~Format();

    // True when the style sheet gave this format a font of its own.
    bool hasFontData() const;
    QFont font() const;
    void setFont(const QFont &font);

    // Invalid when the style sheet names no colour we can resolve.
    QColor fontColor() const;
    void setFontColor(const QColor &color);
    QColor patternBackgroundColor() const;
    void setPatternBackgroundColor(const QColor &color);

    HorizontalAlignment horizontalAlignment() const;
    void setHorizontalAlignment(HorizontalAlignment alignment);
    VerticalAlignment verticalAlignment() const;
    void setVerticalAlignment(VerticalAlignment alignment);

    // Number format: the built-in index, and the code of a custom format
    // (empty for built-in ones).
    int numberFormatIndex() const;
    QString numberFormat() const;
    void setNumberFormat(int index, const QString &code = QString());

    // Whether numbers in this format are shown as dates or times.
    bool isDateTimeFormat() const;
    // True when the format shows a calendar date / a time of day.
    bool hasDatePart() const;
    bool hasTimePart() const;

private:
    class Private;
    static QSharedDataPointer<Private> emptyFormat();
    QSharedDataPointer<Private> d;
};

} // namespace QXlsx
