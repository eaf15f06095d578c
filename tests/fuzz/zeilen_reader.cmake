# The text parameter-file reader against a driver-like owner, the settings and the system record.
qxm_fuzz_target(zeilen_reader ${CMAKE_CURRENT_LIST_DIR}/zeilen_reader_fuzz.cpp)
target_include_directories(zeilen_reader PRIVATE ${CMAKE_SOURCE_DIR}/tests/fileformat)
target_link_libraries(zeilen_reader PRIVATE qxm_zeilen)
