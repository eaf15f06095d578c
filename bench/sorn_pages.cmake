# The Sorn limit and logic pages against qxm-devsim: one tick each, beside raw libmodbus reads
# of the same registers.
target_link_libraries(sorn_pages_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_pages_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_pages_bench qxm-devsim)
