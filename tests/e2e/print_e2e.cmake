# The configuration printout of the families with a template of their own, end to end: a
# simulated device read through the host and its driver, printed, the printed values compared
# with the notebook's; every parameter of the family's list is in the template or left out
# with a reason.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(print_ostra_test ${CMAKE_CURRENT_LIST_DIR}/print_ostra_test.cpp)
target_link_libraries(print_ostra_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(print_ostra_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/ostra/include ${CMAKE_SOURCE_DIR}/ui/builder/include
  ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include)
target_compile_definitions(print_ostra_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(print_ostra_test PlimoTreiber OstraTreiber stage_data)

qxm_bus_e2e_test(print_pavi_test ${CMAKE_CURRENT_LIST_DIR}/print_pavi_test.cpp)
target_link_libraries(print_pavi_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(print_pavi_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  $<TARGET_PROPERTY:qxm_framework,INTERFACE_INCLUDE_DIRECTORIES>)
add_dependencies(print_pavi_test PlimoTreiber ZeilenTreiber PavisTreiber stage_data)

qxm_bus_e2e_test(print_dresk_test ${CMAKE_CURRENT_LIST_DIR}/print_dresk_test.cpp)
target_link_libraries(print_dresk_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(print_dresk_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/dresk/include
  $<TARGET_PROPERTY:qxm_framework,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:qxm_drivercore,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:qxm_builder,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(print_dresk_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(print_dresk_test PlimoTreiber TafelTreiber qxm_testdriver stage_data)

qxm_bus_e2e_test(print_kiv_test ${CMAKE_CURRENT_LIST_DIR}/print_kiv_test.cpp)
target_link_libraries(print_kiv_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(print_kiv_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/kiv/include ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(print_kiv_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(print_kiv_test PlimoTreiber ZeilenTreiber KivTreiber stage_data)
