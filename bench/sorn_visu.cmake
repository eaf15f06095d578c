# The Sorn float-list page against qxm-devsim: one tick, one start, beside a raw libmodbus read
# of the same window; building its panel headless.
target_link_libraries(sorn_visu_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_visu_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_visu_bench qxm-devsim)
