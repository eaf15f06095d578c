// The measured-values page's texts: the symbol labels and unit texts, set only when the network
// form or a prefix changed, leave the page after a run of samples as the page built afresh for
// the last of them; the frequency is written digit for digit as printf writes it.
#include "fixture.h"

#include <qxm/core/version_word.h>
#include <qxm/device_clock/clock.h>
#include <qxm/framework/unit.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/vmean.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/sorn/visu/vmean.h>
#include <qxm/sorn/visu/vmeas.h>
#include <qxm/ui/model.h>
#include <qxm/visu/unit_text.h>
#include <qxm/visu/visu.h>
#include <qxm/wiring/detector_phase.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kMeasPage = 0x101;
constexpr int kMeanPage = 0x601;

// Every live control: visibility, dimming, label, text, a shown control's decimals and value bit
// for bit. The slide is left out (it counts the samples taken), and so are the value and decimals
// of a hidden field (a form's unused fields keep what an earlier form wrote there).
std::string fullLook(int panel) {
  const qxui::Panel *p = qxui::findPanel(panel);
  if (!p)
    return "no panel";
  std::ostringstream o;
  for (const qxui::Control &c : p->controls) {
    if (!c.live() || c.id == sn::VMEAS_SLIDE)
      continue;
    const bool visible = (c.flags & qxui::CF_VISIBLE) != 0;
    int decimals = -1;
    if (!visible || GetCtrlAttribute(panel, c.id, ATTR_PRECISION, &decimals) < 0)
      decimals = -1;
    o << c.id << ":" << (visible ? 1 : 0) << ((c.flags & qxui::CF_DIMMED) ? 1 : 0) << " [" << c.label << "|" << c.text
      << "|" << (visible ? std::bit_cast<std::uint64_t>(c.number) : 0) << "|" << decimals << "]\n";
  }
  return o.str();
}

using MeasTexts = Core;

TEST_F(MeasTexts, EveryChangeOfFormOrPrefixShowsAsOnAFreshPage) {
  sn::DeviceConfig &r = addDevice(kA);
  r.p.hw.versionMu = qxm::core::versionMake(1, 18, 1543);
  const auto open = [&] {
    deviceSetDevice(kA);
    deviceDispParPanel(kMeasPage);
    return r.panel(sn::SLOT_VMEAS);
  };
  struct Step {
    const char *change;
    int form;
    float uNominal, iNominal;
    bool language; // the page's language updated before the sample is shown
  } const steps[] = {
      {"a four-wire sample", 4, 400, 5, false},
      {"the same once more", 4, 400, 5, false},
      {"a single-voltage sample: the labels change, no prefix", 0, 400, 5, false},
      {"1 A: only the power prefix changes", 0, 400, 1, false},
      {"20 kV: voltage and power prefixes", 0, 20000, 1, false},
      {"one line voltage, same prefixes", 33, 20000, 1, false},
      {"the language updated", 33, 20000, 1, true},
      {"1200 A: the current prefix", 33, 20000, 1200, false},
      {"back to four wires and 400 V / 5 A", 4, 400, 5, false},
      {"two voltages", 5, 400, 5, false},
  };
  const auto apply = [&](const Step &s) {
    r.p.meas.netzform = static_cast<std::uint8_t>(s.form);
    qxm::drivercore::History *h = sn::visuHistory(r, 1);
    ASSERT_NE(h, nullptr);
    if (h->capacity() == 0) {
      ASSERT_TRUE(h->start());
    }
    sn::SornMeasSample sample{};
    sample.netzform = static_cast<std::uint8_t>(s.form);
    sample.uNominal = s.uNominal;
    sample.iNominal = s.iNominal;
    for (int k = 0; k < sn::kMeasValues; ++k)
      sample.values[k] = 1.5f + static_cast<float>(k);
    sample.values[sn::kMiF] = 50.0625f;
    std::memcpy(h->append(), &sample, sizeof sample);
    if (s.language)
      sn::vmeasUpdateLanguage(&r);
    sn::vmeasVisuToPanel(&r, -1);
  };
  ASSERT_GT(open(), 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    apply(s);
    const std::string late = fullLook(r.panel(sn::SLOT_VMEAS));
    sn::vmeasHidePanel(&r);
    ASSERT_GT(open(), 0);
    apply(s);
    EXPECT_EQ(late, fullLook(r.panel(sn::SLOT_VMEAS)));
  }
}

