# OstraTreiber.so in the real host over the TCP plug-in against a simulated Ostra device: the
# logger pages: memory split, power means, recorder samples written and read back.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(ostra_logic_page_test ${CMAKE_CURRENT_LIST_DIR}/ostra_logic_page_test.cpp)
target_link_libraries(ostra_logic_page_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(ostra_logic_page_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/ostra/include ${CMAKE_SOURCE_DIR}/ui/builder/include
  ${CMAKE_SOURCE_DIR}/drivers/shared/panels/include)
target_compile_definitions(ostra_logic_page_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}"
                                                        QXM_STAGE_DIR="${QXM_STAGE_DIR}")
add_dependencies(ostra_logic_page_test PlimoTreiber OstraTreiber stage_data)
