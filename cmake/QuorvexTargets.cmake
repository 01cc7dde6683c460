# Target helpers: every layer, test folder, benchmark and fuzzer is found by globbing, so adding a
# source file never needs a CMake edit.

function(quorvex_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # g++ 12 at -O3 reports overlaps inside std::string's own concatenation that cannot happen.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Precompiled headers: the standard headers nearly every unit includes, parsed once per layer
# (and once for all test programs, with GoogleTest) instead of once per file. Only system headers:
# a project header in them would rebuild everything on each edit. The JSON library stays out: a
# precompiled copy made the units that do not use it slower.
set(QUORVEX_PCH_STANDARD
  <algorithm> <array> <chrono> <cmath> <cstddef> <cstdint> <exception> <filesystem> <functional>
  <limits> <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view>
  <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# ccache takes a precompiled header only with these sloppiness settings; a plain
# ccache set-up has neither, so the launcher of a target with a precompiled header passes them.
function(quorvex_pch_launcher target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

function(quorvex_precompile target)
  if(NOT QUORVEX_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${QUORVEX_PCH_STANDARD} ${ARGN})
  quorvex_pch_launcher(${target})
endfunction()

# Every test program compiles with the same switches, so all share the first one's header.
function(quorvex_precompile_test target)
  if(NOT QUORVEX_PCH)
    return()
  endif()
  get_property(first GLOBAL PROPERTY QUORVEX_TEST_PCH_TARGET)
  if(first)
    target_precompile_headers(${target} REUSE_FROM ${first})
    quorvex_pch_launcher(${target})
  else()
    set_property(GLOBAL PROPERTY QUORVEX_TEST_PCH_TARGET ${target})
    quorvex_precompile(${target} <gtest/gtest.h>)
  endif()
endfunction()

# Components register themselves by name in their own source files and may be reached only
# through content, so every executable takes the layers whole: a shared layer is whole by nature,
# a static one is linked with --whole-archive.
function(quorvex_link_layers target)
  if(QUORVEX_LIBRARY)
    target_link_libraries(${target} PRIVATE quorvex_library)
    return()
  endif()
  target_link_libraries(${target} PRIVATE quorvex_game)
  if(QUORVEX_SHARED_LAYERS)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  else()
    target_link_options(${target} PRIVATE
      "LINKER:--whole-archive" "$<TARGET_FILE:quorvex_game>" "$<TARGET_FILE:quorvex_platform>" "LINKER:--no-whole-archive")
  endif()
endfunction()

# One library per layer, from every .cpp below its folder.
function(quorvex_layer name folder)
  set(deps ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    if(QUORVEX_SHARED_LAYERS)
      add_library(${name} SHARED ${sources})
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder})
    target_link_libraries(${name} PUBLIC ${deps})
    quorvex_warnings(${name})
    quorvex_precompile(${name})
    if(QUORVEX_UNITY_LAYERS)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
        UNITY_BUILD_BATCH_SIZE ${QUORVEX_UNITY_LAYER_BATCH})
      # g++ takes a coroutine frame holding a type of a batch neighbour's unnamed namespace for
      # one that escapes its unit.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# libquorvex.so: both static layers whole, every symbol resolved at link time so a loader finds
# nothing missing. Its users get the layers' include folders and the libraries the layers use.
function(quorvex_library)
  set(deps ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/quorvex_library.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The layers come in whole through the linker; this unit is only the library's anchor.\n")
  add_library(quorvex_library SHARED ${source})
  set_target_properties(quorvex_library PROPERTIES OUTPUT_NAME quorvex)
  target_link_libraries(quorvex_library PRIVATE quorvex_game)
  target_link_options(quorvex_library PRIVATE "LINKER:--no-undefined"
    "LINKER:--whole-archive" "$<TARGET_FILE:quorvex_game>" "$<TARGET_FILE:quorvex_platform>" "LINKER:--no-whole-archive")
  target_include_directories(quorvex_library INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/src)
  # The physics tests reach Box2D itself, which lives inside the library.
  target_include_directories(quorvex_library SYSTEM INTERFACE ${QUORVEX_BOX2D_SOURCE}/include)
  target_link_libraries(quorvex_library INTERFACE ${deps})
endfunction()

# A unity test unit of the dev preset peaks near QUORVEX_TEST_UNIT_MB of memory while it compiles,
# several times a layer unit's: with Ninja they compile in a pool sized by the memory available at
# configure time, so that -j by cores alone cannot run a machine out of memory. QUORVEX_TEST_JOBS
# sets the pool's size instead.
set(QUORVEX_TEST_UNIT_MB 2500 CACHE STRING "Peak memory of compiling one test unit, in MB")
set(QUORVEX_TEST_JOBS "" CACHE STRING "Test units compiled at once (empty: available memory / QUORVEX_TEST_UNIT_MB)")
if(QUORVEX_TEST_JOBS)
  set(quorvex_test_jobs ${QUORVEX_TEST_JOBS})
else()
  cmake_host_system_information(RESULT quorvex_available_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
  math(EXPR quorvex_test_jobs "${quorvex_available_mb} / ${QUORVEX_TEST_UNIT_MB}")
endif()
if(quorvex_test_jobs LESS 1)
  set(quorvex_test_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS quorvex_test_units=${quorvex_test_jobs})

# Extra switches for the test programs' own units, after the build type's: the arm64 preset
# compiles them at -O1, a third less compile time, while the layers under test keep -O2.
set(QUORVEX_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options of the test programs' own sources")

# One test executable per folder directly below tests/<layer>/, holding every .cpp under it.
function(quorvex_test_dirs layer)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*)
  foreach(child ${children})
    if(NOT IS_DIRECTORY ${child})
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${child}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    get_filename_component(leaf ${child} NAME)
    set(target test_${layer}_${leaf})
    add_executable(${target} ${sources})
    quorvex_link_layers(${target})
    target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    quorvex_warnings(${target})
    target_compile_options(${target} PRIVATE ${QUORVEX_TEST_COMPILE_OPTIONS})
    quorvex_precompile_test(${target})
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE quorvex_test_units)
    if(QUORVEX_UNITY_TESTS)
      # A fixture in an unnamed namespace of one test file is seen from the next file of its batch.
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 6)
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # A test program links the shared layers by name only: a change inside them is loaded at run
    # time, so only a change of the program's own objects relinks it.
    set_target_properties(${target} PROPERTIES LINK_DEPENDS_NO_SHARED ON)
    quorvex_test_shards(${target} "${layer}_${leaf}" ${sources})
    quorvex_test_includes(${target} ${sources})
  endforeach()
endfunction()

# test_includes: each test file parsed alone (no unity batch, no precompiled header, no
# sanitizer), so a file that leans on its batch neighbours' includes fails here. Only a file whose
# text or headers changed is parsed again.
function(quorvex_test_includes target)
  if(NOT TARGET test_includes)
    add_custom_target(test_includes)
  endif()
  # The compiler's own folders stay its own: named with -I they would come before its headers.
  set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr(/local)?/include(/[^/]*-linux-gnu)?/?$>")
  set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  set(options "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>")
  set(stamps)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    set(stamp ${CMAKE_BINARY_DIR}/test_includes/${relative}.ok)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -fsyntax-only ${options}
              "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
              -MD -MF ${stamp}.d -MT ${stamp} ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${source} DEPFILE ${stamp}.d COMMAND_EXPAND_LISTS VERBATIM
      COMMENT "Parsing ${relative} on its own includes")
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_includes DEPENDS ${stamps})
  add_dependencies(test_includes ${target}_includes)
