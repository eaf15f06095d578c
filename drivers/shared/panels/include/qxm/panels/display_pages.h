#pragma once
// The LED display's three pages as the Ostra and the Sorn driver show them: the parameter page
// CDISPPAR and the two activation tables CDISPFULL (23 x 8 full-display screens) and CDISPHARM
// (49 harmonic orders x 6 channels). Control-id globals, the ids generated from the creation
// order, and one description of each page as a function of the driver's variant.
#include "qxm/builder/spec.h"

#include <vector>

// clang-format off
#define QXM_CDISPPAR_CONTROLS(X) \
  X(PREVUSER) X(NEXTUSER) X(REFRATE) X(BACKTIME) X(REMAINTIME) X(USERPAGEINDEX) X(UTC) \
  X(STRAUTOSCALE) X(STRROW4) X(STRRATE) X(STRPAGE) X(STRREMAINTIME1) X(STRUSERLOOP) X(STRDISPLAY) \
  X(STRFULLREDUCED) X(STRUSERMODE) X(STRLOOPMODE) X(STRROTATE) X(STRVORZUG1) X(STRREMAINTIME2) \
  X(STRMODE) X(STRHELLIGKEIT) X(STRPAGE1) X(STRSYSVALS) X(STRACTIVE) X(MAX1_5) X(STRTIMEZONE) \
  X(MAX1_4) X(MAX1_3) X(DECORATION_34) X(DECORATION_32) X(MAX1_2) X(DECORATION_31) X(DECORATION_35) \
  X(DECORATION_29) X(DECORATION_33) X(DECORATION_2) X(BRIGHT) X(DECORATION_5) X(AUTOSCALLE) \
  X(LINE4M) X(LINE4) X(LINE3) X(LINE2) X(LINE1) X(TXT1) X(TXT3) X(TXT4_2) X(STRLINE4M) X(TXT2) \
  X(TXT4) X(STRLINE4) X(STRLINE3) X(STRLINE2) X(STRLINE1) X(MODE) X(VORZFLAG) X(PREFINDEX)
// clang-format on

enum : int {
  CDISPPAR_ID_BEFORE_FIRST_ = 1,
#define QXM_CDISPPAR_ID(n) CDISPPAR_ID_##n,
  QXM_CDISPPAR_CONTROLS(QXM_CDISPPAR_ID)
#undef QXM_CDISPPAR_ID
};

#define QXM_CDISPPAR_GLOBAL(n) extern int CDISPPAR_##n;
QXM_CDISPPAR_CONTROLS(QXM_CDISPPAR_GLOBAL)
#undef QXM_CDISPPAR_GLOBAL

// clang-format off
#define QXM_CDISPFULL_CONTROLS(X) \
  X(VISIBILITY) X(DEACTIVATE) X(DECORATION_53) X(DECORATION_52) X(ACTIVATE) X(STRMEAS1) X(STRMEAS2) \
  X(STRMARK) X(STRMEAS3) X(STR1) X(STR3) X(STR2) X(STRACTIVE) X(STRDEACTIVE)
#define QXM_CDISPHARM_CONTROLS(X) \
  X(VISIBILITY) X(DECORATION_2) X(DECORATION_53) X(DECORATION) X(DEACTIVATE) X(ACTIVATE) X(STRACTIVE) \
  X(STRMAX) X(STRDEACTIVE) X(STRCHOICE) X(STRMARK) X(UNGERADE) X(GERADE) X(HARM)
// clang-format on
enum : int {
  CDISPFULL_ID_BEFORE_FIRST_ = 1,
#define QXM_CDISPFULL_ID(n) CDISPFULL_ID_##n,
  QXM_CDISPFULL_CONTROLS(QXM_CDISPFULL_ID)
#undef QXM_CDISPFULL_ID
};
enum : int {
  CDISPHARM_ID_BEFORE_FIRST_ = 1,
#define QXM_CDISPHARM_ID(n) CDISPHARM_ID_##n,
  QXM_CDISPHARM_CONTROLS(QXM_CDISPHARM_ID)
#undef QXM_CDISPHARM_ID
};
#define QXM_CDISPFULL_GLOBAL(n) extern int CDISPFULL_##n;
QXM_CDISPFULL_CONTROLS(QXM_CDISPFULL_GLOBAL)
#undef QXM_CDISPFULL_GLOBAL
#define QXM_CDISPHARM_GLOBAL(n) extern int CDISPHARM_##n;
QXM_CDISPHARM_CONTROLS(QXM_CDISPHARM_GLOBAL)
#undef QXM_CDISPHARM_GLOBAL

namespace qxm::builder {
struct FrameProfile;
}
namespace qxm::panels {

// What the parameter page's description takes from its driver: the frame (design screen and
// orders) and the left edges of the captions in the loop and preferred-page groups (the group
// headings, then the captions of page, dwell time and activation).
struct DisplayParVariant {
  const builder::FrameProfile *frame;
  int groupCaptionLeft;
  int fieldCaptionLeft;
};
const DisplayParVariant &ostraDisplayParVariant();
const DisplayParVariant &sornDisplayParVariant();
// The page's head (parent-only settings only with a parent) and its 58 controls; they name the
// callback "cmCDISPPAR".
builder::PanelSpec cdispparDescription(const DisplayParVariant &v);

// The designer texts of the full-display grid (row, column), shared by the TFT pages' table.
extern const char *const kDisplayCellTexts[23][8];
// The full-display design table (23 x 8 with those texts and a picture in every cell) and the
// table pages' panel head; the TFT pages' table page is built from the same two.
const builder::TableSpec &displayFullTable();
std::vector<builder::HeadOp> displayPageHead(const char *name);

// What a driver that shows the two table pages changes: its frame (design screen and orders),
// whether its controls get the empty text 652, the full table's first vertical scroll offset,
// whether the harmonics table places itself (532/531), and whether the harmonics table's rows,
// columns and cells take their data type after their text background instead of first.
struct DisplayPageVariant {
  const builder::FrameProfile *frame;
  bool emptyText652;
  int fullScrollTop;
  bool placeHarmTable;
  bool harmDataTypeAfterBackground = false;
};
const DisplayPageVariant &ostraDisplayPageVariant();
const DisplayPageVariant &sornDisplayPageVariant();
// The pages; their controls name the callbacks "cmCDISPFULL" and "cmCDISPHARM".
builder::PanelSpec cdispfullDescription(const DisplayPageVariant &v);
builder::PanelSpec cdispharmDescription(const DisplayPageVariant &v);

} // namespace qxm::panels
