# The Sorn digital and analog I/O pages against qxm-devsim: one tick each, a simulation switched
# on and off.
target_link_libraries(sorn_io_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_io_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_io_bench qxm-devsim)
