#include "nodes/io/XMLIO.h"

#include <QByteArray>
#include <QHash>
#include <QtEndian>

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "nodes/io/BlockChecksum.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XmlText.h"

namespace KVB {
namespace Interfaces {

QIODevice* ptr_globleMatrixWFile = nullptr;
QIODevice* ptr_globleMatrixRFile = nullptr;
QString g_Orvane_Version = QStringLiteral("1.1.0");

namespace {

// String tables: "LMXSTR01" (count, entries) as files have long held them;
// "LMXSTR02" adds the checksum of the entries after the count.
const char kTableMagic[8] = {'L', 'M', 'X', 'S', 'T', 'R', '0', '1'};
const char kTableMagicSummed[8] = {'L', 'M', 'X', 'S', 'T', 'R', '0', '2'};

// Attribute of a matrix element holding the checksum of its data block.
const QString kSumAttribute = QStringLiteral("xxh64");

// Largest amount of matrix data one file may make, whatever its size: the
// memory of this computer (64 GiB where that cannot be learnt).
qint64 dataCap()
{
#if defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * qint64(pageSize);
#endif
    return qint64(64) << 30;
}

// Per-thread session: a save or read runs on one thread, and a node cloned
// on another thread meanwhile must not touch that file.
struct Session
{
    QIODevice* writeDevice = nullptr;
    QIODevice* readDevice = nullptr;
    qint64 readSize = 0;
    QStringList guids;
    QStringList names;
    QList<int> skipped;
    QStringList skippedNames;
    QStringList leftOut;
    int inlineDepth = 0;   // >0: behave as if no session ran (content copies)

    // Reading: what the file has made so far and what it may make. Matrix
    // blocks never overlap in a file this program writes, and each string
    // table entry belongs to one list, so a file that makes much more than
    // it holds points many records at the same bytes.
    qint64 madeBytes = 0;
    qint64 madeBytesLimit = 0;
    qint64 madeEntries = 0;

