// The digital position controls CDIN and CDOUT: one panel per position, laid over the
// position's box on an I/O page. The texts with a language word are set at run time; the
// captions here are the designer's German ones. Texts are Windows-1252.
#include "qxm/panels/cdio.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::diopanel {
namespace {

using namespace builder;

// Builds the descriptions of the digital input and digital output panels as data, without calling
// the user interface itself. describeIn and describeOut each pick a Look and a callback name for a
// Maker, start the panel with head and list the controls, which placeNamed combines with the
// caller's named controls. For Sorn framesBehind then derives the stacking order from the controls
// the panel holds, so it has to run last. The output panel's pictures are texts computed pixel by
// pixel on first use and kept in statics.
constexpr int kFace = 0xECE9D8;
constexpr int kWhite = 0xFFFFFF;
constexpr int kButton = 0xCCFFCC;

// What the variant changes in the controls' looks.
struct Look {
  bool sorn;
  // Applies where Maker::text gets 0 points; a caller's own size wins over it.
  int textPoints;        // text messages
  const char *valueFont; // rings, numerics, labels and buttons
  // Read for the UNIT button; SETOUT and SETIN pass kButton themselves and stay green in both
  // variants.
  int buttonColour;
};
// The initialisers are positional, so a new field in Look has to be added at the same place in
// both constants.
constexpr Look kOstraLook{false, 14, "NIDialog", kButton};
constexpr Look kSornLook{true, 12, "NIDialogMetaFont", kWhite};

// The controls of one panel share their callback; a null callback leaves the control without.
struct Maker {
  const char *callback;
  Look look;

  // Without a callback the entry stays in the op list and carries Omit, so the positions of the
  // ops after it do not depend on the flag.
  Value cb(bool with = true) const { return with ? Value{CallbackRef{callback}} : Value{Omit{}}; }