// A control that other code changed after the page set it (shown, hidden, dimmed, relabelled,
// given another unit, other decimals) is set again by the next sample, whether that sample is
// the same as before or another: the panel then looks as one built afresh and given the sample
// once, though nothing the page's own keys hold changed.
TEST_F(MeasTexts, ControlsOtherCodeChangedAreSetAgain) {
  sn::DeviceConfig &r = addDevice(kA);
  r.p.hw.versionMu = qxm::core::versionMake(1, 18, 1543);
  const auto open = [&] {
    deviceSetDevice(kA);
    deviceDispParPanel(kMeasPage);
    return r.panel(sn::SLOT_VMEAS);
  };
  const auto show = [&](int form, float first) {
    r.p.meas.netzform = static_cast<std::uint8_t>(form);
    qxm::drivercore::History *h = sn::visuHistory(r, 1);
    ASSERT_NE(h, nullptr);
    if (h->capacity() == 0) {
      ASSERT_TRUE(h->start());
    }
    sn::SornMeasSample sample{};
    sample.netzform = static_cast<std::uint8_t>(form);
    sample.uNominal = 400;
    sample.iNominal = 5;
    for (int k = 0; k < sn::kMeasValues; ++k)
      sample.values[k] = first + static_cast<float>(k);
    sample.values[sn::kMiF] = 50.0625f;
    std::memcpy(h->append(), &sample, sizeof sample);
    sn::vmeasVisuToPanel(&r, -1);
  };
  struct Step {
    const char *change;
    int form;
    bool moved; // the next sample's values differ from the last
    void (*other)(int panel);
  } const steps[] = {
      {"a shown value hidden", 4, false, [](int p) { SetCtrlAttribute(p, sn::VMEAS_U2N, ATTR_VISIBLE, 0); }},
      {"a hidden value shown", 0, false, [](int p) { SetCtrlAttribute(p, sn::VMEAS_U2N, ATTR_VISIBLE, 1); }},
      {"a unit and a wiring element shown, the sample moved", 0, true,
       [](int p) {
         SetCtrlAttribute(p, sn::VMEAS_UU12, ATTR_VISIBLE, 1);
         SetCtrlAttribute(p, sn::VMEAS_LINE2, ATTR_VISIBLE, 1);
       }},
      {"the check's button dimmed", 4, false, [](int p) { SetCtrlAttribute(p, sn::VMEAS_CONNERR, ATTR_DIMMED, 1); }},
      {"a phase row's lamp hidden", 4, false, [](int p) { SetCtrlAttribute(p, sn::VMEAS_L2_2, ATTR_VISIBLE, 0); }},
      {"a label", 4, false, [](int p) { SetCtrlAttribute(p, sn::VMEAS_U1N, ATTR_LABEL_TEXT, "Ux"); }},
      {"a label, the sample moved", 0, true, [](int p) { SetCtrlAttribute(p, sn::VMEAS_I1, ATTR_LABEL_TEXT, "Ix"); }},
      {"a voltage unit", 4, false, [](int p) { SetCtrlVal(p, sn::VMEAS_UU1N, "mV"); }},
      {"a power unit", 4, false, [](int p) { SetCtrlVal(p, sn::VMEAS_UQ, "var?"); }},
      {"a power's decimals", 4, false, [](int p) { SetCtrlAttribute(p, sn::VMEAS_P, ATTR_PRECISION, 6); }},
      {"a special value's decimals, the sample moved", 4, true,
       [](int p) { SetCtrlAttribute(p, sn::VMEAS_U1N, ATTR_PRECISION, 0); }},
      {"a factor's value", 4, false, [](int p) { SetCtrlVal(p, sn::VMEAS_PF1, -7.0); }},
      {"the frequency's text", 4, false, [](int p) { SetCtrlVal(p, sn::VMEAS_F, "?"); }},
      {"the check's lamps shown and lit, their 'OK' shown", 4, false,
       [](int p) {
         SetCtrlAttribute(p, sn::VMEAS_KLED, ATTR_VISIBLE, 1);
         SetCtrlVal(p, sn::VMEAS_KLED, 1);
         SetCtrlAttribute(p, sn::VMEAS_ST2, ATTR_VISIBLE, 1);
         SetCtrlAttribute(p, sn::VMEAS_SOK, ATTR_VISIBLE, 1);
       }},
  };
  ASSERT_GT(open(), 0);
  float first = 1.5f;
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    show(st.form, first);
    st.other(r.panel(sn::SLOT_VMEAS));
    if (st.moved)
      first += 0.25f;
    show(st.form, first);
    const std::string late = fullLook(r.panel(sn::SLOT_VMEAS));
    sn::vmeasHidePanel(&r);
    ASSERT_GT(open(), 0);
    show(st.form, first);
    EXPECT_EQ(late, fullLook(r.panel(sn::SLOT_VMEAS)));
  }
}

