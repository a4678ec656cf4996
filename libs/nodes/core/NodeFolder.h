#pragma once

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

// A folder of the project tree. One class serves every folder type code
// (0x1xx); the code is fixed at construction and names the folder by
// default ("CSets", "RSets", "SSets", "Plots", ...).
class NodeFolder : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeFolder(int type = NodeType::FolderOverview, const QString& name = QString(),
                        NodeBase* parent = nullptr);

    int GetNodeType() const override { return m_type; }
    QString GetIconPath() const override;

    // The name a new folder of that type gets.
    static QString defaultName(int type);

private:
    int m_type;
};

} // namespace Interfaces
} // namespace KVB
