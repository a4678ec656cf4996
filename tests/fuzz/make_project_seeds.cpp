// Writes the project file seeds of fuzz_project: every node of a saved
// project as a file of its own, as the tree's "save a node" writes it, so
// that each kind of node is a short input the fuzzer can change quickly.
// The top-level folders are split into their children, and so is any node
// whose file would be longer than the fuzzer's longest input; every other
// node is written whole.
//
//   make_project_seeds PROJECT.nzk OUT_DIR
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <memory>

#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROJECT.nzk OUT_DIR\n", argv[0]);
        return 2;
    }
    ProjectFile::Result r;
    std::unique_ptr<NodeProject> project = ProjectFile::read(QString::fromLocal8Bit(argv[1]), &r);
    if (!project) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(r.message));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // scripts/fuzz.sh's -max_len.
    const qint64 longest = 262144;
    int written = 0;
    std::function<bool(NodeBase*)> save = [&](NodeBase* node) {
        const QString path = out.filePath(
            QStringLiteral("%1_%2.nzk").arg(written, 3, 10, QLatin1Char('0')).arg(node->GetNodeType()));
        const ProjectFile::Result s = ProjectFile::saveNode(project.get(), node, path);
        if (!s.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(s.message));
            return false;
        }
        if (QFileInfo(path).size() > longest && !node->GetChildren().isEmpty()) {
            QFile::remove(path);
            for (NodeBase* child : node->GetChildren())
                if (!save(child))
                    return false;
            return true;
        }
        ++written;
        return true;
    };
    for (NodeBase* top : project->GetChildren()) {
        const bool folder = top->GetNodeType() >= 256 && top->GetNodeType() < 512 && !top->GetChildren().isEmpty();
        if (!folder) {
            if (!save(top))
                return 1;
            continue;
        }
        for (NodeBase* child : top->GetChildren())
            if (!save(child))
                return 1;
    }
    std::printf("%d files in %s\n", written, argv[2]);
    return 0;
}
