// The shared frame of the I/O position controls.
#include "qxm/io/control.h"

#include <qxm/core/number_text.h>
#include <qxm/family_pages/notebook_click.h>
#include <qxm/framework/help.h>
#include <qxm/framework/panel.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <unordered_map>

namespace qxm::io {

namespace {
// The panels whose callback data is an IoCtrlInfo. Another kind of control (an analog
// output) keeps a record of its own type there: a handle of the wrong kind must give no
// info rather than a cast of foreign data.
std::unordered_map<int, IoCtrlInfo *> &registry() {
  static std::unordered_map<int, IoCtrlInfo *> r;
  return r;
}

// The info record lives exactly as long as its panel, whoever discards the panel (the
// control, its I/O page, the notebook). A click on the panel's background is one on its page.
int freeWithPanel(int panel, int event, void *data, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD) {
    auto *info = static_cast<IoCtrlInfo *>(data);
    if (auto it = registry().find(info->panel); it != registry().end() && it->second == info)
      registry().erase(it);
    delete info;
    return 0;
  }
  return family_pages::passClickToPage(panel, event, eventData1, eventData2);
}
} // namespace

IoCtrlInfo *ioCtrlCreate(int (*build)(int parent), int parentPanel, int decoration, int position, void *owner,
                         std::uintptr_t ownerHandle, std::size_t parsSize) {
  if (!build || parsSize > kMaxBlock)
    return nullptr;
  // The record first: a control whose record cannot be had builds no panel at all.
  auto *info = new (std::nothrow) IoCtrlInfo;
  if (!info)
    return nullptr;
  const int panel = build(parentPanel);
  if (panel <= 0) {
    delete info;
    return nullptr;
  }
  info->position = position;
  info->owner = owner;
  info->ownerHandle = ownerHandle;
  info->parsSize = parsSize;
  framework::CtrlPanelMoveToDecoration(parentPanel, decoration, panel);
  SetPanelAttribute(panel, ATTR_CALLBACK_DATA, static_cast<void *>(info));
  SetPanelAttribute(panel, ATTR_CALLBACK_FUNCTION_POINTER, freeWithPanel);
  info->parentPanel = parentPanel;
  info->panel = panel;
  info->decoration = decoration;
  info->function = 0;
  registry()[panel] = info;
  return info;
}

IoCtrlInfo *ioCtrlInfo(int panel) {
  if (panel < 1)
    return nullptr;
  const auto it = registry().find(panel);
  if (it == registry().end())
    return nullptr;
  // A handle number used again by a panel of another kind holds other callback data.
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0 || data != it->second)
    return nullptr;
  return it->second;
}

void ioCtrlDiscard(int panel) {
  if (panel >= 1)
    DiscardPanel(panel); // frees the info record
}

void ioCtrlResize(int panel) {
  if (const IoCtrlInfo *info = ioCtrlInfo(panel))
    framework::CtrlPanelMoveToDecoration(info->parentPanel, info->decoration, panel);
}

int ioCtrlGetParameterInfo(int panel, void *block) {
  if (panel < 1)
    return panel;
  const IoCtrlInfo *info = ioCtrlInfo(panel);
  if (info && block)
    std::memcpy(block, info->pars, info->parsSize);
  return 0;
}

int ioCtrlSetParameterInfo(int panel, const void *block) {
  if (panel < 1)
    return panel;
  IoCtrlInfo *info = ioCtrlInfo(panel);
  if (info && block)
    std::memcpy(info->pars, block, info->parsSize);
  return 0;
}

int ioCtrlPanelCallback(int panel, int control, int event, int eventData1, int eventData2,
                        const std::function<int(int event, int data1, int data2, int control)> &help,
                        const std::function<bool(IoCtrlInfo &info, int event)> &notify,
                        const std::function<void(int panel, IoCtrlInfo &info, int control)> &commit) {
  if (event == EVENT_DISCARD)
    return 0;
  IoCtrlInfo *info = ioCtrlInfo(panel);
  if (!info)
    return 0;
  if (help && help(event, eventData1, eventData2, control))
    return 0;
  if (notify && !notify(*info, event))
    return 0;
  if (event == EVENT_COMMIT && commit)
    commit(panel, *info, control);
  return 0;
}

void *ioCtrlSwapRequest(const IoCtrlInfo &info, bool toOutput) {
  const std::uintptr_t packed = (static_cast<std::uintptr_t>(info.ownerHandle) << 5) |
                                (static_cast<std::uintptr_t>(info.position & 0x0F) << 1) | (toOutput ? 1u : 0u);
  return reinterpret_cast<void *>(packed);
}

void ioCtrlRunSwap(const SwapSteps &steps, void *request) {
  constexpr int kInput = 3, kOutput = 4;
  const auto packed = reinterpret_cast<std::uintptr_t>(request);
  const bool toOutput = (packed & 1u) != 0;
  const int position = static_cast<int>((packed >> 1) & 0x0F);
  void *r = steps.resolve(packed >> 5);
  if (!r)
    return;
  // The control that asked must still be there, in the direction it had.
  const int handle = steps.controlHandle(r, position);
  const IoCtrlInfo *info = ioCtrlInfo(handle);
  if (!info || info->position != position || steps.kind(r, position) != (toOutput ? kInput : kOutput))
    return;
  const int parent = info->parentPanel, decoration = info->decoration;
  steps.discard(handle);
  steps.notify(r, steps.build(parent, decoration, position, r, toOutput), position, toOutput ? 1 : 0);
}

DinVisibility dinVisibility(int function, bool stateType) {
  switch (function & 0x0F) {
  case 1:
  case 7: return {false, false, true, true, true};
  case 2: return {true, false, false, true, false};
  case 3: return {false, (function & 0x10) != 0, stateType, false, stateType};
  default: return {false, false, false, false, false};
  }
}

int syncTargetCount(int function) {
  int n = 0;
  for (int bit = 0x10; bit <= 0x80; bit <<= 1)
    n += (function & bit) ? 1 : 0;
  return n;
}

SettingText settingText(std::uint8_t flags, int sub) {
  const auto bit = [&](int b) { return (flags >> b) & 1; };
  switch (sub) {
  // The pulse type as its ring names it (pulse, change of state).
  case 0: return {bit(0) ? 637 : 558, nullptr};
  case 1:
    if (bit(0))
      return {0, "---"};
    return {bit(1) ? 564 : 565, nullptr};
  case 2: return {bit(2) ? 55 : 56, nullptr};
  case 3: return {bit(3) ? 59 : 60, nullptr};
  case 4: return {bit(3) ? 55 : 56, nullptr};
  case 5: return {bit(3) ? 213 : 212, nullptr};
  default: return {0, ""};
  }
}

std::string pulseRateText(int count, int exponent, const std::string &unit, const std::string &unlisted) {
  const std::string prefix = exponent == 9   ? "G"
                             : exponent == 6 ? "M"
                             : exponent == 3 ? "k"
                             : exponent == 0 ? ""
                                             : unlisted + " ";
  return std::to_string(count) + " / " + prefix + core::shownUnitText(unit);
}

} // namespace qxm::io
