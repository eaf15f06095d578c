# The main window on real Qt widgets (offscreen) with test-driver devices in its tree; the
# screenshot is written to host_mainwin/ in this build folder.
if(NOT QXM_WITH_QT)
  return()
endif()
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
include(${CMAKE_SOURCE_DIR}/tests/fixtures/iface/use.cmake)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(host_mainwin_e2e ${CMAKE_CURRENT_LIST_DIR}/host_mainwin_test.cpp)
target_link_libraries(host_mainwin_e2e PRIVATE qxm_host qxuiqt Qt6::Widgets GTest::gtest qxm_warnings)
target_include_directories(host_mainwin_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver)
add_dependencies(host_mainwin_e2e qxm_testdriver)
target_compile_definitions(host_mainwin_e2e PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}"
  QXM_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/host_mainwin")
qxm_use_iface_fixture(host_mainwin_e2e)
gtest_discover_tests(host_mainwin_e2e PROPERTIES LABELS e2e ENVIRONMENT QT_QPA_PLATFORM=offscreen
                     DISCOVERY_TIMEOUT 60 TEST_PREFIX "host_mainwin_e2e.")
