#pragma once

#include <Qt>

class QListWidget;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
class NodeProject;
}
}

// A data list of the model-modify dialog and the matrix it stands for.
// Each item holds its node's GUID and type code; the node is found again
// under the project root. A list holds one matrix, subset or result
// matrix, or a row set, a column set, or a row set with a column set of
// the same matrix.
class DataListMatrix
{
public:
    static constexpr int GuidRole = Qt::UserRole;
    static constexpr int TypeRole = Qt::UserRole + 3;

    // A new matrix built from the list, owned by the caller, or null: the
    // data of a listed matrix or result matrix (trainingCopy), or the matrix
    // the listed sets convert to, each with the methods that made its data.
    static KVB::Interfaces::NodeMatrix* build(KVB::Interfaces::NodeProject* root, QListWidget* list);
    // The column count of that matrix; 0 when there is none.
    static int columnCount(KVB::Interfaces::NodeProject* root, QListWidget* list);
    // The node whose record describes the list's data, with joining added
    // where given (MakingMethods::listedSource); null for nothing.
    static const KVB::Interfaces::NodeBase* source(KVB::Interfaces::NodeProject* root, QListWidget* list,
                                                   const KVB::Interfaces::NodeBase* joining = nullptr);
};
