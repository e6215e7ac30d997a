# Precompiled headers for the builds that compile everything from scratch (the sanitizer build
# in CI). Only headers that never change with our code go in, so a change to one of ours still
# rebuilds just the sources that include it, and ccache keeps hitting.
option(DELVE_PCH "Precompile the standard and library headers most sources include" OFF)

set(DELVE_PCH_STD
  <algorithm> <array> <chrono> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <random> <set> <sstream> <string> <string_view> <unordered_map>
  <utility> <variant> <vector>)

# Precompiles the standard headers, and the listed library headers, for a target.
function(delve_pch target)
  if(NOT DELVE_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${DELVE_PCH_STD} ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Lets ccache see which precompiled header a source was compiled against.
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# Uses the precompiled header of another target built with the same flags.
function(delve_pch_from target from)
  if(DELVE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
  endif()
endfunction()
