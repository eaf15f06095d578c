# The Sorn logic and limit pages' ticks with long recordings against qxm-devsim.
target_link_libraries(sorn_trend_visu_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_trend_visu_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_trend_visu_bench qxm-devsim)
