# The Kiv limit page in the real host against the simulated Kiv device: a quantity chosen in
# the popup menu and a threshold typed go out with the set when the login holds the limit right.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(kiv_limit_test ${CMAKE_CURRENT_LIST_DIR}/kiv_limit_test.cpp)
target_link_libraries(kiv_limit_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(kiv_limit_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/kiv/include ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(kiv_limit_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(kiv_limit_test PlimoTreiber ZeilenTreiber KivTreiber stage_data)
