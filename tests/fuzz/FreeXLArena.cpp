#include "FreeXLArena.h"

#include <cstdio>
#include <cstdlib>
#include <iconv.h>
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

} // namespace

// FreeXL's calls, renamed in its copy (objcopy --redefine-sym).
extern "C" void* fuzz_freexl_malloc(size_t bytes)
{
    void* p = std::malloc(bytes);
    if (p)
        held<Blocks>().insert(p);
    return p;
}

extern "C" void fuzz_freexl_free(void* p)
{
    held<Blocks>().erase(p);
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
    held<Files>().clear();
    held<Converters>().clear();
    return count;
}
