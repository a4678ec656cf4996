// libFuzzer target: the project file reader (what Open and the node import
// run) on arbitrary bytes. A file it reads must save again and open again as
// it was saved: otherwise a user could open a project and not keep it.
#include <QBuffer>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

#include "FuzzInput.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"

using namespace KVB::Interfaces;

namespace {

void fault(const char* what, const ProjectFile::Result& r)
{
    std::fprintf(stderr, "%s: status %d: %s\n", what, int(r.status), qPrintable(r.message));
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(data, size, ".nzk");
    ProjectFile::Result read;
    std::unique_ptr<NodeProject> project = ProjectFile::read(path, &read);
    if (!project)
        return 0;

    QBuffer saved;
    saved.open(QIODevice::ReadWrite);
    const ProjectFile::Result save = ProjectFile::saveToDevice(project.get(), &saved);
    if (!save.ok())
        fault("a project read from the file cannot be saved", save);
    project.reset();

    const QByteArray& bytes = saved.data();
    const QString again = FuzzInput::write(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()),
                                           ".nzk");
    ProjectFile::Result reread;
    if (!ProjectFile::read(again, &reread))
        fault("a project saved from the file does not open", reread);
    return 0;
}
