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

// Thrown while saving when the device refuses bytes (disk full, I/O error).
class FileWriteError : public std::runtime_error
{
public:
    explicit FileWriteError(const QString& what)
        : std::runtime_error(what.toStdString()) {}
};

} // namespace Interfaces
} // namespace KVB
