#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

// Decodes an equidistant JCAMP-DX data table, "(X++(Y..Y))": every line holds
// an X value followed by ordinates in the ASDF forms (SQZ, DIF, DUP, also
// mixed with plain numbers) or in free numeric form (AFFN and its packed form,
// in which signs separate the values). A line that repeats the last point of
// the line before (the ordinate check of the DIF form) replaces that point.
class JcampDataDecoder
{
public:
    // text: the table from its first line of numbers on; deltaX: the x
    // distance between neighbouring points (negative for a falling axis).
    JcampDataDecoder(const QString& text, double xFactor, double yFactor, double deltaX);

    // The points in increasing x order for a rising or falling axis; empty
    // when the table is not in an equidistant form (then it holds pairs) or
    // would decode to more than JcampParser::MaxPoints points.
    QVector<QPointF> decode();
    // decode() stopped at the point limit.
    bool tooManyPoints() const { return m_tooMany; }

private:
    enum class Form { None, Compressed, Free };
    Form chooseForm() const;
    void decodeLine(const QString& line, Form form);
    // Reads a plain number (sign, digits, point, exponent) at m_pos.
    double readNumber(const QString& line, bool lowerCaseExponent);
    // Reads the digits after a compressed character at m_pos.
    double readCompressed(const QString& line, int firstDigit);
    int readDupCount(const QString& line);
    bool store(double x, double y);

    QString text;
    double xFactor;
    double yFactor;
    double deltaX;
    bool increasing;
    int m_pos = 0;

    QVector<QPointF> m_points;
    double m_raw = 0;          // last ordinate in file units
    bool m_haveRaw = false;
    double m_pendingDiff = 0;  // what a DUP count repeats
    bool m_tooMany = false;
};
