/*
 * Keeps one input file per process and hands out its path. Each write truncates and refills that
 * file, while a change of suffix or folder first removes the old file and then starts another
 * under the new name.
 */
#include "FuzzInput.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

std::string& inputPath()
{
    static std::string path;
    return path;
}

void removeInput()
{
    if (!inputPath().empty())
        ::unlink(inputPath().c_str());
}

} // namespace

QString FuzzInput::write(const uint8_t* data, size_t size, const char* suffix)
{
    std::string& path = inputPath();
    const std::string wanted = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp")
                               + "/lumetrix-fuzz-" + std::to_string(::getpid()) + suffix;
    if (path != wanted) {
        removeInput();
        // Registered after the static path string is constructed, so at exit the handler runs
        // before that string is destroyed.
        if (path.empty())
            std::atexit(removeInput);
        path = wanted;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    size_t done = 0;
    while (fd >= 0 && done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    if (fd < 0 || ::close(fd) != 0 || done != size) {
        std::perror(path.c_str());
        std::abort();
    }
    return QFile::decodeName(QByteArray(path.c_str()));
}
