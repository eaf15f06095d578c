// The default tables and parameter descriptors of the blocks. Each value of a descriptor is
// named by the language text of its name word, and the file reader finds values by that
// name: these lists are the parameter file's format.
#include "qxm/ostra_blocks/blocks.h"
#include "qxm/ostra_blocks/descriptor.h"

namespace qxm::ostra {

namespace {
using blocks::parEntry;
constexpr unsigned H = QXM_PAR_HEADING, B = QXM_PAR_BYTE, W = QXM_PAR_WORD, F = QXM_PAR_FLOAT, L = QXM_PAR_LONG,
                   S = QXM_PAR_STR;

// Starts from an all-zero record, so every field not set here, such as the delays, output
// positions and latch flags, stays 0.
constexpr LogicPars logicDefaults() {
  LogicPars l{};
  for (auto &i : l.input)
    i = 254;
  // 128 is bit 7 alone: the gate gives 1 only for input combination 7 (1 + 2 + 4).
  for (auto &g : l.logic1)
    g = 128; // AND of three inputs
  // Likewise bit 15 alone, combination 15 (1 + 2 + 4 + 8).
  for (auto &g : l.logic2)
    g = 32768; // AND of four inputs
  // Sets bits 0-7: the front LED and the reset from the display for all four outputs.
  l.led = 0x00FF;
  for (int n = 0; n < 4; ++n) {
    l.confirm[n] = 254;
    l.counter[n] = 254;
    // The remaining bytes of each 20-byte text are already NUL, which is the padding the field
    // needs.
    l.onText[n][0] = 'O', l.onText[n][1] = 'N';
    l.offText[n][0] = 'O', l.offText[n][1] = 'F', l.offText[n][2] = 'F';
  }
  return l;
}
} // namespace

// ---- defaults ----
const MeasPars cmeasDefaultValues{4, 0, 0x010A, 50.0f, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 7.5f, 8, 15};
// The initialisers are positional, so they must follow the field order of the record. Here no
// quantity is chosen, both means are unsynchronised and both intervals are 900 s, a quarter of an
// hour.
const MeanPars cmeanDefaultValues{{}, 0, 900, 0, 900};
const DigitalIoPars cdinDefault{0, 0, 0, 1, 100, 0x00};
// Differs from the input default only in the flags byte; both count 1 pulse per 10^0 units with
// 100 ms.
const DigitalIoPars cdoutDefault{0, 0, 0, 1, 100, 0x80};
// The points 0, 50, 100 map to 0, 10, 20 mA, a straight line; the trim is neutral at offset 0 and
// gain 100 percent.
const AnOutPars canoutDefault{0, 0, 0, {0.0f, 50.0f, 100.0f}, {0.0f, 10.0f, 20.0f}, 0, 0, 0.0f, 100.0f};
const Reg16Pars c16bitDefaultValues{};
const FloatRegPars cfloatDefaultValues{};
const LimitPars climitDefaultValues{};
const LogicPars clogicDefaultValues = logicDefaults();
// 900 is the min/max interval in seconds, 5 the read-out mode; the inner list is the memory split
// of partitions 0-6 with its closing 0 byte.
const LoggerPars cloggerDefaultValues{{}, 0, {}, {}, {}, 900, 5, 0, 0, 0, 0, {10, 10, 10, 10, 10, 10, 20, 0}, 0};
const DisturbPars cdisturbDefaultValues{0, 0, 26, 0, 100, {}};

// ---- descriptors ----
const ParInfo cmeasParamInfo[cmeasParamInfoSize] = {
    parEntry(H, 0, LW(212)), parEntry(B, 0, LW(524)), parEntry(B, 0, LW(206)), parEntry(W, 0, LW(32)),
    parEntry(F, 0, LW(567)), parEntry(F, 0, LW(602)), parEntry(F, 0, LW(602)), parEntry(F, 0, LW(603)),
    parEntry(F, 0, LW(603)), parEntry(F, 0, LW(600)), parEntry(F, 0, LW(601)), parEntry(W, 0, LW(254)),
    parEntry(W, 0, LW(254))};
// Entries carry a type, a count and a name but no offset, so they stand in the order of the
// record's fields. After the heading, 12 + 4 words make the 32 bytes of MeanPars. A changed field
// needs its entry and the size constant changed too.
const ParInfo cmeanParamInfo[cmeanParamInfoSize] = {parEntry(H, 0, LW(358)), parEntry(W, 12, LW(545)),
                                                    parEntry(W, 0, LW(385)), parEntry(W, 0, LW(544)),
                                                    parEntry(W, 0, LW(385)), parEntry(W, 0, LW(544))};
const ParInfo cdigitalParamInfo[cdigitalParamInfoSize] = {
    parEntry(H, 0, LW(517)), parEntry(W, 0, LW(635)), parEntry(B, 0, LW(890)), parEntry(B, 0, LW(113)),
    parEntry(W, 0, LW(791)), parEntry(B, 0, LW(555)), parEntry(B, 0, LW(32))};
// The three X and three Y points are six single floats, not two entries with count 3.
const ParInfo canoutParamInfo[canoutParamInfoSize] = {
    parEntry(H, 0, LW(633)), parEntry(B, 0, LW(806)), parEntry(B, 0, LW(656)), parEntry(W, 0, LW(545)),
    parEntry(F, 0, LW(212)), parEntry(F, 0, LW(212)), parEntry(F, 0, LW(212)), parEntry(F, 0, LW(213)),
    parEntry(F, 0, LW(213)), parEntry(F, 0, LW(213)), parEntry(W, 0, LW(239)), parEntry(W, 0, LW(113)),
    parEntry(F, 0, LW(259)), parEntry(F, 0, LW(260))};
const ParInfo climitParamInfo[climitParamInfoSize] = {parEntry(H, 0, LW(848)), parEntry(W, 16, LW(545)),
                                                      parEntry(F, 16, LW(249)), parEntry(F, 16, LW(250))};
// For a string entry the count is its length, so the eight entries of 20 are the four on texts
// followed by the four off texts. The second of the two entries named 562 covers led and reserved,
// two words, as four bytes; with it the entries add up to the record's 230 bytes.
const ParInfo clogicParamInfo[clogicParamInfoSize] = {
    parEntry(H, 0, LW(513)), parEntry(B, 12, LW(212)), parEntry(W, 0, LW(643)), parEntry(B, 4, LW(514)),
    parEntry(W, 0, LW(59)),  parEntry(W, 0, LW(571)),  parEntry(W, 4, LW(514)), parEntry(B, 4, LW(572)),
    parEntry(B, 4, LW(562)), parEntry(B, 4, LW(562)),  parEntry(W, 4, LW(573)), parEntry(W, 4, LW(574)),
    parEntry(B, 4, LW(597)), parEntry(B, 4, LW(268)),  parEntry(S, 20, LW(63)), parEntry(S, 20, LW(63)),
    parEntry(S, 20, LW(63)), parEntry(S, 20, LW(63)),  parEntry(S, 20, LW(63)), parEntry(S, 20, LW(63)),
    parEntry(S, 20, LW(63)), parEntry(S, 20, LW(63)),  parEntry(B, 4, LW(833))};
const ParInfo cloggerParamInfo[cloggerParamInfoSize] = {
    parEntry(H, 0, LW(154)),  parEntry(W, 7, LW(843)),  parEntry(W, 0, LW(113)), parEntry(W, 12, LW(358)),
    parEntry(W, 12, LW(699)), parEntry(W, 16, LW(723)), parEntry(L, 0, LW(544)), parEntry(B, 0, LW(362)),
    parEntry(B, 0, LW(670)),  parEntry(B, 0, LW(407)),  parEntry(B, 0, LW(407)), parEntry(W, 0, LW(595)),
    parEntry(B, 8, LW(702)),  parEntry(W, 0, LW(611))};
// The first 20 words span powerMeans (7), spare (1) and means (12) under one name, where the newer
// list has three entries. The total is 40 + 24 + 32 + 4 + 4 + 2 = 106 bytes, the size of
// LoggerPars_1_15.
const ParInfo cloggerParamInfo_1_15[cloggerParamInfoSize_1_15] = {
    parEntry(H, 0, LW(154)), parEntry(W, 20, LW(358)), parEntry(W, 12, LW(699)), parEntry(W, 16, LW(723)),
    parEntry(L, 0, LW(544)), parEntry(B, 0, LW(362)),  parEntry(B, 0, LW(670)),  parEntry(B, 0, LW(407)),
    parEntry(B, 0, LW(407)), parEntry(W, 0, LW(595))};
const ParInfo cdisturbParamInfo[cdisturbParamInfoSize] = {
    parEntry(H, 0, LW(515)), parEntry(B, 0, LW(32)),  parEntry(B, 0, LW(594)), parEntry(B, 0, LW(617)),
    parEntry(B, 0, LW(113)), parEntry(W, 0, LW(840)), parEntry(W, 12, LW(849))};
const ParInfo c16bitParamInfo[c16bitParamInfoSize] = {parEntry(H, 0, LW(836)), parEntry(W, 20, LW(545)),
                                                      parEntry(F, 20, LW(845))};
const ParInfo cfloatParamInfo[cfloatParamInfoSize] = {parEntry(H, 0, LW(837)), parEntry(W, 60, LW(545))};

} // namespace qxm::ostra
