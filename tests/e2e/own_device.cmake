# Two devices of one family in the host, for every family: a click into one device's window
# makes it the current device of host and driver for the file, print and write commands.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(own_device_test ${CMAKE_CURRENT_LIST_DIR}/own_device_test.cpp)
target_link_libraries(own_device_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(own_device_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(own_device_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(own_device_test PlimoTreiber ZeilenTreiber OstraTreiber KivTreiber SornSTreiber PavisTreiber
  TafelTreiber qxm_testdriver stage_data)
