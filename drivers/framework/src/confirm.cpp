// The modal confirmation dialog.
#include "qxm/framework/dialog.h"

#include "qxm/framework/exports.h"
#include "qxm/framework/lang.h"
#include "qxm/framework/wrap.h"

#include <qxm/builder/engine.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <string>

namespace qxm::framework {

namespace {

int Confirmed = 0;
int confirmHandle = -1;
constexpr int kWrapLength = 33;

void closeConfirm() {
  if (confirmHandle >= 0)
    DiscardPanel(confirmHandle);
  confirmHandle = -1;
}

int do_ConfirmYes(int, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT) {
    Confirmed = 1;
    closeConfirm();
  }
  return 0;
}

int do_ConfirmCancel(int, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    closeConfirm();
  return 0;
}

// The two frames, the question and the confirmation word under it, and the two buttons (the
// frame's close box answers as the cancel button does), centred over the screen (the main
// window), not at its top-left corner. The controls in the order of their ids, named as the ids
// are without the panel prefix; they take their places once the texts are known (layOut).
builder::PanelSpec describeCONFIRM() {
  using builder::CallbackRef;
  builder::PanelSpec p{"CONFIRM", &builder::dialogFrame(), "", VAL_AUTO_CENTER, VAL_AUTO_CENTER, 202, 313, {}, {}, {},
                       {}};
  p.controls = {
      {nullptr, "DECORATION", CTRL_BOX_DECORATION, "", 8, 8, {}},
      {nullptr, "DECORATION_2", CTRL_BOX_DECORATION, "", 150, 8, {}},
      {nullptr, "CFGTXT", CTRL_TEXT_MSG, "", 20, 16, {}},
      {nullptr, "CFGCONFIRM", CTRL_TEXT_MSG, "", 110, 16, {}},
      {nullptr,
       "CONFIRM",
       CTRL_SQUARE_COMMAND_BUTTON,
       "Best\xE4tigen",
       160,
       30,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_ConfirmYes"}}}},
      {nullptr,
       "CANCEL",
       CTRL_SQUARE_COMMAND_BUTTON,
       "Abbrechen",
       160,
       180,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"do_ConfirmCancel"}}, {builder::OP_CLOSE_CTRL, 1}}},
  };
  return p;
}

int BuildCONFIRM() {
  static const builder::CheckedPanel panel(describeCONFIRM(),
                                           {{"do_ConfirmYes", do_ConfirmYes}, {"do_ConfirmCancel", do_ConfirmCancel}});
  const int p = builder::buildPanel(panel, 0);
  if (p >= 0)
    SetCtrlVal(p, CONFIRM_CFGTXT, "Text Message");
  return p;
}

// The last blank within the first 33 characters of a longer text becomes a line break.
std::string wrapConfirmText(const char *text) {
  std::string s = text ? text : "";
  if (s.size() > kWrapLength) {
    const auto pos = s.find_last_of(' ', kWrapLength - 1);
    if (pos != std::string::npos && pos > 0)
      s[pos] = '\r';
  }
  return s;
}

// A text message's size in the dialog's font; a lone CR breaks a line as it does on the panel.
void textSize(int p, int control, int *width, int *height) {
  std::string t;
  GetCtrlVal(p, control, &t);
  std::string lines;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] != '\r')
      lines += t[i];
    else if (i + 1 >= t.size() || t[i + 1] != '\n')
      lines += '\n';
  *width = *height = 0;
  if (!lines.empty())
    GetTextDisplaySize(lines.c_str(), "VAL_DIALOG_META_FONT", height, width);
}