    // Saving: the blocks written since the outermost node content began,
    // kept so that the content can be read back before the file is kept
    // (a copy, or for a matrix the node itself holds, a view of its memory).
    int recordDepth = 0;
    int probeDepth = 0;   // >0: reading a content back from recordedBlocks
    QHash<qint64, arma::mat> recordedBlocks;
};

thread_local Session tSession;

bool saving() { return tSession.writeDevice && tSession.inlineDepth == 0; }
bool probing() { return tSession.probeDepth > 0 && tSession.inlineDepth == 0; }
bool reading() { return (tSession.readDevice || probing()) && tSession.inlineDepth == 0; }

// Counts size bytes of matrix data about to be made from the file.
void chargeBytes(qint64 bytes)
{
    if (probing() || bytes <= 0)
        return;
    tSession.madeBytes += bytes;
    if (tSession.madeBytes <= tSession.madeBytesLimit)
        return;
    if (tSession.madeBytesLimit < 2 * tSession.readSize)
        throw FileStructureError(XMLIO::tr("the project's data need more than %1 MB, more than the memory "
                                                "of this computer")
                                     .arg(tSession.madeBytesLimit >> 20));
    throw FileStructureError(XMLIO::tr("the file's data records add up to more than twice the file's "
                                            "%1 bytes; the file is damaged")
                                 .arg(tSession.readSize));
}

// Counts entries of the string maps about to be copied into lists.
void chargeEntries(qint64 count)
{
    if (probing() || count <= 0)
        return;
    tSession.madeEntries += count;
    const qint64 limit = 2 * qint64(tSession.guids.size() + tSession.names.size()) + 4096;
    if (tSession.madeEntries > limit)
        throw FileStructureError(
            XMLIO::tr("the file's lists name %1 entries of maps holding %2; the file is damaged")
                .arg(tSession.madeEntries)
                .arg(tSession.guids.size() + tSession.names.size()));
}

// Pieces in which data blocks are summed and passed to or from the file: the
// checksum reads each piece while it is still in the processor's cache.
constexpr qint64 kPieceBytes = qint64(1) << 20;

void checkRange(qint64 start, qint64 length, qint64 size, const QString& what)
{
    if (start < 0 || length < 0 || start > size || length > size - start)
        throw FileFormatError(XMLIO::tr("%1 lies outside the file (start %2, length %3, file size %4)")
                                  .arg(what).arg(start).arg(length).arg(size));
}

QByteArray readExactly(QIODevice* dev, qint64 offset, qint64 bytes, qint64 size, const QString& what)
{
    checkRange(offset, bytes, size, what);
    if (!dev->seek(offset))
        throw FileFormatError(XMLIO::tr("cannot seek to %1").arg(offset));
    QByteArray out;
    out.resize(int(bytes));
    qint64 done = 0;
    while (done < bytes) {
        const qint64 n = dev->read(out.data() + done, bytes - done);
        if (n <= 0)
            throw FileFormatError(XMLIO::tr("%1 ends early").arg(what));
        done += n;
    }
    return out;
}

QVector<qint64> writeTable(const QStringList& table, qint64* start, qint64* length)
{
    QIODevice* dev = tSession.writeDevice;
    if (!dev)
        throw FileWriteError(XMLIO::tr("no project file is being saved"));
    QByteArray block;
    block.append(kTableMagicSummed, 8);
    quint64 count = quint64(table.size());
    char buf[8];
    qToLittleEndian(count, buf);
    block.append(buf, 8);
    block.append(8, '\0');   // the checksum, once the entries are there
    for (const QString& s : table) {
        const QByteArray utf8 = s.toUtf8();
        qToLittleEndian(quint32(utf8.size()), buf);
        block.append(buf, 4);
        block.append(utf8);
    }
    qToLittleEndian(BlockChecksum::of(block.constData() + 24, block.size() - 24), block.data() + 16);
    const qint64 pos = dev->pos();
    XMLIO::writeAll(dev, block.constData(), block.size());
    if (start)
        *start = pos;
    if (length)
        *length = block.size();
    return {pos, qint64(block.size())};
}

QStringList readTable(qint64 start, qint64 length, const QString& what)
{
    QIODevice* dev = tSession.readDevice;
    if (!dev)
        throw FileFormatError(XMLIO::tr("no project file is being read"));
    if (length == 0)
        return {};
    const QByteArray block = readExactly(dev, start, length, tSession.readSize, what);
    const bool summed = block.size() >= 24 && std::memcmp(block.constData(), kTableMagicSummed, 8) == 0;
    if (!summed && (block.size() < 16 || std::memcmp(block.constData(), kTableMagic, 8) != 0))
        throw FileFormatError(XMLIO::tr("%1 is not a string table").arg(what));
    const qint64 header = summed ? 24 : 16;
    if (summed
        && !BlockChecksum::agrees(qFromLittleEndian<quint64>(block.constData() + 16),
                                  BlockChecksum::of(block.constData() + header, block.size() - header)))
        throw FileFormatError(XMLIO::tr("%1 fails its checksum: the file is damaged").arg(what));
    const quint64 count = qFromLittleEndian<quint64>(block.constData() + 8);
    // Every entry takes at least its 4-byte length.
    if (count > quint64(block.size() - header) / 4)
        throw FileFormatError(XMLIO::tr("%1 claims %2 entries in %3 bytes")
                                  .arg(what).arg(count).arg(block.size()));
    QStringList out;
    out.reserve(int(count));
    qint64 pos = header;
    for (quint64 i = 0; i < count; ++i) {
        if (block.size() - pos < 4)
            throw FileFormatError(XMLIO::tr("%1 ends inside entry %2").arg(what).arg(i));
        const quint32 n = qFromLittleEndian<quint32>(block.constData() + pos);
        pos += 4;
        if (qint64(n) > block.size() - pos)
            throw FileFormatError(XMLIO::tr("%1 entry %2 runs past the table").arg(what).arg(i));
        out.append(QString::fromUtf8(block.constData() + pos, int(n)));
        pos += n;
    }
    // The count lies outside the checksum, which covers the entries: the
    // count entries fill the table exactly, or a changed count would leave
    // the last entries, and the nodes that use them, out of the project.
    if (pos != block.size())
        throw FileFormatError(XMLIO::tr("%1 claims %2 entries, which end %3 bytes before the table does: "
                                             "the file is damaged")
                                  .arg(what)
                                  .arg(count)
                                  .arg(block.size() - pos));
    return out;
}

// The attributes a list or matrix element may carry. Any other is one of
// them damaged (a renamed "xxh64" would switch the block's check off).
const QStringList kListAttributes{QStringLiteral("first"), QStringLiteral("count"), QStringLiteral("n")};
const QStringList kMatrixAttributes{QStringLiteral("rows"), QStringLiteral("cols"), QStringLiteral("offset"),
                                    QStringLiteral("bytes"), kSumAttribute};

void checkAttributes(const QDomElement& e, const QStringList& known)
{
    const QDomNamedNodeMap attributes = e.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        if (!known.contains(name))
            throw FileFormatError(XMLIO::tr("<%1> carries the unknown attribute \"%2\": the file is damaged")
                                      .arg(e.tagName(), name.left(40)));
    }
}

qint64 attrInt64(const QDomElement& e, const QString& name)
{
    bool ok = false;
    const qint64 v = e.attribute(name).toLongLong(&ok);
    if (!ok || v < 0)
        throw FileFormatError(XMLIO::tr("<%1> has no valid %2").arg(e.tagName(), name));
    return v;
}

} // namespace

// ---------------------------------------------------------------- sessions

void XMLIO::beginSave(QIODevice* device)
{
    tSession.writeDevice = device;
    tSession.guids.clear();
    tSession.names.clear();
    tSession.recordDepth = 0;
    tSession.probeDepth = 0;
    tSession.recordedBlocks.clear();
    ptr_globleMatrixWFile = device;
}

void XMLIO::endSave()
{
    tSession.writeDevice = nullptr;
    tSession.guids.clear();
    tSession.names.clear();
    tSession.recordDepth = 0;
    tSession.probeDepth = 0;
    tSession.recordedBlocks.clear();
    ptr_globleMatrixWFile = nullptr;
}

void XMLIO::beginRead(QIODevice* device)
{
    tSession.readDevice = device;
    tSession.readSize = device ? device->size() : 0;
    tSession.guids.clear();
    tSession.names.clear();
    tSession.skipped.clear();
    tSession.skippedNames.clear();
    tSession.leftOut.clear();
    tSession.madeBytes = 0;
    tSession.madeEntries = 0;
    tSession.madeBytesLimit = qMin(2 * tSession.readSize, dataCap());
    ptr_globleMatrixRFile = device;
}

void XMLIO::endRead()
{
    tSession.readDevice = nullptr;
    tSession.readSize = 0;
    tSession.guids.clear();
    tSession.names.clear();
    ptr_globleMatrixRFile = nullptr;
}

bool XMLIO::isSaving() { return saving(); }
bool XMLIO::isReading() { return reading(); }
bool XMLIO::isReadingFile() { return tSession.readDevice && !probing() && tSession.inlineDepth == 0; }

bool XMLIO::beginContent()
{
    if (!saving())
        return false;
    ++tSession.recordDepth;
    return true;
}

void XMLIO::endContent(bool begun)
{
    if (begun && tSession.recordDepth > 0 && --tSession.recordDepth == 0)
        tSession.recordedBlocks.clear();
}

void XMLIO::beginReadBack()
{
    ++tSession.probeDepth;
}

void XMLIO::endReadBack()
{
    if (tSession.probeDepth > 0)
        --tSession.probeDepth;
}

void XMLIO::pushInline() { ++tSession.inlineDepth; }
void XMLIO::popInline() { if (tSession.inlineDepth > 0) --tSession.inlineDepth; }

// ---------------------------------------------------------------- maps

QVector<qint64> XMLIO::SaveMapGUID(const QStringList&, bool, qint64* start, qint64* length)
{
    return writeTable(tSession.guids, start, length);
}

QVector<qint64> XMLIO::SaveMapRowColNames(const QStringList&, bool, qint64* start, qint64* length)
{
    return writeTable(tSession.names, start, length);
}

QStringList XMLIO::ReadMapGUID(const QStringList&, bool, qint64* start, qint64* length)
{
    tSession.guids = readTable(start ? *start : 0, length ? *length : 0, XMLIO::tr("the GUID map"));
    return {};
}

QStringList XMLIO::ReadMapRowColNames(const QStringList&, bool, qint64* start, qint64* length)
{
    tSession.names = readTable(start ? *start : 0, length ? *length : 0, XMLIO::tr("the row/column-name map"));
    return {};
}

void XMLIO::saveStringList(QDomDocument& doc, QDomElement& parent, const QString& tag,
                           const QStringList& list, bool isGUIDs)
{
    QDomElement e = doc.createElement(tag);
    if (saving()) {
        QStringList& table = isGUIDs ? tSession.guids : tSession.names;
        e.setAttribute(QStringLiteral("first"), table.size());
        e.setAttribute(QStringLiteral("count"), list.size());
        table.append(list);
    } else {
        e.setAttribute(QStringLiteral("n"), list.size());
        for (const QString& s : list)
            XmlText::appendTextElement(doc, e, QStringLiteral("s"), s);
    }
    parent.appendChild(e);
}

QStringList XMLIO::readStringList(const QDomElement& parent, const QString& tag, bool isGUIDs)
{
    const QDomElement e = parent.firstChildElement(tag);
    return e.isNull() ? QStringList() : readListElement(e, isGUIDs);
}

QStringList XMLIO::readListElement(const QDomElement& e, bool isGUIDs)
{
    checkAttributes(e, kListAttributes);
    if (e.hasAttribute(QStringLiteral("first"))) {
        if (!reading())
            throw FileFormatError(XMLIO::tr("<%1> refers to a map this file does not have").arg(e.tagName()));
        const QStringList& table = isGUIDs ? tSession.guids : tSession.names;
        const qint64 first = attrInt64(e, QStringLiteral("first"));
        const qint64 count = attrInt64(e, QStringLiteral("count"));
        if (first > table.size() || count > table.size() - first)
            throw FileFormatError(XMLIO::tr("<%1> names %2 entries from entry %3 of a map of %4")
                                      .arg(e.tagName()).arg(count).arg(first).arg(table.size()));
        chargeEntries(count);
        return table.mid(int(first), int(count));
    }
    QStringList out;
    for (QDomElement s = e.firstChildElement(QStringLiteral("s")); !s.isNull();
         s = s.nextSiblingElement(QStringLiteral("s")))
        out.append(s.text());
    return out;
}

void XMLIO::saveStringLists(QDomDocument& doc, QDomElement& parent, const QString& tag,
                            const QVector<QStringList>& lists, bool isGUIDs)
{
    QDomElement e = doc.createElement(tag);
    e.setAttribute(QStringLiteral("lists"), lists.size());
    for (const QStringList& l : lists)
        saveStringList(doc, e, QStringLiteral("L"), l, isGUIDs);
    parent.appendChild(e);
}

QVector<QStringList> XMLIO::readStringLists(const QDomElement& parent, const QString& tag, bool isGUIDs)
{
    QVector<QStringList> out;
    const QDomElement e = parent.firstChildElement(tag);
    for (QDomElement l = e.firstChildElement(QStringLiteral("L")); !l.isNull();
         l = l.nextSiblingElement(QStringLiteral("L")))
        out.append(readListElement(l, isGUIDs));
    return out;
}

// ---------------------------------------------------------------- blocks

namespace {
// Blocks from this size on are summed on a thread of their own while the
// calling thread writes or reads them, so that the checksum adds no time.
constexpr qint64 kSummedAsideBytes = qint64(8) << 20;

void writePieces(QIODevice* dev, const char* data, qint64 bytes)
{
    for (qint64 done = 0; done < bytes; done += kPieceBytes)
        XMLIO::writeAll(dev, data + done, qMin(kPieceBytes, bytes - done));
}

// Writes bytes at the device's position and sums them on the way; returns
// where they begin.
qint64 writeSummed(const char* data, qint64 bytes, BlockChecksum* sum)
{
    QIODevice* dev = tSession.writeDevice;
    if (!dev)
        throw FileWriteError(XMLIO::tr("no project file is being saved"));
    const qint64 pos = dev->pos();
    if (sum && bytes >= kSummedAsideBytes) {
        std::thread summer;
        try {
            summer = std::thread([=] { sum->add(data, bytes); });
        } catch (const std::system_error&) {
        }
        if (summer.joinable()) {
            try {
                writePieces(dev, data, bytes);
            } catch (...) {
                summer.join();
                throw;
            }
            summer.join();
            return pos;
        }
    }
    // Each piece is summed, then written while it is still in the cache.
    for (qint64 done = 0; done < bytes; done += kPieceBytes) {
        const qint64 piece = qMin(kPieceBytes, bytes - done);
        if (sum)
            sum->add(data + done, piece);
        XMLIO::writeAll(dev, data + done, piece);
    }
    return pos;
}

// Reads bytes at offset of the file being read and sums them on the way:
// a large block on a thread that follows the reading piece by piece.
void readSummed(qint64 offset, char* data, qint64 bytes, BlockChecksum* sum)
{
    QIODevice* dev = tSession.readDevice;
    if (!dev)
        throw FileFormatError(XMLIO::tr("no project file is being read"));
    checkRange(offset, bytes, tSession.readSize, XMLIO::tr("a data block"));
    if (!dev->seek(offset))
        throw FileFormatError(XMLIO::tr("cannot seek to %1").arg(offset));

    std::mutex mutex;
    std::condition_variable readMore;
    qint64 ready = 0;      // bytes read so far, guarded by mutex
    bool stopped = false;  // the reading ended early
    std::thread summer;
    if (sum && bytes >= kSummedAsideBytes) {
        try {
            summer = std::thread([&] {
                qint64 summed = 0;
                for (;;) {
                    qint64 upTo;
                    {
                        std::unique_lock<std::mutex> lock(mutex);
                        readMore.wait(lock, [&] { return ready > summed || stopped; });
                        upTo = ready;
                    }
                    if (upTo == summed)
                        return;   // the reading stopped early
                    sum->add(data + summed, upTo - summed);
                    summed = upTo;
                    if (summed == bytes)
                        return;
                }
            });
        } catch (const std::system_error&) {
        }
    }
    auto finish = [&](bool early) {
        if (!summer.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopped = early;
        }
        readMore.notify_one();
        summer.join();
    };
    try {
        for (qint64 done = 0; done < bytes;) {
            const qint64 n = dev->read(data + done, qMin(kPieceBytes, bytes - done));
            if (n <= 0)
                throw FileFormatError(XMLIO::tr("data block at %1 ends early").arg(offset));
            if (summer.joinable()) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    ready = done + n;
                }
                readMore.notify_one();
            } else if (sum) {
                sum->add(data + done, n);
            }
            done += n;
        }
    } catch (...) {
        finish(true);
        throw;
    }
    finish(false);
}
} // namespace