endfunction()

# header_includes: each header of a layer parsed alone on the layer's include folders, so a header
# that leans on what its includers happened to include first fails here. Only a header whose text
# or includes changed is parsed again.
function(quorvex_header_includes layer folder)
  if(NOT TARGET header_includes)
    add_custom_target(header_includes)
  endif()
  set(includes "$<FILTER:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,EXCLUDE,^/usr(/local)?/include(/[^/]*-linux-gnu)?/?$>")
  # Empty entries left by definitions of other configurations would make a bare -D.
  set(defines "$<FILTER:$<TARGET_PROPERTY:${layer},COMPILE_DEFINITIONS>,INCLUDE,.>")
  set(options "$<TARGET_PROPERTY:${layer},COMPILE_OPTIONS>")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set(stamps)
  foreach(header ${headers})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${header})
    set(stamp ${CMAKE_BINARY_DIR}/header_includes/${relative}.ok)
    # Included into an empty unit rather than parsed as the main file, where #pragma once warns.
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION} -fsyntax-only -Werror ${options}
              "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>" "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
              -MD -MF ${stamp}.d -MT ${stamp} -x c++ -include ${header} /dev/null
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${header} DEPFILE ${stamp}.d COMMAND_EXPAND_LISTS VERBATIM
      COMMENT "Parsing ${relative} on its own includes")
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${layer}_header_includes DEPENDS ${stamps})
  add_dependencies(header_includes ${layer}_header_includes)
endfunction()

# A test program runs as a few GoogleTest shards rather than one process per test: each process
# loads the sanitized libraries for about two seconds (far longer under qemu), which for
# two thousand tests outweighed the tests themselves. A shard holds about forty tests, dealt out
# round-robin, so slow suites spread over the shards. One test: <program> --gtest_filter=Suite.Name.
set(QUORVEX_TESTS_PER_SHARD 40 CACHE STRING "Tests per CTest entry of a test program")
function(quorvex_test_shards target label)
  set(count 0)
  foreach(source ${ARGN})
    file(STRINGS ${source} tests REGEX "^ *(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    list(LENGTH tests n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  math(EXPR shards "(${count} + ${QUORVEX_TESTS_PER_SHARD} - 1) / ${QUORVEX_TESTS_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(name ${target})
    if(shards GREATER 1)
      set(name ${target}/${index})
    endif()
    add_test(NAME ${name} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    # The folder's label lets a run pick whole folders: ctest -L 'platform_json|src_Resource'.
    set_tests_properties(${name} PROPERTIES LABELS ${label} COST ${count}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# One benchmark program per bench/*.cpp.
function(quorvex_benchmarks)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    add_executable(bench_${stem} ${source})
    quorvex_link_layers(bench_${stem})
    target_link_libraries(bench_${stem} PRIVATE benchmark::benchmark benchmark::benchmark_main)
    # A bench may play the runner's days; a static library adds only what a bench calls.
    if(TARGET quorvex_runner)
      target_link_libraries(bench_${stem} PRIVATE quorvex_runner)
    endif()
    # A bench may stand on the tests' plain helpers.
    target_include_directories(bench_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    quorvex_warnings(bench_${stem})
  endforeach()
endfunction()

# One libFuzzer program per fuzz/*.cpp; the fuzz preset compiles everything with clang and
# -fsanitize=fuzzer-no-link so the libraries are instrumented too.
function(quorvex_fuzzers)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    add_executable(fuzz_${stem} ${source})
    quorvex_link_layers(fuzz_${stem})
    target_link_options(fuzz_${stem} PRIVATE -fsanitize=fuzzer)
    # A fuzzer may play the game through the runner; a static library adds only what it calls.
    if(TARGET quorvex_runner)
      target_link_libraries(fuzz_${stem} PRIVATE quorvex_runner)
    endif()
    quorvex_warnings(fuzz_${stem})
  endforeach()
endfunction()
