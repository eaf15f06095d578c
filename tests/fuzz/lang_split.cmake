# The language-file splitter: words and names from arbitrary bytes (clang fuzz tree only).
if(NOT QXM_FUZZ)
  return()
endif()
qxm_fuzz_target(lang_split
  ${CMAKE_CURRENT_SOURCE_DIR}/lang_split_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/common/core/src/lang_file.cpp)
target_include_directories(lang_split PRIVATE ${CMAKE_SOURCE_DIR}/common/core/include)
