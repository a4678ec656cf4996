#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// Batch files (*.ZK.xml): a method list as XML, UTF-8 without declaration,
// indented by two, with the document type and root element "CreateBatch"
// holding the list node as the node library writes it.
namespace BatchFile {

enum class Status { Ok, CannotOpen, NotXml, BadContent };

// The largest batch file read, and the most commands one may hold.
constexpr qint64 MaxFileSize = 32 * 1024 * 1024;
constexpr int MaxCommands = 500;

// Writes list and its commands to path through a temporary file: a failed
// write leaves the former file as it was.
Status write(KVB::Interfaces::NodeBase* list, const QString& path);

// Reads path into list, replacing its children. Any well-formed root is
// accepted; what it holds must be method commands the program knows (no
// groups, no manual methods, at most MaxCommands). On any failure list is
// left exactly as it was; error tells why for BadContent. The commands the
// list held are deleted, or handed to former when it is given.
Status read(KVB::Interfaces::NodeBase* list, const QString& path, QString* error = nullptr,
            std::vector<std::unique_ptr<KVB::Interfaces::NodeBase>>* former = nullptr);

} // namespace BatchFile
