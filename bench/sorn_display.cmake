# The Sorn float-map, LED and display pages headless (table pages built, blocks shown) and the
# float map and LED reads against qxm-devsim.
target_link_libraries(sorn_display_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_display_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_display_bench qxm-devsim)
