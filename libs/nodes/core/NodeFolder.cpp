/*
 * Gives folders their type code, default name and icon. An empty name is replaced by the default
 * of the type before the base class is constructed, and the parent learns of the folder last.
 */
#include "nodes/core/NodeFolder.h"

namespace KVB {
namespace Interfaces {

NodeFolder::NodeFolder(int type, const QString& name, NodeBase* parent)
    : NodeBase(name.isEmpty() ? defaultName(type) : name, nullptr), m_type(type)
{
    // Attach only once the type is known, so the parent sees a whole folder.
    if (parent)
        parent->PushBackChildNode(this);
}

// Static because the constructor calls it before the object exists. The names are plain English;
// NodeText lists the same words for its catalogue, so a name changed here needs its entry there to
// be shown translated.
QString NodeFolder::defaultName(int type)
{
    switch (type) {
    case NodeType::FolderOverview: return QStringLiteral("Overview");
    case NodeType::FolderData: return QStringLiteral("Data");
    case NodeType::FolderColSets: return QStringLiteral("CSets");
    case NodeType::FolderRowSets: return QStringLiteral("RSets");
    case NodeType::FolderSubSets: return QStringLiteral("SSets");
    case NodeType::FolderResults: return QStringLiteral("Results");
    case NodeType::FolderValidation: return QStringLiteral("Validation");
    case NodeType::FolderPlots: return QStringLiteral("Plots");
    case NodeType::FolderBatches: return QStringLiteral("Batches");
    case NodeType::FolderResultGroup: return QStringLiteral("Result Group");
    case NodeType::FolderFavorites: return QStringLiteral("Favorites");
    case NodeType::FolderCustomPlots: return QStringLiteral("Custom Plots");
    default: return QStringLiteral("Folder");
    }
}

QString NodeFolder::GetIconPath() const
{
    return QStringLiteral(":/res/folder.png");
}

} // namespace Interfaces
} // namespace KVB
