# Shared build settings of Lumetrix targets.

# Warnings for our own code.
function(lumetrix_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    ARMA_WARN_LEVEL=1)
endfunction()

# Precompiled headers shared by the libraries (Qt core and Armadillo are the expensive ones).
set(LUMETRIX_PCH_CORE
  <QObject> <QString> <QStringList> <QVector> <QList> <QMap> <QHash>
  <QSharedPointer> <QDomDocument> <QDomElement> <QIODevice>
  <armadillo> <vector> <memory>)

# A library of ours that must stay free of widgets: link-time check that
# nothing of Qt5::Widgets is pulled in.
function(lumetrix_no_widgets target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(l IN LISTS libs)
    if(l MATCHES "Widgets")
      message(FATAL_ERROR "${target} must not link ${l}: libraries stay free of widgets")
    endif()
  endforeach()
endfunction()

# Registers a QtTest program with CTest. In the sanitizer build a finding
# ends the test. GUI marks a test of the widget layers: no leak report (the
# toolkit keeps process-lifetime allocations), and one GUI test at a time on
# the shared display, since window activation and focus are display-wide.
function(lumetrix_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  lumetrix_target_defaults(${name})
  target_compile_definitions(${name} PRIVATE
    LUMETRIX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  add_test(NAME ${name} COMMAND ${name})
  if(T_GUI)
    set(leaks 0)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
  else()
    set(leaks 1)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=${leaks}:abort_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endfunction()
