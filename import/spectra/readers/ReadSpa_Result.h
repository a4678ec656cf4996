#pragma once

#include <QByteArray>

#include <armadillo>

// One SPA spectrum as read by SpaReader.
struct ReadSpa_Result
{
    ReadSpa_Result();

    QByteArray serialNumber;  // token after "Instrument serial number:" (raw bytes, at most 99)
    QByteArray finalFormat;   // text after "Final format:", trimmed (raw bytes, at most 99)
    float firstNumber = 0;    // first number of the text line holding three numbers
    float firstX = 0;         // X of the first value
    float lastX = 0;          // X of the last value
    qint32 pointCount = 0;
    arma::vec x;              // the axis, pointCount values from firstX to lastX
    arma::vec y;              // the values in file order
};
