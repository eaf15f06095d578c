# The logger and recorder pages shown against the UI model.
target_link_libraries(ostra_logger_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxui)
target_sources(ostra_logger_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
