# Shared build settings of Lumetrix targets.

# Warnings for our own code.
function(lumetrix_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    ARMA_WARN_LEVEL=1)
  if(LUMETRIX_MOC_WRAPPER)
    set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${LUMETRIX_MOC_WRAPPER})
  endif()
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

# The headers every test program parses first (QtTest, Qt's core containers
# and Armadillo: most of a test's compile time), precompiled once and taken
# by each test. QtTest's header changes with the Qt modules a test links
# (widgets, GUI, network), so there is one precompiled header per such set,
# made by a small target of its own with the tests' compile settings. A test
# whose settings still differ from its header's compiles without it (GCC
# says so with -Winvalid-pch), as before.
function(lumetrix_test_pch name)
  lumetrix_link_closure(${name} linked)
  set(modules Test)
  foreach(m Widgets Gui Network)
    if("Qt5::${m}" IN_LIST linked)
      list(APPEND modules ${m})
    endif()
  endforeach()
  # Qt WebKit brings the network module with it; Qt widgets the GUI one.
  if(("Qt5::WebKitWidgets" IN_LIST linked OR "Qt5::WebKit" IN_LIST linked) AND NOT "Network" IN_LIST modules)
    list(APPEND modules Network)
  endif()
  if("Widgets" IN_LIST modules AND NOT "Gui" IN_LIST modules)
    list(APPEND modules Gui)
  endif()
  list(SORT modules)
  string(JOIN "_" key ${modules})
  set(pch lumetrix_test_pch_${key})
  if(NOT TARGET ${pch})
    set(source ${CMAKE_BINARY_DIR}/tests/${pch}.cpp)
    if(NOT EXISTS ${source})
      file(WRITE ${source} "// Holds the tests' precompiled header.\n")
    endif()
    add_library(${pch} OBJECT ${source})
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    if("Network" IN_LIST modules AND NOT TARGET Qt5::Network)
      find_package(Qt5 REQUIRED COMPONENTS Network)
    endif()
    list(TRANSFORM modules PREPEND "Qt5::" OUTPUT_VARIABLE qt)
    target_link_libraries(${pch} PRIVATE ${qt})
    lumetrix_target_defaults(${pch})
    target_compile_definitions(${pch} PRIVATE LUMETRIX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    if(LUMETRIX_SANITIZE OR LUMETRIX_TSAN)
      target_compile_options(${pch} PRIVATE -O0)
    endif()
    # tests/support/Patience.h gives QtTest's waits (QTRY_*) a bound no
    # load reaches.
    target_precompile_headers(${pch} PRIVATE
      <QTest> ${PROJECT_SOURCE_DIR}/tests/support/Patience.h <QObject> <QString> <QStringList> <QVector>
      <QList> <QMap> <armadillo> <vector> <memory> <functional>)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${pch})
  # Without precompiled headers the test takes Patience.h all the same.
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${name} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/Patience.h)
  endif()
  # The generated moc file includes few headers: loading the large
  # precompiled header would cost it more than it saves.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Registers a QtTest program with CTest. In the sanitizer build a finding
