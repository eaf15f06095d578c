// The numeric fields of the Kiv pages given a value that holds no number ("abc", an empty
// field or "nan" reach the page as a NaN) or one far past the field's range: the first keeps
// the word the record holds and the page shows it again, the second is held to the range.
#include "fixture.h"

#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/pages/canin.h>
#include <qxm/kiv/pages/canout_tab.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdisplay.h>
#include <qxm/kiv/pages/cdout.h>
#include <qxm/kiv/pages/chvin.h>
#include <qxm/kiv/pages/climit.h>
#include <qxm/kiv/pages/clogger.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/pages/cmeas.h>
#include <qxm/kiv/panels/analog.h>
#include <qxm/kiv/panels/cdisplay.h>
#include <qxm/kiv/panels/clogic.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kivtest {
namespace {

class FieldsOfNoNumber : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
    r->p.meas.netForm = 4;
    r->p.meas.vtPrimary = r->p.meas.vtSecondary = r->p.meas.uRange = 400.0f;
    r->p.meas.ctPrimary = r->p.meas.ctSecondary = r->p.meas.iRange = 5.0f;
    // Slot 1 an analog output, slot 2 an analog input, slot 4 the high-voltage input.
    fitModules(r, {0x41, 0x42, 0x43, 0x45});

    kv::KivAnOutChannel out = kv::canoutChannel(r, 0, 0);
    out.measType = 1;
    out.measOffset = 2; // U1N
    out.flags = kv::kAnoutLinear;
    out.x[0] = 0, out.x[1] = 8192, out.x[2] = 16384;
    out.y[0] = 1000, out.y[1] = 8192, out.y[2] = 15000;
    out.filterMs = 415;
    kv::canoutStoreChannel(r, 0, 0, out);
    kv::KivAnInChannel in = kv::caninChannel(r, 1, 0);
    in.x[0] = 100, in.x[1] = 16000;
    in.y[0] = 2.5f, in.y[1] = 750.0f;
    in.filterMs = 415;
    kv::caninStoreChannel(r, 1, 0, in);
    kv::KivHvInChannel hv = kv::chvinChannel(r, 3);
    hv.frequency = 5123;
    kv::chvinStoreChannel(r, 3, hv);
    r->p.logic.delayOn[0] = 1500;
    r->p.logic.delayOff[0] = 2500;
    r->p.limits.type[0] = 1;
    r->p.limits.offset[0] = 8; // U12
    r->p.limits.on[0] = 8192;
    r->p.limits.off[0] = 4096;
    kv::canoutSetConfigToPanel(r, 0);
    kv::caninSetConfigToPanel(r, 1);
    kv::chvinSetConfigToPanel(r, 3);
    kv::clogicSetConfigToPanel(r);
    kv::climitSetConfigToPanel(r);
    kv::cmeasSetConfigToPanel(r);
  }
};

struct Field {
  const char *name;
  std::function<double(kv::DeviceConfig *)> word;
  std::function<void(kv::DeviceConfig *, double)> type; // types the value and commits it
  std::function<double(kv::DeviceConfig *)> shown;
  // The words of 1e12 and -1e12 after the page's rules (none: the field's prefix scales what is
  // typed next, so the second depends on the first).
  std::optional<double> high, low;
};

template <class Callback>
Field control(const char *name, int *(*panelOf)(kv::DeviceConfig *), int *id, Callback callback,
              std::function<double(kv::DeviceConfig *)> word, std::optional<double> high, std::optional<double> low) {
  return {name,
          word,
          [=](kv::DeviceConfig *r, double v) {
            SetCtrlVal(*panelOf(r), *id, v);
            callback(*panelOf(r), *id, EVENT_COMMIT, nullptr, 0, 0);
          },
          [=](kv::DeviceConfig *r) {
            double v = 0;
            GetCtrlVal(*panelOf(r), *id, &v);
            return v;
          },
          high,
          low};
}

int *outPage(kv::DeviceConfig *r) { return &r->notebook.slot[0]; }
int *inPage(kv::DeviceConfig *r) { return &r->notebook.slot[1]; }
int *hvPage(kv::DeviceConfig *r) { return &r->notebook.slot[3]; }
int *logicPage(kv::DeviceConfig *r) { return &r->notebook.clogic; }
int *measPage(kv::DeviceConfig *r) { return &r->notebook.cmeas; }
int *dinPage(kv::DeviceConfig *r) { return &r->notebook.slot[0]; }
int *doutPage(kv::DeviceConfig *r) { return &r->notebook.slot[1]; }

