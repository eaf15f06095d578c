// The digital I/O slot pages CDIN and CDOUT. Builder data; texts are Windows-1252 German
// defaults, which the pages replace by language words.
#include "qxm/kiv/panels/digital.h"

#include "makers.h"
#include "page_shapes.h"
#include "qxm/builder/engine.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/cdio.h"

#include <cstdio>
#include <string>
#include <vector>

// Creates the control globals of both pages, groups their addresses by channel for use outside,
// and describes each page for the builder. One control list per page is expanded several times,
// into the globals, the names and the address table, so these stay in step. CDIN lists its
// controls channel by channel and CDOUT kind by kind, which is why the two pages compute their
// indices differently. The describe functions look up each control by such an index and add a
// fixed vertical offset per channel. The stacking is set after the controls have been added.
#define QXM_KIV_GLOBAL(n) int CDIN_##n = 0;
QXM_KIV_CDIN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) int CDOUT_##n = 0;
QXM_KIV_CDOUT_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CDIN_ID_END_ - 2 == 87);
// 66 is three channels of 22 controls, just as the 87 above is three channels of 29. The index
// formulas further down rest on these numbers.
static_assert(CDOUT_ID_END_ - 2 == 66);

namespace qxm::kiv {

// Collects the addresses of one channel's 29 controls. Regular names are pasted together from n,
// so n = 2 gives CDIN_FUNC2, while the heading and the four decorations follow no such pattern and
// are passed in. The entries are matched to the struct by position and are all addresses of int,
// so two swapped entries would still compile and stand for the wrong controls.
#define QXM_KIV_CDIN_BAND(n, head, box, in, meter)                                                                   \
  {                                                                                                                  \
    &CDIN_##box, &CDIN_STRDIN##n, &CDIN_##head, &CDIN_DESCR##n, &CDIN_##in, &CDIN_STRFUNC##n, &CDIN_FUNC##n,         \
        &CDIN_STRFLANKE##n, &CDIN_FLANKE##n, &CDIN_STRTYP##n, &CDIN_TYPE##n, &CDIN_STRPRELL##n, &CDIN_STRPULSLEN##n, \
        &CDIN_LEN##n, &CDIN_STRMS##n, &CDIN_##meter, &CDIN_TARIFF##n, &CDIN_STRRTC##n, &CDIN_STRSYNC##n,             \
        &CDIN_STRENERGIE##n, &CDIN_METER##n, &CDIN_SYNC##n, &CDIN_STRPULS##n, &CDIN_STRDIV##n, &CDIN_V##n,           \
        &CDIN_UNIT##n, &CDIN_STRVIS##n, &CDIN_LED##n, &CDIN_STRUNIT##n                                               \
  }
// The table holds addresses and not the ids themselves, so a reader gets the value a global has at
// that moment. Index 0 is channel 1.
const CdinChannelControls kCdinChannels[3] = {
    QXM_KIV_CDIN_BAND(1, STRDIN1_2, DECORATION_7, DECORATION, DECORATION_8),
    QXM_KIV_CDIN_BAND(2, TEXTMSG_75, DECORATION_10, DECORATION_11, DECORATION_12),
    QXM_KIV_CDIN_BAND(3, TEXTMSG_76, DECORATION_14, DECORATION_15, DECORATION_16),
};
#undef QXM_KIV_CDIN_BAND

// The same for the 22 controls of an output channel, again matched by position. Only the box and
// the frame are passed in; the second caption is pasted with its suffix, so n = 1 gives
// CDOUT_STRDOUT1_2.
#define QXM_KIV_CDOUT_BAND(n, box, frame)                                                                              \
  {                                                                                                                    \
    &CDOUT_##box, &CDOUT_##frame, &CDOUT_STRDOUT##n, &CDOUT_STRDOUT##n##_2, &CDOUT_DESCR##n, &CDOUT_STRFUNCTION##n,    \
        &CDOUT_FUNCTION##n, &CDOUT_STRLOGV##n, &CDOUT_V##n, &CDOUT_PON##n, &CDOUT_STRON##n, &CDOUT_POFF##n,            \
        &CDOUT_STROFF##n, &CDOUT_STRCNT##n, &CDOUT_METER##n, &CDOUT_TARIF##n, &CDOUT_STRRATE##n, &CDOUT_STRTIMEOUT##n, \
        &CDOUT_PULSE##n, &CDOUT_STRU##n, &CDOUT_PU##n, &CDOUT_LEN##n                                                   \
  }
// The decoration numbers follow no rule that could be computed from the channel, so each line
// names its own pair.
const CdoutChannelControls kCdoutChannels[3] = {
    QXM_KIV_CDOUT_BAND(1, DECORATION_7, DECORATION),
    QXM_KIV_CDOUT_BAND(2, DECORATION_8, DECORATION_10),
    QXM_KIV_CDOUT_BAND(3, DECORATION_9, DECORATION_11),
};
#undef QXM_KIV_CDOUT_BAND

namespace {

using namespace builder;
using namespace pageshapes;

// Turns a control list into strings, and QXM_KIV_REF turns the same list into addresses. Because
// both arrays come from one list, entry i of the names and entry i of the globals are the same
// control.
#define QXM_KIV_NAME(n) #n,
#define QXM_KIV_REF(n) &CDIN_##n,
const char *const kCdinNames[] = {QXM_KIV_CDIN_CONTROLS(QXM_KIV_NAME)};
int *const kCdinGlobals[] = {QXM_KIV_CDIN_CONTROLS(QXM_KIV_REF)};
#undef QXM_KIV_REF
// Defined anew because the page prefix is part of the pasted name; QXM_KIV_NAME carries no prefix
// and serves both pages.
#define QXM_KIV_REF(n) &CDOUT_##n,
const char *const kCdoutNames[] = {QXM_KIV_CDOUT_CONTROLS(QXM_KIV_NAME)};
int *const kCdoutGlobals[] = {QXM_KIV_CDOUT_CONTROLS(QXM_KIV_REF)};
#undef QXM_KIV_REF
#undef QXM_KIV_NAME

// ---- CDIN ----

// A band's controls in creation order; control k of channel ch is entry 29 × ch + k.
enum CdinBand : int {
  // Each enumerator is an offset within a band, so its place matters: kFunc is 6, and for ch = 1
  // that gives entry 29 + 6 = 35. A control inserted in the list needs its enumerator at the same
  // place, or the later ones pick their neighbours' names and globals.
  kBox,
  kHead,
  kNumber,
  kDescr,
  kInFrame,
  kStrFunc,
  kFunc,
  kStrEdge,
  kEdge,
  kStrType,
  kType,
  kStrDebounce,
  kStrPulseLen,
  kLen,
  kStrMs,
  kMeterFrame,
  kTariff,
  kStrRtc,
  kStrSync,
  kStrEnergy,
  kMeter,
  kSync,
  kStrPulse,
  kStrDiv,
  kPrefix,
  kUnit,
  kStrVis,
  kDecimals,
  kStrUnit,
  kCdinBandControls
};
// Ties the enum to the length of the control list, so a control added to only one of them stops
// the build. It does not notice a wrong order.
static_assert(kCdinBandControls * 3 == 87);

// Appends the 29 controls of one input channel in the order of the enum. The position in the
// vector is the creation order, while name and global are looked up by enumerator. Several
// controls share a place because they serve different functions of the channel.
void cdinChannel(const Page &pg, std::vector<ControlSpec> &c, int ch) {
  // The bands are 165 apart: the outer boxes start at 8, 173 and 338. With a box height of 160
  // this leaves a gap of 5 between them.
  const int d = 165 * ch;
  const auto g = [ch](int k) { return kCdinGlobals[kCdinBandControls * ch + k]; };
  const auto n = [ch](int k) { return kCdinNames[kCdinBandControls * ch + k]; };
  static const char *const kNumbers[3] = {"C1", "C2", "C3"};
  static const double kMeterMax[3] = {1e23, 1e30, 1e37};
  c.push_back(frame(g(kBox), n(kBox), CTRL_BOX_DECORATION, 8 + d, 2, 160, 755));
  c.push_back(pg.heading(g(kHead), n(kHead), "Digitaleingang", 19 + d, 14));
  c.push_back(pg.heading(g(kNumber), n(kNumber), kNumbers[ch], 19 + d, 220));
  c.push_back(pg.description(g(kDescr), n(kDescr), CTRL_STRING, 16 + d, 290));
  c.push_back(frame(g(kInFrame), n(kInFrame), CTRL_FRAME_DECORATION, 45 + d, 10, 120, 330));
  c.push_back(pg.heading(g(kStrFunc), n(kStrFunc), "Funktion", 58 + d, 20));
  c.push_back(pg.ring(g(kFunc), n(kFunc), CTRL_RING, 55 + d, 150, 180,
                      {{"Status", 0},
                       {"Z\xE4hler", 2},
                       {"Synchrontakt t1", 3},
                       {"Synchrontakt t2", 4},
                       {"Synchronisation RTC", 5},
                       {"Tarifumschaltung", 6}},
                      0, kFace, 11));
  c.push_back(pg.heading(g(kStrEdge), n(kStrEdge), "Flanke", 85 + d, 20));
  c.push_back(
      pg.ring(g(kEdge), n(kEdge), CTRL_RING, 82 + d, 185, 120, {{"fallend", 0}, {"steigend", 1}}, 1, kFace, 11));
  c.push_back(pg.heading(g(kStrType), n(kStrType), "Typ", 111 + d, 20));
  c.push_back(
      pg.ring(g(kType), n(kType), CTRL_RING, 108 + d, 185, 120, {{"Puls", 0}, {"Zustandswechsel", 1}}, 0, kFace, 11));
  // This caption and the next lie at the same place and belong to the same box, kLen, so only one
  // of them is readable at a time.
  c.push_back(pg.heading(g(kStrDebounce), n(kStrDebounce), "Entprellzeit", 137 + d, 20));
  c.push_back(pg.heading(g(kStrPulseLen), n(kStrPulseLen), "min. Pulsl\xE4nge", 137 + d, 20));
  // The limits 0 and 255 are the full range of the unsigned char type the box is given.
  c.push_back(pg.number(g(kLen), n(kLen), "", 134 + d, 185, 70, 0, 255, 0, 0, true, 136 + d, 185, VAL_UNSIGNED_CHAR));
  c.push_back(pg.text(g(kStrMs), n(kStrMs), "ms", 135 + d, 262, 14, true, true, 18));
  c.push_back(frame(g(kMeterFrame), n(kMeterFrame), CTRL_FRAME_DECORATION, 45 + d, 350, 120, 400));
  c.push_back(pg.check(g(kTariff), n(kTariff), "Tarifumschaltung", 58 + d, 362, 15));
  c.push_back(pg.text(g(kStrRtc), n(kStrRtc), "RTC", 56 + d, 362, 14, true, true, 18));
  c.push_back(pg.heading(g(kStrSync), n(kStrSync), "Synchronisation", 58 + d, 410));
  c.push_back(pg.heading(g(kStrEnergy), n(kStrEnergy), "Energie", 93 + d, 362));
  // The meter reading and the synchronisation box after it share the place 90 + d, 440. The upper
  // limit of the reading depends on the channel, whereas the other box takes the whole range of a
  // short.
  c.push_back(pg.number(g(kMeter), n(kMeter), "", 90 + d, 440, 100, 0.0, kMeterMax[ch], 2, 0.0, true, 92 + d, 440));
  c.push_back(
      pg.number(g(kSync), n(kSync), "s", 90 + d, 440, 100, -32768, 32767, 0, 0, true, 92 + d, 546, VAL_SHORT_INTEGER));
  c.push_back(pg.heading(g(kStrPulse), n(kStrPulse), "Puls", 93 + d, 552));
  c.push_back(pg.text(g(kStrDiv), n(kStrDiv), "/", 91 + d, 598, 14, true, false, 18));
  // The 2 after the items is a position in the list and not a value: it picks "k", whose value is
  // 3. The values run downwards and skip 1 and 2, so position and value must not be mixed up here.
  c.push_back(pg.ring(g(kPrefix), n(kPrefix), CTRL_RING, 90 + d, 610, 30, {{"G", 5}, {"M", 4}, {"k", 3}, {" ", 0}}, 2,
                      kFace, 11));
  // The third channel starts with Ah, the other two with Wh. The width is set through with()
  // because the button maker is given none here.
  c.push_back(makers::with(pg.button(g(kUnit), n(kUnit), ch == 2 ? "Ah" : "Wh", 89 + d, 648), {{ATTR_WIDTH, 70}}));
  c.push_back(pg.heading(g(kStrVis), n(kStrVis), "Visualisierung", 130 + d, 362));
  // The decimal places in seven segments, red on black.
  ControlSpec decimals = pg.ring(g(kDecimals), n(kDecimals), CTRL_RING, 124 + d, 480, 169, {}, 1, kFace);
  // Item v shows a number with v decimal places, made of eight digits and a point inserted v
  // places from the right: v = 0 gives "33333333.", v = 2 gives "333333.33" and v = 8 gives
  // ".33333333". Position and value are equal in this list, so the start index 1 means one decimal
  // place.
  for (int v = 0; v <= 8; ++v) {
    // Static, so that the texts outlive this call. Each channel writes the same nine texts again,
    // which changes nothing for the items made before. A text has nine characters and its end
    // mark, which fits into the 11 bytes.
    static char texts[9][11];
    std::string t(8, '3');
    t.insert(t.size() - static_cast<std::size_t>(v), ".");
    std::snprintf(texts[v], sizeof texts[v], "%s", t.c_str());
    decimals.items.push_back({texts[v], v});
  }
  // The colours and the font are applied to the finished ring, so an attribute the ring maker has
  // set is replaced and not listed twice.
  c.push_back(makers::with(std::move(decimals), {{ATTR_TEXT_FONT, "NI7SEG"},
                                                 {ATTR_TEXT_POINT_SIZE, 20},
                                                 {ATTR_TEXT_BGCOLOR, 0x000000},
                                                 {ATTR_TEXT_COLOR, 0xFF0000}}));
  c.push_back(pg.heading(g(kStrUnit), n(kStrUnit), "kWh", 130 + d, 660));
}

// Builds the page head, then the three bands from top to bottom, and then sets the stacking.
PanelSpec describeCdin() {
  const Page pg{{"cmCDIN"}};
  PanelSpec p = pageHead("CDIN", "I/O  3", 70, 127, 509, 768, kivAnalogPageFrame());
  for (int ch = 0; ch < 3; ++ch)
    cdinChannel(pg, p.controls, ch);
  // These are the outer boxes of the three bands, the ones passed as box to QXM_KIV_CDIN_BAND. The
  // call comes after the loop, when the controls are in the list.
  framesBehind(p, {"DECORATION_7", "DECORATION_10", "DECORATION_14"});
  return p;
}

// ---- CDOUT ----

// The rows of a band in creation order; control k of channel ch is entry 3 × k + ch.
enum CdoutRow : int {
  // The list runs by kind of control, with the three channels side by side, unlike CDIN. kOMeter
  // is 14, so its control for ch = 1 is entry 3 × 14 + 1 = 43.
  kOBox,
  kOFrame,
  kOHead,
  kONumber,
  kODescr,
  kOStrFunction,
  kOFunction,
  kOStrLogic,
  kOLogic,
  kOPOn,
  kOStrOn,
  kOPOff,
  kOStrOff,
  kOStrMeter,
  kOMeter,
  kOTariff,
  kOStrRate,
  kOStrTimeout,
  kOPulse,
  kOStrU,
  kOPu,
  kOLen,
  kCdoutRows
};
// Guards the number of rows against the control list; as with CDIN, the order is not checked.
static_assert(kCdoutRows * 3 == 66);

// Builds the choices of the meter list: the empty choice, six measured quantities with the values
// 7000 to 7010, and twelve counters. The values identify the choice and are not positions, so an
// item can be moved without changing its value, but the start index of the ring would then point
// elsewhere.
std::vector<ListItem> meterItems() {
  static const char *const kIo[12] = {"Z\xE4hler 1", "Z\xE4hler 2",  "Z\xE4hler 3",  "Z\xE4hler 4",
                                      "Z\xE4hler 5", "Z\xE4hler 6",  "Z\xE4hler 7",  "Z\xE4hler 8",
                                      "Z\xE4hler 9", "Z\xE4hler 10", "Z\xE4hler 11", "Z\xE4hler 12"};
  std::vector<ListItem> items = {{"nicht ben\xFCtzt", 0}, {"P Bezug", 7000}, {"P Abgabe", 7002}, {"Q induktiv", 7004},
                                 {"Q kapazitiv", 7006},   {"Q Bezug", 7008}, {"Q Abgabe", 7010}};
  // The counter values go up in steps of two: counter 1 is 8000, counter 2 is 8002 and counter 12
  // is 8022.
  for (int k = 0; k < 12; ++k)
    items.push_back({kIo[k], 8000 + 2 * k});
  return items;
}

// Describes a square picture control, with size used for both height and width. The frame takes
// the face colour of the page, so it does not stand out.
ControlSpec picture(int *global, const char *name, int top, int left, int size, const std::string &image) {
  return {global,
          name,
          CTRL_PICTURE,
          "",
          top,
          left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, size}, {ATTR_WIDTH, size}, {OP_PICTURE, image.c_str()}}};
}

