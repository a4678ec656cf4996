#pragma once

#include <QStringList>

#include "project/NodePickDlg.h"

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// "Select Sub-node to be Saved": before a model node is saved as a project
// file, the user picks which of its validation and prediction nodes go along.
class SaveModelToFileDlg : public NodePickDlg
{
    Q_OBJECT
public:
    explicit SaveModelToFileDlg(KVB::Interfaces::NodeBase* model);

    QTreeWidget* candidateTree() const { return m_tree; }

private:
    KVB::Interfaces::NodeBase* m_model = nullptr;
};