// The power table's phase-row lamps follow the record's quantity view of P1-P3 for every form
// the device can be given and both sides of the firmware that brought the mean current.
TEST_F(MeasTexts, PhaseRowsFollowTheQuantityView) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  deviceDispParPanel(kMeasPage);
  const int panel = r.panel(sn::SLOT_VMEAS);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(r, 1);
  ASSERT_TRUE(h && h->start());
  const int lamps[3] = {sn::VMEAS_L1_2, sn::VMEAS_L2_2, sn::VMEAS_L3_2};
  for (const int build : {1542, 1543})
    for (const int form : {0, 1, 2, 3, 4, 5, 17, 19, 20, 33, 49}) {
      SCOPED_TRACE("form " + std::to_string(form) + ", build " + std::to_string(build));
      r.p.hw.versionMu = qxm::core::versionMake(1, 18, build);
      r.p.meas.netzform = static_cast<std::uint8_t>(form);
      sn::SornMeasSample sample{};
      sample.netzform = static_cast<std::uint8_t>(form);
      sample.uNominal = 400;
      sample.iNominal = 5;
      std::memcpy(h->append(), &sample, sizeof sample);
      sn::vmeasVisuToPanel(&r, -1);
      const sn::MeasTypeView view = sn::meastypeView(r);
      for (int k = 0; k < 3; ++k) {
        int visible = -1;
        GetCtrlAttribute(panel, lamps[k], ATTR_VISIBLE, &visible);
        EXPECT_EQ(visible, sn::meastypeIsValid(view, 0x10E + k) ? 1 : 0) << "P" << k + 1;
      }
    }
}

// The wiring lamps of a shown sample with the check switched off, on, and off again: as a panel
// built afresh and given the sample's fault mask (none while the check is off).
TEST_F(MeasTexts, WiringLampsFollowTheSwitch) {
  sn::DeviceConfig &r = addDevice(kA);
  r.p.meas.netzform = 4;
  deviceSetDevice(kA);
  deviceDispParPanel(kMeasPage);
  const int panel = r.panel(sn::SLOT_VMEAS);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(r, 1);
  ASSERT_TRUE(h && h->start());
  // Four wires with the second phase's voltage missing.
  sn::SornMeasSample sample{};
  sample.netzform = 4;
  sample.uNominal = 400;
  sample.iNominal = 5;
  for (int k = 0; k < 3; ++k) {
    sample.values[sn::kMiU1N + k] = k == 1 ? 0.0f : 230.0f;
    sample.values[sn::kMiU12 + k] = 400;
    sample.values[sn::kMiI1 + k] = 5;
    sample.values[sn::kMiPF + 1 + k] = 1;
    sample.values[sn::kMiUF12 + k] = 120;
  }
  std::memcpy(h->append(), &sample, sizeof sample);
  qxm::framework::PhaseState state;
  sn::phaseCopyMeasData(sample, state);
  const auto mask = static_cast<std::uint32_t>(
      qxm::wiring::connGetErrorBitMask(qxm::wiring::detectorInput(state), qxm::wiring::sornMaskStrategy()));
  ASSERT_NE(mask, 0u);
  const int lamps[] = {sn::VMEAS_SKLEMM, sn::VMEAS_KLED, sn::VMEAS_SOK, sn::VMEAS_ST1, sn::VMEAS_ST2,
                       sn::VMEAS_ST3,    sn::VMEAS_ST4,  sn::VMEAS_U1N, sn::VMEAS_U2N, sn::VMEAS_I1};
  const auto look = [&](int p) {
    std::ostringstream o;
    for (const int c : lamps) {
      int visible = -1, colour = -1;
      GetCtrlAttribute(p, c, ATTR_VISIBLE, &visible);
      GetCtrlAttribute(p, c, ATTR_LABEL_COLOR, &colour);
      o << c << ":" << visible << "/" << colour;
      if (c != sn::VMEAS_U1N && c != sn::VMEAS_U2N && c != sn::VMEAS_I1) {
        int lit = -1;
        GetCtrlVal(p, c, &lit);
        o << "/" << lit;
      }
      o << " ";
    }
    return o.str();
  };
  for (const int on : {0, 1, 0}) {
    SCOPED_TRACE(on ? "the check on" : "the check off");
    SetCtrlVal(panel, sn::VMEAS_ANSCHL, on);
    sn::vmeasVisuToPanel(&r, -1);
    const int fresh = sn::BuildVMEAS(0);
    ASSERT_GT(fresh, 0);
    SetCtrlVal(fresh, sn::VMEAS_ANSCHL, on);
    sn::vmeasConnectionErrorToPanel(fresh, on ? mask : 0);
    EXPECT_EQ(look(panel), look(fresh));
    DiscardPanel(fresh);
  }
}

