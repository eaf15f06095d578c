# The Ostra measured-values, min/max and 16-bit register pages against qxm-devsim: one tick
# each, a min/max reset, a raw libmodbus read of the measured-values blocks; their panels
# built headless.
target_link_libraries(ostra_meas_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                               qxm_modbus_core qxm_bus_testsupport)
target_sources(ostra_meas_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_meas_bench qxm-devsim)
