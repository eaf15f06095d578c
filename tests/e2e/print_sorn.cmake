# The Sorn configuration printout end to end: a simulated SornX whose every page differs from
# the delivery state, read through the host and SornSTreiber.so, printed with the family's
# template, every printed value compared with the notebook control it comes from.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(print_sorn_test ${CMAKE_CURRENT_LIST_DIR}/print_sorn_test.cpp)
target_link_libraries(print_sorn_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(print_sorn_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include ${CMAKE_SOURCE_DIR}/drivers/sorn/include
  ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include)
target_compile_definitions(print_sorn_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(print_sorn_test PlimoTreiber ZeilenTreiber SornSTreiber stage_data)
