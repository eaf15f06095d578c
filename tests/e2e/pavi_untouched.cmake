# What the user did not change stays as the Pavi transmitter holds it, in the real host against
# simulated transmitters: settings the pages' checks would not accept are written back as read.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
qxm_bus_e2e_test(pavi_untouched_e2e ${CMAKE_CURRENT_LIST_DIR}/pavi_untouched_test.cpp)
target_link_libraries(pavi_untouched_e2e PRIVATE qxm_host qxm_modbus_core)
target_include_directories(pavi_untouched_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
  $<TARGET_PROPERTY:qxm_framework,INTERFACE_INCLUDE_DIRECTORIES>)
add_dependencies(pavi_untouched_e2e PlimoTreiber ZeilenTreiber PavisTreiber)
