# The dotted-address reader of the Ethernet pages, compiled into the target so that libFuzzer
# sees its branches (clang fuzz tree only).
if(QXM_FUZZ)
  qxm_fuzz_target(ostra_ip ${CMAKE_CURRENT_LIST_DIR}/ostra_ip_fuzz.cpp ${CMAKE_SOURCE_DIR}/drivers/shared/net/src/ip.cpp)
  target_include_directories(ostra_ip PRIVATE ${CMAKE_SOURCE_DIR}/drivers/shared/net/include)
endif()
