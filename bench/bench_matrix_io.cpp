// Saves and reads a project holding one 20000 x 2000 matrix (with sample and
// variable names, an X row and a Y column) and compares the times with a
// plain write and read of the same value bytes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include "NodeMatrix.h"
#include "NodeProject.h"
#include "ProjectFile.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? atoi(argv[1]) : 20000;
    const int m = argc > 2 ? atoi(argv[2]) : 2000;
    QTemporaryDir dir;

    arma::arma_rng::set_seed(1);
    arma::mat values(arma::uword(n), arma::uword(m), arma::fill::randu);
    QStringList samples, variables;
    for (int i = 0; i < n; ++i)
        samples.append(QStringLiteral("S%1").arg(i + 1));
    for (int j = 0; j < m; ++j)
        variables.append(QStringLiteral("V%1").arg(j + 1));
    NodeProject project;
    auto* node = new NodeMatrix(QStringLiteral("big"), &project);
    node->resetData(QStringLiteral("big"), values, {samples}, {variables}, {}, {}, {},
                    arma::mat(arma::uword(n), 1, arma::fill::randu), {}, arma::linspace<arma::rowvec>(1, 2, m), {},
                    nullptr, true);
    const qint64 bytes = qint64(values.n_elem) * qint64(sizeof(double));

    QElapsedTimer t;
    // Reference: the value bytes alone written to a new file and read back
    // into new memory, as a project save and read do (best of two).
    const QString raw = dir.filePath(QStringLiteral("raw.bin"));
    qint64 rawWrite = -1, rawRead = -1;
    for (int pass = 0; pass < 2; ++pass) {
        QFile::remove(raw);
        t.start();
        {
            // Committed like a project file: to a new file, flushed to disk.
            QSaveFile f(raw);
            f.open(QIODevice::WriteOnly);
            f.write(reinterpret_cast<const char*>(values.memptr()), bytes);
            f.commit();
        }
        rawWrite = rawWrite < 0 ? t.elapsed() : qMin(rawWrite, t.elapsed());
        t.restart();
        {
            arma::mat back(values.n_rows, values.n_cols, arma::fill::none);
            QFile f(raw);
            f.open(QIODevice::ReadOnly);
            f.read(reinterpret_cast<char*>(back.memptr()), bytes);
        }
        rawRead = rawRead < 0 ? t.elapsed() : qMin(rawRead, t.elapsed());
    }

    const QString path = dir.filePath(QStringLiteral("big.nzk"));
    t.restart();
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    const qint64 save = t.elapsed();
    t.restart();
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
    const qint64 load = t.elapsed();

    bool same = false;
    if (read && !read->GetChildren().isEmpty()) {
        const auto* m2 = qobject_cast<NodeMatrix*>(read->GetChildren().first());
        same = m2 && m2->getMat()
               && std::memcmp(m2->getMat()->memptr(), values.memptr(), size_t(bytes)) == 0;
    }
    std::printf("matrix %d x %d (%.0f MB)\n", n, m, double(bytes) / (1 << 20));
    std::printf("save: %lld ms (plain write %lld ms)  %s\n", save, rawWrite, saved.ok() ? "ok" : qPrintable(saved.message));
    std::printf("read: %lld ms (plain read %lld ms)  %s\n", load, rawRead,
                read ? (same ? "values identical" : "VALUES DIFFER") : qPrintable(r.message));
    return saved.ok() && read && same ? 0 : 1;
}
