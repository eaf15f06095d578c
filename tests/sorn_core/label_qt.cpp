// The connection-label page of a read SornX as the Qt view shows it (offscreen, German and
// English words of the language files): the preview really rendered (dark label pixels over the
// white), written to screenshots/ for a look, every caption checked to fit.
#include "screens.h"

#include <qxm/sorn/core/record.h>
#include <qxm/sorn/pages/clabel.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/panels/clabel.h>
#include <qxm/ui/kinddata.h>

#include <cstring>

namespace sorntest {
namespace {

using LabelScreens = Core;

TEST_F(LabelScreens, ThePreviewOfAReadSornX) {
  sn::SornMeasPars m = sn::cmeasDefaultValues;
  m.netzform = 4;
  m.uPrim = 20000;
  m.uSec = 100;
  m.uSecMax = 120;
  m.iPrim = 1000;
  device().set(4000, &m, sizeof m);
  // Positions 0 and 1 drive 4-20 mA from the voltage and the current; Modbus 19200 Bd even;
  // the LEDs' designations.
  sn::SornAnOutPars a{};
  a.curveFlags = 4;
  a.measType = 0x104; // U12
  const float ux[3] = {0, 10000, 20000}, iy[3] = {4, 12, 20};
  std::memcpy(a.x, ux, sizeof ux);
  std::memcpy(a.y, iy, sizeof iy);
  a.gain = 100;
  device().set(sn::kAnOutRegister, &a, sizeof a);
  a.measType = 0x109; // I1
  const float ix[3] = {0, 500, 1000};
  std::memcpy(a.x, ix, sizeof ix);
  device().set(sn::kAnOutRegister + sn::kAnOutRegisters, &a, sizeof a);
  const sn::ModbusConfig modbus{3, 19200, 0x0090};
  device().set(sn::kModbusRegister, &modbus, sizeof modbus);
  sn::SornLedConfig led{0x0008, 0x0002, {}, {}};
  std::memcpy(led.textA, "Modbus TX", 9);
  std::memcpy(led.textB, "USB TX", 6);
  device().set(sn::kLedRegister, &led, sizeof led);
  int bus = 3;
  for (const bool english : {false, true}) {
    loadWords(english);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++, "Feeder 7\nBay 2");
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::clabelDisplayPanel(r), 0);
    const int label = r.panel(sn::SLOT_CLABEL);
    shot(label, english ? "clabel_en" : "clabel");
    // The image on the canvas: mostly white, with the label's black lines and texts.
    const qxui::CanvasData *canvas = qxui::findControl(label, CLABEL_CANVAS, nullptr)->as<qxui::CanvasData>();
    ASSERT_FALSE(canvas->ops.empty());
    const qxui::ImageRef image = canvas->ops.back().image;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 372);
    EXPECT_EQ(image->height, 368);
    std::size_t dark = 0;
    for (std::uint32_t px : image->argb)
      dark += (px & 0xFF) < 0x80;
    EXPECT_GT(dark, 2000u);
    EXPECT_LT(dark, image->argb.size() / 4);
    sn::clabelHidePanel(r);
  }
}

} // namespace
} // namespace sorntest
