# A Kiv device refitted between two reads: its display and logger lists against those of a
# device of that fitting read for the first time.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(kiv_refit_lists_test ${CMAKE_CURRENT_LIST_DIR}/kiv_refit_lists_test.cpp)
target_link_libraries(kiv_refit_lists_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(kiv_refit_lists_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/kiv/include ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(kiv_refit_lists_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(kiv_refit_lists_test PlimoTreiber ZeilenTreiber KivTreiber stage_data)
