# qxm_driver(target sources...): a device driver plug-in built on the driver framework.
# Nothing in a driver refers to the exports, so the linker would leave the framework's export
# module (deviceInit ... deviceSetDateFormat, deviceAsyncDataCallback, TemperatureUnitCode, all
# in one object) out of the archive: asking for deviceInit pulls that module in whole. The
# driver defines qxmDriverBackend() (qxm/framework/backend.h).
function(qxm_driver target)
  qxm_plugin(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE qxm_framework)
  target_link_options(${target} PRIVATE "LINKER:--undefined=deviceInit")
endfunction()

# qxm_plugin_code(target): a static library that ends up only in plug-ins: nothing of it but the
# exports is visible outside one, and nothing of it keeps a plug-in mapped after dlclose (GCC's
# process-unique symbols would).
function(qxm_plugin_code target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()

qxm_plugin_code(qxm_framework)
