# The Kiv value simulation's step, in-process (no host, no bus).
target_link_libraries(kiv_simu_bench PRIVATE qxm_kiv_simu qxm_framework)
target_sources(kiv_simu_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