// Laid out as a dialog: the question, the confirmation word under it, both in the upper frame,
// and the two buttons side by side in the lower frame beneath; the panel as large as its texts
// and buttons need.
void layOut(int p) {
  constexpr int kEdge = 8, kInner = 12, kGap = 8, kButtonHeight = 26, kButtonGap = 16, kMinButton = 100;
  int qw = 0, qh = 0, cw = 0, ch = 0;
  textSize(p, CONFIRM_CFGTXT, &qw, &qh);
  textSize(p, CONFIRM_CFGCONFIRM, &cw, &ch);
  int button = kMinButton;
  for (int id : {CONFIRM_CONFIRM, CONFIRM_CANCEL}) {
    std::string label;
    GetCtrlAttribute(p, id, ATTR_LABEL_TEXT, &label);
    int h = 0, w = 0;
    GetTextDisplaySize(label.c_str(), "VAL_DIALOG_META_FONT", &h, &w);
    button = std::max(button, w + 24);
  }
  const int inner = std::max({qw, cw, 2 * button + kButtonGap});
  const int width = inner + 2 * (kEdge + kInner);
  const int questionTop = kEdge + kInner;
  const int confirmTop = questionTop + qh + (ch > 0 ? kGap : 0);
  const int textBottom = confirmTop + ch + kInner;
  const int buttonsTop = textBottom + kGap;
  const int buttonsHeight = kButtonHeight + 2 * kGap;
  SetCtrlAttribute(p, CONFIRM_DECORATION, ATTR_TOP, kEdge);
  SetCtrlAttribute(p, CONFIRM_DECORATION, ATTR_LEFT, kEdge);
  SetCtrlAttribute(p, CONFIRM_DECORATION, ATTR_WIDTH, width - 2 * kEdge);
  SetCtrlAttribute(p, CONFIRM_DECORATION, ATTR_HEIGHT, textBottom - kEdge);
  SetCtrlAttribute(p, CONFIRM_CFGTXT, ATTR_TOP, questionTop);
  SetCtrlAttribute(p, CONFIRM_CFGTXT, ATTR_LEFT, kEdge + kInner);
  SetCtrlAttribute(p, CONFIRM_CFGCONFIRM, ATTR_TOP, confirmTop);
  SetCtrlAttribute(p, CONFIRM_CFGCONFIRM, ATTR_LEFT, kEdge + kInner);
  SetCtrlAttribute(p, CONFIRM_DECORATION_2, ATTR_TOP, buttonsTop);
  SetCtrlAttribute(p, CONFIRM_DECORATION_2, ATTR_LEFT, kEdge);
  SetCtrlAttribute(p, CONFIRM_DECORATION_2, ATTR_WIDTH, width - 2 * kEdge);
  SetCtrlAttribute(p, CONFIRM_DECORATION_2, ATTR_HEIGHT, buttonsHeight);
  const int left = (width - (2 * button + kButtonGap)) / 2;
  for (int id : {CONFIRM_CONFIRM, CONFIRM_CANCEL}) {
    SetCtrlAttribute(p, id, ATTR_TOP, buttonsTop + kGap);
    SetCtrlAttribute(p, id, ATTR_LEFT, id == CONFIRM_CONFIRM ? left : left + button + kButtonGap);
    SetCtrlAttribute(p, id, ATTR_WIDTH, button);
    SetCtrlAttribute(p, id, ATTR_HEIGHT, kButtonHeight);
  }
  SetPanelAttribute(p, ATTR_WIDTH, width);
  SetPanelAttribute(p, ATTR_HEIGHT, buttonsTop + buttonsHeight + kEdge);
}

} // namespace

int confirmPanel() { return confirmHandle; }

int Confirm(int parent, const char *text) {
  Confirmed = 0;
  closeConfirm();
  confirmHandle = BuildCONFIRM();
  if (confirmHandle < 0) {
    confirmHandle = -1;
    return 0;
  }
  const int p = confirmHandle;
  cviSetCtrlValue(p, CONFIRM_CFGTXT, wrapConfirmText(text).c_str());
  char word[kLanguageTextSize];
  if (cviGetLanguageString(kWordCancel, word, sizeof word, -1, 0))
    cviSetLabelValue(p, CONFIRM_CANCEL, word);
  if (cviGetLanguageString(kWordConfirmButton, word, sizeof word, -1, 0)) {
    cviSetLabelValue(p, CONFIRM_CONFIRM, word);
    if (cviGetLanguageString(kWordConfirmQuestion, word, sizeof word, -1, 0))
      cviSetCtrlValue(p, CONFIRM_CFGCONFIRM, word);
  }
  layOut(p);
  InstallPopup(p);
  while (confirmHandle == p) {
    GetUserEvent(1, nullptr, nullptr);
    // A popup taken away without a button (the loop gave up on it) counts as cancelled.
    int installed = 0;
    if (confirmHandle == p && (GetPanelAttribute(p, ATTR_POPUP, &installed) < 0 || !installed))
      closeConfirm();
  }
  return Confirmed;
}

int ConfirmLanguageID(int parent, int word) {
  char text[kLanguageTextSize];
  const char *question = ConfirmWort(word, text);
  return Confirm(parent, question ? question : kConfirmFallbackText);
}

} // namespace qxm::framework
