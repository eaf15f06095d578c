# The Sorn measured-values and mean-values pages against qxm-devsim: one tick of each beside a
# raw libmodbus read of the same registers, one display of a sample headless, building VMEAS.
target_link_libraries(sorn_meas_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_meas_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_meas_bench qxm-devsim)
