# The Kiv free-values page against qxm-devsim: one tick, one start, beside a raw libmodbus read
# of the same window; building its panel headless.
target_link_libraries(kiv_visu_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(kiv_visu_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
add_dependencies(kiv_visu_bench qxm-devsim)
