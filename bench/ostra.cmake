# The Ostra parameter-set read and write against qxm-devsim, beside a raw libmodbus loop.
target_link_libraries(ostra_bench PRIVATE qxm_ostra_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(ostra_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_bench qxm-devsim)
