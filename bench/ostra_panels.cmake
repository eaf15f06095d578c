# Building the Ostra notebook and its device-information page against the UI model.
target_link_libraries(ostra_panels_bench PRIVATE qxm_ostra_panels qxm_ostra_core qxui)
target_sources(ostra_panels_bench PRIVATE ${CMAKE_SOURCE_DIR}/drivers/ostra/plugin/plugin.cpp)
target_link_libraries(ostra_panels_bench PRIVATE qxm_builder)
