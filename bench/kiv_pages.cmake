# The Kiv configuration pages built headless, the device-information page shown and read back,
# the logger pages' commits.
target_link_libraries(kiv_pages_bench PRIVATE qxm_kiv qxm_framework)
target_sources(kiv_pages_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
