# The Ostra free-values page against qxm-devsim: one tick, one start, beside a raw libmodbus
# read of the same window; building its panel headless.
target_link_libraries(ostra_visu_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                               qxm_modbus_core qxm_bus_testsupport)
target_sources(ostra_visu_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_visu_bench qxm-devsim)
