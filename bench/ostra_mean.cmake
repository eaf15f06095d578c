# The Ostra mean-values page over the TCP plug-in against qxm-devsim: one tick, one reset;
# building its panel with both tab pages headless.
target_link_libraries(ostra_mean_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                               qxm_bus_testsupport qxm_modbus_core qxm_abi ${CMAKE_DL_LIBS})
target_sources(ostra_mean_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
target_include_directories(ostra_mean_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces)
add_dependencies(ostra_mean_bench qxm-devsim PlimoTreiber)
