# The Sorn float-list page in the real host against the simulated SornX: the page opened
# through the host, timer-driven reads, samples saved as a measured-value file and loaded
# back, a silent device.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(sorn_visu_e2e ${CMAKE_CURRENT_LIST_DIR}/sorn_visu_test.cpp)
target_link_libraries(sorn_visu_e2e PRIVATE qxm_host qxm_modbus_core)
target_include_directories(sorn_visu_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/sorn/include ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(sorn_visu_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(sorn_visu_e2e PlimoTreiber ZeilenTreiber SornSTreiber stage_data)