  // 0 points means the look's size: STRDIV passes 14 for Sorn and 0 for Ostra, and comes out at 14
  // in both because Ostra's textPoints is 14. The font is fixed to NIDialog here, whereas the
  // value controls follow the look. No size is given, as sizeToText fits the box to the caption.
  ControlSpec text(const char *name, const char *caption, int top, int left, bool withCb = true, int points = 0) const {
    return textMessage(nullptr, name, caption, top, left,
                       {.callback = cb(withCb),
                        .mode = VAL_INDICATOR,
                        .font = "NIDialog",
                        .points = points ? points : look.textPoints,
                        .background = VAL_TRANSPARENT,
                        .sizeToText = 1,
                        .labelVisible = 0});
  }
  // A hidden button gets visible 0, any other gets Omit instead of an explicit 1. The callback is
  // attached in both cases, so a button that is shown later needs no further set-up.
  ControlSpec button(const char *name, const char *caption, int top, int left, int width, int colour,
                     bool hidden = false) const {
    return commandButton(nullptr, name, caption, top, left,
                         {.callback = cb(),
                          .mode = VAL_HOT,
                          .visible = hidden ? Value{0} : Value{Omit{}},
                          .font = look.valueFont,
                          .points = 11,
                          .colour = colour,
                          .height = 23,
                          .width = width});
  }
  // `selected` is the index in the item list, not the item's value: 2 on kExponent picks "k",
  // whose value is 3. Index 0 is passed on as Omit. A null font means the look's value font.
  // describeIn inserts an op by position into the list made here, so changing the order of these
  // ops means adjusting it there.
  ControlSpec ring(const char *name, int top, int left, int width, std::vector<ListItem> items,
                   const char *font = nullptr, int points = 11, int selected = 0) const {
    return {nullptr,
            name,
            CTRL_RING,
            "",
            top,
            left,
            {{ATTR_DATA_TYPE, VAL_INTEGER},
             {ATTR_CALLBACK_FUNCTION_POINTER, cb()},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_FONT, font ? font : look.valueFont},
             {ATTR_TEXT_POINT_SIZE, points},
             {ATTR_TEXT_BGCOLOR, kWhite},
             {ATTR_DFLT_INDEX, selected ? Value{selected} : Value{Omit{}}},
             {ATTR_WIDTH, width},
             {ATTR_LABEL_VISIBLE, 0}},
            std::move(items)};
  }
  // A label position of 0 stands for "beside the field": 3 below the field's top and 6 right of
  // its end. The Ostra LEN of CDOUT, at top 120, left 618 and 75 wide, gets its label at 123 and
  // 618 + 75 + 6 = 699, while Sorn passes 122 and 705. An explicit 0 can therefore not be asked
  // for. `max` has to fit the data type, as 255 does for an unsigned char and 65535 for an
  // unsigned short.
  ControlSpec numeric(const char *name, int type, int max, int top, int left, int width, const char *label = "",
                      int labelTop = 0, int labelLeft = 0) const {
    // Reads the first character, so `label` must not be null; the empty default hides the label.
    const bool labelled = label[0] != '\0';
    return {nullptr,
            name,
            CTRL_NUMERIC,
            label,
            top,
            left,
            {{ATTR_DATA_TYPE, type},
             {ATTR_CALLBACK_FUNCTION_POINTER, cb()},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_FONT, look.valueFont},
             {ATTR_TEXT_POINT_SIZE, 11},
             {ATTR_TEXT_BGCOLOR, kWhite},
             {ATTR_MAX_VALUE, max},
             {ATTR_MIN_VALUE, 0},
             {ATTR_INCR_VALUE, 1},
             {ATTR_PRECISION, 0},
             {ATTR_WIDTH, width},
             {ATTR_LABEL_POINT_SIZE, 11},
             {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
             {ATTR_LABEL_TOP, labelTop ? labelTop : top + 3},
             {ATTR_LABEL_LEFT, labelLeft ? labelLeft : left + width + 6},
             {ATTR_LABEL_VISIBLE, labelled ? 1 : 0}}};
  }
  // The width is shared by all boxes of the column: the indented ones start at 388 and end at 388
  // + 175 = 563, just short of the INTERVAL ring at 567. Moving either one means checking this
  // sum.
  ControlSpec check(const char *name, const char *caption, int top, int left, bool hidden) const {
    return {nullptr,
            name,
            CTRL_CHECK_BOX,
            caption,
            top,
            left,
            {{ATTR_DATA_TYPE, VAL_INTEGER},
             {ATTR_CALLBACK_FUNCTION_POINTER, cb()},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_VISIBLE, hidden ? Value{0} : Value{Omit{}}},
             {ATTR_DFLT_VALUE, 0},
             {ATTR_WIDTH, 175}, // the longest target's name fits left of the interval ring
             {ATTR_LABEL_POINT_SIZE, 11},
             {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
             {ATTR_LABEL_VISIBLE, 1}}};
  }
  // `style` chooses between a filled box and a mere frame; both get the face colour, so a box
  // blends into the panel.
  ControlSpec frame(const char *name, int style, int top, int left, int height, int width, bool withCb) const {
    return decoration(nullptr, name, style, top, left,
                      {.callback = cb(withCb), .colour = kFace, .height = height, .width = width});
  }
};

// A small square picture in the layer's picture-text form: '#' pixels drawn in colour, the
// rest transparent.
std::string picture(int size, int colour, bool (*pixel)(int x, int y, int size)) {
  // Size line, then the two colours: width, height, 2 colours, 1 character per pixel. For a size
  // of 20 this makes 37 characters, well within the buffer. %06X keeps the leading zeros, without
  // which 0x000080 would shrink to "80" and no longer be a six-digit colour.
  char head[64];
  std::snprintf(head, sizeof head, "\"%d %d 2 1\"\n\". c None\"\n\"# c #%06X\"\n", size, size, colour);
  std::string s = head;
  // One quoted line per pixel row, top to bottom. The number of rows and their length have to
  // match the size line above.
  for (int y = 0; y < size; ++y) {
    s += '"';
    for (int x = 0; x < size; ++x)
      s += pixel(x, y, size) ? '#' : '.';
    s += "\"\n";
  }
  return s;
}
// Compares squared distances and so needs no root. For n = 20 the centre is 10 and the radius 8:
// the disc covers 2 to 18 in both directions, and the corners stay transparent.
bool disc(int x, int y, int n) {
  const int c = n / 2, dx = x - c, dy = y - c, r = n / 2 - 2;
  return dx * dx + dy * dy <= r * r;
}
// The same outer circle as disc, with the inside left out. For n = 20 the squared distance has to
// lie between 36 and 64, so the middle row is drawn at 2 to 4 and 16 to 18. Equal outlines keep
// the on and off pictures the same size.
bool ring(int x, int y, int n) {
  const int c = n / 2, dx = x - c, dy = y - c, r = n / 2 - 2, d = dx * dx + dy * dy;
  return d <= r * r && d >= (r - 2) * (r - 2);
}
// One rectangular pulse, with y counted downwards, so `high` is the smaller number. For n = 22 the
// low line is row 17, the high line row 4, and the edges stand at columns 7 and 14.
bool pulse(int x, int y, int n) {
  const int low = n - 5, high = 4, up = n / 3, down = 2 * n / 3;
  // The edges come first, as they fill the whole height between both lines; the columns left over
  // need a single pixel each.
  if (x == up || x == down)
    return y >= high && y <= low;
  return x < up || x > down ? y == low : y == high;
}

