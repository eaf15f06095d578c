# The Kiv logic and I/O pages against qxm-devsim: one tick of each page, the redraw of a long
# history, and building their panels headless.
target_link_libraries(kiv_io_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(kiv_io_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
add_dependencies(kiv_io_bench qxm-devsim)
