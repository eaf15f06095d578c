# The Sorn meters page against qxm-devsim: one tick, beside raw libmodbus reads of the same
# registers, and the count and reset writes.
target_link_libraries(sorn_meters_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_meters_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_meters_bench qxm-devsim)
