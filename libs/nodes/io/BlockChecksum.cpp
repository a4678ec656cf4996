/*
 * Computes XXH64 piece by piece. Incoming bytes first complete the stripe left pending by the
 * previous call, whole 32-byte stripes then go straight into the four lanes, and the tail waits in
 * m_pending. Between calls m_pendingBytes stays within 0..31. Finishing folds lanes, total length
 * and tail into local variables only, so more bytes can still be added after a value was taken.
 */
#include "nodes/io/BlockChecksum.h"

#include <QtEndian>

#include <cstring>

namespace KVB {
namespace Interfaces {

namespace {

constexpr quint64 kXxPrime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 kXxPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 kXxPrime3 = 0x165667B19E3779F9ULL;
constexpr quint64 kXxPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 kXxPrime5 = 0x27D4EB2F165667C5ULL;

inline quint64 xxRotl(quint64 x, int r) { return (x << r) | (x >> (64 - r)); }

inline quint64 xxRead64(const unsigned char* p)
{
    // memcpy allows p to be unaligned; the swap on big-endian machines makes the sum the same on
    // every platform.
    quint64 v;
    std::memcpy(&v, p, 8);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    v = qbswap(v);
#endif
    return v;
}

inline quint32 xxRead32(const unsigned char* p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    v = qbswap(v);
#endif
    return v;
}

inline quint64 xxRound(quint64 acc, quint64 input)
{
    acc += input * kXxPrime2;
    acc = xxRotl(acc, 31);
    return acc * kXxPrime1;
}

inline quint64 xxMerge(quint64 acc, quint64 val)
{
    acc ^= xxRound(0, val);
    return acc * kXxPrime1 + kXxPrime4;
}

} // namespace

namespace {

// Sums the whole stripes of [p, end) into the lanes; returns where the
// unsummed rest begins.
const unsigned char* sumStripes(quint64* lane, const unsigned char* p, const unsigned char* end)
{
    if (end - p < 32)
        return p;
    quint64 v1 = lane[0], v2 = lane[1], v3 = lane[2], v4 = lane[3];
    // The last position where a whole stripe still fits. With 70 bytes it is p + 38: stripes are
    // read at 0 and 32, and 6 bytes remain.
    const unsigned char* const limit = end - 32;
    do {
        v1 = xxRound(v1, xxRead64(p));
        v2 = xxRound(v2, xxRead64(p + 8));
        v3 = xxRound(v3, xxRead64(p + 16));
        v4 = xxRound(v4, xxRead64(p + 24));
        p += 32;
    } while (p <= limit);
    lane[0] = v1;
    lane[1] = v2;
    lane[2] = v3;
    lane[3] = v4;
    return p;
}

} // namespace

// The XXH64 starting lanes for seed 0; the sums and the subtraction wrap modulo 2^64, as unsigned
// arithmetic allows.
BlockChecksum::BlockChecksum()
    : m_lane{kXxPrime1 + kXxPrime2, kXxPrime2, 0, 0 - kXxPrime1}
{
}

void BlockChecksum::add(const void* data, qint64 bytes)
{
    if (bytes <= 0)
        return;
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* const end = p + bytes;
    m_total += quint64(bytes);
    // With 20 bytes pending and 50 arriving, 12 complete the stripe, 32 are summed in place and 6
    // become the new tail.
    if (m_pendingBytes > 0) {
        const int take = int(qMin<qint64>(32 - m_pendingBytes, bytes));
        std::memcpy(m_pending + m_pendingBytes, p, size_t(take));
        m_pendingBytes += take;
        p += take;
        if (m_pendingBytes < 32)
            return;
        sumStripes(m_lane, m_pending, m_pending + 32);
        m_pendingBytes = 0;
    }
    p = sumStripes(m_lane, p, end);
    if (p < end) {
        m_pendingBytes = int(end - p);
        std::memcpy(m_pending, p, size_t(m_pendingBytes));
    }
}

quint64 BlockChecksum::value() const
{
    quint64 h;
    // Tests the total, not the pending count: after exactly 64 bytes nothing is pending, yet the
    // lanes hold the data. Below 32 bytes no stripe has reached them.
    if (m_total >= 32) {
        const quint64 v1 = m_lane[0], v2 = m_lane[1], v3 = m_lane[2], v4 = m_lane[3];
        h = xxRotl(v1, 1) + xxRotl(v2, 7) + xxRotl(v3, 12) + xxRotl(v4, 18);
        h = xxMerge(h, v1);
        h = xxMerge(h, v2);
        h = xxMerge(h, v3);
        h = xxMerge(h, v4);
    } else {
        h = kXxPrime5;
    }
    h += m_total;
    const unsigned char* p = m_pending;
    const unsigned char* const end = m_pending + m_pendingBytes;
    // The tail is taken in the largest units first: 15 bytes go in as one 8, one 4 and three
    // single bytes.
    while (end - p >= 8) {
        h ^= xxRound(0, xxRead64(p));
        h = xxRotl(h, 27) * kXxPrime1 + kXxPrime4;
        p += 8;
    }
    if (end - p >= 4) {
        h ^= quint64(xxRead32(p)) * kXxPrime1;
        h = xxRotl(h, 23) * kXxPrime2 + kXxPrime3;
        p += 4;
    }
    while (p < end) {
        h ^= quint64(*p) * kXxPrime5;
        h = xxRotl(h, 11) * kXxPrime1;
        ++p;
    }
    h ^= h >> 33;
    h *= kXxPrime2;
    h ^= h >> 29;
    h *= kXxPrime3;
    h ^= h >> 32;
    return h;
}

quint64 BlockChecksum::of(const void* data, qint64 bytes)
{
    BlockChecksum sum;
    sum.add(data, bytes);
    return sum.value();
}

bool BlockChecksum::agrees(quint64 stored, quint64 computed)
{
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    Q_UNUSED(stored);
    Q_UNUSED(computed);
    return true;
#else
    return stored == computed;
#endif
}

QString BlockChecksum::toText(quint64 sum)
{
    // Padded with zeros to 16 digits, so 255 gives 00000000000000ff.
    return QStringLiteral("%1").arg(sum, 16, 16, QLatin1Char('0'));
}

bool BlockChecksum::fromText(const QString& text, quint64* sum)
{
    if (text.isEmpty() || text.size() > 16)
        return false;
    bool ok = false;
    const quint64 v = text.toULongLong(&ok, 16);
    if (!ok)
        return false;
    // On failure *sum keeps its old value; a null sum only checks the text.
    if (sum)
        *sum = v;
    return true;
}

} // namespace Interfaces
} // namespace KVB