// Passes on the pointer to the characters, not the string. The callers hand in the statics of
// onPicture, offPicture and pulsePicture, whose text stays valid until the program ends; a
// temporary string would not.
ControlSpec image(const char *name, int top, int left, int size, const std::string &text, bool withCb, const Maker &m) {
  return {nullptr,
          name,
          CTRL_PICTURE,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, m.cb(withCb)},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_HEIGHT, size},
           {ATTR_WIDTH, size},
           {ATTR_LABEL_VISIBLE, 0},
           {OP_PICTURE, text.c_str()}}};
}

// The values are powers of ten. The DISPV ring shows the same letters but numbers them 5, 4, 3 and
// 0, so the two lists cannot stand in for each other.
const std::vector<ListItem> kExponent = {{"G", 9}, {"M", 6}, {"k", 3}, {" ", 0}};

// Gives the parts both panels share; the width of 751 is fixed and the controls are left for the
// caller to add.
PanelSpec head(Variant v, const char *name, const char *title, int height) {
  // The Sorn controls lie on the Sorn page frame, fitted and centred like its popups; the
  // control then lays the panel over its box anyway.
  static const Centring kCentred = Centring::Both;
  const bool sorn = v == Variant::Sorn;
  PanelSpec p{
      name, sorn ? &sornPageFrame() : &configFrame(), title, sorn ? 24 : 0, sorn ? 3 : 0, height, 751, {}, {}, {}, {},
      {}};
  // The description keeps the address, which is why kCentred is static: a plain local would be
  // gone when head returns.
  if (sorn)
    p.centring = &kCentred;
  // The frame colour and the hidden title bar are tied to When::Child, the other attributes carry
  // no condition.
  p.head = {{ATTR_CONSTANT_NAME, name},      {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_BACKCOLOR, kFace},         {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
            {ATTR_MIN_WIDTH_FOR_SCALING, 0}, {ATTR_TITLEBAR_VISIBLE, 0, When::Child}};
  return p;
}

// The Sorn panels create their frames after controls that lie on them: the frames go behind
// everything else, the whole panel's frame last.
void framesBehind(PanelSpec &p) {
  // Each position is the current length of zOrder, which keeps the numbers without gaps. With ten
  // plain controls and three frames, the controls get 0 to 9 and the frames 10 to 12. The ten
  // characters compared are the length of "DECORATION", so the numbered frames are held back as
  // well.
  for (const ControlSpec &c : p.controls)
    if (std::string_view(c.name).substr(0, 10) != "DECORATION")
      p.zOrder.push_back({c.name, static_cast<int>(p.zOrder.size())});
  // Runs by name, not by list order, so that DECORATION_11 ends up last although it is created
  // first. The names are compared whole, as a prefix test for "DECORATION" would match all three.
  // A name the panel lacks, such as DECORATION_8 in CDOUT, adds nothing; a new frame has to be
  // entered here to get a position.
  for (const char *name : {"DECORATION", "DECORATION_8", "DECORATION_11"})
    for (const ControlSpec &c : p.controls)
      if (std::string_view(c.name) == name)
        p.zOrder.push_back({c.name, static_cast<int>(p.zOrder.size())});
}

// The values are seconds, for example "2 h" is 7200. Built once; the ring takes its own copy.
const std::vector<ListItem> &intervalItems() {
  static const std::vector<ListItem> items = {{"1 Min", 60},   {"2 Min", 120},   {"3 Min", 180},   {"4 Min", 240},
                                              {"5 Min", 300},  {"6 Min", 360},   {"10 Min", 600},  {"12 Min", 720},
                                              {"15 Min", 900}, {"20 Min", 1200}, {"30 Min", 1800}, {"1 h", 3600},
                                              {"2 h", 7200},   {"3 h", 10800},   {"4 h", 14400},   {"6 h", 21600},
                                              {"8 h", 28800},  {"12 h", 43200},  {"24 h", 86400}};
  return items;
}

} // namespace

