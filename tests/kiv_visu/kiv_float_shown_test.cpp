// The Kiv free-values page after a run of readings and shows looks as the page built afresh
// and shown once for the same sample: every row's name, value and unit, whatever changed
// between (a value, a value cell set by other code, the words, the sample on show).
#include "float_device.h"
#include "shown_run.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vfloat.h>
#include <qxm/ui/events.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 12;

// The table's cells (names and units as text, values bit for bit with their decimals), the
// sample's date and time and the slide.
std::string look(int panel) {
  std::ostringstream o;
  for (int row = 1; row <= kv::kFloatValues; ++row) {
    char name[256] = {}, unit[256] = {};
    double value = 0;
    int decimals = -1;
    GetTableCellVal(panel, kv::VFLOAT_TABLE, MakePoint(1, row), name);
    GetTableCellVal(panel, kv::VFLOAT_TABLE, MakePoint(2, row), &value);
    GetTableCellAttribute(panel, kv::VFLOAT_TABLE, MakePoint(2, row), ATTR_PRECISION, &decimals);
    GetTableCellVal(panel, kv::VFLOAT_TABLE, MakePoint(3, row), unit);
    o << row << " '" << name << "' " << std::bit_cast<std::uint64_t>(value) << " ." << decimals << " '" << unit
      << "'\n";
  }
  char date[64] = {}, time[64] = {};
  int slide = -1;
  GetCtrlVal(panel, kv::VFLOAT_DATE, date);
  GetCtrlVal(panel, kv::VFLOAT_TIME, time);
  GetCtrlVal(panel, kv::VFLOAT_SLIDE, &slide);
  o << date << " " << time << " " << slide;
  return o.str();
}

class KivFloatShown : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    freeValuesDevice(device(), 20000.0f, 2, {0x0102, 0x0122, 0x0E00, 0x0104, 0x0106},
                     {20100.0f, 150000.0f, 19900.0f, 20200.0f, 20300.0f});
    r = &addDevice(kAddr);
    for (int i = 0; i < kv::kIdentBytes / 2; ++i) {
      const std::uint16_t w = device().reg(1 + i);
      std::memcpy(reinterpret_cast<char *>(&r->p.ident) + 2 * i, &w, 2);
    }
  }
  void setValue(int n, float v) { device().set(6000 + 2 * n, &v, 4); }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  void tick() { kv::cmVFLOAT(panel(), kv::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  // The look of a panel built afresh for the record and given the sample at index once; the
  // page's own panel stays as it was.
  std::string freshLook(int index) {
    return lookAfresh(
        r, kPage, [&](int) { kv::vfloatVisuToPanel(r, index); }, look);
  }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivFloatShown, EveryChangeBetweenShowsIsShown) {
  ASSERT_NO_FATAL_FAILURE(showWithOneSample(ui, r, kPage, kv::VFLOAT_ID_START, kv::VFLOAT_ID_STOP));
  const ShownStep steps[] = {
      {"a reading of the same values", [&] { tick(); }, -1},
      {"one value moved", [&] { setValue(3, 21000.0f), tick(); }, -1},
      {"a value cell set by other code",
       [&] {
         SetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(2, 5), 99.0);
         SetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(2, 40), 1.0);
         tick();
       },
       -1},
      {"a name and a unit cell set by other code",
       [&] {
         SetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(1, 2), "other");
         SetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(3, 4), "kV");
         tick();
       },
       -1},
      {"the words set again", [&] { kv::vfloatUpdateLanguage(r); }, -1},
      {"the first sample on show", [&] { kv::vfloatVisuToPanel(r, 0); }, 0},
      {"the newest again", [&] { kv::vfloatVisuToPanel(r, -1); }, -1},
      {"a value moved back", [&] { setValue(3, 20200.0f), tick(); }, -1},
  };
  expectEveryStepLooksAsAfresh(
      steps, [&] { return look(panel()); }, [&](int index) { return freshLook(index); });
}

} // namespace
} // namespace kivtest
