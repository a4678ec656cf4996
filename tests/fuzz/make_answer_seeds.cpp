// Writes the seeds of fuzz_reader_answer: the reader process's real answers
// on the given files (each .xls: its sheets and each sheet's cells; each
// .mat: its listing and its first variables), each behind the two bytes
// that tell the target which answer it is.
//
//   make_answer_seeds OUT_DIR FILE...
#include "import/core/MatDirectReader.h"
#include "import/core/MatReaderProtocol.h"
#include "import/core/XlsDirectReader.h"
#include "import/core/XlsReaderProtocol.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

int written = 0;

// kind and asked become the two leading bytes of the seed. The target reduces them modulo 4 and
// modulo 9, so kinds 0 to 3 and counts 0 to 8 reach it unchanged.
void writeSeed(const QString& dir, const QString& from, char kind, int asked, const QByteArray& answer)
{
    // The running number keeps the names apart: a first file a.xls with two sheets gives
    // a.xls-2-0, a.xls-3-1 and a.xls-3-2, and files of one name from two folders do not overwrite
    // each other.
    QFile f(QDir(dir).filePath(QStringLiteral("%1-%2-%3").arg(QFileInfo(from).fileName()).arg(int(kind)).arg(written++)));
    if (f.open(QIODevice::WriteOnly)) {
        f.putChar(kind);
        f.putChar(char(asked));
        f.write(answer);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR FILE...\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) {
            QVector<XlsReaderProtocol::Sheet> sheets;
            const XlsReaderProtocol::Status status = XlsDirectReader::sheets(path, sheets);
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            // The status goes into the answer with the sheets, so a workbook that is refused gives
            // a listing seed too.
            XlsReaderProtocol::writeSheets(b, status, sheets);
            writeSeed(dir, path, 2, 0, b.data());
            for (const XlsReaderProtocol::Sheet& sheet : sheets) {
                QBuffer cells;
                cells.open(QIODevice::WriteOnly);
                XlsReaderProtocol::SheetWriter writer(cells);
                XlsDirectReader::writeSheet(path, sheet.name, writer);
                // A sheet whose answer is longer than 262144 bytes gets no seed of its own, but it
                // stays in the listing seed.
                if (cells.data().size() <= 256 * 1024)
                    writeSeed(dir, path, 3, 0, cells.data());
            }
        } else if (path.endsWith(QLatin1String(".mat"), Qt::CaseInsensitive)) {
            const QByteArray local = QFile::encodeName(path);
            QVector<MatVariableInfo> infos;
            const int listed = MatDirectReader::listMatVariables(local, infos, MatDirectReader::Hdf5::Read);
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            // The return code becomes the answer's status: 0 is Read, every other value
            // CannotOpen.
            MatReaderProtocol::writeListAnswer(
                b, listed == 0 ? MatReaderProtocol::Status::Read : MatReaderProtocol::Status::CannotOpen, infos);
            writeSeed(dir, path, 0, 0, b.data());
            QVector<QByteArray> names;
            // Eight names is the largest count that the target's modulo 9 keeps: 8 stays 8, but 9
            // would be taken as 0 variables asked for.
            for (int v = 0; v < infos.size() && v < 8; ++v)
                names.append(infos[v].name);
            QVector<MatVariableRead> reads;
            const int read = MatDirectReader::readMatVariables(local, names, reads, MatDirectReader::Hdf5::Read);
            QBuffer r;
            r.open(QIODevice::WriteOnly);
            MatReaderProtocol::writeReadAnswer(
                r, read == 0 ? MatReaderProtocol::Status::Read : MatReaderProtocol::Status::CannotOpen, reads);
            // The second byte is the number of names asked for, since the target traps when an
            // answer it parses as read holds a different number of variables.
            if (r.data().size() <= 256 * 1024)
                writeSeed(dir, path, 1, names.size(), r.data());
        }
    }
    std::printf("%d seeds\n", written);
    return 0;
}
