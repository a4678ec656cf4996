# Fails when a library of the program has an indirect function (an IFUNC
# symbol, as target_clones and __attribute__((ifunc)) make; the libraries
# are not stripped, so a local one shows too). The dynamic loader runs an
# ifunc's resolver while it relocates the library, before a sanitizer's
# runtime has started: in a ThreadSanitizer build the instrumented resolver
# crashes every program that loads the library. The kernels choose their vector
# unit by hand instead (algorithms/pretreat/VectorLevel.h).
# Run by CTest as
#   cmake -DREADELF=<readelf> -DLIBRARIES=<file listing the library files>
#         -P check-no-ifunc.cmake
cmake_minimum_required(VERSION 3.21)
file(STRINGS ${LIBRARIES} libraries)
set(found "")
foreach(lib IN LISTS libraries)
  if(NOT EXISTS ${lib})
    message(FATAL_ERROR "${lib} is not built")
  endif()
  execute_process(COMMAND ${READELF} -sW ${lib} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${lib}")
  endif()
  string(FIND "${out}" " IFUNC " at)
  if(at GREATER_EQUAL 0)
    string(REGEX MATCHALL "[^\n]* IFUNC [^\n]*" lines "${out}")
    foreach(line IN LISTS lines)
      string(APPEND found "  ${lib}: ${line}\n")
    endforeach()
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "Indirect functions in the libraries (choose the variant by hand, as "
                      "algorithms/pretreat/VectorLevel.h does):\n${found}")
endif()
list(LENGTH libraries n)
message(STATUS "${n} libraries have no indirect function")
