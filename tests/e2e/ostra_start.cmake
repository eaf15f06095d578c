# OstraTreiber.so in the real host against a simulated Ostra device: a visualisation page
# start that fails half way leaves the record and the next write as they were.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(ostra_start_e2e ${CMAKE_CURRENT_LIST_DIR}/ostra_start_test.cpp)
target_link_libraries(ostra_start_e2e PRIVATE qxm_host qxm_modbus_core)
target_include_directories(ostra_start_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/ostra/include ${CMAKE_SOURCE_DIR}/ui/builder/include
  ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include)
target_compile_definitions(ostra_start_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}"
                                                     QXM_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
add_dependencies(ostra_start_e2e PlimoTreiber ZeilenTreiber OstraTreiber stage_data)
