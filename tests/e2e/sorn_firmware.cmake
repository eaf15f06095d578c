# The Sorn record judges its quantities by one input-unit firmware on every path (read, write,
# page start, file load), so a set saved and loaded again is the set it was.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(sorn_firmware_e2e ${CMAKE_CURRENT_LIST_DIR}/sorn_firmware_test.cpp)
target_link_libraries(sorn_firmware_e2e PRIVATE qxm_host qxm_modbus_core)
target_include_directories(sorn_firmware_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/sorn/include ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(sorn_firmware_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}"
                                                   QXM_STAGE_DIR="${QXM_STAGE_DIR}")
add_dependencies(sorn_firmware_e2e PlimoTreiber ZeilenTreiber SornSTreiber stage_data)
