# The host in-process with the TCP plug-in and the staged drivers against one qxm-devsim
# serving a full bus, beside a raw libmodbus loop over the same requests.
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)
target_link_libraries(system_bench PRIVATE qxm_host qxm_bus_testsupport qxm_modbus_core
                      PkgConfig::MODBUS ${CMAKE_DL_LIBS})
target_include_directories(system_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
                           ${CMAKE_SOURCE_DIR}/drivers/framework/include)
add_dependencies(system_bench qxm-devsim PlimoTreiber ZeilenTreiber OstraTreiber KivTreiber SornSTreiber PavisTreiber
                 TafelTreiber)
target_compile_definitions(system_bench PRIVATE QXM_STAGE_DIR="${QXM_STAGE_DIR}")
# The benchmark counts the connections the plug-in opens and the time spent waiting for answers
# by standing in for connect(), select(), poll() and ppoll().
target_link_options(system_bench PRIVATE -Wl,--export-dynamic-symbol=connect -Wl,--export-dynamic-symbol=select
                    -Wl,--export-dynamic-symbol=poll -Wl,--export-dynamic-symbol=ppoll)
