#pragma once

#include <QVector>

#include <armadillo>

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// What several partition dialogs share.
namespace PartitionHelpers {

// An ordering of the selection routines as the dialogs keep it.
QVector<int> partitionOrderOf(const arma::Col<unsigned int>& order);

// The Add rule of the dialogs that need a Y column: a matrix, or the parent
// of a set, without Y titles is refused.
bool partitionHasYTitles(KVB::Interfaces::NodeBase* node);

} // namespace PartitionHelpers
