# The host library with the framework-built test driver over the test interface.
if(NOT TARGET qxm_fwdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/fwdriver ${CMAKE_BINARY_DIR}/tests/fixtures/fwdriver)
endif()
include(${CMAKE_SOURCE_DIR}/tests/fixtures/iface/use.cmake)
add_executable(fw_driver_e2e ${CMAKE_CURRENT_LIST_DIR}/fw_driver_test.cpp)
# The driver's code lives in the plug-in only: the test reads the stub's state through the
# plug-in's extra export and takes nothing but headers from the framework and the stub.
target_link_libraries(fw_driver_e2e PRIVATE qxm_host GTest::gtest GTest::gtest_main qxm_warnings)
target_include_directories(fw_driver_e2e PRIVATE
  $<TARGET_PROPERTY:qxm_recording_backend,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:qxm_framework,INTERFACE_INCLUDE_DIRECTORIES>)
add_dependencies(fw_driver_e2e qxm_fwdriver)
target_compile_definitions(fw_driver_e2e PRIVATE QXM_FWDRIVER_FILE="${QXM_FWDRIVER_FILE}")
qxm_use_iface_fixture(fw_driver_e2e)
gtest_discover_tests(fw_driver_e2e PROPERTIES LABELS e2e DISCOVERY_TIMEOUT 60 TEST_PREFIX "fw_driver_e2e.")
