// The panels of the wiring-check window as data for the builder engine. The texts are fixed
// (German and English as the window always showed them) and not translated; Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/wiring/window/panels.h"

#include <limits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"

#define QXM_CONNERRORS_GLOBAL(n) int CONNERRORS_##n = 0;
#define QXM_VISU_GLOBAL(n) int VISU_##n = 0;
#define QXM_SET_GLOBAL(n) int SET_##n = 0;
QXM_CONNERRORS_CONTROLS(QXM_CONNERRORS_GLOBAL)
QXM_VISU_CONTROLS(QXM_VISU_GLOBAL)
QXM_SET_CONTROLS(QXM_SET_GLOBAL)
#undef QXM_CONNERRORS_GLOBAL
#undef QXM_VISU_GLOBAL
#undef QXM_SET_GLOBAL

namespace qxm::wiring {
namespace {

using namespace builder;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kFace = 0xECE9D8;
const CallbackRef kCmVisu{"cmVISU"};
const CallbackRef kCmSetting{"cmSETTING"};
const CallbackRef kCmConnect{"cmCONNECT"};
const Centring kPageCentring = Centring::None; // the pages keep their scaled place

// Tab pictures: a terminal pair joined by a line (Values) and a range bar (Settings).
constexpr const char *kValuesTab =
    "\"12 12 3 1\"\n\". c None\"\n\"a c #000000\"\n\"b c #0000C0\"\n"
    "\"............\"\n\".aa......aa.\"\n\"aaaa....aaaa\"\n\"aaaabbbbaaaa\"\n\".aa......aa.\"\n"
    "\"............\"\n\"............\"\n\".aa......aa.\"\n\"aaaa....aaaa\"\n\"aaaabbbbaaaa\"\n"
    "\".aa......aa.\"\n\"............\"\n";
constexpr const char *kSettingsTab =
    "\"12 12 3 1\"\n\". c None\"\n\"a c #000000\"\n\"b c #0000C0\"\n"
    "\"............\"\n\"..a.........\"\n\"..a.........\"\n\"aaaaaaaaaaaa\"\n\"..a.........\"\n"
    "\"..a.........\"\n\"........b...\"\n\"........b...\"\n\"aaaaaaaaaaaa\"\n\"........b...\"\n"
    "\"........b...\"\n\"............\"\n";
// The canvas background until the first drawing: plain white.
constexpr const char *kCanvasBackground = "\"2 2 1 1\"\n\"a c #FFFFFF\"\n\"aa\"\n\"aa\"\n";

ControlSpec text(int *global, const char *name, const char *value, int top, int left, int height, int width) {
  return {global, name, CTRL_TEXT_MSG, "", top, left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_TEXT_BGCOLOR, kFace}, {ATTR_DFLT_VALUE, value}, {OP_DEFAULT, 1},
           {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}, {ATTR_SIZE_TO_TEXT, 1}}};
}

ControlSpec frame(int *global, const char *name, int style, int top, int left, int height, int width) {
  return {global, name, style, "", top, left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// A range field: a number without limits, 0 until the window writes its setting.
ControlSpec range(int *global, const char *name, int top, int left) {
  return {global, name, CTRL_NUMERIC, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCmSetting}, {ATTR_DATA_TYPE, VAL_DOUBLE}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, -kInf}, {ATTR_INCR_VALUE, 1.0}, {ATTR_PRECISION, 1},
           {ATTR_CHECK_RANGE, 0}, {ATTR_DFLT_VALUE, 0.0}, {OP_DEFAULT, 1}, {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_WIDTH, 50},
           {ATTR_LABEL_VISIBLE, 0}}};
}

PanelSpec page(const char *name, const char *title) {
  PanelSpec p{name, &connErrFrame(), title, 0, 0, 452, 596, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, name}, {ATTR_BACKCOLOR, kFace}};
  p.centring = &kPageCentring;
  return p;
}

// A measured variable's range in its box: the caption, the lower limit, ". . .", the upper limit
// and "%".
struct RangeRow {
  int *g[6];
  const char *name[6];
  const char *caption;
  int captionWidth, top;
};
void appendRangeRow(std::vector<ControlSpec> &c, const RangeRow &r) {
  const int t = r.top;
  c.push_back(frame(r.g[0], r.name[0], CTRL_BOX_DECORATION, t, 97, 68, 300));
  c.push_back(text(r.g[1], r.name[1], r.caption, t + 24, 113, 15, r.captionWidth));
  c.push_back(range(r.g[2], r.name[2], t + 20, 202));
  c.push_back(text(r.g[3], r.name[3], ". . .", t + 22, 262, 15, 18));
  c.push_back(range(r.g[4], r.name[4], t + 20, 287));
  c.push_back(text(r.g[5], r.name[5], "%", t + 22, 347, 15, 11));
}

} // namespace

