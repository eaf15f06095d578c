// The clock popup CCLOCK: the PC's time zone, the source of the shown time, the date and time,
// the synchronisation source and pulse interval, the adjustment, the operating time and the
// last event, with the reading lamp, the 1-s timer and the hidden field that names the control
// being edited. Builder data; texts are Windows-1252. The month takes 1-12 and the year
// 2000-2037, the range the device's time stamp holds.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/comm.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

#include "makers.h"

// Describes the clock popup as plain data: describe() fills one PanelSpec with the place, range,
// start value and colours of each control, and the builder makes the panel from it. The macro
// gives each name in the control list a global int that starts at 0, and each ControlSpec carries
// the address of its own global. The operable controls share the callback cmCCLOCK. Stacking and
// focus order are settled after the control list is complete, because both refer to controls by
// name.
#define QXM_KIV_GLOBAL(n) int CCLOCK_##n = 0;
QXM_KIV_CCLOCK_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;
using namespace makers;

const CallbackRef kCm{"cmCCLOCK"};

// Left edge and width are fixed, so a box is one horizontal band of the popup. The bands clear
// each other by only a few pixels: the date and time box ends at 78 + 70 = 148 and the next one
// starts at 151. Making a box taller means moving everything below it, fields included.
ControlSpec box(int *global, const char *name, int top, int height) {
  return frame(global, name, top, 20, 370, height);
}

// The fourth number of the range is the start value and has to lie between the first two. Most
// fields can start at 0, but MONTH and YEAR cannot, since their ranges begin at 1 and 2000.
ControlSpec field(int *global, const char *name, int top, int left, int width, const Range &range, bool operable) {
  return numeric(kCm, global, name, top, left, width, range, operable);
}

// The event texts only show.
ControlSpec eventField(int *global, const char *name, int left) {
  // entry() makes an ordinary text entry and with() changes it afterwards. Omit marks an attribute
  // that is to be left out, which differs from setting it to 0: here no length limit is set.
  return with(entry(kCm, global, name, "", 296, left, 65, ""),
              {{ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_TEXT_BGCOLOR, kFace}, {ATTR_MAX_ENTRY_LENGTH, Value{Omit{}}}});
}

