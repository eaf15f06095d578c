# The Kiv parameter-set read and write through the TCP plug-in against qxm-devsim, beside a raw
# libmodbus loop.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)
target_link_libraries(kiv_bench PRIVATE qxm_kiv qxm_framework qxm_modbus_core qxm_bus_testsupport qxm_abi
                      PkgConfig::MODBUS ${CMAKE_DL_LIBS})
target_sources(kiv_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/kiv/plugin/plugin.cpp)
target_include_directories(kiv_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces)
add_dependencies(kiv_bench qxm-devsim PlimoTreiber)
