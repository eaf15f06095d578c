# Shared by the bus test folders: the child-process support library and the e2e test helper.
if(NOT TARGET qxm_bus_testsupport)
  add_library(qxm_bus_testsupport STATIC ${CMAKE_CURRENT_LIST_DIR}/support/child.cpp)
  target_include_directories(qxm_bus_testsupport PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
  target_compile_definitions(qxm_bus_testsupport PRIVATE
    QXM_STAGE_DIR="${QXM_STAGE_DIR}" QXM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(qxm_bus_testsupport PRIVATE qxm_warnings)
endif()

# A GoogleTest binary that drives real processes over loopback: label e2e.
function(qxm_bus_e2e_test target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main qxm_warnings
                        qxm_bus_testsupport)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE
    QXM_STAGE_DIR="${QXM_STAGE_DIR}" QXM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QXM_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  add_dependencies(${target} qxm-devsim)
  gtest_discover_tests(${target} PROPERTIES LABELS e2e TIMEOUT 300 DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${target}.")
endfunction()

# The same e2e test source built once more against the Qt view (offscreen): the steps as the
# headless test takes them, the windows they show written to <shots>/ in this build folder for
# review. It takes the include folders of the headless target <base>.
function(qxm_bus_e2e_qt_twin base shots)
  if(NOT (QXM_WITH_QT AND TARGET qxuiqt))
    return()
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  get_target_property(_sources ${base} SOURCES)
  get_target_property(_inc ${base} INCLUDE_DIRECTORIES)
  get_target_property(_defs ${base} COMPILE_DEFINITIONS)
  string(REGEX REPLACE "_test$" "_qt_test" _twin ${base})
  add_executable(${_twin} ${_sources} ${CMAKE_SOURCE_DIR}/tests/ui_qt/main.cpp)
  target_include_directories(${_twin} PRIVATE ${_inc})
  target_link_libraries(${_twin} PRIVATE qxm_host qxm_modbus_core qxuiqt Qt6::Widgets GTest::gtest
                        GTest::gmock qxm_warnings qxm_bus_testsupport)
  target_compile_definitions(${_twin} PRIVATE ${_defs}
    QXM_SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/${shots}")
  add_dependencies(${_twin} ${base})
  gtest_discover_tests(${_twin} PROPERTIES LABELS e2e ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 300
                       DISCOVERY_TIMEOUT 60 TEST_PREFIX "${_twin}.")
endfunction()
