# The RTU line against qxm-devsim on a paced pty pair (qxm-paced-line).
include(${CMAKE_SOURCE_DIR}/tests/devsim/bus_testing.cmake)
target_link_libraries(bus_rtu_bench PRIVATE qxm_bus_testsupport qxm_modbus_core qxm_devsim_core qxm_abi)
target_include_directories(bus_rtu_bench PRIVATE ${CMAKE_SOURCE_DIR}/interfaces/modbus/src)
add_dependencies(bus_rtu_bench qxm-devsim qxm-paced-line)
