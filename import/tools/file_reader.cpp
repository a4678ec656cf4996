// The reader process (lumetrix_file_reader): reads one request
// (ReaderProtocol) on its standard input, reads the file it names and
// writes the answer on its standard output. The program starts it for
// every MATLAB 7.3 file (matio and the HDF5 library) and every Excel
// 97-2003 workbook (FreeXL): a damaged file can crash those libraries, make
// them allocate whatever it declares or keep them busy for minutes. The
// program takes whatever goes wrong here as a damaged file, so that its own
// data stay safe.
#include "import/core/MatDirectReader.h"
#include "import/core/MatFileReader.h"
#include "import/core/MatReaderProtocol.h"
#include "import/core/ReaderProtocol.h"
#include "import/core/XlsDirectReader.h"
#include "import/core/XlsReaderProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

// The longest request the program sends: the file and up to MaxNames names.
constexpr qint64 MaxRequestBytes =
    qint64(ReaderProtocol::MaxNames + 2) * (ReaderProtocol::MaxNameBytes + 8) + 64;

bool readRequest(ReaderProtocol::Request& request)
{
    QFile in;
    if (!in.open(0, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const qint64 n = in.read(chunk, qint64(sizeof chunk));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes.append(chunk, int(n));
        if (bytes.size() > MaxRequestBytes)
            return false;
    }
    return ReaderProtocol::parseRequest(bytes, request);
}

// The address space this process holds now (the program's libraries, and
// under the sanitizers of the test build their reserved shadow memory).
quint64 addressSpaceNow()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return read && pageSize > 0 ? quint64(pages) * quint64(pageSize) : 0;
}

// Bounds what the libraries may allocate from what a damaged file declares:
// past the limit an allocation fails here, never in the program. The
// limits leave room for the largest files the program reads: a workbook
// holds at most 65536 x 256 cells, which FreeXL keeps at a few dozen bytes
// each, and a MATLAB variable at most MatFileReader::MaxValues doubles.
// No core file is left behind by a crash.
void limitMemory(const ReaderProtocol::Request& request)
{
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const quint64 fileBytes = quint64(std::max<qint64>(0, QFileInfo(QFile::decodeName(request.file)).size()));
    constexpr quint64 GiB = quint64(1) << 30;
    const bool workbook = request.command == ReaderProtocol::Command::XlsSheets
                          || request.command == ReaderProtocol::Command::XlsSheet;
    const quint64 room = workbook ? GiB + 4 * fileBytes : 4 * MatFileReader::MaxValues * sizeof(double) + 2 * fileBytes;
    const quint64 now = addressSpaceNow();
    if (now == 0)
        return;
    rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    const rlim_t wanted = rlim_t(now + room);
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max)
        return;
    limit.rlim_cur = wanted;
    ::setrlimit(RLIMIT_AS, &limit);
}

bool answerMat(QFile& out, const ReaderProtocol::Request& request)
{
    if (request.command == ReaderProtocol::Command::MatList) {
        QVector<MatVariableInfo> infos;
        const int opened = MatDirectReader::listMatVariables(request.file, infos, MatDirectReader::Hdf5::Read);
        return MatReaderProtocol::writeListAnswer(
            out, opened == 0 ? MatReaderProtocol::Status::Read : MatReaderProtocol::Status::CannotOpen, infos);
    }
    // Each variable goes out as soon as it is read.
    bool started = false;
    bool sent = true;
    const int opened = MatDirectReader::readMatVariables(
        request.file, request.names, MatDirectReader::Hdf5::Read, [&](MatVariableRead& read) {
            if (!started)
                started = MatReaderProtocol::writeReadHead(out, request.names.size());
            sent = started && MatReaderProtocol::writeVariable(out, read);
            return sent;
        });
    if (opened != 0)
        return MatReaderProtocol::writeReadAnswer(out, MatReaderProtocol::Status::CannotOpen, {});
    if (!started)
        return MatReaderProtocol::writeReadHead(out, 0) && MatReaderProtocol::writeEnd(out);
    return sent && MatReaderProtocol::writeEnd(out);
}

bool answerXls(QFile& out, const ReaderProtocol::Request& request)
{
    const QString path = QFile::decodeName(request.file);
    if (request.command == ReaderProtocol::Command::XlsSheets) {
        QVector<XlsReaderProtocol::Sheet> sheets;
        const XlsReaderProtocol::Status status = XlsDirectReader::sheets(path, sheets);
        return XlsReaderProtocol::writeSheets(out, status, sheets);
    }
    XlsReaderProtocol::SheetWriter writer(out);
    if (request.names.size() != 1)
        return writer.refuse(XlsReaderProtocol::Status::NoSheet);
    return XlsDirectReader::writeSheet(path, QString::fromUtf8(request.names.first()), writer);
}

} // namespace

int main()
{
    ReaderProtocol::Request request;
    if (!readRequest(request))
        return 2;
    limitMemory(request);
    QFile out;
    if (!out.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    const bool workbook = request.command == ReaderProtocol::Command::XlsSheets
                          || request.command == ReaderProtocol::Command::XlsSheet;
    const bool written = workbook ? answerXls(out, request) : answerMat(out, request);
    return written ? 0 : 3;
}
