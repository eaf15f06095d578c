# The TFT display blocks against qxm-devsim beside a raw libmodbus loop, and the page table
# built and filled headless.
target_link_libraries(ostra_tft_bench PRIVATE qxm_ostra_core qxm_ostra_panels qxm_framework qxm_modbus_core
                                              qxm_bus_testsupport)
target_sources(ostra_tft_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
add_dependencies(ostra_tft_bench qxm-devsim)
