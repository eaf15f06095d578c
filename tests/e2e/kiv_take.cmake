# KivTreiber.so in the real host against one simulated Kiv device of each profile: the set the
# notebook gives back after a read is the set read, and a page start's read shows again the
# pages whose blocks it brought.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(kiv_take_e2e ${CMAKE_CURRENT_LIST_DIR}/kiv_take_test.cpp)
target_link_libraries(kiv_take_e2e PRIVATE qxm_host qxm_modbus_core)
target_include_directories(kiv_take_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/kiv/include ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(kiv_take_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(kiv_take_e2e PlimoTreiber ZeilenTreiber KivTreiber stage_data)
