# The Ostra access gate against qxm-devsim, and the security popups built headless.
target_link_libraries(ostra_secure_bench PRIVATE qxm_ostra_core qxm_ostra_panels qxm_framework qxm_modbus_core
                                                 qxm_bus_testsupport qxui)
target_sources(ostra_secure_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
target_include_directories(ostra_secure_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/ostra_sim)
add_dependencies(ostra_secure_bench qxm-devsim)
