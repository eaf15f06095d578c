# The Kiv harmonics and harmonic-maxima pages against qxm-devsim: one tick each, the reset of
# the maxima; building VHARM with its tab pages and VHARMMAX headless.
target_link_libraries(kiv_harm_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport)
target_sources(kiv_harm_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
add_dependencies(kiv_harm_bench qxm-devsim)