PanelSpec describeIn(Variant variant, std::span<const NamedControl> controls) {
  const bool sorn = variant == Variant::Sorn;
  const Maker m{"cmCDIN", sorn ? kSornLook : kOstraLook};
  PanelSpec p = head(variant, "CDIN", "Digital Input", 153);
  // The Sorn decimals ring shows its items in seven segments, red on black.
  ControlSpec led = m.ring("LED", 115, 495, 148, {{"33333333.", 0}, {"3333333.3", 1}, {"333333.33", 2}},
                           sorn ? "NI7SEG" : "NIDialog", sorn ? 18 : 11);
  // Replaces the white that ring has set instead of adding a second background op.
  if (sorn)
    for (Op &op : led.ops)
      if (op.code == ATTR_TEXT_BGCOLOR)
        op.value = 0x000000;
  // Position 4 lies between the font and the point size in the list from Maker::ring. The loop
  // over the ops is over by then, as inserting may invalidate its iterators.
  if (sorn)
    led.ops.insert(led.ops.begin() + 4, Op{ATTR_TEXT_COLOR, 0xFF0000});
  // The FUNC values depend on the variant: "Tarifumschaltung" is 7 on Ostra and 5 on Sorn, so a
  // value must be read together with its variant. `led` is copied in and has to be finished
  // before. A hex escape takes in every hex digit after it; the umlauts here are followed by h or
  // n, but before a letter from a to f the literal would have to be split.
  const std::vector<ControlSpec> made = {
      m.frame("DECORATION_11", CTRL_BOX_DECORATION, 3, 2, 150, 750, true),
      m.text("STRIO", sorn ? "I/O 8" : "I/O 1", 10, 10),
      m.text("STRDIGIN", sorn ? "   " : "Digitaleingang", 10, 60),
      m.button("SETOUT", sorn ? "   " : "==> Digitalausgang", 10, 200, 150, kButton),
      m.frame("DECORATION", CTRL_FRAME_DECORATION, 37, 9, 110, 342, false),
      m.frame("DECORATION_8", CTRL_FRAME_DECORATION, 37, 355, 110, 393, false),
      m.text("STRFUNC", "Funktion", 41, 13),
      m.ring("FUNC", 41, 129, 217,
             sorn ? std::vector<ListItem>{{"Status", 1},
                                          {"Z\xE4hler", 2},
                                          {"Synchrontakt t1", 3},
                                          {"Synchronisation RTC", 4},
                                          {"Tarifumschaltung", 5}}
                  : std::vector<ListItem>{{"Statuseingang", 1},
                                          {"Z\xE4hlereingang", 2},
                                          {"Synchronisierung", 3},
                                          {"Tarifumschaltung", 7}}),
      m.text("STRFLANKE", "Flanke", 68, 19),
      m.ring("FLANKE", 67, 224, 120, {{"fallend", 0}, {"steigend", 1}}, nullptr, 11, sorn ? 1 : 0),
      m.text("STRTYP", "Typ", 95, 19),
      m.ring("TYPE", 92, 224, 120,
             sorn ? std::vector<ListItem>{{"Puls", 0}, {"Zustandswechsel", 1}}
                  : std::vector<ListItem>{{"Impuls", 0}, {"Zustands\xE4nderung", 1}}),
      m.text("STRPULSLEN", sorn ? "min. Pulsl\xE4nge" : "Min. Impulsl\xE4nge", 120, 19),
      m.text("STRPRELL", "Entprellzeit", 120, 19),
      m.numeric("LEN", sorn ? VAL_UNSIGNED_SHORT_INTEGER : VAL_UNSIGNED_CHAR, 255, 117, 255, 70),
      m.text("STRMS", "ms", 119, 327),
      m.check("TARIFF", "Tarifumschaltung", 48, 369, false),
      m.check("SRTC", "Echtzeituhr", 63, 388, true),
      m.check("SMEAN", "Mittelwerte", 83, 388, true),
      m.check("SPMEAN", "Leistungsmittelwerte", 103, 388, true),
      m.check("SLOGGER", "Logger (Extremwerte)", 123, 388, true),
      m.ring("INTERVAL", 62, 567, 75, intervalItems()),
      m.text("STRENERGIE", sorn ? "Energie" : "Impulskonstante", 81, 362),
      m.numeric("METER", VAL_UNSIGNED_SHORT_INTEGER, 65535, 79, 432, 100),
      m.text("STRPULS", sorn ? "Puls" : "Impulse", 81, 546),
      m.text("STRDIV", "/", 81, 630, false, sorn ? 14 : 0),
      m.ring("V", 79, 644, 30, kExponent, nullptr, 11, sorn ? 2 : 0),
      m.button("UNIT", "Wh", 79, 676, 70, m.look.buttonColour),
      m.text("STRVIS", sorn ? "Darstellung" : "Anzeige", 116, 362),
      led,
      m.ring("DISPV", 118, 645, 30, {{"G", 5}, {"M", 4}, {"k", 3}, {" ", 0}}, nullptr, 11, sorn ? 2 : 0),
      m.text("STRUNIT", sorn ? "kWh" : "Wh", 119, 681),
  };
  // Has to come before framesBehind, which reads p.controls; head adds none.
  placeNamed(p, made, controls);
  if (sorn)
    framesBehind(p);
  return p;
}

