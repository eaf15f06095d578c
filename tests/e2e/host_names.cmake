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
if(QXM_WITH_QT AND TARGET qxuiqt)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  add_executable(host_names_qt_test ${CMAKE_CURRENT_LIST_DIR}/host_names_test.cpp
                 ${CMAKE_SOURCE_DIR}/tests/ui_qt/main.cpp)
  get_target_property(_names_inc host_names_test INCLUDE_DIRECTORIES)
  target_include_directories(host_names_qt_test PRIVATE ${_names_inc})
  target_link_libraries(host_names_qt_test PRIVATE qxm_host qxm_modbus_core qxuiqt Qt6::Widgets GTest::gtest
                        GTest::gmock qxm_warnings qxm_bus_testsupport)
  target_compile_definitions(host_names_qt_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}"
    QXM_STAGE_DIR="${QXM_STAGE_DIR}" QXM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QXM_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    QXM_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/host_names_shots")
  add_dependencies(host_names_qt_test host_names_test)
  gtest_discover_tests(host_names_qt_test PROPERTIES LABELS e2e ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300
                       DISCOVERY_TIMEOUT 60 TEST_PREFIX "host_names_qt_test.")
endif()
