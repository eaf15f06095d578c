// The quantity popup menu of the limit page (and the register maps).
#include "qxm/ostra/pages/quantity_menu.h"

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmean.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>

#include <string>

#include "qxm/ui/ui.h"

namespace qxm::ostra {
using namespace qxm::measurement;
namespace fw = qxm::framework;

namespace {

const char *const kGroup1Names[] = {
    "U",   "U1N", "U2N", "U3N",    "U12",    "U23",  "U31",  "UNE",  "I",        "I1",      "I2",  "I3",  "IN",
    "IB",  "IB1", "IB2", "IB3",    "P",      "P1",   "P2",   "P3",   "Q",        "Q1",      "Q2",  "Q3",  "S",
    "S1",  "S2",  "S3",  "F",      "PF",     "PF1",  "PF2",  "PF3",  "QF",       "QF1",     "QF2", "QF3", "LF",
    "LF1", "LF2", "LF3", "U_MEAN", "I_MEAN", "UF12", "UF23", "UF31", "DEV_UMAX", "DEV_IMAX"};
const char *const kGroup2Names[] = {"UR1",         "UR2",     "U0",      "IR1",   "IR2",     "I0",      "UNB_UR2_UR1",
                                    "UNB_IR2_IR1", "U0_UR1",  "I0_IR1",  "THD_U", "THD_U1N", "THD_U2N", "THD_U3N",
                                    "THD_U12",     "THD_U23", "THD_U31", "THD_I", "THD_I1",  "THD_I2",  "THD_I3"};
const char *const kGroup3Names[] = {"D",   "D1",   "D2",   "D3",   "OG", "OG1", "OG2", "OG3",
                                    "PFG", "PFG1", "PFG2", "PFG3", "TG", "TG1", "TG2", "TG3"};
const char *const kGroup13Kinds[] = {"PIN", "POUT", "QIND", "QCAP", "QIN", "QOUT", "S"};

// Every group-13 and group-14 name, made once: "M1_PIN" ... "TR_S", "M1" ... "TR_12".
const std::array<std::string, 42 + 24> &meanNames() {
  static const std::array<std::string, 42 + 24> names = [] {
    std::array<std::string, 42 + 24> n;
    for (int k = 0; k < 7; ++k) {
      for (int m = 0; m < 5; ++m)
        n[static_cast<std::size_t>(5 * k + m)] = "M" + std::to_string(m + 1) + "_" + kGroup13Kinds[k];
      n[static_cast<std::size_t>(35 + k)] = std::string("TR_") + kGroup13Kinds[k];
    }
    for (int i = 0; i < 12; ++i) {
      n[static_cast<std::size_t>(42 + i)] = "M" + std::to_string(i + 1);
      n[static_cast<std::size_t>(54 + i)] = "TR_" + std::to_string(i + 1);
    }
    return n;
  }();
  return names;
}

const page_rules::QuantityMenuLayout &layout() {
  static const page_rules::QuantityMenuLayout l{
      std::vector<QuantityMenuGroup>(kQuantityMenuLayout.begin(), kQuantityMenuLayout.end()), quantityMenuItemName};
  return l;
}

} // namespace

const char *quantityMenuItemName(int group, int index) {
  if (index < 0)
    return "";
  switch (group) {
  case 1: return index < 49 ? kGroup1Names[index] : "";
  case 2: return index < 21 ? kGroup2Names[index] : "";
  case 3: return index < 16 ? kGroup3Names[index] : "";
  case 13: return index < 42 ? meanNames()[static_cast<std::size_t>(index)].c_str() : "";
  case 14: return index < 24 ? meanNames()[static_cast<std::size_t>(42 + index)].c_str() : "";
  default: return "";
  }
}

QuantityMenu::QuantityMenu() : page_rules::QuantityMenu(layout()) {}

int quantityMenuInit(const DeviceConfig &r, QuantityMenu &m, const QuantityMenuOptions &options) {
  const bool means = cmeanAlmostOneIsValid(r) != 0;
  const bool ims = options.offerIms && cdevinfoHasIms(r) != 0;
  const MeasConfig config = ostraMeasConfig(r);
  page_rules::QuantityMenuRules rules;
  rules.showGroup = [means](int group) { return group != 14 || means; };
  // Group 1 without 49-54 (55 only with IMS), the others all.
  rules.offered = [&](int code) {
    const int index = code & 0xFF;
    if ((code >> 8) == 1 && index > 48 && !(ims && index == 55))
      return false;
    return meastypeIsValid(config, code) && meastypeGetBasicMeasType(config.mean.meanTypes, code) != 0;
  };
  rules.name = [&](int code) {
    std::string text;
    meastypeGetMeasTypeName(config.mean.meanTypes, code, text);
    return text;
  };
  rules.constantNames = options.constantNames;
  rules.current = options.current;
  return page_rules::quantityMenuBuild(layout(), m, rules);
}

int quantityMenuValid(const DeviceConfig &r, const QuantityMenu &m) {
  const MeasConfig config = ostraMeasConfig(r);
  return page_rules::quantityMenuValid(layout(), m, [&](int code) { return meastypeIsValid(config, code) != 0; });
}

int quantityMenuCodeOf(const QuantityMenu &m, int item) { return page_rules::quantityMenuCodeOf(layout(), m, item); }

int quantityMenuChoice(const QuantityMenu &m, int item) { return page_rules::quantityMenuChoice(layout(), m, item); }

} // namespace qxm::ostra
