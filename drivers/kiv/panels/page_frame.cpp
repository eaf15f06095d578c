// What the Kiv configuration pages share: the page frame in its design place, the z orders of
// pages with frames, and the callbacks the Kiv panels name.
#include "qxm/builder/profiles.h"
#include "qxm/kiv/core/callbacks.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/kiv/visu/vfloat.h"
#include "qxm/kiv/panels/vmeas.h"
#include "qxm/kiv/panels/vminmax.h"
#include "qxm/kiv/panels/vharm.h"
#include "qxm/kiv/panels/vharmmax.h"
#include "qxm/kiv/panels/vmean.h"
#include "qxm/kiv/panels/vmeters.h"
#include "qxm/kiv/panels/vlogic.h"
#include "qxm/kiv/panels/vdigital.h"
#include "qxm/kiv/panels/vanalog.h"
#include "qxm/ui/constants.h"

#include <algorithm>
#include <cstring>

namespace qxm::kiv {

builder::PanelSpec configPageFrame(const char *name, int top, int left, int height, int width, bool tabPage) {
  using namespace builder;
  PanelSpec p{name, &kivConfigFrame(), "", top, left, height, width, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, name}};
  if (tabPage)
    p.head.push_back({ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmEasyTabCallb"}});
  p.head.insert(p.head.end(), {{ATTR_DIMMED, 0}, {ATTR_BACKCOLOR, 0xECE9D8}, {ATTR_FRAME_COLOR, 0xECE9D8}});
  return p;
}

void framesBehind(builder::PanelSpec &page, std::initializer_list<const char *> frames) {
  int plane = 0;
  for (const builder::ControlSpec &s : page.controls)
    if (std::none_of(frames.begin(), frames.end(), [&](const char *f) { return std::strcmp(f, s.name) == 0; }))
      page.zOrder.push_back({s.name, plane++});
  for (const char *f : frames)
    page.zOrder.push_back({f, plane++});
}

void framesAround(builder::PanelSpec &page, std::initializer_list<const char *> front,
                  std::initializer_list<const char *> back) {
  const auto named = [](std::initializer_list<const char *> list, const char *name) {
    return std::any_of(list.begin(), list.end(), [&](const char *f) { return std::strcmp(f, name) == 0; });
  };
  int plane = 0;
  for (const char *f : front)
    page.zOrder.push_back({f, plane++});
  for (const builder::ControlSpec &s : page.controls)
    if (!named(front, s.name) && !named(back, s.name))
      page.zOrder.push_back({s.name, plane++});
  for (const char *b : back)
    page.zOrder.push_back({b, plane++});
}

const builder::CallbackTable &panelCallbacks() {
  static const builder::CallbackTable t = {{"cmKonfigCallb", nullptr, &cmKonfigCallb},
                                           {"cmEasyTabCallb", nullptr, &cmEasyTabCallb},
                                           {"cmCCONF", &cmCCONF, nullptr},
                                           {"visuCallb", nullptr, &visuCallb},
                                           {"cmVFLOAT", &cmVFLOAT, nullptr},
                                           {"cmVHARMOLD", &cmVHARMOLD, nullptr},
                                           {"cmCEMPTY", &cmCEMPTY, nullptr},
                                           {"cmVMEAS", &cmVMEAS, nullptr},
                                           {"cmVMINMAX", &cmVMINMAX, nullptr},
                                           {"cmVHARM", &cmVHARM, nullptr},
                                           {"cmVHARMU", &cmVHARMU, nullptr},
                                           {"cmVHARMI", &cmVHARMI, nullptr},
                                           {"cmHARMVALS", &cmHARMVALS, nullptr},
                                           {"cmVHARMMAX", &cmVHARMMAX, nullptr},
                                           {"cmVMETERS", &cmVMETERS, nullptr},
                                           {"cmVMEAN", &cmVMEAN, nullptr},
                                           {"cmVLOGIC", &cmVLOGIC, nullptr},
                                           {"cmVDIGITAL", &cmVDIGITAL, nullptr},
                                           {"cmVANALOG", &cmVANALOG, nullptr},
#define QXM_KIV_ENTRY(name) {#name, &name, nullptr},
                                           QXM_KIV_PAGE_CALLBACKS(QXM_KIV_ENTRY)
#undef QXM_KIV_ENTRY
  };
  return t;
}

} // namespace qxm::kiv
