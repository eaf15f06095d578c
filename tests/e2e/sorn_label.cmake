# The Sorn connection label in the real host against the simulated SornX of sorn_label.prof,
# on the Qt view (offscreen) without a printer: the menu opens the page, "drucken" writes one
# PDF page. The preview and the printed page go to sorn_label/ in this build folder.
if(NOT QXM_WITH_QT)
  return()
endif()
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets PrintSupport)
qxm_bus_e2e_test(sorn_label_e2e ${CMAKE_CURRENT_LIST_DIR}/sorn_label_test.cpp ${CMAKE_SOURCE_DIR}/tests/ui_qt/main.cpp)
target_link_libraries(sorn_label_e2e PRIVATE qxm_host qxm_modbus_core qxuiqt qxui Qt6::Gui Qt6::Widgets
                      Qt6::PrintSupport)
target_include_directories(sorn_label_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/ui/builder/include ${CMAKE_SOURCE_DIR}/drivers/sorn/include ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_definitions(sorn_label_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}"
  QXM_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/sorn_label")
add_dependencies(sorn_label_e2e PlimoTreiber ZeilenTreiber SornSTreiber stage_data)
