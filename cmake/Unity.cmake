# Batched compiles for the build that compiles everything from scratch (the sanitizer build in
# CI): a target's sources are compiled a few at a time, each batch one translation unit that
# includes its sources, so the headers they share are parsed and instantiated once a batch
# instead of once a source. Names at file scope (anonymous namespaces, statics) must therefore
# differ between the sources of one target. The fuzz build stays unbatched: its programs link
# only the sources of its library that they need, and a batch would bring its neighbours' needs.
#
# CMake's own unity build names the sources by absolute path, which ties a compiler cache's
# entries to the checkout's folder; these batches include them by a path relative to the
# batch, so a fresh clone in another folder hits the same entries.
option(DELVE_UNITY "Compile each target's sources in batches" OFF)
set(DELVE_UNITY_BATCH 16 CACHE STRING "How many sources a batch of a batched build holds")
set(DELVE_UNITY_SKIP "" CACHE STRING
    "Batches (TARGET/batchN) of a batched build whose sources compile one by one")

# Replaces the target's .cpp sources by batches of DELVE_UNITY_BATCH, in the listed order.
function(delve_unity target)
  if(NOT DELVE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batch_dir ${binary_dir}/unity/${target})
  set(cpp)
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir})
      list(APPEND cpp ${src})
    endif()
  endforeach()
  list(LENGTH cpp count)
  if(count LESS 2)
    return()
  endif()
  set(batches)
  set(batched)
  math(EXPR last "${count} - 1")
  set(index 0)
  foreach(first RANGE 0 ${last} ${DELVE_UNITY_BATCH})
    list(SUBLIST cpp ${first} ${DELVE_UNITY_BATCH} members)
    if(NOT "${target}/batch${index}" IN_LIST DELVE_UNITY_SKIP)
      set(content "")
      foreach(src IN LISTS members)
        file(RELATIVE_PATH rel ${batch_dir} ${src})
        string(APPEND content "#include \"${rel}\"\n")
      endforeach()
      # Written only when the text changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch_dir}/batch${index}.cpp CONTENT "${content}" @ONLY)
      list(APPEND batches ${batch_dir}/batch${index}.cpp)
      list(APPEND batched ${members})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(batched)
    set_source_files_properties(${batched} TARGET_DIRECTORY ${target}
                                PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${batches})
  endif()
endfunction()
