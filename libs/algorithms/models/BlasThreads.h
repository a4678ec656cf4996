#pragma once

#include <QString>

namespace KVB {

// Thread count of the linked BLAS. OpenBLAS exposes its setters at run time;
// with another BLAS the calls do nothing and count() answers 0. The guard
// sets a count for its lifetime and puts the old one back.
class BlasThreads
{
public:
    explicit BlasThreads(int threads);
    ~BlasThreads();
    BlasThreads(const BlasThreads&) = delete;
    BlasThreads& operator=(const BlasThreads&) = delete;

    static int count();
    static void setCount(int threads);
    // Name and build options of the BLAS library ("unknown BLAS" when it
    // does not tell).
    static QString description();

private:
    int m_previous;
};

} // namespace KVB
