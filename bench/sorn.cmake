# The Sorn parameter-set read and write against qxm-devsim, beside a raw libmodbus loop.
target_link_libraries(sorn_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_bench qxm-devsim)
