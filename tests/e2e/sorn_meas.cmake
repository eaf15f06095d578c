# The Sorn measured-values and mean-values pages in the real host against two simulated SornX
# (a balanced 4LU network, and one with U2 open and I1 reversed): readings, the phasor
# diagram, the maxima reset, the wiring lamps and window, samples saved and loaded back.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(sorn_meas_e2e ${CMAKE_CURRENT_LIST_DIR}/sorn_meas_test.cpp)
target_link_libraries(sorn_meas_e2e PRIVATE qxm_host qxm_modbus_core)
target_include_directories(sorn_meas_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/sorn/include ${CMAKE_SOURCE_DIR}/ui/builder/include
  ${CMAKE_SOURCE_DIR}/drivers/shared/wiring/window/include ${CMAKE_SOURCE_DIR}/drivers/shared/wiring/include)
target_compile_definitions(sorn_meas_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(sorn_meas_e2e PlimoTreiber ZeilenTreiber SornSTreiber stage_data)
