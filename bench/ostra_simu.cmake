# The Ostra logic, digital I/O and analog output pages against qxm-devsim: ticks and writes;
# building their panels headless.
target_link_libraries(ostra_simu_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                               qxm_modbus_core qxm_bus_testsupport)
target_sources(ostra_simu_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_simu_bench qxm-devsim)
