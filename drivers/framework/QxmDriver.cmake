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
