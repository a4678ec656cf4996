#include "FreeXLArena.h"

#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <unordered_map>
#include <unordered_set>

namespace {

// What FreeXL holds, by kind (iconv_t is a void*: the kinds are told apart
// by their tags).
struct Blocks { using Type = void*; };
struct Files { using Type = FILE*; };
struct Converters { using Type = iconv_t; };

template <typename Kind>
std::unordered_set<typename Kind::Type>& held()
{
    static std::unordered_set<typename Kind::Type> set;
    return set;
}

// The program reads a workbook in a reader process whose address space is
// limited to what it holds plus a GiB (and four times the file, a few kB
// here): FreeXL's allocations beyond that fail there, and fail here too,
// where they would otherwise grow the fuzzing process past its memory limit
// (some damaged workbooks have FreeXL allocate blocks without end). A block
// counts with the bookkeeping of it here and in the allocator.
constexpr std::size_t kRoom = std::size_t(1) << 30;
constexpr std::size_t kPerBlock = 128;
std::size_t gHeldBytes = 0;

std::unordered_map<void*, std::size_t>& blockSizes()
{
    static std::unordered_map<void*, std::size_t> sizes;
    return sizes;
}

} // namespace

// FreeXL's calls, renamed in its copy (objcopy --redefine-sym).
extern "C" void* fuzz_freexl_malloc(size_t bytes)
{
    if (bytes > kRoom || gHeldBytes + bytes + kPerBlock > kRoom)
        return nullptr;
    void* p = std::malloc(bytes);
    if (p) {
        held<Blocks>().insert(p);
        blockSizes()[p] = bytes;
        gHeldBytes += bytes + kPerBlock;
    }
    return p;
}

extern "C" void fuzz_freexl_free(void* p)
{
    held<Blocks>().erase(p);
    const auto it = blockSizes().find(p);
    if (it != blockSizes().end()) {
        gHeldBytes -= it->second + kPerBlock;
        blockSizes().erase(it);
    }
    std::free(p);
}

extern "C" FILE* fuzz_freexl_fopen(const char* path, const char* mode)
{
    FILE* f = std::fopen(path, mode);
    if (f)
        held<Files>().insert(f);
    return f;
}

extern "C" int fuzz_freexl_fclose(FILE* f)
{
    held<Files>().erase(f);
    return std::fclose(f);
}

extern "C" iconv_t fuzz_freexl_iconv_open(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd != iconv_t(-1))
        held<Converters>().insert(cd);
    return cd;
}

extern "C" int fuzz_freexl_iconv_close(iconv_t cd)
{
    held<Converters>().erase(cd);
    return iconv_close(cd);
}

int FreeXLArena::release()
{
    const int count = int(held<Blocks>().size() + held<Files>().size() + held<Converters>().size());
    for (void* p : held<Blocks>())
        std::free(p);
    for (FILE* f : held<Files>())
        std::fclose(f);
    for (iconv_t cd : held<Converters>())
        iconv_close(cd);
    held<Blocks>().clear();
    blockSizes().clear();
    gHeldBytes = 0;
    held<Files>().clear();
    held<Converters>().clear();
    return count;
}