// Builds the page row by row: each call of the local helper adds one kind of control for all three
// channels. The order of these calls is the creation order and follows the enum.
PanelSpec describeCdout() {
  const Page pg{{"cmCDOUT"}};
  PanelSpec p = pageHead("CDOUT", "I/O  4", 80, 136, 509, 768, kivMeasPageFrame());
  std::vector<ControlSpec> &c = p.controls;
  const auto g = [](int row, int ch) { return kCdoutGlobals[3 * row + ch]; };
  const auto n = [](int row, int ch) { return kCdoutNames[3 * row + ch]; };
  // Calls make once per channel with the address, the name, the top of the band and the channel
  // number. The tops are 12, 172 and 332, and the makers below add their own offset within the
  // band to them.
  const auto each = [&](int row, auto make) {
    for (int ch = 0; ch < 3; ++ch)
      c.push_back(make(g(row, ch), n(row, ch), 12 + 160 * ch, ch));
  };
  // The starting texts for the three channels: the channel numbers and the contents of the logic
  // field.
  static const char *const kNumbers[3] = {"C1", "C2", "C3"}, *const kLogic[3] = {"-", "1", "-"};
  each(kOBox, [](int *id, const char *nm, int t, int) { return frame(id, nm, CTRL_BOX_DECORATION, t, 12, 151, 751); });
  each(kOFrame,
       [](int *id, const char *nm, int t, int) { return frame(id, nm, CTRL_FRAME_DECORATION, t + 59, 52, 82, 686); });
  each(kOHead, [&](int *id, const char *nm, int t, int) {
    return pg.text(id, nm, "Digitalausgang", t + 8, 40, 12, true, false, 15);
  });
  each(kONumber, [&](int *id, const char *nm, int t, int ch) {
    return pg.text(id, nm, kNumbers[ch], t + 8, 240, 12, true, false, 15);
  });
  each(kODescr, [&](int *id, const char *nm, int t, int) { return pg.description(id, nm, CTRL_TEXT_BOX, t + 5, 291); });
  each(kOStrFunction, [&](int *id, const char *nm, int t, int) {
    return pg.text(id, nm, "Funktion", t + 33, 40, 12, true, false, 15);
  });
  // The function list in the input controls' 11 point and framed in the page colour; only the
  // meter and tariff lists are 10 point with the light grey frame.
  each(kOFunction, [&](int *id, const char *nm, int t, int) {
    return pg.ring(id, nm, CTRL_RING, t + 31, 291, 447,
                   {{"nicht verwendet", 0},
                    {"Z\xE4hler", 1},
                    {"Selbst\xFC"
                     "berwachung",
                     2},
                    {"Logikverkn\xFCpfung", 3}},
                   3, kFace, 11);
  });
  each(kOStrLogic, [&](int *id, const char *nm, int t, int) {
    return pg.text(id, nm, "Logikverkn\xFCpfung", t + 63, 80, 12, true, false, 15);
  });
  each(kOLogic, [&](int *id, const char *nm, int t, int ch) {
    return pg.text(id, nm, kLogic[ch], t + 61, 260, 14, true, true, 18);
  });
  // Bound once as references and captured by the three picture rows below, so the makers work on
  // the strings themselves and not on copies.
  const std::string &on = panels::diopanel::onPicture(), &off = panels::diopanel::offPicture(),
                    &pulses = panels::diopanel::pulsePicture();
  each(kOPOn, [&](int *id, const char *nm, int t, int) { return picture(id, nm, t + 86, 291, 20, on); });
  each(kOStrOn,
       [&](int *id, const char *nm, int t, int) { return pg.text(id, nm, "ON", t + 87, 317, 14, true, false, 18); });
  each(kOPOff, [&](int *id, const char *nm, int t, int) { return picture(id, nm, t + 111, 291, 20, off); });
  each(kOStrOff,
       [&](int *id, const char *nm, int t, int) { return pg.text(id, nm, "OFF", t + 112, 317, 14, true, false, 18); });
  // From here on the rows use the same area as the ON and OFF rows: the meter list lies at t + 86
  // and 291, exactly where the ON picture is. They belong to another function of the output.
  each(kOStrMeter, [&](int *id, const char *nm, int t, int) {
    return pg.text(id, nm, "Z\xE4hler", t + 88, 80, 12, true, false, 15);
  });
  each(kOMeter, [&](int *id, const char *nm, int t, int) {
    return pg.ring(id, nm, CTRL_RING, t + 86, 291, 152, meterItems(), 2);
  });
  each(kOTariff, [&](int *id, const char *nm, int t, int) {
    return pg.ring(id, nm, CTRL_RING, t + 86, 520, 152, {{"Hochtarif", 0}, {"Niedertarif", 1}}, 0);
  });
  // The pulse rate caption and the timeout caption after it lie at the same place and both stand
  // beside the box of kOPulse.
  each(kOStrRate, [&](int *id, const char *nm, int t, int) {
    return pg.text(id, nm, "Pulsrate", t + 113, 80, 12, true, false, 15);
  });
  each(kOStrTimeout, [&](int *id, const char *nm, int t, int) {
    return pg.text(id, nm, "Timeout", t + 113, 80, 12, true, false, 15);
  });
  // The box has a lower limit of 0 and, through kInf, no practical upper one.
  each(kOPulse, [&](int *id, const char *nm, int t, int) {
    return pg.number(id, nm, "", t + 111, 291, 75, 0.0, kInf, 2, 0.0, true, t + 113, 291, VAL_DOUBLE);
  });
  each(kOStrU,
       [&](int *id, const char *nm, int t, int) { return pg.text(id, nm, "kWh", t + 113, 372, 12, true, false, 15); });
  each(kOPu, [&](int *id, const char *nm, int t, int) { return picture(id, nm, t + 110, 520, 22, pulses); });
  each(kOLen, [&](int *id, const char *nm, int t, int) {
    return pg.number(id, nm, "ms", t + 111, 550, 75, 0, 255, 0, 0, true, t + 113, 630, VAL_UNSIGNED_CHAR);
  });
  // The outer boxes only, in channel order; the inner frames are not named.
  framesBehind(p, {"DECORATION_7", "DECORATION_8", "DECORATION_9"});
  return p;
}

} // namespace

// Each line ties a page's describe function to its panel accessor and its build function.
QXM_KIV_PANEL(cdinPanel, BuildCDIN, describeCdin)
QXM_KIV_PANEL(cdoutPanel, BuildCDOUT, describeCdout)

} // namespace qxm::kiv