PanelSpec describe() {
  PanelSpec p{"CCLOCK", &kivPopupFrame(), "Echtzeituhr", 38, 64, 367, 400, {}, {}, {}, {}};
  // Entries marked When::Child are meant for a panel built inside another one; the name, the
  // dimming and the background colour apply either way.
  p.head = {{ATTR_CONSTANT_NAME, "CCLOCK"},
            {ATTR_DIMMED, 0},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child}};
  const Range small{VAL_INTEGER, 0, 255, 0};
  // OP_DEFAULT has to follow ATTR_DFLT_VALUE, because it puts the control to the default stored by
  // then. With 1 stored first, the lamp starts lit in its green on colour.
  ControlSpec lamp{&CCLOCK_COMMACT,
                   "COMMACT",
                   CTRL_ROUND_LED,
                   "",
                   337,
                   32,
                   {{ATTR_CTRL_MODE, VAL_INDICATOR},
                    {ATTR_ON_COLOR, 0x00CC00},
                    {ATTR_OFF_COLOR, 0xC0C0C0},
                    {ATTR_DFLT_VALUE, 1},
                    {OP_DEFAULT, 1},
                    {ATTR_WIDTH, 24},
                    {ATTR_HEIGHT, 24}}};
  ControlSpec delta = field(&CCLOCK_DELTA, "DELTA", 10, 158, 40, {VAL_INTEGER, -3000, 3000, 0}, false);
  // The unit is the field's own label, not a separate text. The field ends at 158 + 40 = 198, so
  // the label at 203 stands 5 pixels to its right; moving the field means moving ATTR_LABEL_LEFT
  // too.
  delta.label = "min";
  delta.ops.insert(delta.ops.end(), {{ATTR_LABEL_FONT, "NIDialogMetaFont"},
                                     {ATTR_LABEL_POINT_SIZE, 11},
                                     {ATTR_LABEL_TOP, 14},
                                     {ATTR_LABEL_LEFT, 203}});
  ControlSpec active = field(&CCLOCK_ACTIVE, "ACTIVE", 337, 313, 40, {VAL_INTEGER, 0, 2147483647, 0}, false);
  // The order of these two steps matters. Inserting ATTR_VISIBLE at the front shifts the callback
  // entry from index 0 to index 1, and the next line blanks index 1. This relies on numeric()
  // putting the callback first; if that changes, another attribute is dropped and the hidden field
  // keeps its callback.
  active.ops.insert(active.ops.begin(), Op{ATTR_VISIBLE, 0});
  active.ops[1].value = Value{Omit{}}; // no callback
  // Created switched off, so it gives no ticks until ATTR_ENABLED is set; from then on it fires
  // once a second.
  ControlSpec timer{&CCLOCK_TIMER,
                    "TIMER",
                    CTRL_TIMER,
                    "",
                    329,
                    62,
                    {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_INTERVAL, 1.0}, {ATTR_ENABLED, 0}}};
  std::vector<ListItem> sync = {{"keine Synchronisierung", 0}, {"Messeingang", 1}, {"HV-Modul", 2}};
  static const char *const kInputs[12] = {"Digitaleingang 1.1", "Digitaleingang 1.2", "Digitaleingang 1.3",
                                          "Digitaleingang 2.1", "Digitaleingang 2.2", "Digitaleingang 2.3",
                                          "Digitaleingang 3.1", "Digitaleingang 3.2", "Digitaleingang 3.3",
                                          "Digitaleingang 4.1", "Digitaleingang 4.2", "Digitaleingang 4.3"};
  // The values run on from the three fixed entries: i = 0 gives 3 for input 1.1, i = 3 gives 6 for
  // input 2.1 and i = 11 gives 14 for input 4.3. The time server follows with 15, so position and
  // value agree throughout the list.
  for (int i = 0; i < 12; ++i)
    sync.push_back({kInputs[i], 3 + i});
  sync.push_back({"Zeit-Server", 15});
  p.controls = {button(kCm, &CCLOCK_SAVE, "SAVE", "speichern", 337, 102, 72, 25),
                button(kCm, &CCLOCK_OK, "OK", "schliessen", 337, 232, 72, 25),
                lamp,
                field(&CCLOCK_DURH, "DURH", 257, 198, 85, {VAL_INTEGER, 0, 2147483647, 0}, false),
                field(&CCLOCK_DURS, "DURS", 257, 340, 30, small, false),
                field(&CCLOCK_DURM, "DURM", 257, 296, 30, small, false),
                field(&CCLOCK_HOUR, "HOUR", 117, 197, 40, {VAL_INTEGER, 0, 255, 15}, true),
                field(&CCLOCK_SEC, "SEC", 117, 332, 40, {VAL_INTEGER, 0, 255, 55}, true),
                field(&CCLOCK_MINUTE, "MINUTE", 117, 253, 40, {VAL_INTEGER, 0, 255, 47}, true),
                field(&CCLOCK_DAY, "DAY", 87, 198, 40, {VAL_INTEGER, 0, 255, 14}, true),
                field(&CCLOCK_MONTH, "MONTH", 87, 254, 40, {VAL_INTEGER, 1, 12, 9}, true),
                delta,
                field(&CCLOCK_ADJUST, "ADJUST", 218, 221, 80, {VAL_DOUBLE, -100.0, 100.0, 0.0, 2}, true),
                active,
                field(&CCLOCK_PULS, "PULS", 183, 221, 80, {VAL_UNSIGNED_INTEGER, 0, 4294967295.0, 0}, true),
                text(kCm, &CCLOCK_TEXTMSG_12, "TEXTMSG_12", ":", 259, 287, Look::Separator),
                text(kCm, &CCLOCK_TEXTMSG_13, "TEXTMSG_13", ":", 259, 330, Look::Separator),
                field(&CCLOCK_YEAR, "YEAR", 87, 313, 60, {VAL_INTEGER, 2000, 2037, 2005}, true),
                text(kCm, &CCLOCK_STRSOURCE, "STRSOURCE", "Quelle", 49, 34),
                text(kCm, &CCLOCK_STRDATE, "STRDATE", "Datum", 87, 34),
                text(kCm, &CCLOCK_TEXTMSG_5, "TEXTMSG_5", ":", 119, 242, Look::Separator),
                text(kCm, &CCLOCK_TEXTMSG_6, "TEXTMSG_6", ":", 119, 301, Look::Separator),
                text(kCm, &CCLOCK_TEXTMSG_4, "TEXTMSG_4", ".", 88, 302, Look::Separator),
                text(kCm, &CCLOCK_TEXTMSG_3, "TEXTMSG_3", ".", 88, 243, Look::Separator),
                text(kCm, &CCLOCK_STRZONE, "STRZONE", "Zeitzone", 9, 35),
                eventField(&CCLOCK_EVTIME, "EVTIME", 306),
                eventField(&CCLOCK_EVDATE, "EVDATE", 236),
                text(kCm, &CCLOCK_STRDUR, "STRDUR", "Betriebszeit", 259, 35),
                text(kCm, &CCLOCK_STRADJ, "STRADJ", "Justierung", 221, 35),
                text(kCm, &CCLOCK_STRPULS, "STRPULS", "Impulsabstand", 184, 35),
                text(kCm, &CCLOCK_STRSYNC, "STRSYNC", "Synchronisierung", 156, 35),
                text(kCm, &CCLOCK_STREVENT, "STREVENT", "letztes Ereignis", 296, 35),
                box(&CCLOCK_DECORATION_4, "DECORATION_4", 3, 35),
                text(kCm, &CCLOCK_STRTIME, "STRTIME", "Zeit", 117, 35),
                box(&CCLOCK_DECORATION_7, "DECORATION_7", 213, 35),
                box(&CCLOCK_DECORATION_6, "DECORATION_6", 253, 35),
                box(&CCLOCK_DECORATION_3, "DECORATION_3", 40, 35),
                box(&CCLOCK_DECORATION_5, "DECORATION_5", 151, 60),
                box(&CCLOCK_DECORATION, "DECORATION", 78, 70),
                box(&CCLOCK_DECORATION_2, "DECORATION_2", 290, 35),
                ring(kCm, &CCLOCK_SYNC, "SYNC", 157, 214, 158, sync, 0, true, VAL_UNSIGNED_SHORT_INTEGER),
                ring(kCm, &CCLOCK_ZONE, "ZONE", 10, 246, 130, {{"Lokalzeit", 0}, {"UTC", 1}}, 0, false),
                text(kCm, &CCLOCK_STRTAG, "STRTAG", "Tag", 222, 350, Look::Unit),
                text(kCm, &CCLOCK_TEXTMSG_14, "TEXTMSG_14", "s /", 222, 330, Look::Unit),
                ring(kCm, &CCLOCK_SOURCE, "SOURCE", 47, 297, 75, {{"Ger\xE4t", 0}, {"PC", 1}}, 0, true),
                text(kCm, &CCLOCK_TEXTMSG_11, "TEXTMSG_11", "s", 187, 362, Look::Unit),
                timer};
  // The frames stand in the middle of the control list, so their stacking is set here. All seven
  // are named, from the top of the popup downwards; a new box has to be added to this list as
  // well.
  frontOfFrames(p, {"DECORATION_4", "DECORATION_3", "DECORATION", "DECORATION_5", "DECORATION_7", "DECORATION_6",
                    "DECORATION_2"});
  // Names exactly the twelve operable controls, in the order they have in p.controls. Display-only
  // ones such as ZONE, DELTA and the operating time are left out, so a field made operable needs
  // an entry here.
  focusOrder(p, {"SAVE", "OK", "HOUR", "SEC", "MINUTE", "DAY", "MONTH", "ADJUST", "PULS", "YEAR", "SYNC", "SOURCE"});
  return p;
}

} // namespace

QXM_KIV_PANEL(cclockPanel, BuildCCLOCK, describe)

} // namespace qxm::kiv
