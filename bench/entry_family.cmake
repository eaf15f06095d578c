# Entering devices of each family through its plug-in's exports, headless: one bench per
# family from the same source, each with its driver linked in.
foreach(_family IN ITEMS "ostra;QXM_TYPE_OSTRA;qxm_ostra_core" "kiv;QXM_TYPE_KIV;qxm_kiv" "sorn;QXM_TYPE_SORNS;qxm_sorn_core"
                         "pavi;QXM_TYPE_PAVIB;qxm_pavi_core" "dresk;QXM_TYPE_DRESK;qxm_dresk")
  list(GET _family 0 _name)
  list(GET _family 1 _type)
  list(GET _family 2 _lib)
  qxm_bench(entry_${_name}_bench ${CMAKE_CURRENT_SOURCE_DIR}/entry_family.cpp
            ${CMAKE_SOURCE_DIR}/drivers/${_name}/plugin/plugin.cpp)
  target_link_libraries(entry_${_name}_bench PRIVATE ${_lib} qxm_framework qxm_abi)
  target_compile_definitions(entry_${_name}_bench PRIVATE QXM_ENTRY_TYPE=${_type})
endforeach()
