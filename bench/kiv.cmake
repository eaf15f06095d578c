# The Kiv parameter-set read and write against qxm-devsim, beside a raw libmodbus loop.
target_link_libraries(kiv_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(kiv_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
add_dependencies(kiv_bench qxm-devsim)