// The date and time of the shown sample, on the measured-values and the mean-values page, after
// every step of a run (a stamp shown again, the time overwritten by other code, a later stamp,
// one marked not set) read as the clock writes the stamp on a panel built afresh.
TEST_F(MeasTexts, StampShownAsTheClockWritesIt) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  const std::uint32_t now = qxm::device_clock::cclockGetCurrentTimeStamp();
  struct Page {
    int code, slot, historyPage;
    const int *date, *time; // the ids are given when a panel is built
    int (*build)(int);
    void (*show)(sn::DeviceConfig &, std::uint32_t);
  } const pages[] = {
      {kMeasPage, sn::SLOT_VMEAS, 1, &sn::VMEAS_DATE, &sn::VMEAS_TIME, sn::BuildVMEAS,
       [](sn::DeviceConfig &d, std::uint32_t stamp) {
         sn::SornMeasSample sample{};
         sample.stamp = stamp;
         sample.netzform = 4;
         sample.uNominal = 400;
         sample.iNominal = 5;
         std::memcpy(sn::visuHistory(d, 1)->append(), &sample, sizeof sample);
         sn::vmeasVisuToPanel(&d, -1);
       }},
      {kMeanPage, sn::SLOT_VMEAN, 6, &sn::VMEAN_DATE, &sn::VMEAN_TIME, sn::BuildVMEAN,
       [](sn::DeviceConfig &d, std::uint32_t stamp) {
         sn::SornMeanSample sample{};
         sample.stamp = stamp;
         std::memcpy(sn::visuHistory(d, 6)->append(), &sample, sizeof sample);
         sn::vmeanVisuToPanel(&d, -1);
       }},
  };
  struct Step {
    const char *change;
    std::uint32_t stamp;
    bool overwritten; // the time control given another text before the sample is shown
  } const steps[] = {
      {"a stamp", now, false},
      {"the same stamp again", now, false},
      {"the time overwritten", now, true},
      {"a second later", now + 1, false},
      {"a day later", now + 86400, false},
      {"a stamp not set", 0, false},
      {"a stamp again", now, false},
  };
  const auto texts = [](int p, int date, int time) {
    std::string t;
    if (const qxui::Panel *panel = qxui::findPanel(p))
      for (const qxui::Control &c : panel->controls)
        if (c.live() && (c.id == date || c.id == time))
          t += (c.id == date ? "date " : "time ") + c.text + " ";
    return t;
  };

  for (const Page &g : pages) {
    deviceDispParPanel(g.code);
    const int panel = r.panel(static_cast<sn::SornPanelSlot>(g.slot));
    ASSERT_GT(panel, 0);
    qxm::drivercore::History *h = sn::visuHistory(r, g.historyPage);
    ASSERT_TRUE(h && h->start());
    for (const Step &s : steps) {
      SCOPED_TRACE(std::string(s.change) + " on page " + std::to_string(g.code));
      if (s.overwritten)
        SetCtrlVal(panel, *g.time, "00:00:00");
      g.show(r, s.stamp);
      const int fresh = g.build(0);
      ASSERT_GT(fresh, 0);
      qxm::device_clock::cclockTimeStampToControl(fresh, *g.date, *g.time, s.stamp, 1);
      EXPECT_EQ(texts(panel, *g.date, *g.time), texts(fresh, *g.date, *g.time));
      EXPECT_EQ(s.stamp < qxm::device_clock::kStampFirstValid,
                texts(panel, *g.date, *g.time).find("---") != std::string::npos)
          << texts(panel, *g.date, *g.time);
      DiscardPanel(fresh);
    }
  }
}

