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
  target_compile_definitions(${target} PRIVATE
    QXM_STAGE_DIR="${QXM_STAGE_DIR}" QXM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QXM_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  add_dependencies(${target} qxm-devsim)
  gtest_discover_tests(${target} PROPERTIES LABELS e2e TIMEOUT 300 DISCOVERY_TIMEOUT 60
                       TEST_PREFIX "${target}.")
endfunction()