Field limitCell(const char *name, int column, std::function<double(kv::DeviceConfig *)> word, double high, double low) {
  const auto cell = [=](kv::DeviceConfig *r) {
    float v = 0;
    GetTableCellVal(r->notebook.climit, CLIMIT_TABLE, MakePoint(column, 1), &v);
    return static_cast<double>(v);
  };
  return {name,
          word,
          [=](kv::DeviceConfig *r, double v) {
            SetTableCellVal(r->notebook.climit, CLIMIT_TABLE, MakePoint(column, 1), v);
            kv::cmCLIMIT(r->notebook.climit, CLIMIT_TABLE, EVENT_COMMIT, nullptr, 0, 0);
          },
          cell,
          high,
          low};
}

// Each field given no number (either sign of NaN: both reach a page), then 1e12 and -1e12.
void expectHeld(kv::DeviceConfig *r, const std::vector<Field> &fields) {
  for (const Field &f : fields) {
    const double word = f.word(r), shown = f.shown(r);
    for (const double none : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
      f.type(r, none);
      EXPECT_EQ(f.word(r), word) << f.name;
      EXPECT_EQ(f.shown(r), shown) << f.name;
    }
    if (!f.high)
      continue;
    f.type(r, 1e12);
    EXPECT_EQ(f.word(r), *f.high) << f.name;
    f.type(r, -1e12);
    EXPECT_EQ(f.word(r), *f.low) << f.name;
  }
}

TEST_F(FieldsOfNoNumber, KeepTheRecordsWordAndValuesPastTheRangeAreHeldToIt) {
  const auto out = [](kv::DeviceConfig *r) { return kv::canoutChannel(r, 0, 0); };
  const auto in = [](kv::DeviceConfig *r) { return kv::caninChannel(r, 1, 0); };
  const std::vector<Field> fields{
      control(
          "logic delay on", logicPage, &CLOGIC_DELAYON, kv::cmCLOGIC,
          [](kv::DeviceConfig *r) { return r->p.logic.delayOn[0]; }, 65000, 0),
      control(
          "logic delay off", logicPage, &CLOGIC_DELAYOFF, kv::cmCLOGIC,
          [](kv::DeviceConfig *r) { return r->p.logic.delayOff[0]; }, 65000, 0),
      control(
          "output settling time", outPage, &CANOUT_FILT1, kv::cmCANOUT,
          [=](kv::DeviceConfig *r) { return out(r).filterMs; }, 60000, 10),
      control(
          "output quantity point", outPage, &CANOUT_X11, kv::cmCANOUT, [=](kv::DeviceConfig *r) { return out(r).x[1]; },
          16384, 0),
      control(
          "output signal point", outPage, &CANOUT_Y11, kv::cmCANOUT, [=](kv::DeviceConfig *r) { return out(r).y[1]; },
          15000, 1000),
      control(
          "input settling time", inPage, &CANIN_FILT1, kv::cmCANIN, [=](kv::DeviceConfig *r) { return in(r).filterMs; },
          30000, 25),
      control(
          "input signal point", inPage, &CANIN_X10, kv::cmCANIN, [=](kv::DeviceConfig *r) { return in(r).x[0]; }, 16000,
          0), // stops at the upper point
      control(
          "input physical value", inPage, &CANIN_Y10, kv::cmCANIN, [=](kv::DeviceConfig *r) { return in(r).y[0]; },
          std::nullopt, std::nullopt),
      control(
          "high-voltage frequency", hvPage, &CHVIN_NETZ, kv::cmCHVIN,
          [](kv::DeviceConfig *r) { return kv::chvinChannel(r, 3).frequency; }, 6500, 4500),
      control(
          "rated frequency", measPage, &CMEAS_RATEDFREQ, kv::cmCMEAS,
          [](kv::DeviceConfig *r) { return r->p.meas.frequency; }, std::nullopt, std::nullopt),
      control(
          "rated primary voltage", measPage, &CMEAS_URPRIM, kv::cmCMEAS,
          [](kv::DeviceConfig *r) { return r->p.meas.vtPrimary; }, std::nullopt, std::nullopt),
      control(
          "rated secondary voltage", measPage, &CMEAS_URSEC, kv::cmCMEAS,
          [](kv::DeviceConfig *r) { return r->p.meas.vtSecondary; }, std::nullopt, std::nullopt),
      control(
          "rated primary current", measPage, &CMEAS_IRPRIM, kv::cmCMEAS,
          [](kv::DeviceConfig *r) { return r->p.meas.ctPrimary; }, std::nullopt, std::nullopt),
      control(
          "rated secondary current", measPage, &CMEAS_IRSEC, kv::cmCMEAS,
          [](kv::DeviceConfig *r) { return r->p.meas.ctSecondary; }, std::nullopt, std::nullopt),
      limitCell(
          "limit on", 2, [](kv::DeviceConfig *r) { return r->p.limits.on[0]; }, 16384, 0),
      limitCell(
          "limit off", 3, [](kv::DeviceConfig *r) { return r->p.limits.off[0]; }, 16384, 0),
  };
  expectHeld(r, fields);
}

