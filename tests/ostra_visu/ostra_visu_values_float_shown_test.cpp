// The free-values page writes a row's cells, and the sample's date and time, only where they
// would change: after every step of a run (new values, another map quantity, a row left
// without one, cells and controls changed by other code, another language or time zone, an
// older sample) the panel looks exactly as that of a page built afresh and shown the same
// sample once.
#include "ostra_visu_look.h"
#include "ostra_visu_shown_run.h"
#include "page.h"

#include <qxm/core/lang.h>
#include <qxm/core/timestamp.h>
#include <qxm/framework/exports.h>
#include <qxm/ostra/panels/vfloat.h>
#include <qxm/ostra/visu/visu_frame.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <sstream>
#include <string>

namespace ostratest {
namespace {

// One table of steps drives the page, and the shared run shows each step's sample twice: on the
// panel that has been through the step, and on one just built. The fixture holds the record, the
// raw values and the stamp, and the steps change them through captured references. Each panel is
// turned into text, so a step passes when the two strings are equal. Changes to the record and the
// globals stay in force for later steps, so the order of the steps matters.
constexpr int kAddr = 0x10005;
constexpr int kType = 12;

// Every cell of the table: its type and character set, and its text or its value bit for bit.
std::string tableLook(int panel) {
  std::ostringstream o;
  for (int row = 1; row <= os::kFloatValues; ++row) {
    for (int col = 1; col <= 3; ++col) {
      const Point cell = MakePoint(col, row);
      int type = -1, charset = -1;
      GetTableCellAttribute(panel, VFLOAT_TABLE, cell, ATTR_CELL_TYPE, &type);
      GetTableCellAttribute(panel, VFLOAT_TABLE, cell, ATTR_TEXT_CHARSET, &charset);
      o << row << "." << col << " " << type << "/" << charset << " ";
      // The cell's type decides what GetTableCellVal writes, a double or characters, so it has to
      // be known before a buffer is chosen.
      if (type == VAL_CELL_NUMERIC) {
        double v = 0;
        GetTableCellVal(panel, VFLOAT_TABLE, cell, &v);
        // Streamed as a number, the double would be rounded to six significant digits, and
        // 230.0001 would look like 230; its bits keep every difference.
        o << std::bit_cast<std::uint64_t>(v);
      } else {
        char text[256] = {};
        GetTableCellVal(panel, VFLOAT_TABLE, cell, text);
        o << "'" << text << "'";
      }
      o << "\n";
    }
  }
  return o.str();
}

class FloatShown : public Core {
protected:
  os::DeviceConfig *r = nullptr;
  int language = 0, dateFormat = 0;
  decltype(qxm::framework::DeviceImportsTable.GetLocalTimeStamp) savedLocal = nullptr;
  float base = 230.0f;
  // A fixed start, so the stamps under test do not depend on when the test runs.
  std::uint32_t when = 1700000000;
  void SetUp() override {
    Core::SetUp();
    // These three are global and the steps change them, so they are saved before the first step.
    language = qxm::framework::LanguageID;
    dateFormat = qxm::framework::DateFormatCode;
    savedLocal = qxm::framework::DeviceImportsTable.GetLocalTimeStamp;
    r = &addDevice(kAddr);
    deviceSetDevice(kAddr);
    const std::uint16_t codes[] = {0x0101, 0x0109, 0x0112, 0x0E00, 0x0111, 0x0119};
    for (std::size_t n = 0; n < std::size(codes); ++n)
      r->p.mapFloat.quantity[n] = codes[n];
  }
  // Also runs when an assertion ends the test early, so a changed language, date format or zone
  // does not reach the next test.
  void TearDown() override {
    qxm::framework::LanguageID = language;
    qxm::framework::DateFormatCode = dateFormat;
    qxm::framework::DeviceImportsTable.GetLocalTimeStamp = savedLocal;
    Core::TearDown();
  }
  int panel() const { return r->panels[os::PNL_VFLOAT]; }
  void append() {
    // The raw image is the sample without its first 4 bytes, counted in floats; those bytes hold
    // the stamp.
    float image[(sizeof(os::FloatSample) - 4) / 4] = {};
    // With base 230 the values repeat 230, 231, 232, so a new base moves every row but the third,
    // which is set apart below.
    for (int n = 0; n < os::kFloatValues; ++n)
      image[n] = base + static_cast<float>(n % 3);
    // Negative zero equals zero when compared by value, so only the bitwise look of the table can
    // tell them apart.
    image[2] = -0.0f;
    os::visuAppendSample(*r, kType, image, sizeof image);
    // The newest sample is at the count less one. Its stamp is replaced in the stored record,
    // because the image passed in carries none.
    char *record = os::visuSample(*r, kType, os::visuGetNumSamples(*r, kType) - 1);
    std::memcpy(record, &when, sizeof when);
  }
  std::string look() const { return panelLook(panel()) + tableLook(panel()); }
};

TEST_F(FloatShown, EveryStepLooksAsThePageShownOnceAfresh) {
  const auto cell = [&](int col, int row, const char *text) {
    SetTableCellVal(panel(), VFLOAT_TABLE, MakePoint(col, row), text);
  };
  // A step with true appends a sample; one with false shows a stored one, where -1 is the newest
  // and 0 the very first, still stamped 1700000000. Row 40 is used for the empty row because the
  // set-up names only the first six.
  const ShownStep steps[] = {
      {"a first sample", [] {}, [] {}, true, -1},
      {"the same again", [] {}, [] {}, true, -1},
      {"new values", [&] { base = 231.5f; }, [] {}, true, -1},
      {"a new stamp", [&] { when += 1; }, [] {}, true, -1},
      {"another map quantity", [&] { r->p.mapFloat.quantity[1] = 0x0115; }, [] {}, true, -1},
      {"a row left without quantity", [&] { r->p.mapFloat.quantity[0] = 0; }, [] {}, true, -1},
      {"the row named again", [&] { r->p.mapFloat.quantity[0] = 0x0101; }, [] {}, true, -1},
      {"a 20 kV primary", [&] { r->p.meas.uPrim = 20000.0f; }, [] {}, true, -1},
      {"a value overwritten", [] {}, [&] { SetTableCellVal(panel(), VFLOAT_TABLE, MakePoint(2, 2), 1.5); }, true, -1},
      {"a name overwritten", [] {}, [&] { cell(1, 3, "x"); }, true, -1},
      {"a unit overwritten", [] {}, [&] { cell(3, 1, "x"); }, true, -1},
      {"an empty row's value overwritten", [] {}, [&] { cell(2, 40, "x"); }, true, -1},
      {"the newest shown again", [] {}, [] {}, false, -1},
      {"a value overwritten, shown again", [] {}, [&] { SetTableCellVal(panel(), VFLOAT_TABLE, MakePoint(2, 1), 2.5); },
       false, -1},
      {"the date overwritten", [] {}, [&] { SetCtrlVal(panel(), VFLOAT_DATE, "x"); }, false, -1},
      {"the time overwritten", [] {}, [&] { SetCtrlVal(panel(), VFLOAT_TIME, "x"); }, false, -1},
      {"the host's zone moved",
       [] { qxm::framework::DeviceImportsTable.GetLocalTimeStamp = [](int stamp) { return stamp + 3600; }; }, [] {},
       false, -1},
      {"a sample in that zone", [] {}, [] {}, true, -1},
      {"another date format", [] { qxm::framework::DateFormatCode = 1; }, [] {}, false, -1},
      {"another language", [] { qxm::framework::LanguageID = qxm::core::kLangRussian; }, [] {}, true, -1},
      {"the first sample shown", [] {}, [] {}, false, 0},
      {"the newest shown", [] {}, [] {}, false, -1},
  };
  // The overwriting is repeated on the fresh page before its show, so a cell that the show leaves
  // alone holds the same foreign content on both sides.
  expectEveryStepLooksAsShownOnceAfresh({.r = *r,
                                         .type = kType,
                                         .panel = [&] { return panel(); },
                                         .appendAndShow =
                                             [&] {
                                               append();
                                               // Shown explicitly after append, since the stamp was
                                               // replaced only once the sample was stored.
                                               os::vfloatVisuToPanel(*r, -1);
                                             },
                                         .show = [&](int index) { os::vfloatVisuToPanel(*r, index); },
                                         .look = [&] { return look(); },
                                         .otherOnFresh = true},
                                        steps);
}

} // namespace
} // namespace ostratest
