# The Kiv analog-output, analog-input and high-voltage input pages and the trim popup in the real
# host against a simulated Kiv device with those slots.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(kiv_analog_test ${CMAKE_CURRENT_LIST_DIR}/kiv_analog_test.cpp)
target_link_libraries(kiv_analog_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(kiv_analog_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/kiv/include ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(kiv_analog_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(kiv_analog_test PlimoTreiber ZeilenTreiber KivTreiber stage_data)
