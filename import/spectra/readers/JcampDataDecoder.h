#pragma once

#include <QPointF>
#include <QString>
#include <QStringRef>
#include <QVector>

#include "import/spectra/readers/JcampParser.h"

// Decodes an equidistant JCAMP-DX data table, "(X++(Y..Y))": every line holds
// an X value followed by ordinates in the ASDF forms (SQZ, DIF, DUP, also
// mixed with plain numbers) or in free numeric form (AFFN and its packed form,
// in which signs separate the values).
//
// Points are placed by their position in the table: point i lies at
// firstX + i * deltaX. The X value that opens a line only checks that the
// line begins where it should; writers round it, and some are one step off.
// In the DIF form the first ordinate of a line that follows a line ending in
// DIF form repeats the last ordinate (the ordinate check): it replaces the
// last point's value and takes no position of its own.
class JcampDataDecoder
{
public:
    // text: the table from its first line of numbers on; deltaX: the x
    // distance between neighbouring points (negative for a falling axis).
    // Without setAxis, the first line's X value is the x of point 0.
    JcampDataDecoder(const QString& text, double xFactor, double yFactor, double deltaX);

    // The axis of the table as its header gives it: point 0 at firstX, point
    // count - 1 exactly at lastX. No more than count points are kept;
    // positions beyond are only counted (see positions()).
    void setAxis(double firstX, double lastX, int count);

    // The points in increasing x order for a rising or falling axis; empty
    // when the table is not in an equidistant form (then it holds pairs) or
    // would reach more than JcampParser::MaxPoints positions.
    QVector<QPointF> decode();
    // decode() stopped at the point limit.
    bool tooManyPoints() const { return m_tooMany; }
    // Positions the table filled: its points and its missing values ("?").
    int positions() const { return m_index; }
    // Why the X values of the lines disagree with the points' positions
    // (the first line that does); empty when they agree.
    QString labelFault() const { return m_fault; }

    // How far a line's X value may lie from the x of the point it begins:
    // one step, for writers that label their lines one point off, plus half
    // a unit of the value's last written digit, for labels rounded coarser
    // than the axis (whole numbers on a 0.3 step pass); never less than one
    // and a half steps. Real files need both: lines labelled with the x of
    // the point after the check value, and X values rounded to the digits
    // of the header.
    static double labelTolerance(double deltaX, double resolution);

private:
    enum class Form { None, Compressed, Free };
    Form chooseForm() const;
    void decodeLine(const QString& line, Form form, int lineNumber);
    // Reads a plain number (sign, digits, point, exponent) at m_pos.
    double readNumber(const QString& line, bool lowerCaseExponent);
    // Reads the digits after a compressed character at m_pos.
    double readCompressed(const QString& line, int firstDigit);
    int readDupCount(const QString& line);
    // Stores the value of the next position.
    bool store(double y);
    void skipPositions(qint64 count);
    double xAt(qint64 index) const;
    void checkLabel(double label, const QStringRef& text, qint64 index, int lineNumber);

    QString text;
    double xFactor;
    double yFactor;
    double deltaX;
    bool increasing;
    int m_pos = 0;

    // The axis: point i at m_firstX + i * deltaX, the last one at m_lastX.
    bool m_haveAxis = false;
    double m_firstX = 0;
    double m_lastX = 0;
    int m_count = -1;
    int m_keep = JcampParser::MaxPoints;   // positions whose points are kept

    QVector<QPointF> m_points;
    int m_index = 0;           // the next position
    double m_raw = 0;          // last ordinate in file units
    bool m_haveRaw = false;
    double m_pendingDiff = 0;  // what a DUP count repeats
    bool m_endsInDif = false;  // the last value read was a difference
    bool m_tooMany = false;
    QString m_fault;
};
