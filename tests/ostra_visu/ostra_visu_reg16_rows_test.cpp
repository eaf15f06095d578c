// The 16-bit register page writes a row's name, value and unit cells only where what they show
// changed: after every step of a run (new values, another quantity, factor or mean list, another
// language, cells changed by other code, an older sample shown) its table looks exactly as the
// table of a page built afresh and shown the same sample once.
#include "page.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/panels/vreg16.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 11;

// Every cell of the table: its type, data type, number (bit for bit: -0 shows apart), text,
// character set and precision.
std::string tableLook(int panel) {
  const qxui::Control *c = qxui::findControl(panel, VREG16_TABLE, nullptr);
  const qxui::TableData *d = c ? c->as<qxui::TableData>() : nullptr;
  if (!d)
    return "no table";
  std::ostringstream o;
  o << std::hexfloat;
  for (int row = 1; row <= d->numRows(); ++row)
    for (int column = 1; column <= d->numColumns(); ++column) {
      const qxui::TableCell *cell = d->cell(column, row);
      int charset = -1, precision = -1;
      GetTableCellAttribute(panel, VREG16_TABLE, MakePoint(column, row), ATTR_TEXT_CHARSET, &charset);
      GetTableCellAttribute(panel, VREG16_TABLE, MakePoint(column, row), ATTR_PRECISION, &precision);
      o << row << "," << column << ":" << int(cell->type) << "/" << int(cell->dataType) << " " << cell->number << " '"
        << cell->text << "' " << charset << "." << precision << "\n";
    }
  return o.str();
}

class Reg16Rows : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  int language = 0;
  void SetUp() override {
    Core::SetUp();
    language = qxm::framework::LanguageID;
    device().fullOptions(5);
    fourWireNet();
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
    r->p.map16.quantity[0] = 0x0101; // U1N
    r->p.map16.quantity[1] = 0x0111; // P
    r->p.map16.quantity[2] = 0x0E00; // the first mean, named after the mean list
    r->p.map16.quantity[3] = 0x0109; // I1
    for (int n = 0; n < 4; ++n)
      r->p.map16.factor[n] = 1.0f;
    r->p.mean.meanTypes[0] = 0x0112;
  }
  void TearDown() override {
    qxm::framework::LanguageID = language;
    Core::TearDown();
  }
  int panel() const { return r->panels[os::PNL_VREG16]; }
  void append(std::int16_t first, std::int16_t second) {
    std::int16_t values[20] = {first, second, 3, -1, 7};
    os::visuAppendSample(*r, kType, values, sizeof values);
  }
};

TEST_F(Reg16Rows, EveryStepLooksAsTheTableShownOnceAfresh) {
  const auto overwrite = [](const char *text) {
    return [text](int p) { SetTableCellVal(p, VREG16_TABLE, MakePoint(1, 1), text); };
  };
  struct Step {
    const char *change;
    std::function<void()> record;   // the device's configuration or the language, before the sample
    std::function<void(int)> other; // what other code does to the panel before the show
    std::int16_t first, second;
    int index; // the sample shown; -1 a new sample appended and shown
  } const steps[] = {
      {"a first sample", [] {}, [](int) {}, 2345, -1, -1},
      {"the same again", [] {}, [](int) {}, 2345, -1, -1},
      {"new values", [] {}, [](int) {}, 2346, 0, -1},
      {"another quantity", [&] { r->p.map16.quantity[0] = 0x0112; }, [](int) {}, 2346, 0, -1},
      {"another factor", [&] { r->p.map16.factor[1] = 1000.0f; }, [](int) {}, 2346, -1, -1},
      {"another mean list", [&] { r->p.mean.meanTypes[0] = 0x0101; }, [](int) {}, 2346, -1, -1},
      {"a name cell overwritten", [] {}, overwrite("other"), 2346, -1, -1},
      {"a value cell overwritten", [] {}, [](int p) { SetTableCellVal(p, VREG16_TABLE, MakePoint(3, 2), 12.5); }, 2346,
       -1, -1},
      {"a unit cell overwritten", [] {}, [](int p) { SetTableCellVal(p, VREG16_TABLE, MakePoint(4, 1), "x"); }, 2346,
       -1, -1},
      {"a cell's character set changed", [] {},
       [](int p) {
         SetTableCellAttribute(p, VREG16_TABLE, MakePoint(1, 3), ATTR_TEXT_CHARSET, VAL_CHARSET_CENTRAL_EUROPE);
       },
       2346, -1, -1},
      {"another language", [] { qxm::framework::LanguageID = qxm::core::kLangRussian; }, [](int) {}, 2346, -1, -1},
      {"the first sample shown", [] {}, [](int) {}, 0, 0, 0},
      {"the newest shown", [] {}, [](int) {}, 0, 0, -1},
      // Last: no show gives a cell its precision back.
      {"a value cell's precision changed", [] {},
       [](int p) { SetTableCellAttribute(p, VREG16_TABLE, MakePoint(3, 2), ATTR_PRECISION, 0); }, 2346, -1, -1},
  };
  os::visuDisplayPanel(*r, kType);
  ASSERT_GT(panel(), 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.record();
    s.other(panel());
    if (s.index < 0 && s.first != 0)
      append(s.first, s.second);
    else
      os::vreg16VisuToPanel(*r, s.index);
    const std::string late = tableLook(panel());
    // The page built again on a panel that saw nothing before, shown the same sample once.
    os::visuDiscardPage(*r, kType, 0);
    os::visuDisplayPanel(*r, kType);
    ASSERT_GT(panel(), 0);
    s.other(panel());
    os::vreg16VisuToPanel(*r, s.index);
    EXPECT_EQ(late, tableLook(panel()));
  }
}

} // namespace
} // namespace ostratest
