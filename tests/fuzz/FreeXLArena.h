#pragma once

// What FreeXL holds in fuzz_xls. FreeXL loses part of what it allocates on
// many damaged workbooks (a sheet's cells, allocated anew for each of its
// dimension records), hundreds of megabytes a minute at the speed a fuzzer
// reads; the program reads workbooks in its reader process, where the loss
// ends with the process. fuzz_xls links a copy of FreeXL's static library
// whose calls of malloc, free, fopen, fclose, iconv_open and iconv_close
// come here (tests/fuzz/CMakeLists.txt), so that what FreeXL still holds
// once every workbook of an input is closed is released.
namespace FreeXLArena {

// Frees the blocks, closes the files and the converters that FreeXL opened
// and did not release; call when no workbook is open. The count of them.
int release();

} // namespace FreeXLArena
