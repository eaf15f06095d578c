# The Kiv measured-values page against qxm-devsim: one tick with and without the drawing, one
# start, the phasor drawing alone, raw reads of the same registers; building its panel headless.
target_link_libraries(kiv_meas_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(kiv_meas_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
add_dependencies(kiv_meas_bench qxm-devsim)
