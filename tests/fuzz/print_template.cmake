# The printout's token processor and the update module's "ProgramInfo.txt" reader on arbitrary
# bytes (clang fuzz tree only). The fuzz tree has no host library: the target compiles the
# pure sources and stands in for the few host services they name.
if(QXM_FUZZ)
  qxm_fuzz_target(print_template ${CMAKE_CURRENT_LIST_DIR}/print_template_fuzz.cpp
                  ${CMAKE_SOURCE_DIR}/host/src/print/convert.cpp ${CMAKE_SOURCE_DIR}/host/src/update/update_info.cpp)
  target_include_directories(print_template PRIVATE ${CMAKE_SOURCE_DIR}/host/include ${CMAKE_SOURCE_DIR}/ui/model/include
                             ${CMAKE_SOURCE_DIR}/common/ui/include)
  target_link_libraries(print_template PRIVATE qxm_core qxm_sys qxm_abi)
endif()
