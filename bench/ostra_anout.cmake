# The analog output control and the 16-bit register map page against the UI model.
target_link_libraries(ostra_anout_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxui qxm_builder)
target_sources(ostra_anout_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
