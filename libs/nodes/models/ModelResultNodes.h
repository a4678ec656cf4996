#pragma once

#include <QStringList>

#include "algorithms/models/LatentModelParameters.h"
#include "algorithms/models/LatentModelResult.h"

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeMatrix;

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
    // A result matrix under folder, unless values is empty; names are set
    // when their count fits.
    static void addMatrix(NodeBase* folder, const QString& tag, const arma::mat& values, const QStringList& rowNames,
                          const QStringList& colNames);
    static QStringList sampleNames(const NodeMatrix& train, int n);
    static QStringList variableNames(const NodeMatrix& train, int p);
    static QStringList diagnosticNames();
};

} // namespace Interfaces
} // namespace KVB
