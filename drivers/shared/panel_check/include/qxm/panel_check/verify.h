#pragma once
// The check a panel callback makes that it was called for the panel it serves.
namespace qxm::panel_check {

inline constexpr const char *kVerifyTitle = "Programmierfehler";
inline constexpr const char *kVerifyText = "Panel stimmt nicht mit Callback-Funktion ueberein";

// A message popup when the two handles differ; the caller goes on either way. 1 when they
// differed.
int VerifyPanel(int panel, int expected);

} // namespace qxm::panel_check
