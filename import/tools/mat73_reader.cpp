// The reader process of MATLAB 7.3 files (lumetrix_mat73_reader): reads one
// request (MatReaderProtocol) on its standard input, lists or reads the file
// it names through matio and the HDF5 library, and writes the answer on its
// standard output. The program starts it for every level 7.3 file and takes
// whatever goes wrong here (a damaged file can crash the HDF5 library, or
// keep it busy for minutes) as a damaged file, so that its own data stay safe.
#include "import/core/MatDirectReader.h"
#include "import/core/MatReaderProtocol.h"

#include <QByteArray>
#include <QFile>
#include <QVector>

namespace {

// The longest request the program sends: the file and up to MaxNames names.
constexpr qint64 MaxRequestBytes =
    qint64(MatReaderProtocol::MaxNames + 2) * (MatReaderProtocol::MaxNameBytes + 8) + 64;

bool readRequest(MatReaderProtocol::Request& request)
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
    return MatReaderProtocol::parseRequest(bytes, request);
}

} // namespace

int main()
{
    MatReaderProtocol::Request request;
    if (!readRequest(request))
        return 2;
    QFile out;
    if (!out.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    bool written = false;
    if (request.command == MatReaderProtocol::Command::List) {
        QVector<MatVariableInfo> infos;
        const int opened = MatDirectReader::listMatVariables(request.file, infos, MatDirectReader::Hdf5::Read);
        written = MatReaderProtocol::writeListAnswer(
            out, opened == 0 ? MatReaderProtocol::Status::Read : MatReaderProtocol::Status::CannotOpen, infos);
    } else {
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
            written = MatReaderProtocol::writeReadAnswer(out, MatReaderProtocol::Status::CannotOpen, {});
        else if (!started)
            written = MatReaderProtocol::writeReadHead(out, 0) && MatReaderProtocol::writeEnd(out);
        else
            written = sent && MatReaderProtocol::writeEnd(out);
    }
    return written ? 0 : 3;
}
