# The Ostra harmonic-maxima page against qxm-devsim: one tick and one reset beside a raw
# libmodbus read of the same blocks; building its panel headless.
target_link_libraries(ostra_harmmax_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                               qxm_modbus_core qxm_bus_testsupport)
target_sources(ostra_harmmax_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_harmmax_bench qxm-devsim)
