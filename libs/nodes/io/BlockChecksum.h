#pragma once

#include <QString>
#include <QtGlobal>

namespace KVB {
namespace Interfaces {

// The checksum of the data blocks of a project file: XXH64 with seed 0, a
// 64-bit hash that reads memory at several GB/s, so checking every block
// costs little beside reading it. Written and compared as 16 lower-case hex
// digits.
//
// A block can be summed in one call (of) or piece by piece as it is written
// or read (add, then value): the pieces may have any sizes, and the value is
// the one of the whole block.
class BlockChecksum
{
public:
    BlockChecksum();
    void add(const void* data, qint64 bytes);
    quint64 value() const;

    static quint64 of(const void* data, qint64 bytes);
    // Whether the sum a file stores and the sum of the bytes it holds agree.
    // A fuzzing build (FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION, scripts/fuzz.sh)
    // takes every stored sum as right, so that changed bytes reach the
    // parsers behind the check, as they would in a file whose sums were
    // written anew.
    static bool agrees(quint64 stored, quint64 computed);
    static QString toText(quint64 sum);
    // False when text is not 1 to 16 hex digits.
    static bool fromText(const QString& text, quint64* sum);

private:
    // The four lanes of XXH64, the bytes summed so far, and the bytes of a
    // 32-byte stripe not yet complete.
    quint64 m_lane[4];
    quint64 m_total = 0;
    unsigned char m_pending[32] = {};
    int m_pendingBytes = 0;
};

} // namespace Interfaces
} // namespace KVB
