# The UTF-8 conversion of device texts, both ways, from arbitrary bytes (clang fuzz tree only).
if(NOT QXM_FUZZ)
  return()
endif()
qxm_fuzz_target(framework_utf8
  ${CMAKE_CURRENT_SOURCE_DIR}/framework_utf8_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/drivers/framework/src/utf8.cpp
  ${CMAKE_SOURCE_DIR}/sys/src/encoding.cpp)
target_include_directories(framework_utf8 PRIVATE
  ${CMAKE_SOURCE_DIR}/drivers/framework/include ${CMAKE_SOURCE_DIR}/sys/include
  ${CMAKE_SOURCE_DIR}/ui/model/include)
