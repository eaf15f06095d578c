# One name per device: the tree, the window titles and the device page name every device of a
# searched system alike, after a read, a write, a second search and a system saved and loaded
# back (the real host, the real driver plug-ins and the TCP plug-in against qxm-devsim).
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(host_names_test ${CMAKE_CURRENT_LIST_DIR}/host_names_test.cpp)
target_link_libraries(host_names_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(host_names_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/dresk/include
  $<TARGET_PROPERTY:qxm_framework,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:qxm_drivercore,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:qxm_builder,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(host_names_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(host_names_test PlimoTreiber ZeilenTreiber TafelTreiber OstraTreiber PavisTreiber SornSTreiber stage_data
  qxm_testdriver)

# The same steps on the Qt view (offscreen), writing the windows they show to
# host_names_shots/ in this build folder for review.
qxm_bus_e2e_qt_twin(host_names_test host_names_shots)
