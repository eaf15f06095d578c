# The Sorn I/O positions against qxm-devsim: one read and one write of every position; the
# controls built and shown headless; one analog output control shown with its plot.
target_link_libraries(sorn_slots_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(sorn_slots_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
add_dependencies(sorn_slots_bench qxm-devsim)
