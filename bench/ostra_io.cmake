# The Ostra I/O positions over the TCP plug-in against qxm-devsim with the digital option:
# one read and one write of every fitted position; the controls built and shown headless.
target_link_libraries(ostra_io_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxm_framework qxm_builder qxui
                                               qxm_bus_testsupport qxm_modbus_core qxm_abi ${CMAKE_DL_LIBS})
target_sources(ostra_io_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
target_include_directories(ostra_io_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces)
add_dependencies(ostra_io_bench qxm-devsim PlimoTreiber)