// The mean-values page's unit and symbol texts, written only when what they are made from
// changed, after a run of samples and list changes look as on the page built afresh for each.
TEST_F(MeasTexts, MeanRowTextsShowAsOnAFreshPage) {
  sn::DeviceConfig &r = addDevice(kA);
  const auto open = [&] {
    deviceSetDevice(kA);
    deviceDispParPanel(kMeanPage);
    return r.panel(sn::SLOT_VMEAN);
  };
  constexpr std::uint16_t kP = 0x10D, kQ = 0x111, kMean = 0x0E00, kMeter = 0x0801;
  struct Step {
    const char *change;
    std::uint16_t code2, unit1, listFirst;
    int meterAt; // the digital module counting meter 1
  } const steps[] = {
      {"a list", kP, 1, kP, 2},
      {"the same again", kP, 1, kP, 2},
      {"row 1's unit", kP, 7, kP, 2},
      {"row 2 a mean value", kMean, 7, kP, 2},
      {"the mean list's first entry", kMean, 7, kQ, 2},
      {"row 2 an I/O meter", kMeter, 7, kQ, 2},
      {"the meter on another module", kMeter, 7, kQ, 4},
      {"row 2 none", 0, 7, kQ, 4},
  };
  const auto apply = [&](const Step &st) {
    r.p.mean.meanType[0] = st.listFirst;
    for (int p = 0; p < 8; ++p)
      r.p.io[p].digital.unitCode = p == st.meterAt ? 0x0801 : 0;
    qxm::drivercore::History *h = sn::visuHistory(r, 6);
    ASSERT_NE(h, nullptr);
    if (h->capacity() == 0) {
      ASSERT_TRUE(h->start());
    }
    sn::SornMeanSample sample{};
    sample.codes[0] = kQ;
    sample.codes[1] = st.code2;
    sample.units[0] = st.unit1;
    for (int k = 0; k < sn::kMeanValues; ++k)
      sample.last[k] = sample.trend[k] = 2.5f * static_cast<float>(k);
    std::memcpy(h->append(), &sample, sizeof sample);
    sn::vmeanVisuToPanel(&r, -1);
  };
  const auto look = [&] {
    const int panel = r.panel(sn::SLOT_VMEAN);
    std::string t;
    if (const qxui::Panel *p = qxui::findPanel(panel))
      for (const qxui::Control &c : p->controls)
        if (c.live() && c.id != sn::VMEAN_SLIDE)
          t += std::to_string(c.id) + "[" + c.label + "|" + c.text + "|" +
               std::to_string(std::bit_cast<std::uint64_t>(c.number)) + "] ";
    return t;
  };
  ASSERT_GT(open(), 0);
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    apply(st);
    const std::string late = look();
    sn::vmeanHidePanel(&r);
    ASSERT_GT(open(), 0);
    apply(st);
    EXPECT_EQ(late, look());
  }
}

// The mean page the same: a row's symbol, unit or decimals that other code changed are set again
// by the next sample, the same or another, as on a page built afresh and given it once.
TEST_F(MeasTexts, MeanRowsOtherCodeChangedAreSetAgain) {
  sn::DeviceConfig &r = addDevice(kA);
  const auto open = [&] {
    deviceSetDevice(kA);
    deviceDispParPanel(kMeanPage);
    return r.panel(sn::SLOT_VMEAN);
  };
  const auto show = [&](float first) {
    qxm::drivercore::History *h = sn::visuHistory(r, 6);
    ASSERT_NE(h, nullptr);
    if (h->capacity() == 0) {
      ASSERT_TRUE(h->start());
    }
    sn::SornMeanSample sample{};
    sample.codes[0] = 0x111;
    sample.codes[1] = 0x10D;
    sample.units[0] = 1;
    for (int k = 0; k < sn::kMeanValues; ++k)
      sample.last[k] = sample.trend[k] = first + 2.5f * static_cast<float>(k);
    std::memcpy(h->append(), &sample, sizeof sample);
    sn::vmeanVisuToPanel(&r, -1);
  };
  const auto look = [&] {
    const int panel = r.panel(sn::SLOT_VMEAN);
    std::string t;
    if (const qxui::Panel *p = qxui::findPanel(panel))
      for (const qxui::Control &c : p->controls)
        if (c.live() && c.id != sn::VMEAN_SLIDE) {
          int decimals = -1;
          if (GetCtrlAttribute(panel, c.id, ATTR_PRECISION, &decimals) < 0)
            decimals = -1;
          t += std::to_string(c.id) + "[" + c.label + "|" + c.text + "|" +
               std::to_string(std::bit_cast<std::uint64_t>(c.number)) + "|" + std::to_string(decimals) + "] ";
        }
    return t;
  };
  const sn::VmeanRow first = sn::vmeanRow(1), second = sn::vmeanRow(2);
  struct Step {
    const char *change;
    bool moved;
    int *control;
    enum { kText, kPrecision } what;
  } const steps[] = {
      {"a row's symbol", false, first.m, Step::kText},
      {"a row's unit", false, second.unit, Step::kText},
      {"a row's unit, the sample moved", true, first.unit, Step::kText},
      {"a trend's decimals", false, first.trend, Step::kPrecision},
      {"a last value's decimals, the sample moved", true, second.last, Step::kPrecision},
  };
  ASSERT_GT(open(), 0);
  float value = 0.5f;
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    show(value);
    const int panel = r.panel(sn::SLOT_VMEAN);
    if (st.what == Step::kText)
      SetCtrlVal(panel, *st.control, "??");
    else
      SetCtrlAttribute(panel, *st.control, ATTR_PRECISION, 0);
    if (st.moved)
      value += 0.25f;
    show(value);
    const std::string late = look();
    sn::vmeanHidePanel(&r);
    ASSERT_GT(open(), 0);
    show(value);
    EXPECT_EQ(late, look());
  }
}

