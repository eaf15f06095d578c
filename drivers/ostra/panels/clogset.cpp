// The logger settings page CLOGSET: one row per partition (endless box, name, memory bar,
// interval and duration with their units, flat frame) and the total bar. Reviewed data for
// the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/clogset.h"

#include <deque>
#include <map>

#include "logpages.h"

// Turns a table of seven partitions into the controls of a settings page. rowControls() makes
// eight controls for a partition with an interval and six for one without, and files them by name
// in a map, along with the controls the page has once. describe() takes them out again in the
// sequence of QXM_CLOGSET_CONTROLS, so neither the table's order nor the map's sorting reaches the
// panel. BuildCLOGSET() hands the finished description to the builder.
#define QXM_OSTRA_PANEL CLOGSET
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace logpages;

constexpr const char *kCm = "cmCLOGSET";

// One partition: its position, texts and the addresses of its control globals. interval and
// intervalUnit are null together; the code tests interval alone, so a row that sets one has to set
// the other.
struct Row {
  int y;
  // Completes the control names: MEAN1 with the prefixes E, S, M, I, SI, D and SD gives EMEAN1 to
  // SDMEAN1, the keys under which describe() looks them up.
  const char *suffix; // MEAN1, MEAN2, ...
  const char *name;
  int nameWidth;
  int *endless, *share, *interval, *intervalUnit, *duration, *durationUnit, *frame, *label;
  const char *frameName;
};

// A level bar of a memory share (operable) or of the total (indicator).
ControlSpec bar(int *global, const std::string &name, int top, int left, int dflt, bool operable) {
  // makers::Look is a set of attributes that can still be changed after valueField() returns it,
  // unlike the plain Look that picks a caption style further down. The range 0 to 100 fits the
  // unsigned char type.
  makers::Look look = makers::valueField(CallbackRef{kCm}, VAL_UNSIGNED_CHAR, operable, 200,
                                         {.maxValue = 100,
                                          .minValue = 0,
                                          .increment = 1,
                                          .precision = 0,
                                          .value = dflt,
                                          .height = 14,
                                          .other = {{ATTR_FILL_COLOR, 0x0040E0}, {ATTR_SHOW_DIG_DISP, 1}}});
  if (operable) {
    look.textFont = "NIDialog";
    look.textPointSize = 10;
  }
  // The spec gets a bare pointer to its name, so the string has to live on. A deque leaves
  // existing elements in place on push_back; a vector could move them and leave earlier pointers
  // dangling.
  static std::deque<std::string> names;
  names.push_back(name);
  return makers::control(CTRL_NUMERIC_HSLIDE, global, names.back().c_str(), "", top, left, look);
}

// The field starts dimmed at 0 and goes up to 2147483647, the largest signed 32-bit integer. The
// type is double, so digits may ask for decimals: one for intervals, none for durations.
ControlSpec numeric(int *global, const char *name, int top, int left, int width, int digits, bool arrows) {
  return makers::control(CTRL_NUMERIC, global, name, "", top, left,
                         makers::valueField(CallbackRef{kCm}, VAL_DOUBLE, true, width,
                                            {.dimmed = 1,
                                             .maxValue = 2147483647.0,
                                             .minValue = 0.0,
                                             .increment = 1.0,
                                             .precision = digits,
                                             .value = 0.0,
                                             .arrows = arrows ? 1 : 0}));
}

ControlSpec endlessBox(int *global, const char *name, int top, bool dimmed) {
  return makers::control(CTRL_CHECK_BOX, global, name, "", top, 30,
                         makers::checkBox(CallbackRef{kCm}, {.dimmed = makers::when(dimmed, 1)}));
}

