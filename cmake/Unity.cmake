# Batched compiles for the builds that compile everything from scratch (the sanitizer and fuzz
# builds in CI): a target's sources are compiled a few at a time, each batch one translation
# unit that includes its sources, so the headers they share are parsed and instantiated once a
# batch instead of once a source. Names at file scope (anonymous namespaces, statics) must
# therefore differ between the sources of one target.
#
# CMake's own unity build names the sources by absolute path, which ties a compiler cache's
# entries to the checkout's folder; these batches include them by a path relative to the
# batch, so a fresh clone in another folder hits the same entries.
option(DELVE_UNITY "Compile each target's sources in batches" OFF)
set(DELVE_UNITY_BATCH 16 CACHE STRING "How many sources a batch of a batched build holds")
set(DELVE_UNITY_SKIP "" CACHE STRING "Targets of a batched build compiled source by source")

# Replaces the target's .cpp sources by batches of DELVE_UNITY_BATCH, in the listed order.
function(delve_unity target)
  if(NOT DELVE_UNITY OR target IN_LIST DELVE_UNITY_SKIP)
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
  set(content "")
  set(in_batch 0)
  set(index 0)
  foreach(src IN LISTS cpp)
    file(RELATIVE_PATH rel ${batch_dir} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL DELVE_UNITY_BATCH)
      # Written only when the text changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch_dir}/batch${index}.cpp CONTENT "${content}" @ONLY)
      list(APPEND batches ${batch_dir}/batch${index}.cpp)
      set(content "")
      set(in_batch 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    file(CONFIGURE OUTPUT ${batch_dir}/batch${index}.cpp CONTENT "${content}" @ONLY)
    list(APPEND batches ${batch_dir}/batch${index}.cpp)
  endif()
  set_source_files_properties(${cpp} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batches})
endfunction()
