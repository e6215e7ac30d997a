# Strict warnings on our own targets; system headers (SDL, Box2D, gtest) stay quiet.
function(delve_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
    -Wimplicit-fallthrough)
  if(DELVE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