qint64 XMLIO::writeBlock(const char* data, qint64 bytes)
{
    return writeSummed(data, bytes, nullptr);
}

void XMLIO::readBlock(qint64 offset, char* data, qint64 bytes)
{
    readSummed(offset, data, bytes, nullptr);
}

namespace {
// Asks the kernel to back a large fresh buffer with huge pages before it is
// filled: reading a big matrix then costs a few hundred page faults instead
// of one per 4 KiB page.
void preferHugePages(void* data, qint64 bytes)
{
#ifdef Q_OS_LINUX
    constexpr qint64 kMin = qint64(8) << 20;
    if (bytes < kMin)
        return;
    const uintptr_t page = 4096;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + page - 1) & ~(page - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(data) + uintptr_t(bytes);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

// Byte count of a rows x cols matrix of doubles, or -1 when it overflows.
qint64 matrixBytes(qint64 rows, qint64 cols)
{
    if (rows < 0 || cols < 0)
        return -1;
    if (rows == 0 || cols == 0)
        return 0;
    const qint64 maxElems = std::numeric_limits<qint64>::max() / qint64(sizeof(double));
    if (rows > maxElems / cols)
        return -1;
    return rows * cols * qint64(sizeof(double));
}
} // namespace

void XMLIO::saveMatrix(QDomDocument& doc, QDomElement& parent, const QString& tag, const arma::mat& m)
{
    saveMatrixElement(doc, parent, tag, m, false);
}

void XMLIO::saveMemberMatrix(QDomDocument& doc, QDomElement& parent, const QString& tag, const arma::mat& m)
{
    saveMatrixElement(doc, parent, tag, m, true);
}

void XMLIO::saveMatrixElement(QDomDocument& doc, QDomElement& parent, const QString& tag, const arma::mat& m,
                              bool member)
{
    QDomElement e = doc.createElement(tag);
    e.setAttribute(QStringLiteral("rows"), qint64(m.n_rows));
    e.setAttribute(QStringLiteral("cols"), qint64(m.n_cols));
    const qint64 bytes = qint64(m.n_elem) * qint64(sizeof(double));
    // Column-major doubles, little-endian.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const char* raw = reinterpret_cast<const char*>(m.memptr());
    QByteArray swapped;
#else
    QByteArray swapped(int(bytes), Qt::Uninitialized);
    for (arma::uword i = 0; i < m.n_elem; ++i)
        qToLittleEndian(m.mem[i], swapped.data() + i * sizeof(double));
    const char* raw = swapped.constData();
#endif
    if (saving()) {
        // One pass: each piece is summed, then written.
        BlockChecksum sum;
        const qint64 offset = bytes > 0 ? writeSummed(raw, bytes, &sum) : 0;
        e.setAttribute(QStringLiteral("offset"), offset);
        e.setAttribute(QStringLiteral("bytes"), bytes);
        if (bytes > 0) {
            e.setAttribute(kSumAttribute, BlockChecksum::toText(sum.value()));
            if (tSession.recordDepth > 0) {
                // A matrix the node holds stays as it is until its content
                // has been read back: the read-back sees its memory, not a copy.
                arma::mat& kept = tSession.recordedBlocks[offset];
                if (member)
                    kept = arma::mat(const_cast<double*>(m.memptr()), m.n_rows, m.n_cols, false, true);
                else
                    kept = m;
            }
        }
    } else {
        e.appendChild(doc.createTextNode(QString::fromLatin1(QByteArray::fromRawData(raw, int(bytes)).toBase64())));
    }
    parent.appendChild(e);
}

arma::mat XMLIO::readMatrix(const QDomElement& parent, const QString& tag)
{
    const QDomElement e = parent.firstChildElement(tag);
    if (e.isNull())
        return arma::mat();
    checkAttributes(e, kMatrixAttributes);
    const qint64 rows = attrInt64(e, QStringLiteral("rows"));
    const qint64 cols = attrInt64(e, QStringLiteral("cols"));
    const qint64 bytes = matrixBytes(rows, cols);
    if (bytes < 0)
        throw FileFormatError(XMLIO::tr("<%1> is %2 x %3, too large").arg(tag).arg(rows).arg(cols));

    if (e.hasAttribute(QStringLiteral("offset"))) {
        if (!reading())
            throw FileFormatError(XMLIO::tr("<%1> refers to a data section this file does not have").arg(tag));
        const qint64 offset = attrInt64(e, QStringLiteral("offset"));
        const qint64 stated = attrInt64(e, QStringLiteral("bytes"));
        if (stated != bytes)
            throw FileFormatError(
                XMLIO::tr("<%1> holds %2 bytes for %3 x %4 values").arg(tag).arg(stated).arg(rows).arg(cols));
        quint64 sum = 0;
        const bool summed = e.hasAttribute(kSumAttribute);
        if (summed && !BlockChecksum::fromText(e.attribute(kSumAttribute), &sum))
            throw FileFormatError(XMLIO::tr("<%1> has no valid checksum").arg(tag));
        arma::mat m;
        if (probing()) {
            // A content being saved, read back from the blocks it just wrote.
            const auto it = tSession.recordedBlocks.find(offset);
            if (bytes > 0 && (it == tSession.recordedBlocks.end() || qint64(it->n_rows) != rows
                              || qint64(it->n_cols) != cols))
                throw FileFormatError(XMLIO::tr("<%1> refers to data that was not written").arg(tag));
            if (bytes == 0)
                m.set_size(arma::uword(rows), arma::uword(cols));
            else if (tSession.recordDepth == 1)
                m = std::move(*it);   // the outermost content: nothing reads this block again
            else
                m = *it;
            return m;
        }
        // Check the block against the file and what the file has made so
        // far before allocating anything.
        checkRange(offset, bytes, tSession.readSize, XMLIO::tr("the data of <%1>").arg(tag));
        chargeBytes(bytes);
        m.set_size(arma::uword(rows), arma::uword(cols));
        preferHugePages(m.memptr(), bytes);
        BlockChecksum read;
        if (bytes > 0)
            readSummed(offset, reinterpret_cast<char*>(m.memptr()), bytes, summed ? &read : nullptr);
        if (summed && bytes > 0 && !BlockChecksum::agrees(sum, read.value()))
            throw FileFormatError(XMLIO::tr("the data of <%1> (%2 x %3 at byte %4) fail their checksum: "
                                                 "the file is damaged")
                                      .arg(tag).arg(rows).arg(cols).arg(offset));
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
        for (arma::uword i = 0; i < m.n_elem; ++i)
            m.memptr()[i] = qFromLittleEndian<double>(reinterpret_cast<const char*>(m.memptr() + i));
#endif
        return m;
    }

    const QByteArray raw = QByteArray::fromBase64(e.text().toLatin1());
    if (raw.size() != bytes)
        throw FileFormatError(
            XMLIO::tr("<%1> holds %2 bytes for %3 x %4 values").arg(tag).arg(raw.size()).arg(rows).arg(cols));
    arma::mat m(arma::uword(rows), arma::uword(cols), arma::fill::none);
    if (bytes > 0)
        std::memcpy(m.memptr(), raw.constData(), size_t(bytes));
#if Q_BYTE_ORDER != Q_LITTLE_ENDIAN
    for (arma::uword i = 0; i < m.n_elem; ++i)
        m.memptr()[i] = qFromLittleEndian<double>(reinterpret_cast<const char*>(m.memptr() + i));
#endif
    return m;
}

// ---------------------------------------------------------------- skipped nodes

void XMLIO::noteSkippedNode(int type, const QString& name)
{
    tSession.skipped.append(type);
    tSession.skippedNames.append(name);
}

QList<int> XMLIO::skippedNodeTypes()
{
    return tSession.skipped;
}

QStringList XMLIO::skippedNodeNames()
{
    return tSession.skippedNames;
}

void XMLIO::noteLeftOutNode(const QString& description)
{
    tSession.leftOut.append(description);
}

QStringList XMLIO::leftOutNodes()
{
    return tSession.leftOut;
}

void XMLIO::writeAll(QIODevice* dev, const char* data, qint64 bytes)
{
    while (bytes > 0) {
        const qint64 chunk = qMin<qint64>(bytes, qint64(64) << 20);
        const qint64 n = dev->write(data, chunk);
        if (n <= 0)
            throw FileWriteError(XMLIO::tr("write failed: %1").arg(dev->errorString()));
        data += n;
        bytes -= n;
    }
}

} // namespace Interfaces
} // namespace KVB