TEST_F(FieldsOfNoNumber, TheMeterFieldsOfTheDigitalPagesToo) {
  fitModules(r, {0x43, 0x44, 0, 0}); // a digital input, a digital output
  kv::KivDinChannel in = kv::cdinChannel(r, 0, 0);
  in.pulseConstant = 2.5f;
  kv::cdinStoreChannel(r, 0, 0, in);
  kv::KivDoutChannel out = kv::cdoutChannel(r, 1, 0);
  out.meterType = 7; // a device meter: the output pulses
  out.meterOffset = 0;
  out.pulseRate = 2.5f;
  kv::cdoutStoreChannel(r, 1, 0, out);
  kv::cdinSetConfigToPanel(r, 0);
  kv::cdoutSetConfigToPanel(r, 1);
  expectHeld(r, {
                    control(
                        "input pulse constant", dinPage, kv::kCdinChannels[0].meter, kv::cmCDIN,
                        [](kv::DeviceConfig *r) { return kv::cdinChannel(r, 0, 0).pulseConstant; }, std::nullopt,
                        std::nullopt),
                    control(
                        "output pulse rate", doutPage, kv::kCdoutChannels[0].pulse, kv::cmCDOUT,
                        [](kv::DeviceConfig *r) { return kv::cdoutChannel(r, 1, 0).pulseRate; }, 1e6, 0),
                });
}

// The display and logger pages need a read device: the read opens them.
class DisplayAndLoggerFieldsOfNoNumber : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    // The logger's time units: a duration is read through its unit's word.
    hostWords().insert(
        {{672, "Sekunden"}, {671, "Minuten"}, {1101, "Stunden"}, {669, "Tage"}, {668, "Monate"}, {667, "Jahre"}});
    device().fullProfile(5);
    device().reg(2200) = 4; // a display fitted
    kv::KivDisplaySettings fresh;
    kv::cdisplaySetDefaults(fresh);
    fresh.refRate = 7;
    fresh.utc = 90;
    device().set(4401, &fresh, kv::kDisplayImageBytes);
    r = &addDevice(5);
    ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
    ASSERT_GT(r->notebook.display[0], 0);
    ASSERT_GT(r->notebook.clogger, 0);
    r->p.mean.group[0].interval = 900;
  }
  // The partitions share one memory: one row's fault (a partition given the free memory) would
  // hide the next row's, so each row starts from the same division.
  void divideTheMemory() {
    const std::uint16_t pages[7] = {100, 1000, 1000, 50, 100, 100, 100};
    std::memcpy(r->p.logger.block.partitionPages, pages, sizeof pages);
    kv::cloggerSetConfigToPanel(r);
  }
};

int *displayPage(kv::DeviceConfig *r) { return &r->notebook.display[0]; }
int *loggerPage(kv::DeviceConfig *r) { return &r->notebook.clogger; }

TEST_F(DisplayAndLoggerFieldsOfNoNumber, KeepTheRecordsWord) {
  expectHeld(r, {
                    control(
                        "display refresh rate", displayPage, &CDISPLAY_REFRATE, kv::cmCDISPLAY,
                        [](kv::DeviceConfig *r) { return r->p.displays.display[0].refRate; }, 50, 4),
                    control(
                        "display time zone", displayPage, &CDISPLAY_UTC, kv::cmCDISPLAY,
                        [](kv::DeviceConfig *r) { return r->p.displays.display[0].utc; }, 840, -840),
                });
  const auto partition = [](int k) { return [k](kv::DeviceConfig *r) { return r->p.logger.block.partitionPages[k]; }; };
  for (const Field &f : {
           control("logger duration of a timed partition", loggerPage, kv::kCloggerRows[kv::kLogT1].duration,
                   kv::cmCLOGGER, partition(kv::kLogT1), std::nullopt, std::nullopt),
           control("logger count of an event partition", loggerPage, kv::kCloggerRows[kv::kLogEvents].duration,
                   kv::cmCLOGGER, partition(kv::kLogEvents), std::nullopt, std::nullopt),
           control("logger share of the memory", loggerPage, kv::kCloggerRows[kv::kLogT1].memory, kv::cmCLOGGER,
                   partition(kv::kLogT1), std::nullopt, std::nullopt),
       }) {
    divideTheMemory();
    expectHeld(r, {f});
  }
}

} // namespace
} // namespace kivtest