const PanelSpec &visuPanel() {
  static const PanelSpec p = [] {
    PanelSpec s = page("VISU", "Values");
    s.controls = {
        frame(&VISU_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 12, 12, 431, 575),
        text(&VISU_TXTCHOSE, "TXTCHOSE", "M\xF6glicher Anschlussfehler", 20, 23, 15, 126),
        {&VISU_NUMERRORS, "NUMERRORS", CTRL_NUMERIC, "", 20, 180,
         {{ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
          {ATTR_MAX_VALUE, 2147483647}, {ATTR_MIN_VALUE, 0}, {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1},
          {ATTR_WIDTH, 30}, {ATTR_LABEL_VISIBLE, 0}}},
        {&VISU_LSTERRORS, "LSTERRORS", CTRL_RING, "", 21, 216,
         {{ATTR_CALLBACK_FUNCTION_POINTER, kCmVisu}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
          {ATTR_WIDTH, 361}, {ATTR_LABEL_VISIBLE, 0}}},
        {&VISU_CANVAS, "CANVAS", CTRL_CANVAS, "", 49, 28,
         {{ATTR_HEIGHT, 383}, {ATTR_WIDTH, 548}, {ATTR_LABEL_VISIBLE, 0}, {OP_PICTURE, kCanvasBackground}}},
    };
    return s;
  }();
  return p;
}

const PanelSpec &setPanel() {
  static const PanelSpec p = [] {
    PanelSpec s = page("SET", "Settings");
    s.controls = {
        frame(&SET_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 12, 12, 431, 575),
        text(&SET_STRPHI_2, "STRPHI_2", "Ranges of the Measured variables", 47, 56, 15, 197),
        frame(&SET_DECORATION_4, "DECORATION_4", CTRL_BOX_DECORATION, 95, 97, 83, 300),
        text(&SET_STRPHI, "STRPHI", "Current Phase", 119, 105, 15, 70),
        {&SET_CURRENTPHASE, "CURRENTPHASE", CTRL_RING, "", 117, 217,
         {{ATTR_CALLBACK_FUNCTION_POINTER, kCmSetting}, {ATTR_DATA_TYPE, VAL_INTEGER},
          {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, 139}, {ATTR_LABEL_VISIBLE, 0}},
         {{"-30 ... 30\xB0", 0}, {"-60 ... 60 \xB0", 1}}},
        text(&SET_STRCOSPHI, "STRCOSPHI", "cos(Phi)", 149, 105, 15, 41),
        text(&SET_COSPHI, "COSPHI", "1", 152, 229, 15, 9),
    };
    for (const RangeRow &row :
         {RangeRow{{&SET_DECORATION_2, &SET_STRVOLT, &SET_MINVOLT, &SET_STRCOSPHI_2, &SET_MAXVOLT, &SET_STRCOSPHI_3},
                   {"DECORATION_2", "STRVOLT", "MINVOLT", "STRCOSPHI_2", "MAXVOLT", "STRCOSPHI_3"},
                   "Voltage",
                   39,
                   190},
          RangeRow{{&SET_DECORATION_3, &SET_STRCURRENT, &SET_MINCURRENT, &SET_STRCOSPHI_5, &SET_MAXCURRENT,
                    &SET_STRCOSPHI_4},
                   {"DECORATION_3", "STRCURRENT", "MINCURRENT", "STRCOSPHI_5", "MAXCURRENT", "STRCOSPHI_4"},
                   "Current",
                   37,
                   270}})
      appendRangeRow(s.controls, row);
    return s;
  }();
  return p;
}

const PanelSpec &connerrorsPanel() {
  static const PanelSpec p = [] {
    PanelSpec s{"CONNERRORS", &connErrFrame(), "Connection Errors", 24, 3, 532, 666, {}, {}, {}, {}};
    s.head = {{ATTR_CONSTANT_NAME, "CONNERRORS"}, {ATTR_BACKCOLOR, kFace}};
    const std::vector<Op> tab = {{ATTR_LABEL_FONT, "NIDialogMetaFont"}};
    s.controls = {
        {&CONNERRORS_CONN, "CONN", CTRL_TAB, "", 13, 13, {{ATTR_HEIGHT, 475}, {ATTR_WIDTH, 600}}, {}, nullptr,
         {{&visuPanel(), tab, kValuesTab}, {&setPanel(), tab, kSettingsTab}}},
        {&CONNERRORS_OK, "OK", CTRL_SQUARE_COMMAND_BUTTON, "OK", 497, 270,
         {{ATTR_CALLBACK_FUNCTION_POINTER, kCmConnect}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_CMD_BUTTON_COLOR, kFace},
          {ATTR_HEIGHT, 20}, {ATTR_WIDTH, 130}}},
    };
    return s;
  }();
  return p;
}

const CallbackTable &connerrCallbacks() {
  static const CallbackTable t = {{"cmVISU", &cmVISU, nullptr},
                                  {"cmSETTING", &cmSETTING, nullptr},
                                  {"cmCONNECT", &cmCONNECT, nullptr}};
  return t;
}

namespace {
Facade *gFacade = nullptr;
int build(const PanelSpec &spec, int parent) {
  return buildPanel(spec, parent, connerrCallbacks(), gFacade ? *gFacade : uiFacade());
}
} // namespace

void connerrUseFacade(builder::Facade *facade) { gFacade = facade; }

} // namespace qxm::wiring

int BuildCONNERRORS(int parent) { return qxm::wiring::build(qxm::wiring::connerrorsPanel(), parent); }
int BuildVISU(int parent) { return qxm::wiring::build(qxm::wiring::visuPanel(), parent); }
int BuildSET(int parent) { return qxm::wiring::build(qxm::wiring::setPanel(), parent); }