std::map<std::string, ControlSpec> rowControls() {
  // Successive rows lie 44 apart, which is also the height of a row's frame, so a new row has to
  // keep that step.
  const Row rows[] = {
      {89, "MEAN1", "Leistungsmittelwerte", 118, &CLOGSET_EMEAN1, &CLOGSET_MMEAN1, &CLOGSET_IMEAN1, &CLOGSET_SIMEAN1,
       &CLOGSET_DMEAN1, &CLOGSET_SDMEAN1, &CLOGSET_DECORATION, &CLOGSET_SMEAN1, "DECORATION"},
      {133, "MEAN2", "Mittelwerte", 61, &CLOGSET_EMEAN2, &CLOGSET_MMEAN2, &CLOGSET_IMEAN2, &CLOGSET_SIMEAN2,
       &CLOGSET_DMEAN2, &CLOGSET_SDMEAN2, &CLOGSET_DECORATION_15, &CLOGSET_SMEAN2, "DECORATION_15"},
      {177, "MINMAX", "Extremwerte", 71, &CLOGSET_EMINMAX, &CLOGSET_MMINMAX, &CLOGSET_IMINMAX, &CLOGSET_SIMINMAX,
       &CLOGSET_DMINMAX, &CLOGSET_SDMINMAX, &CLOGSET_DECORATION_16, &CLOGSET_SMINMAX, "DECORATION_16"},
      {221, "METERS", "Z\xE4hler", 38, &CLOGSET_EMETERS, &CLOGSET_MMETERS, &CLOGSET_IMETERS, &CLOGSET_SIMETERS,
       &CLOGSET_DMETERS, &CLOGSET_SDMETERS, &CLOGSET_DECORATION_17, &CLOGSET_SMETERS, "DECORATION_17"},
      {265, "EVENTS", "Alarme, Ereignisse", 108, &CLOGSET_EEVENTS, &CLOGSET_MEVENTS, nullptr, nullptr, &CLOGSET_DEVENTS,
       &CLOGSET_SDEVENTS, &CLOGSET_DECORATION_18, &CLOGSET_SEVENTS, "DECORATION_18"},
      {309, "OPERATOR", "Operatorliste", 74, &CLOGSET_EOPERATOR, &CLOGSET_MOPERATOR, nullptr, nullptr,
       &CLOGSET_DOPERATOR, &CLOGSET_SDOPERATOR, &CLOGSET_DECORATION_19, &CLOGSET_SOPERATOR, "DECORATION_19"},
      {353, "DISTURB", "St\xF6rschreiber", 77, &CLOGSET_EDISTURB, &CLOGSET_MDISTURB, &CLOGSET_IDISTURB,
       &CLOGSET_SIDISTURB, &CLOGSET_DDISTURB, &CLOGSET_SDDISTURB, &CLOGSET_DECORATION_20, &CLOGSET_SDISTURB,
       "DECORATION_20"},
  };
  // Holds the names put together from prefix and suffix for as long as the program runs; as in
  // bar(), the deque keeps the pointers from keep() valid while more names are added.
  static std::deque<std::string> names;
  const auto keep = [](const std::string &s) -> const char * {
    names.push_back(s);
    return names.back().c_str();
  };
  std::map<std::string, ControlSpec> m;
  for (const Row &r : rows) {
    const std::string s = r.suffix;
    // True for EVENTS and OPERATOR, the rows without an interval. It dims their endless box and
    // gives their duration field the wider form.
    const bool counted = !r.interval;
    m.emplace("E" + s, endlessBox(r.endless, keep("E" + s), r.y + 3, counted));
    m.emplace("S" + s, caption(r.label, keep("S" + s), r.name, r.y, 58, r.nameWidth, 17, kCm, Look::Meta));
    m.emplace("M" + s, bar(r.share, "M" + s, r.y + 4, 208, 10, true));
    if (r.interval) {
      m.emplace("I" + s, numeric(r.interval, keep("I" + s), r.y - 1, 462, 60, 1, false));
      m.emplace("SI" + s, caption(r.intervalUnit, keep("SI" + s), "s", r.y + 2, 523, 10, 17, nullptr, Look::Meta));
    }
    // Both forms end at the same edge, 560 + 100 = 590 + 70 = 660, five pixels before the unit at
    // 665.
    m.emplace("D" + s, numeric(r.duration, keep("D" + s), r.y - 1, counted ? 560 : 590, counted ? 100 : 70, 0, true));
    m.emplace("SD" + s, caption(r.durationUnit, keep("SD" + s), "s", r.y + 2, 665, 10, 17, nullptr, Look::Meta));
    // The frames touch: the first runs from 89 - 7 = 82 to 126, where the second starts at 133 -
    // 7. The seventh ends at 390, the top of DECORATION_21.
    m.emplace(r.frameName, decoration(r.frame, r.frameName, CTRL_FRAME_DECORATION, r.y - 7, 21, 720, 44, nullptr));
  }
  ControlSpec percent = caption(&CLOGSET_TEXTMSG, "TEXTMSG", "%", 423, 423, 11, 15, nullptr);
  // Replaces the background that caption() chose with the panel colour. If the caption had no such
  // entry, the loop would change nothing.
  for (Op &op : percent.ops)
    if (op.code == ATTR_TEXT_BGCOLOR)
      op.value = kFace;
  m.emplace("DECORATION_14",
            decoration(&CLOGSET_DECORATION_14, "DECORATION_14", CTRL_BOX_DECORATION, 11, 8, 744, 444, kCm));
  m.emplace("ENDLOSSTR", caption(&CLOGSET_ENDLOSSTR, "ENDLOSSTR", "endlos Modus", 58, 21, 82, 17, kCm, Look::Heading));
  // Passing false for operable makes this bar an indicator, which starts at 100 while the
  // partitions' bars start at 10.
  ControlSpec total = bar(&CLOGSET_MTOTAL, "MTOTAL", 401, 207, 100, false);
  m.emplace("MTOTAL", total);
  m.emplace("STRMEM", caption(&CLOGSET_STRMEM, "STRMEM", "Speicher", 22, 22, 54, 17, kCm, Look::Heading));
  m.emplace("STRDAUER", caption(&CLOGSET_STRDAUER, "STRDAUER", "Dauer", 58, 594, 37, 17, kCm, Look::Heading));
  m.emplace("STRINTERVAL",
            caption(&CLOGSET_STRINTERVAL, "STRINTERVAL", "Intervall", 58, 464, 48, 17, kCm, Look::Heading));
  m.emplace("TEXTMSG", percent);
  // Frames the column of endless boxes across all seven rows: 83 + 307 = 390, the lower edge of
  // the last row.
  m.emplace("DECORATION_22",
            decoration(&CLOGSET_DECORATION_22, "DECORATION_22", CTRL_FRAME_DECORATION, 83, 22, 29, 307, nullptr));
  m.emplace("DECORATION_21",
            decoration(&CLOGSET_DECORATION_21, "DECORATION_21", CTRL_FRAME_DECORATION, 390, 21, 720, 60, nullptr));
  return m;
}

PanelSpec describe() {
  PanelSpec p = logPage("CLOGSET", 3, 14, 469, 762);
  std::map<std::string, ControlSpec> m = rowControls();
// at() throws std::out_of_range if the list names a control that rowControls() did not make. The
// reverse goes unnoticed: a control in the map that the list lacks never reaches the panel.
#define QXM_CLOGSET_SPEC(n) p.controls.push_back(m.at(#n));
  QXM_CLOGSET_CONTROLS(QXM_CLOGSET_SPEC)
#undef QXM_CLOGSET_SPEC
  boxesBehind(p);
  return p;
}

} // namespace

const PanelSpec &clogsetPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCLOGSET(int parent) { return qxm::ostra::makers::build(qxm::ostra::clogsetPanel(), parent); }
