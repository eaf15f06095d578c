target_include_directories(fileformat_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/fileformat)
target_link_libraries(fileformat_bench PRIVATE qxm_zeilen qxm_sys)
