// The digital-input page's decimal places: a scale exponent that gives no place the list
// offers (fewer than 0 or more than 8) is shown as the channel holds it.
#include "fixture.h"

#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/ui/constants.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

class DinDecimals : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int p = 0;
  void SetUp() override {
    Core::SetUp();
    hostWords()[362] = "Z\xE4hler";
    r = &addDevice(5);
    std::vector<unsigned char> modules = {3, 4, 2, 3};
    modules.resize(kv::kIdentBytes);
    modules[6] = 0xF3;
    std::memcpy(static_cast<void *>(&r->p.ident), modules.data(), kv::kIdentBytes);
    r->p.ident.versions[kv::kFirmwareWord] = 293;
    kv::configSetModulesDefaultPars(r, modules.data(), 15);
    ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
    p = r->notebook.slot[0];
    ASSERT_GT(p, 0);
    SetCtrlVal(p, CDIN_FUNC1, kv::KIV_DIN_METER);
    kv::cmCDIN(p, CDIN_FUNC1, EVENT_COMMIT, nullptr, 0, 0);
  }
};

// Wh with prefix k (exponent 3) or G (9): a scale exponent of 5 gives -2 places, one of 0
// with G 9 places, neither of which the list offers; they are shown in the list's form (a
// reading in hundreds of kWh, its last two digits fixed zeros; nine places), gone again with a
// scale that gives listed places, and a take with nothing picked keeps the scale. The list
// showed 0 and 8, then a bare "-2" and "9".
TEST_F(DinDecimals, PlacesTheListDoesNotOfferAreShownAsTheChannelHoldsThem) {
  const struct {
    std::uint16_t prefix;
    std::int16_t scale;
    int shown;
    bool listed;
    const char *label;
  } rows[] = {{0x1800, 1, 2, true, "333333.33"},
              {0x1800, 5, -2, false, "33333300."},
              {0x2800, 0, 9, false, ".333333333"},
              {0x2800, 8, 1, true, "3333333.3"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.scale);
    kv::KivDinChannel c = kv::cdinChannel(r, 0, 0);
    c.unit = static_cast<std::uint16_t>(968 | row.prefix);
    c.scale = row.scale;
    kv::cdinStoreChannel(r, 0, 0, c);
    kv::cdinSetConfigToPanel(r, 0);
    int shown = 0, items = 0, index = -1;
    GetCtrlVal(p, CDIN_LED1, &shown);
    EXPECT_EQ(shown, row.shown);
    GetNumListItems(p, CDIN_LED1, &items);
    EXPECT_EQ(items, row.listed ? 9 : 10);
    std::string label;
    GetCtrlIndex(p, CDIN_LED1, &index);
    GetLabelFromIndex(p, CDIN_LED1, index, &label);
    EXPECT_EQ(label, row.label);
    kv::cdinGetConfigFromPanel(r, -1, 0);
    EXPECT_EQ(kv::cdinChannel(r, 0, 0).scale, row.scale);
  }
}

} // namespace
} // namespace kivtest
