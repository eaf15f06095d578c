# The Kiv meters and mean-values pages against qxm-devsim: one tick and one start of each, the
# meter set and resets, building both panels headless.
target_link_libraries(kiv_meters_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(kiv_meters_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
add_dependencies(kiv_meters_bench qxm-devsim)