// A mean sample's unit codes and scaling after every change of what the record's quantity view
// is made from, as the view itself gives them for the record at that point.
TEST_F(MeasTexts, MeanUnitsFollowEveryChangeOfTheRecord) {
  sn::DeviceConfig &r = addDevice(kA);
  const std::uint16_t list[] = {0x101, 0x10A, 0x10D, 0x0E00, 0x0801, 0x111, 0x119, 0};
  std::copy(std::begin(list), std::end(list), r.p.mean.meanType);
  struct Step {
    const char *change;
    void (*apply)(sn::DeviceConfig &);
    bool unitsMove; // whether some row's unit code is another than before
  } const steps[] = {
      {"as delivered", [](sn::DeviceConfig &) {}, true},
      {"nothing changed", [](sn::DeviceConfig &) {}, false},
      {"a 20 kV transformer", [](sn::DeviceConfig &d) { d.p.meas.uPrim = 20000; }, true},
      {"a 1200 A transformer", [](sn::DeviceConfig &d) { d.p.meas.iPrim = 1200; }, true},
      {"the mean list's first entry", [](sn::DeviceConfig &d) { d.p.mean.meanType[0] = 0x10D; }, true},
      {"an empty row given a quantity", [](sn::DeviceConfig &d) { d.p.mean.meanType[7] = 0x102; }, true},
      {"the rated frequency, which no unit follows", [](sn::DeviceConfig &d) { d.p.meas.ratedFreq = 60; }, false},
      {"back to 5 A", [](sn::DeviceConfig &d) { d.p.meas.iPrim = 5; }, true},
      {"back to 400 V", [](sn::DeviceConfig &d) { d.p.meas.uPrim = 400; }, true},
  };
  std::vector<std::uint16_t> before;
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply(r);
    sn::SornMeanSample s{};
    for (int n = 0; n < sn::kMeanValues; ++n)
      s.last[n] = s.trend[n] = 1000.0f + static_cast<float>(n);
    sn::vmeanCalcAdditionalValues(r, s);
    const sn::MeasTypeView view = sn::meastypeView(r);
    std::vector<std::uint16_t> units;
    for (int n = 0; n < sn::kMeanValues; ++n) {
      const int unit = sn::cfloatGetUnitCode(view, r.p.mean.meanType[n]);
      const float f = qxm::framework::unitGetFactor(unit);
      const float scaled =
          f > 0 || std::isnan(f) ? (1000.0f + static_cast<float>(n)) / f : 1000.0f + static_cast<float>(n);
      EXPECT_EQ(s.codes[n], r.p.mean.meanType[n]) << "row " << n + 1;
      EXPECT_EQ(s.units[n], unit) << "row " << n + 1;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.last[n]), std::bit_cast<std::uint32_t>(scaled)) << "row " << n + 1;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.trend[n]), std::bit_cast<std::uint32_t>(scaled)) << "row " << n + 1;
      units.push_back(s.units[n]);
    }
    EXPECT_EQ(units != before, st.unitsMove);
    before = units;
  }
}

