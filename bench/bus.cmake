# The bus benchmark drives the TCP plug-in and mbpoll against qxm-devsim.
target_link_libraries(bus_bench PRIVATE qxm_bus_testsupport qxm_modbus_core qxm_abi ${CMAKE_DL_LIBS})
target_include_directories(bus_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/interfaces)
add_dependencies(bus_bench qxm-devsim PlimoTreiber)
