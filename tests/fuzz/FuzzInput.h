#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The input of one fuzz run as a file, for the readers that open a path: one
// file of this process's own in shared memory (/dev/shm, else the temporary
// folder), rewritten for every input and removed when the process ends.
class FuzzInput
{
public:
    // The path of the file now holding the bytes; suffix (".mat") is the
    // one the reader would see. Aborts when the file cannot be written, as
    // a run on a missing input would prove nothing.
    static QString write(const uint8_t* data, size_t size, const char* suffix);
};