# ends the test. GUI marks a test of the widget layers: no leak report (the
# toolkit keeps process-lifetime allocations), and an X server of its own
# (cmake/own-display.sh), since window activation and focus are display-wide:
# GUI tests then run side by side like the others.
function(lumetrix_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  lumetrix_target_defaults(${name})
  target_compile_definitions(${name} PRIVATE
    LUMETRIX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  # A test's own code drives the libraries, which keep their optimisation:
  # compiled without it (and still with the sanitizers) a test program
  # builds several times faster, which is most of a cold CI build.
  if(LUMETRIX_SANITIZE OR LUMETRIX_TSAN)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  # At the end of the folder's list file: links added to the test after this
  # call decide its Qt modules too.
  # (A deferred call reads its variables when it runs: the name goes in as text.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL lumetrix_test_pch [[${name}]])")
  if(T_GUI)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/cmake/own-display.sh $<TARGET_FILE:${name}>)
    set(leaks 0)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(leaks 1)
  endif()
  # Each test keeps its settings, preferences and log in folders of its own
  # in the build tree: a test run never changes the user's own settings (the
  # language, the recent projects), and no test depends on them.
  # QtTest stops a test function after 5 minutes; a long GUI walk on a
  # slow or busy machine takes longer without hanging, so the limit is the
  # one the test command gives CTest (--timeout 1800): the workflow walk
  # takes 350 s on a machine loaded to four times its cores, and over 600 s
  # at five. (QtTest 5.15's watch may count from an earlier function: with a
  # limit of 600 s it stopped the walk 220 s into its third function.)
  set(home ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
  # CTest runs as many tests side by side as the machine has cores, so a
  # test's BLAS works on one thread: a team of one thread per core in every
  # test spins in sched_yield waiting for its members, and on a busy machine
  # made a test of the model kinds thirty times slower (1265 s against 37).
  # ThreadSanitizer: every report is printed (the run goes on) and the test
  # then fails with its exit code. Qt is not built with it: what Qt's own
  # code reads and writes is not checked (its locks still count), and
  # scripts/tsan.supp names the reports that come from Qt alone.
  set(tsan "")
  if(LUMETRIX_TSAN)
    set(tsan "TSAN_OPTIONS=halt_on_error=0:exitcode=66:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=${PROJECT_SOURCE_DIR}/scripts/tsan.supp;")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=${leaks}:abort_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;${tsan}OPENBLAS_NUM_THREADS=1;XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache;QTEST_FUNCTION_TIMEOUT=1800000")
endfunction()

# Include roots. Headers are included with their folder
# (`tables/FreezeTabeView.h`, `nodes/core/NodeBase.h`). Each library has a
# folder of its own in the build tree holding one link, named as the source
# folder is included, and only that folder is on its public include path: a
# library sees the headers of itself and of what it links, nothing else, so
# an include that climbs a layer does not compile.
function(lumetrix_include_root target name source)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${name})
    file(CREATE_LINK ${source} ${root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The layers, lowest first. A library links only libraries listed before it;
# the libraries up to and including lumetrix_tablemodels hold no widgets
# (lumetrix_ribbon and lumetrix_qwtext are the widget layers over Qt and Qwt
# that the program folders build on).
set(LUMETRIX_LAYERS
  lumetrix_algorithms lumetrix_nodes lumetrix_xlsx lumetrix_spectra lumetrix_import_core lumetrix_sampledb_core lumetrix_tablemodels
  lumetrix_ribbon lumetrix_qwtext
  lumetrix_base lumetrix_params lumetrix_projectmodel lumetrix_tables lumetrix_plot3d lumetrix_plot2d lumetrix_plot3dview lumetrix_import lumetrix_sampledb lumetrix_project lumetrix_cvpage
  lumetrix_batch lumetrix_pretreat lumetrix_modeling lumetrix_results lumetrix_varsel lumetrix_predict lumetrix_workflow lumetrix_report lumetrix_shell lumetrix_legacy)
set(LUMETRIX_WIDGET_FREE
  lumetrix_algorithms lumetrix_nodes lumetrix_xlsx lumetrix_spectra lumetrix_import_core lumetrix_sampledb_core
  lumetrix_tablemodels)

# Everything a target links, directly or through other targets.
function(lumetrix_link_closure target out)
  set(seen)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      set(t ${aliased})
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(libs ${t} LINK_LIBRARIES)
    endif()
    foreach(l IN LISTS libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(l AND NOT l IN_LIST seen)
        list(APPEND seen ${l})
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configuration when a library links one of a higher layer, or when
# a widget-free library reaches Qt Widgets through anything it links.
function(lumetrix_check_layers)
  foreach(t IN LISTS LUMETRIX_LAYERS)
    list(FIND LUMETRIX_LAYERS ${t} mine)
    get_target_property(libs ${t} LINK_LIBRARIES)
    foreach(l IN LISTS libs)
      list(FIND LUMETRIX_LAYERS "${l}" theirs)
      if(theirs GREATER_EQUAL mine)
        message(FATAL_ERROR "${t} links ${l}, which is not below it; the layers are: ${LUMETRIX_LAYERS}")
      endif()
    endforeach()
  endforeach()
  # What the sources of the widget-free libraries include, checked by the
  # test widget_free_sources: the names of Qt's widget headers, and the
  # libraries' sources and the headers beside them.
  set(widget_headers "")
  foreach(dir IN LISTS Qt5Widgets_INCLUDE_DIRS)
    if(dir MATCHES "QtWidgets$")
      file(GLOB names RELATIVE ${dir} ${dir}/*)
      list(APPEND widget_headers ${names})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES widget_headers)
  list(JOIN widget_headers "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/widget-headers.txt "${text}\n")
  set(sources "")
  foreach(t IN LISTS LUMETRIX_WIDGET_FREE)
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(srcs ${t} SOURCES)
    foreach(s IN LISTS srcs)
      if(NOT IS_ABSOLUTE ${s})
        set(s ${dir}/${s})
      endif()
      list(APPEND sources ${s})
      string(REGEX REPLACE "\\.[^.]*$" ".h" header ${s})
      if(EXISTS ${header})
        list(APPEND sources ${header})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  list(JOIN sources "\n" text)
  file(WRITE ${CMAKE_BINARY_DIR}/widget-free-sources.txt "${text}\n")
  foreach(t IN LISTS LUMETRIX_WIDGET_FREE)
    lumetrix_link_closure(${t} all)
    foreach(l IN LISTS all)
      if(l MATCHES "Widgets|lumetrix_ribbon|lumetrix_qwtext")
        message(FATAL_ERROR "${t} reaches ${l}: libraries stay free of widgets")
      endif()
    endforeach()
  endforeach()
endfunction()