// The frequency field after every step of a run (the same frequency again, another, the same
// frequency in another range, out of range, not a number, the field written over by other code)
// holds the text written for that frequency and range.
TEST_F(MeasTexts, FrequencyShownForEverySampleAndRange) {
  sn::DeviceConfig &r = addDevice(kA);
  r.p.meas.netzform = 4;
  deviceSetDevice(kA);
  deviceDispParPanel(kMeasPage);
  int panel = r.panel(sn::SLOT_VMEAS);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(r, 1);
  ASSERT_TRUE(h && h->start());
  enum class Before { Nothing, Overwritten, Rebuilt };
  struct Step {
    const char *change;
    float hz;
    int range;
    Before before; // the field given another text, or the page built again, before the sample
  } const steps[] = {
      {"50 Hz", 50.0625f, 0, Before::Nothing},
      {"the same again", 50.0625f, 0, Before::Nothing},
      {"a hair higher", std::nextafter(50.0625f, 60.0f), 0, Before::Nothing},
      {"a hair higher, the same text", std::nextafter(std::nextafter(50.0625f, 60.0f), 60.0f), 0, Before::Nothing},
      {"the same in the 360-440 Hz range", std::nextafter(50.0625f, 60.0f), 4, Before::Nothing},
      {"the range's own frequency", 400.125f, 4, Before::Nothing},
      {"the same in the first range", 400.125f, 0, Before::Nothing},
      {"not a number", std::nanf(""), 0, Before::Nothing},
      {"the field written over", std::nanf(""), 0, Before::Overwritten},
      {"not a number once more", std::nanf(""), 0, Before::Nothing},
      {"50 Hz again", 50.0625f, 0, Before::Nothing},
      {"the page built again", 50.0625f, 0, Before::Rebuilt},
      {"the field written over, then the same text", 50.0625f, 0, Before::Overwritten},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    if (st.before == Before::Overwritten)
      SetCtrlVal(panel, sn::VMEAS_F, "0");
    if (st.before == Before::Rebuilt) {
      sn::vmeasHidePanel(&r);
      deviceDispParPanel(kMeasPage);
      panel = r.panel(sn::SLOT_VMEAS);
      ASSERT_GT(panel, 0);
      h = sn::visuHistory(r, 1);
      ASSERT_NE(h, nullptr);
      if (h->capacity() == 0) {
        ASSERT_TRUE(h->start());
      }
    }
    sn::SornMeasSample sample{};
    sample.netzform = 4;
    sample.uNominal = 400;
    sample.iNominal = 5;
    sample.freqRange = static_cast<std::uint8_t>(st.range);
    sample.values[sn::kMiF] = st.hz;
    std::memcpy(h->append(), &sample, sizeof sample);
    sn::vmeasVisuToPanel(&r, -1);
    char expected[64], shown[64] = {};
    sn::vmeasFrequencyText(st.hz, st.range, expected, sizeof expected);
    GetCtrlVal(panel, sn::VMEAS_F, shown);
    EXPECT_STREQ(shown, expected);
  }
}

// A voltage, a current and a power field and their units after every step of a run of nominal
// values (the same again, the current alone, the voltage alone, both, a current not a number) hold
// what the prefixes of that step's nominal values give.
TEST_F(MeasTexts, PrefixesFollowEveryChangeOfTheNominalValues) {
  sn::DeviceConfig &r = addDevice(kA);
  r.p.meas.netzform = 4;
  deviceSetDevice(kA);
  deviceDispParPanel(kMeasPage);
  const int panel = r.panel(sn::SLOT_VMEAS);
  ASSERT_GT(panel, 0);
  qxm::drivercore::History *h = sn::visuHistory(r, 1);
  ASSERT_TRUE(h && h->start());
  struct Step {
    const char *change;
    float u, i;
  } const steps[] = {
      {"400 V / 5 A", 400, 5},
      {"the same again", 400, 5},
      {"1 A: the power prefix", 400, 1},
      {"20 kV: the voltage and power prefixes", 20000, 1},
      {"1200 A: the current prefix", 20000, 1200},
      {"400 V with 1200 A", 400, 1200},
      {"a current not a number", 400, std::nanf("")},
      {"400 V / 5 A again", 400, 5},
  };
  namespace ov = qxm::visu;
  namespace qm = qxm::measurement;
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    sn::SornMeasSample sample{};
    sample.netzform = 4;
    sample.uNominal = st.u;
    sample.iNominal = st.i;
    for (int k = 0; k < sn::kMeasValues; ++k)
      sample.values[k] = 12345.5f + static_cast<float>(k);
    std::memcpy(h->append(), &sample, sizeof sample);
    sn::vmeasVisuToPanel(&r, -1);
    const int u = qm::cmeasCalcUnitIndex(st.u, 1), i = qm::cmeasCalcUnitIndex(st.i, 1),
              p = qm::cmeasCalcPowerIndex(st.u, st.i);
    struct Field {
      int value, unit, quantity, prefix;
      ov::UnitClass unitClass;
    } const fields[] = {
        {sn::VMEAS_U2N, sn::VMEAS_UU2N, 2, u, ov::UnitClass::Voltage},
        {sn::VMEAS_I2, sn::VMEAS_UI2, 10, i, ov::UnitClass::Current},
        {sn::VMEAS_P, sn::VMEAS_UP, 13, p, ov::UnitClass::ActivePower},
    };
    for (const Field &f : fields) {
      double shown = 0;
      char unit[32] = {};
      GetCtrlVal(panel, f.value, &shown);
      GetCtrlVal(panel, f.unit, unit);
      const double expected = static_cast<double>(sample.values[f.quantity]) / ov::vmeasPrefixFactor(f.prefix);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(shown), std::bit_cast<std::uint64_t>(expected))
          << "quantity " << f.quantity;
      EXPECT_STREQ(unit, ov::vpageUnitText(f.unitClass, f.prefix)) << "quantity " << f.quantity;
    }
  }
}

