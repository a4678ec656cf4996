#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "import/spectra/readers/JcampDataSet.h"
#include "import/spectra/readers/JcampParser.h"

// The header values of one JCAMP-DX block that the sources collect before
// they decode its data table: labels, factors, axis limits, point count,
// shift reference and the table text, with the operations that take a record
// and that turn the table into points.
class JcampTableState
{
public:
    JcampTableState() = default;

    // Takes the records of the axis and scaling rows ("##XLABEL" ...
    // "##.OBSERVEFREQUENCY"); answers whether the record is done with.
    // dataType decides whether "##.SHIFTREFERENCE" applies; in a compound
    // block, the observe frequency is also kept among the labels.
    bool takeAxisRecord(const QString& label, const QString& value, JcampDataSet& set, const QString& dataType,
                        bool compound);
    // A data-table record: sets the form and keeps the table text.
    void takeTable(const QString& label, const QString& value, JcampDataSet& set, bool compound);

    // Decodes an XYDATA table into points placed by their position from
    // first X to last X. Warns for each missing header value unless
    // missingFirstX (the warning for a missing first X) is empty, and for a
    // line whose X value disagrees with its position; a table whose first
    // X, last X or point count is missing or absurd yields no points. A
    // table of another point count than the one countLabel declares is an
    // error. shift tells whether the shift reference applies. block, when
    // not empty, names the block in these messages (compound files).
    // pointsLeft is what the file's tables may still decode to: a table
    // that declares more is an error and decodes nothing; the points of a
    // decoded table are taken from it.
    void finishXYData(QStringList& warnings, QStringList& errors, quint64& pointsLeft, bool shift,
                      const QString& missingFirstX, const QString& countLabel, const QString& block);
    // Reads a pair table with the factors when both are set, else with 1 and
    // 1; a point count other than a declared "##NPOINTS" is an error.
    void finishPairs(QStringList& errors, const QString& block);

    // The message for a table of count points where countLabel declares declared.
    static QString countMismatch(int count, const QString& countLabel, int declared);

    // Values that start afresh for every block of a compound file.
    void resetForBlock();

    QString xLabel;
    QString yLabel;
    double xFactor = JcampParser::Unset;
    double yFactor = JcampParser::Unset;
    double firstX = JcampParser::Unset;
    double lastX = JcampParser::Unset;
    int pointCount = -1;
    bool increasing = true;
    bool continuous = true;
    int shiftMode = -1;
    int shiftPoint = -1;
    double shiftValue = JcampParser::Unset;
    double observeFrequency = JcampParser::Unset;
    QString tableText;
    QMap<QString, QString> otherLabels;
    QVector<QPointF> points;
};
