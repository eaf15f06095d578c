# Entering Kiv devices into the device table, headless: the time and the memory per device.
qxm_bench(kiv_entry_bench ${CMAKE_CURRENT_SOURCE_DIR}/kiv_bench_entry.cpp ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
target_link_libraries(kiv_entry_bench PRIVATE qxm_kiv qxm_framework)
