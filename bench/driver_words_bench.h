#pragma once
// The driver started in-process with a host whose language gives every word the same text, so
// building and filling panels relabels them as with a loaded language file.
#include <qxm/framework/exports.h>

#include <cstring>

inline void startDriverWithWords() {
  qxm::framework::resetDriverState();
  DeviceImports t{};
  t.GetLanguageString = [](int, char *text) {
    std::strcpy(text, "Wort");
    return 0;
  };
  deviceInit(0, 0, 12, &t);
}
