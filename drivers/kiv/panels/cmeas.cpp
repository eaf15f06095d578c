// The measurement-system page CMEAS: network form and phase sequence, the voltage and current
// transformers with their units and maxima, the overload, the RMS periods and IB time, the
// quadrant assignment and the system frequency. Builder data; texts are Windows-1252.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/panels/cmeas_parts.h"
#include "qxm/panels/cmeas_pictures.h"
#include "qxm/ui/constants.h"

#define QXM_KIV_GLOBAL(n) int CMEAS_##n = 0;
QXM_KIV_CMEAS_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CMEAS_ID_END_ - 2 == 52);

namespace qxm::kiv {
namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
constexpr int kFieldFrame = 0xE0E0E0;
const CallbackRef kCm{"cmCMEAS"};

ControlSpec frame(int *global, const char *name, int top, int left, int height, int width, int colour,
                  int style = CTRL_FRAME_DECORATION) {
  return makers::frame(global, name, top, left, width, height, style, colour);
}

// The fonts of the page's texts.
enum class Font { Title, Caption, Meta, Dialog };

ControlSpec text(int *global, const char *name, const char *caption, int top, int left, Font font,
                 bool callback = true) {
  return makers::text(kCm, global, name, caption, top, left,
                      {.font = font == Font::Meta     ? "NIAppMetaFont"
                               : font == Font::Dialog ? "NIDialog"
                                                      : "NIApp",
                       .points = font == Font::Caption ? 11 : 12,
                       .bold = font == Font::Title,
                       .callback = makers::listed(callback)});
}

ControlSpec ring(int *global, const char *name, int top, int left, int width, std::vector<ListItem> items, int index,
                 int style = CTRL_RING) {
  return makers::ring(kCm, global, name, top, left, width, std::move(items), index,
                      {.style = style, .frame = kFieldFrame, .textColour = true, .font = "NIDialog", .points = 12});
}

enum class Field { Entry, Display, Overload, Count };

// A field: a float entry (white, typed into), display (page colour, shows only) or overload
// entry (light red), none with an upper limit; or a count (16-bit integer, 0-32767) with its
// arrows.
ControlSpec number(int *global, const char *name, int top, int left, int width, Field kind, double min, double dflt,
                   const char *label = "") {
  const bool entry = kind != Field::Display, count = kind == Field::Count;
  return makers::numeric(kCm, global, name, label, top, left, width,
                         {.type = count ? VAL_SHORT_INTEGER : VAL_FLOAT,
                          .min = min,
                          .max = count ? Value{32767} : Value{Omit{}},
                          .step = 1.0,
                          .initial = dflt,
                          .precision = count ? 0 : 2,
                          .operable = entry,
                          .frame = entry ? kFieldFrame : kFace,
                          .ground = kind == Field::Overload ? 0xFFBBBB
                                    : entry                 ? kWhite
                                                            : kFace,
                          .textColour = true,
                          .font = "NIDialog",
                          .points = 12,
                          .labelGround = entry ? Value{Omit{}} : Value{kFace},
                          .arrows = count});
}

// Check boxes in the square look with the label beside the box (16 right of it, one higher),
// so that the 13-pixel box does not clip it.
ControlSpec check(int *global, const char *name, const char *label, int top, int left, bool metaLabel = false) {
  return makers::check(kCm, global, name, label, top, left,
                       {.size = 13,
                        .label = {.font = metaLabel ? "NIDialogMetaFont" : "NIDialog", .points = metaLabel ? 11 : 12},
                        .labelAt = std::pair{top - 1, left + 16}});
}

PanelSpec describe() {
  PanelSpec p = configPageFrame("CMEAS", 135, 175, 509, 768, true);
  p.profile = &kivMeasPageFrame();
  p.title = "Messeingang";
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
                               {ATTR_TITLEBAR_VISIBLE, 0, When::Child},
                               {ATTR_MIN_HEIGHT_FOR_SCALING, 100},
                               {ATTR_MIN_WIDTH_FOR_SCALING, 100}});
  std::vector<ControlSpec> &c = p.controls;
  c = {frame(&CMEAS_DECORATION_5, "DECORATION_5", 10, 10, 490, 755, kFace, CTRL_BOX_DECORATION),
       frame(&CMEAS_DECORATION_4, "DECORATION_4", 29, 22, 59, 720, 0),
       frame(&CMEAS_DECORATION_2, "DECORATION_2", 104, 22, 55, 720, kWhite),
       frame(&CMEAS_DECORATION_26, "DECORATION_26", 163, 23, 55, 720, kWhite),
       frame(&CMEAS_DECORATION_27, "DECORATION_27", 226, 22, 55, 720, kWhite),
       frame(&CMEAS_DECORATION_30, "DECORATION_30", 291, 23, 81, 540, kWhite),
       frame(&CMEAS_DECORATION_29, "DECORATION_29", 316, 573, 154, 165, kWhite),
       frame(&CMEAS_DECORATION_28, "DECORATION_28", 381, 23, 107, 540, kWhite),
       // network form
       text(&CMEAS_STRNETZ, "STRNETZ", "Netzform", 37, 28, Font::Title),
       ring(&CMEAS_NETZFORM, "NETZFORM", 36, 158, 376, panels::connectionTypeItems(), 6),
       check(&CMEAS_DIRECTION, "DIRECTION", "linksdrehend", 62, 161, true),
       check(&CMEAS_NORMAL, "NORMAL",
             "Eingangs-Signal mit Unterbr\xFC"
             "chen",
             61, 355),
       // voltage input
       text(&CMEAS_STRU, "STRU", "Spannungseingang", 106, 28, Font::Title),
       text(&CMEAS_LL, "LL", "L - L", 131, 29, Font::Title),
       text(&CMEAS_MAX1, "MAX1", "max.", 131, 146, Font::Meta),
       number(&CMEAS_URPRIM, "URPRIM", 106, 198, 70, Field::Entry, 0.1, 500.0),
       number(&CMEAS_UMPRIM, "UMPRIM", 131, 198, 70, Field::Display, 0.1, 600.0),
       ring(&CMEAS_UPUNIT, "UPUNIT", 122, 275, 46, {{"V", 0}, {"kV", 1}, {"MV", 2}}, 0),
       number(&CMEAS_URSEC, "URSEC", 106, 568, 70, Field::Entry, 0.1, 500.0),
       number(&CMEAS_UMSEC, "UMSEC", 131, 568, 70, Field::Display, 0.1, 600.0),
       text(&CMEAS_USUNIT, "USUNIT", "[V]", 119, 643, Font::Dialog),
       {&CMEAS_PICTURE,
        "PICTURE",
        CTRL_PICTURE,
        "",
        98,
        337,
        {{ATTR_FRAME_COLOR, kFace}, {ATTR_WIDTH, 166}, {ATTR_HEIGHT, 126}, {OP_PICTURE, panels::kTransformerPicture}}},
       // current input
       text(&CMEAS_STRI, "STRI", "Stromeingang", 165, 28, Font::Title),
       text(&CMEAS_MAX1_2, "MAX1_2", "max.", 189, 149, Font::Meta),
       // the block takes primary currents from 0.1 A: the field accepts them too
       number(&CMEAS_IRPRIM, "IRPRIM", 165, 198, 70, Field::Entry, 0.1, 5.0),
       number(&CMEAS_IMPRIM, "IMPRIM", 191, 198, 70, Field::Display, 0.1, 6.0),
       ring(&CMEAS_IPUNIT, "IPUNIT", 185, 275, 46, {{"A", 0}, {"kA", 1}}, 0),
       number(&CMEAS_IRSEC, "IRSEC", 165, 568, 70, Field::Entry, 0.1, 5.0),
       number(&CMEAS_IMSEC, "IMSEC", 191, 568, 70, Field::Display, 0.1, 6.0),
       text(&CMEAS_ISUNIT, "ISUNIT", "[A]", 182, 643, Font::Dialog),
       // overload
       text(&CMEAS_STROVER, "STROVER", "Uebersteuerung", 229, 28, Font::Title),
       text(&CMEAS_STRUMAX, "STRUMAX", "Spannung", 229, 211, Font::Meta),
       number(&CMEAS_UMAX, "UMAX", 229, 393, 61, Field::Overload, 0.0, 20.0),
       text(&CMEAS_PROZENT1, "PROZENT1", "%", 232, 470, Font::Dialog, false),
       text(&CMEAS_STRIMAX, "STRIMAX", "Strom", 253, 212, Font::Meta),
       number(&CMEAS_IMAX, "IMAX", 253, 394, 61, Field::Overload, 0.0, 20.0),
       text(&CMEAS_PROZENT1_2, "PROZENT1_2", "%", 256, 471, Font::Dialog, false),
       // filter
       text(&CMEAS_STRFILTER, "STRFILTER", "Filter", 300, 28, Font::Title),
       text(&CMEAS_STREFF, "STREFF", "Efffektivwerte", 303, 262, Font::Meta),
       number(&CMEAS_EFF, "EFF", 300, 400, 70, Field::Count, 0, 8),
       text(&CMEAS_STRPERIOD, "STRPERIOD", "Perioden", 305, 484, Font::Dialog, false),
       text(&CMEAS_STRIB, "STRIB", "IB", 333, 262, Font::Meta),
       number(&CMEAS_IB, "IB", 330, 400, 70, Field::Count, 0, 15),
       text(&CMEAS_PROZENT1_4, "PROZENT1_4", "Min", 335, 484, Font::Dialog, false),
       // quadrant assignment
       text(&CMEAS_STRQUADR, "STRQUADR", "Quadranten-Zuordnung", 322, 583, Font::Title),
       {&CMEAS_QUADRANT,
        "QUADRANT",
        CTRL_PICTURE_RING,
        "",
        359,
        612,
        {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
         {ATTR_DATA_TYPE, VAL_INTEGER},
         {ATTR_FRAME_COLOR, 0xD4D0C8},
         {ATTR_TEXT_BGCOLOR, kWhite},
         {ATTR_CTRL_MODE, VAL_HOT},
         {ATTR_DFLT_INDEX, 0},
         {OP_DEFAULT, 1},
         {ATTR_WIDTH, 85},
         {ATTR_HEIGHT, 72}},
        {{"", 0, panels::kQuadrantPictures[0]}, {"", 1, panels::kQuadrantPictures[1]}}},
       // system frequency
       text(&CMEAS_STRSYSFREQ, "STRSYSFREQ", "Netzfrequenz", 390, 28, Font::Title),
       number(&CMEAS_RATEDFREQ, "RATEDFREQ", 389, 456, 70, Field::Entry, 0.1, 50.0, "Hz"),
       text(&CMEAS_STRFREQINP, "STRFREQINP", "Frequenzmessung via", 419, 212, Font::Caption),
       ring(&CMEAS_SOURCE, "SOURCE", 417, 453, 100, {{"Spannung", 0}, {"Strom", 1}, {"automatisch", 2}}, 0,
            CTRL_RING_LS),
       check(&CMEAS_UNFILT, "UNFILT", "ungefiltert", 421, 45),
       check(&CMEAS_CONSTFREQ, "CONSTFREQ", "feste Eingangsfrequenz f\xFCr Abtastung", 441, 45)};
  // The frequency field's unit stands right of it, in the 10-point dialog font.
  for (ControlSpec &s : c)
    if (s.global == &CMEAS_RATEDFREQ)
      s.ops.insert(s.ops.end(), {{ATTR_LABEL_FONT, "NIDialog"},
                                 {ATTR_LABEL_POINT_SIZE, 10},
                                 {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
                                 {ATTR_LABEL_TOP, 393},
                                 {ATTR_LABEL_LEFT, 532}});
  // The sections' boxes behind the controls they box, the page's frame behind them.
  framesBehind(p, {"DECORATION_4", "DECORATION_2", "DECORATION_26", "DECORATION_27", "DECORATION_30", "DECORATION_29",
                   "DECORATION_28", "DECORATION_5"});
  return p;
}

} // namespace

const builder::PanelSpec &cmeasPanel() { return panels::describedOnce<describe>(); }

int BuildCMEAS(int parent) { return builder::buildPanel(cmeasPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
