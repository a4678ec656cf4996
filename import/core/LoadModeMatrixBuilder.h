#pragma once

#include "import/core/ImportedMatrixContent.h"

#include <QString>

#include <armadillo>

class QAbstractItemModel;
class QVariant;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// The matrix builders of the simple text and Excel import dialogs: turn the
// preview table (displayed orientation) and the dialog's header counts and
// chemical-coordinate fields into the content of a new data matrix.
//
// Rows 0..Dr-1 and columns 0..Dc-1 are ignored; the next Rr rows hold
// variable names and the next Rc columns sample names; the rest is the data
// block. A data cell that is not a number (text, empty or missing) becomes
// NaN and is counted, so that the dialog can tell the user.
class LoadModeMatrixBuilder
{
public:
    enum Mode
    {
        WithoutCoordinate = 0, // no axis
        CoordinateRow = 1,     // the axis is a data row
        EnteredCoordinate = 2  // the axis is typed: start, end, length
    };

    struct Settings
    {
        int mode = WithoutCoordinate;
        int deleteRows = 0;
        int deleteCols = 0;
        int retainRows = 0;
        int retainCols = 0;
        int location = 0; // 1-based data row of the axis (mode 1)
        bool pairMode = false;    // mode 1: rows alternate axis, data
        bool interpolate = false; // mode 1: interpolate even onto an equal axis
        double currentStart = 0;
        double currentEnd = 0;
        int currentLength = 0;
        double targetStart = 0;
        double targetEnd = 0;
        int targetLength = 0;
        QString fileName; // names the samples
    };

    enum Outcome
    {
        Built,
        NothingToImport, // no data row or no data column
        BadTarget,       // target length below 1 or end not above 0
        BadLocation,     // mode 1: the location is no data row
        NoCoordinate,    // mode 1: the location row is not an axis
        TooLarge         // the result would exceed the import's cell limit
    };

    struct Result
    {
        Outcome outcome = NothingToImport;
        ImportedMatrixContent content;
        // Data cells that were not numbers and became NaN.
        int notNumbers = 0;
        // Mode 2: the entered axis did not fit the data width (or ended at
        // 0); the target's start and end over the data width were used
        // instead, and the dialog shows these values in its current fields.
        bool currentAxisReset = false;
        double usedStart = 0;
        double usedEnd = 0;
        int usedLength = 0;
    };

    static Result buildForLoadMode(const QAbstractItemModel& table, const Settings& settings);
    static Result buildWithoutCoordinate(const QAbstractItemModel& table, const Settings& settings);
    static Result buildWithCoordinateRow(const QAbstractItemModel& table, const Settings& settings);
    static Result buildWithEnteredCoordinate(const QAbstractItemModel& table, const Settings& settings);

    // n evenly spaced values from a to b, the last exactly b; b alone for n < 2.
    static arma::rowvec evenAxis(double a, double b, int n);
    // Whether a row runs like an axis: its correlation with the even axis
    // between its own ends is above 0.9 (undefined counts as no).
    static bool isCoordinate(const arma::rowvec& row);
    // A table cell as a number: numbers as they are, texts in the C locale.
    static bool cellNumber(const QVariant& cell, double& value);

    // The user message of a failed outcome (empty for Built and
    // NothingToImport, which end silently).
    static QString message(Outcome outcome);
    // "n cells ... were not numbers" for the user; empty for 0.
    static QString notNumbersMessage(int count);

    // Builds the matrix named after fileName (made unique under root) and
    // appends it to root; null with a message in error when nothing could be
    // built, and then root is unchanged.
    static KVB::Interfaces::NodeMatrix* addMatrix(KVB::Interfaces::NodeBase* root, const QString& fileName,
                                                  const ImportedMatrixContent& content, QString& error);
};
