# Fails when a source of a widget-free library includes a Qt Widgets header.
# The link check (lumetrix_check_layers) sees only what a library links; an
# include of <QDialog> in a library that links Qt GUI would still compile.
# Run by CTest as
#   cmake -DSOURCES=<file listing the sources> -DHEADERS=<file listing the
#         Qt Widgets header names> -P check-widget-free.cmake
cmake_minimum_required(VERSION 3.21)
file(STRINGS ${HEADERS} widget_headers)
file(STRINGS ${SOURCES} sources)
set(found "")
foreach(src IN LISTS sources)
  if(NOT EXISTS ${src})
    continue()
  endif()
  file(STRINGS ${src} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" name "${line}")
    string(REGEX REPLACE "^QtWidgets/" "" bare "${name}")
    if(name MATCHES "^QtWidgets/" OR name STREQUAL "QtWidgets" OR bare IN_LIST widget_headers)
      string(APPEND found "  ${src}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Widget-free libraries include Qt Widgets headers:\n${found}")
endif()
list(LENGTH sources n)
message(STATUS "${n} sources of the widget-free libraries include no Qt Widgets header")
