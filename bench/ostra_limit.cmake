# The Ostra limit-values and logger-state pages against qxm-devsim: ticks and a logger command;
# building their panels headless.
target_link_libraries(ostra_limit_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                                qxm_modbus_core qxm_bus_testsupport)
target_sources(ostra_limit_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_limit_bench qxm-devsim)