// The voltage angles a completed sample carries after every step of a run (the same values again,
// one phase a hair higher, the values exchanged between the phases, negative, zero of either
// sign, not a number) are the degrees of that step's values.
TEST_F(MeasTexts, VoltageAnglesCompletedForEverySample) {
  sn::DeviceConfig &r = addDevice(kA);
  const float nan = std::nanf("");
  struct Step {
    const char *change;
    float angle[3];
  } const steps[] = {
      {"balanced", {1.5f, 1.5f, 1.5f}},
      {"the same again", {1.5f, 1.5f, 1.5f}},
      {"the second a hair higher", {1.5f, std::nextafter(1.5f, 2.0f), 1.5f}},
      {"three values", {0.25f, 1.0f, 1.75f}},
      {"exchanged", {1.75f, 0.25f, 1.0f}},
      {"negative", {-0.5f, -1.25f, -0.5f}},
      {"zero of either sign", {0.0f, -0.0f, 0.0f}},
      {"not a number", {nan, 1.5f, nan}},
      {"balanced again", {1.5f, 1.5f, 1.5f}},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    sn::SornMeasSample s{};
    for (int k = 0; k < 3; ++k)
      s.values[sn::kMiUF12 + k] = st.angle[k];
    sn::vmeasGetConfigData(r, s);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.values[sn::kMiUF12 + k]),
                std::bit_cast<std::uint32_t>(sn::phaseGetSornsValue(st.angle[k])))
          << "angle " << k + 1;
  }
}

TEST(MeasFrequencyText, WrittenAsPrintfWritesIt) {
  char shown[64], expected[64];
  const auto check = [&](float hz, int range) {
    float lower = 0, upper = 0;
    sn::cdevinfoGetFreqLimits(range, &lower, &upper);
    if (!(hz >= lower && hz <= upper))
      return;
    std::snprintf(expected, sizeof expected, "%7.3f", static_cast<double>(hz));
    sn::vmeasFrequencyText(hz, range, shown, sizeof shown);
    ASSERT_STREQ(shown, expected) << std::hexfloat << hz << " in range " << range;
  };
  // Ties of the third decimal (exact in binary: to the even digit), the edges of the ranges,
  // a value a hair below a carry into the next digit, and the largest range.
  for (const float hz : {50.0625f, 50.1875f, 45.0f, 65.0f, 10.0f, 70.0f, 140.0f, 59.9995f, 99.9995f, 99.99951f,
                         std::nextafter(100.0f, 0.0f), 100.0f, 880.0f, 15.0f, 18.3f, 360.0f, 799.9995f})
    for (int range = 0; range <= 6; ++range)
      check(hz, range);
  // Every 37th float from 10 Hz to 880 Hz.
  for (std::uint32_t bits = std::bit_cast<std::uint32_t>(10.0f); bits <= std::bit_cast<std::uint32_t>(880.0f);
       bits += 37) {
    const float hz = std::bit_cast<float>(bits);
    check(hz, hz <= 140.0f ? 2 : 6);
  }
  // NaN keeps printf's own text; a value outside the range its bound.
  sn::vmeasFrequencyText(std::nanf(""), 0, shown, sizeof shown);
  std::snprintf(expected, sizeof expected, "%7.3f", static_cast<double>(std::nanf("")));
  EXPECT_STREQ(shown, expected);
  sn::vmeasFrequencyText(-50.0f, 0, shown, sizeof shown);
  EXPECT_STREQ(shown, "<  45.0");
}

} // namespace
} // namespace sorntest
