# The Ostra parameter-set read and write through the TCP plug-in against qxm-devsim, beside a
# raw libmodbus loop.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)
target_link_libraries(ostra_bench PRIVATE qxm_ostra_core qxm_framework qxm_modbus_core qxm_bus_testsupport qxm_abi
                      PkgConfig::MODBUS ${CMAKE_DL_LIBS})
target_sources(ostra_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
target_include_directories(ostra_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces)
add_dependencies(ostra_bench qxm-devsim PlimoTreiber)
