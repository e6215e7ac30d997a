# Strict warnings on our own targets; system headers (SDL, Box2D, gtest) stay quiet.
function(delve_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports std::string copies inlined at -O2 as overlapping (a known false alarm).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(DELVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
