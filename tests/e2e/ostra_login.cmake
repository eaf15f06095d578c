# OstraTreiber.so in the real host against a simulated Ostra device whose protection is on:
# the login popup asked by SAVE, a refused and an accepted login, a password change, and what
# the debug log and a parameter file hold afterwards.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
if(NOT TARGET qxm_testdriver)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver ${CMAKE_BINARY_DIR}/tests/fixtures/testdriver)
endif()
qxm_bus_e2e_test(ostra_login_test ${CMAKE_CURRENT_LIST_DIR}/ostra_login_test.cpp)
target_link_libraries(ostra_login_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(ostra_login_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  ${CMAKE_SOURCE_DIR}/tests/host_driver ${CMAKE_SOURCE_DIR}/tests/fixtures/testdriver
  ${CMAKE_SOURCE_DIR}/tests/fixtures/system ${CMAKE_SOURCE_DIR}/drivers/framework/include
  ${CMAKE_SOURCE_DIR}/drivers/ostra/include ${CMAKE_SOURCE_DIR}/ui/builder/include)
target_compile_definitions(ostra_login_test PRIVATE QXM_TESTDRIVER_DIR="${QXM_TESTDRIVER_DIR}")
add_dependencies(ostra_login_test PlimoTreiber ZeilenTreiber OstraTreiber stage_data)

# The same logins on the Qt view (offscreen), writing the popups to ostra_login_shots/ in this
# build folder for review.
qxm_bus_e2e_qt_twin(ostra_login_test ostra_login_shots)
