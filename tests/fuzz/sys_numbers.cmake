# The locale-proof number reader, compiled into the target so that libFuzzer sees its branches.
# Only the clang fuzz tree can build it (tests/ includes this folder in every tree).
if(QXM_FUZZ)
  qxm_fuzz_target(sys_numbers ${CMAKE_CURRENT_LIST_DIR}/sys_numbers_fuzz.cpp ${CMAKE_SOURCE_DIR}/sys/src/numbers.cpp)
  target_include_directories(sys_numbers PRIVATE ${CMAKE_SOURCE_DIR}/sys/include)
endif()
