# Precompiled headers: only standard and third-party headers go in, so a project header that
# forgets an include still fails somewhere; configure with -DKINGDOMS_PCH=OFF to build every
# file from its own includes alone.
option(KINGDOMS_PCH "Precompile the standard and third-party headers" ON)

set(KINGDOMS_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdlib> <filesystem>
  <functional> <limits> <map> <memory> <mutex> <optional> <set> <sstream> <stdexcept> <string>
  <string_view> <thread> <unordered_map> <utility> <variant> <vector>)

# Gives target a precompiled header of the standard headers plus the given ones.
function(kingdoms_precompile target)
  if(KINGDOMS_PCH)
    target_precompile_headers(${target} PRIVATE ${KINGDOMS_PCH_STD} ${ARGN})
  endif()
endfunction()

# Lets target compile with the precompiled header of another target of the same flags.
function(kingdoms_precompile_like target other)
  if(KINGDOMS_PCH)
    target_precompile_headers(${target} REUSE_FROM ${other})
  endif()
endfunction()

# Unity builds: a target's sources compile in batches, so the headers and templates they share
# are compiled once per batch. -DKINGDOMS_UNITY=OFF compiles every source on its own.
option(KINGDOMS_UNITY "Compile the sources of the game and the tests in batches" ON)

# One batch size for every target instead of each its own; 0 puts a whole target in one batch,
# which shows every clash of file-local names at once.
set(KINGDOMS_UNITY_BATCH "" CACHE STRING "Sources per unity batch for every target (empty: each its own)")

function(kingdoms_unity target batch)
  if(KINGDOMS_UNITY)
    if(NOT KINGDOMS_UNITY_BATCH STREQUAL "")
      set(batch ${KINGDOMS_UNITY_BATCH})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# Every header compiled on its own, from a source that includes only it, so a header that leans
# on what its includer happened to include first fails here. Off by default; scripts/test
# --build-checks turns it on in a build without precompiled headers or batches.
option(KINGDOMS_HEADER_CHECK "Compile every header of the project on its own" OFF)

function(kingdoms_header_check)
  if(NOT KINGDOMS_HEADER_CHECK)
    return()
  endif()
  set(sources)
  foreach(dir base engine backend src tests tools bench)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(header ${headers})
      set(source ${CMAKE_BINARY_DIR}/header-check/${header}.cpp)
      set(text "#include \"${CMAKE_SOURCE_DIR}/${header}\"\n")
      set(old "")
      if(EXISTS ${source})
        file(READ ${source} old)
      endif()
      # Rewritten only when it changes, so a new configure does not rebuild them all.
      if(NOT old STREQUAL text)
        file(WRITE ${source} "${text}")
      endif()
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(header_check OBJECT ${sources})
  target_link_libraries(header_check PRIVATE test_support demo_data_check demo_data layering_check
    benchmark::benchmark)
  # What the test programs' own headers are given by their targets.
  target_include_directories(header_check PRIVATE ${CMAKE_SOURCE_DIR}/tests/services)
  target_compile_definitions(header_check PRIVATE
    KINGDOMS_FRAME_TEST_ASSETS="${KINGDOMS_SOURCE_ASSETS}"
    KINGDOMS_SCREENS_TEST_ASSETS="${KINGDOMS_SOURCE_ASSETS}"
    KINGDOMS_TEST_ASSETS="${KINGDOMS_SOURCE_ASSETS}")
endfunction()
