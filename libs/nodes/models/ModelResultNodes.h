#pragma once

#include <vector>

#include <initializer_list>

#include <QStringList>

#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/LatentModelResult.h"

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeMatrix;

// The rows of a result matrix: their names and, for a matrix of one row per
// training sample, the training matrix's row GUIDs. Every per-sample result
// of a model (calibration and cross-validated alike) carries the same GUIDs,
// so a sample marked in one result is marked in all of them. Plain name
// lists convert to rows without GUIDs (those get fresh ones).
struct ResultRows
{
    ResultRows() = default;
    ResultRows(const QStringList& rowNames)   // implicit: names only
        : names(rowNames)
    {
    }
    ResultRows(std::initializer_list<QString> rowNames)
        : names(rowNames)
    {
    }
    ResultRows(const QStringList& rowNames, const QStringList& rowGUIDs)
        : names(rowNames)
        , guids(rowGUIDs)
    {
    }

    QStringList names;
    QStringList guids;
};

// Builds the folders and tagged result matrices of a fitted latent model
// under its model node.
//
// Names: rows of per-sample matrices carry the training samples' names,
// columns of per-variable matrices the variables' names (first label row,
// else the first X row, else V1, V2, ...), component columns "PC 1".."PC A"
// ("PC 0" first for the matrices that start with no component), and blocks
// of one column per response and component count "PC a" (one y) or
// "PC a (y title)". A result the computation did not make (the
// cross-validated ones without a division, the Y results of PCA) gets no node.
class ModelResultNodes
{
public:
    static void build(NodeBase* model, LatentModelKind kind, const LatentModelResult& result,
                      const NodeMatrix& train, const QStringList& yTitles);

    // Helpers shared with the other model kinds.
    static NodeBase* addFolder(NodeBase* model, int type, const QString& tag = QString());
    // A result matrix under folder, unless values is empty; names and row
    // GUIDs are set when their count fits.
    static void addMatrix(NodeBase* folder, const QString& tag, const arma::mat& values, const ResultRows& rows,
                          const QStringList& colNames);
    static QStringList sampleNames(const NodeMatrix& train, int n);
    // The n samples of train: their names and, when train has n rows, its
    // row GUIDs.
    static ResultRows sampleRows(const NodeMatrix& train, int n);
    // Gives m these row GUIDs (one per row, unique), keeping everything
    // else; false and m unchanged otherwise.
    static bool shareRowGUIDs(NodeMatrix* m, const QStringList& rowGUIDs);
    static QStringList variableNames(const NodeMatrix& train, int p);
    static QStringList diagnosticNames();
    // The prediction diagnostics of each response under the overview folder:
    // tagged "Prediction Diagnostics", or "Prediction Diagnostics (j)" for
    // response j of several, each then named after its response.
    static void addDiagnostics(NodeBase* overview, const std::vector<arma::mat>& diagnostics, const ResultRows& rows,
                               const QStringList& colNames, const QStringList& responses);
};

} // namespace Interfaces
} // namespace KVB
