# Entering Pavi devices into the device table, headless: the time and the memory per device.
qxm_bench(pavi_entry_bench ${CMAKE_CURRENT_SOURCE_DIR}/pavi_bench_entry.cpp ${CMAKE_SOURCE_DIR}/drivers/pavi/plugin/plugin.cpp)
target_link_libraries(pavi_entry_bench PRIVATE qxm_pavi_core qxm_framework)
