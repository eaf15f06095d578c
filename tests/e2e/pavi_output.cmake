# The Pavi output configuration end to end: the combination and outputs pages and the trim
# window of PavisTreiber.so, through the host library and the real TCP plug-in, against
# simulated transmitters.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
qxm_bus_e2e_test(pavi_output_e2e_test ${CMAKE_CURRENT_LIST_DIR}/pavi_output_e2e_test.cpp)
target_link_libraries(pavi_output_e2e_test PRIVATE qxm_host qxm_modbus_core)
target_include_directories(pavi_output_e2e_test PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  $<TARGET_PROPERTY:qxm_framework,INTERFACE_INCLUDE_DIRECTORIES>)
add_dependencies(pavi_output_e2e_test PlimoTreiber ZeilenTreiber PavisTreiber)
