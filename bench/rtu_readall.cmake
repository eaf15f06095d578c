# Read all through the host, the RTU plug-in and the staged drivers against qxm-devsim on a
# paced pty pair (qxm-paced-line).
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
target_link_libraries(rtu_readall_bench PRIVATE qxm_host qxm_bus_testsupport qxm_modbus_core ${CMAKE_DL_LIBS})
target_include_directories(rtu_readall_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces
                           ${CMAKE_SOURCE_DIR}/drivers/framework/include)
add_dependencies(rtu_readall_bench qxm-devsim qxm-paced-line WexoTreiber ZeilenTreiber OstraTreiber KivTreiber
                 SornSTreiber PavisTreiber TafelTreiber)
target_compile_definitions(rtu_readall_bench PRIVATE QXM_STAGE_DIR="${QXM_STAGE_DIR}")
