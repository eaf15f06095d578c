# The bus search, system files and the configuration check with the real TCP plug-in and
# text plug-in against qxm-devsim.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(host_search_test ${CMAKE_CURRENT_LIST_DIR}/host_search_test.cpp)
target_link_libraries(host_search_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(host_search_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system)
target_compile_definitions(host_search_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(host_search_test PlimoTreiber ZeilenTreiber qxm_testdriver)
