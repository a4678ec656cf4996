#pragma once

#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>

#include "import/spectra/readers/JcampDataSet.h"

// What every JCAMP-DX source produces: the data sets of a file, the labels of
// a compound file's outer block, and the warnings met while reading. Holds the
// operations shared by the sources (source type, label normalisation, pair
// tables, scaling, shift reference). The parser has no user interface: the
// caller decides how to show the warnings.
class JcampParser
{
public:
    // Marks a numeric header value that the file did not give.
    static constexpr double Unset = std::numeric_limits<double>::max();
    // Upper bound of the points of one data table; a table that would decode
    // to more is refused (nothing a spectrometer writes comes near it).
    static constexpr int MaxPoints = 1 << 22;

    JcampParser();
    // A source of a text of textSize characters: its tables together may
    // decode to at most SpectrumFile::valueLimit(textSize) points.
    explicit JcampParser(qint64 textSize);
    // The import holds whichever source the file's type names through this class.
    virtual ~JcampParser() = default;

    // 0 simple source, 1 LINK block source, 2 NTUPLES source, -1 empty or unrecognised.
    static int sourceType(const QString& text);
    // Removes "/", "\", "-", "_" and blanks (case-sensitive, nothing trimmed).
    static QString normalizeLabel(const QString& label);

    QVector<JcampDataSet> dataSets() const { return m_dataSets; }
    QStringList warnings() const { return m_warnings; }
    // Faults that make the file's numbers untrustworthy (a table whose
    // point count is not the one its header declares): the import refuses
    // a file that has any.
    QStringList errors() const { return m_errors; }

    // A table of (x, y) pairs separated by blanks, tabs, line ends, commas or
    // semicolons; an odd last number is ignored. Stops at MaxPoints pairs.
    static QVector<QPointF> parseXYPairs(const QString& text, double xFactor, double yFactor);
    static void scalePoints(QVector<QPointF>& points, double xScale, double yScale);
    // Moves every x, firstX and lastX by the amount the reference gives
    // (mode 0 shift reference, 1 offset of the first point, 2 reference point);
    // offset then holds that amount.
    static void applyShiftReference(QVector<QPointF>& points, int pointNumber, double& firstX, double& lastX,
                                    double& offset, double frequency, int mode);

    // The numbers of a data table record's value: its first line (the form)
    // and any following line that does not begin like a number are dropped.
    static QString dataStart(const QString& value);
    // A header value as a number (surrounding white space allowed); 0 when
    // it is no finite number.
    static double toNumber(const QString& value);
    static int toInteger(const QString& value);
    static bool isSet(double v) { return v != Unset; }

    QStringList dataTableLabels;
    QMap<QString, QString> headerLabels;

protected:
    void warn(const QString& message) { m_warnings << message; }

    QVector<JcampDataSet> m_dataSets;
    QStringList m_warnings;
    QStringList m_errors;
    // Points the file's tables may still decode to (repeat codes let a few
    // bytes promise millions).
    quint64 m_pointsLeft;
};