// Built at the first call and then shared; the returned reference stays valid, which image relies
// on.
const std::string &onPicture() {
  static const std::string s = picture(20, 0x00C000, disc);
  return s;
}
const std::string &offPicture() {
  static const std::string s = picture(20, 0x808080, ring);
  return s;
}
const std::string &pulsePicture() {
  static const std::string s = picture(22, 0x000080, pulse);
  return s;
}

// Follows the same steps as describeIn, with its own callback and pictures.
PanelSpec describeOut(Variant variant, std::span<const NamedControl> controls) {
  const std::string &on = onPicture();
  const std::string &off = offPicture();
  const std::string &pulses = pulsePicture();
  const bool sorn = variant == Variant::Sorn;
  const Maker m{"cmCDOUT", sorn ? kSornLook : kOstraLook};
  PanelSpec p = head(variant, "CDOUT", "Digital Output", 152);
  // METER starts without items and FUNCTION with a single "---" of value 0. Of the three pictures
  // PU1 alone gets the callback, the lamps PON1 and POFF1 merely display.
  const std::vector<ControlSpec> made = {
      m.frame("DECORATION_11", CTRL_BOX_DECORATION, 0, 0, 150, 750, true),
      m.text("STRIO", sorn ? "I/O 8" : "I/O 1", 10, 10),
      m.text("STRDOUT", sorn ? "   " : "Digitalausgang", 10, 60),
      m.button("SETIN", sorn ? "   " : "==> Digitaleingang", 11, 200, 150, kButton, sorn),
      m.text("STRFUNCTION", "Funktion", 40, 38),
      m.ring("FUNCTION", 40, 289, 447, {{"---", 0}}),
      // The Sorn meter group lies on a box in the page's colour, behind everything.
      m.frame("DECORATION", sorn ? CTRL_BOX_DECORATION : CTRL_FRAME_DECORATION, 66, 13, 82, 723, false),
      m.text("STRLOGV", sorn ? "Logikverkn\xFCpfung" : "Logikfunktion", 70, 28),
      image("PON1", 95, 260, 20, on, false, m),
      m.text("STRON", sorn ? "ON" : "", 95, 292),
      image("POFF1", 120, 260, 20, off, false, m),
      m.text("STROFF", sorn ? "OFF" : "", 120, 292),
      m.text("STRCNT", "Z\xE4hler", 95, 28),
      m.ring("METER", 95, 288, 406, {}, sorn ? "NIDialog" : nullptr, sorn ? 10 : 11),
      m.text("STRRATE", sorn ? "Pulsrate" : "Impulsrate", 120, 28),
      m.numeric("PULSE", VAL_UNSIGNED_SHORT_INTEGER, 65535, 120, 288, 75),
      m.text("STRPULS", sorn ? "Pulse" : "Impulse", 121, 389),
      m.text("STRDIV", "/", 121, 473, true, sorn ? 14 : 0),
      m.ring("V", 120, 483, 30, kExponent),
      m.text("STRU", sorn ? "kWh" : "Wh", 121, 518),
      image("PU1", 120, 590, 22, pulses, true, m),
      m.numeric("LEN", sorn ? VAL_UNSIGNED_SHORT_INTEGER : VAL_UNSIGNED_CHAR, 255, 120, 618, 75, "ms", sorn ? 122 : 0,
                sorn ? 705 : 0),
  };
  placeNamed(p, made, controls);
  if (sorn)
    framesBehind(p);
  return p;
}

} // namespace qxm::panels::diopanel
