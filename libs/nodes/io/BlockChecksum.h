#pragma once

#include <QString>
#include <QtGlobal>

namespace KVB {
namespace Interfaces {

// The checksum of the data blocks of a project file: XXH64 with seed 0, a
// 64-bit hash that reads memory at several GB/s, so checking every block
// costs little beside reading it. Written and compared as 16 lower-case hex
// digits.
class BlockChecksum
{
public:
    static quint64 of(const void* data, qint64 bytes);
    static QString toText(quint64 sum);
    // False when text is not 1 to 16 hex digits.
    static bool fromText(const QString& text, quint64* sum);
};

} // namespace Interfaces
} // namespace KVB
