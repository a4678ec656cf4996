#pragma once

#include <QString>
#include <stdexcept>

namespace KVB {
namespace Interfaces {

// Thrown while reading a project file whose content is not what it claims:
// a section outside the file, a count that does not fit, a malformed record.
class FileFormatError : public std::runtime_error
{
public:
    explicit FileFormatError(const QString& what)
        : std::runtime_error(what.toStdString()) {}
};

// A fault of the file as a whole (nesting too deep, more data than the file
// can hold, a damaged string map): the reader gives up on the whole file
// instead of leaving out the node where it was met.
class FileStructureError : public FileFormatError
{
public:
    explicit FileStructureError(const QString& what)
        : FileFormatError(what) {}
};

class NodeBase;

// Thrown while reading when a part that a node above cannot be without is
// refused (a model's copy of its data, the methods that made that data, the
// model's own methods): the reader leaves out owner, with its subtree, and
// names it with the reason, instead of leaving out the part alone.
class IncompletePartError : public FileFormatError
{
public:
    IncompletePartError(const NodeBase* owner, const QString& what)
        : FileFormatError(what), m_owner(owner) {}
    const NodeBase* owner() const { return m_owner; }

private:
    const NodeBase* m_owner;
};

// Thrown while saving when the device refuses bytes (disk full, I/O error).
class FileWriteError : public std::runtime_error
{
public:
    explicit FileWriteError(const QString& what)
        : std::runtime_error(what.toStdString()) {}
};

// Thrown while saving when a node's content, read back with the reader's own
// checks, would be refused: the file is not written.
class NodeSaveError : public std::runtime_error
{
public:
    explicit NodeSaveError(const QString& what)
        : std::runtime_error(what.toStdString()) {}
};

} // namespace Interfaces
} // namespace KVB
