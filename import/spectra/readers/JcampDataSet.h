#pragma once

#include <QMap>
#include <QPointF>
#include <QString>
#include <QVector>

// One data set of a JCAMP-DX file: the header values of its block and its
// points (x, y) in file units multiplied by the scaling factors. Equidistant
// data are held in increasing x order.
class JcampDataSet
{
public:
    JcampDataSet();

    // The title as a sample name: surrounding white space removed and the
    // lines of a title that runs over several lines joined by one blank;
    // "Unknown" for a title without text.
    QString title() const;
    // The y values of the points, in order.
    QVector<double> yValues() const;

    QMap<QString, QString> labels;   // records that no field takes
    QVector<QPointF> points;
    bool increasing = false;
    bool continuous = false;
    bool ppm = false;
    QString rawTitle;                 // "##TITLE" as read, line ends included
    QString version;
    QString dataType;
    QString dataForm;                 // XYDATA, XYPOINTS, PEAKTABLE or PEAKASSIGNMENTS
    QString origin;
    QString owner;
    QString longDate;
    QString date;
    QString time;
    QString pathLength;
    QString created;
    QString xUnits;
    QString yUnits;
    double xFactor;
    double yFactor;
    double observeFrequency;
};
