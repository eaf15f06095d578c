# The Sorn parameter-set read and write through the TCP plug-in against qxm-devsim, beside a
# raw libmodbus loop.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)
target_link_libraries(sorn_bench PRIVATE qxm_sorn_core qxm_framework qxm_modbus_core qxm_bus_testsupport qxm_abi
                      PkgConfig::MODBUS ${CMAKE_DL_LIBS})
target_sources(sorn_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/sorn/plugin/plugin.cpp)
target_include_directories(sorn_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces)
add_dependencies(sorn_bench qxm-devsim PlimoTreiber)
