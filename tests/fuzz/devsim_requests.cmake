# The simulator's request handling (Modbus PDUs and RTU frames from the network), its
# profile reader and its control commands, from arbitrary bytes (clang fuzz tree only).
if(QXM_FUZZ)
  qxm_fuzz_target(devsim_requests ${CMAKE_CURRENT_LIST_DIR}/devsim_requests_fuzz.cpp
    ${CMAKE_SOURCE_DIR}/tools/devsim/src/profile.cpp ${CMAKE_SOURCE_DIR}/tools/devsim/src/sim.cpp
    ${CMAKE_SOURCE_DIR}/tools/devsim/src/rtu.cpp)
  target_include_directories(devsim_requests PRIVATE ${CMAKE_SOURCE_DIR}/tools/devsim/src)
endif()
