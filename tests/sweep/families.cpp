#include "families.h"

#include <qxm/core/version_word.h>
#include <qxm/measurement/meastype.h>

#include "meastype_tables.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sweep {

namespace {

constexpr unsigned kAnyRight = 0xFFFF;

// The mean settings (registers 2600-2663, protocol addresses 2599-2662) a Kiv device with the
// IEC 61850 interface holds: fixed by its network form, group 2 running with group 1's
// synchronisation input and interval. Each group: 12 type words, 12 offset words, 12
// attribute bytes (entry 2k in the low byte of word k), the synchronisation input, the
// interval.
std::vector<long> kivFixedMeans(int form, long sync, long interval) {
  std::vector<long> regs(64, 0);
  const auto put = [&](int group, int entry, int offset, bool power) {
    const int base = 32 * group, i = entry - 1;
    regs[static_cast<std::size_t>(base + i)] = 1;
    regs[static_cast<std::size_t>(base + 12 + i)] = offset;
    if (power)
      regs[static_cast<std::size_t>(base + 24 + i / 2)] |= 1L << (i % 2 ? 8 : 0);
  };
  switch (form) {
  case 0:
  case 2:
    put(0, 1, 34, true), put(0, 5, 42, true), put(0, 9, 50, false);
    put(1, 1, 0, false), put(1, 9, 16, false);
    break;
  case 1:
  case 17:
  case 33:
  case 49:
  case 3:
  case 19:
    put(0, 1, 34, true), put(0, 5, 42, true), put(0, 9, 50, false);
    put(1, 5, 8, false), put(1, 6, 10, false), put(1, 7, 12, false);
    if (form == 3 || form == 19)
      put(1, 9, 18, false), put(1, 10, 20, false), put(1, 11, 22, false);
    else
      put(1, 9, 16, false);
    break;
  case 4:
  case 20:
    for (int e = 1; e <= 12; ++e)
      put(0, e, 34 + 2 * (e - 1), e <= 8);
    for (int e = 2; e <= 8; ++e)
      put(1, e, 2 * (e - 1), false);
    for (int e = 9; e <= 12; ++e)
      put(1, e, 18 + 2 * (e - 9), false);
    break;
  case 5:
    for (const auto &[e, offset] : {std::pair{1, 34}, {2, 36}, {3, 38}, {5, 42}, {6, 44}, {7, 46}})
      put(0, e, offset, true);
    put(0, 9, 50, false), put(0, 10, 52, false), put(0, 11, 54, false);
    put(1, 1, 0, false), put(1, 2, 2, false), put(1, 3, 4, false);
    put(1, 9, 18, false), put(1, 10, 20, false);
    break;
  default: break;
  }
  regs[30] = regs[62] = sync;
  regs[31] = regs[63] = interval;
  return regs;
}

// Ostra: whether the checks after a read set hold `reg` to 0 because its code (or, for a
// limit's thresholds, its limit's code) names a quantity the device cannot measure as it is
// connected or fitted, though it could on another connection type or with a digital input at
// another position. The driver's own catalogue judges the code, for the connection type (low
// byte of 2199), the module bytes (0-5, position p in byte p) and the mean list (2599-2610)
// the device holds.
bool ostraClearedByConnectionOrFitting(int reg, long was, long now, const std::function<long(int)> &wasOf,
                                       const std::function<long(int)> &device) {
  namespace m = qxm::measurement;
  constexpr int kForm = 2199, kMeans = 2599, kMeansEnd = 2610, kLimitCodes = 2699, kLimitValues = 2715,
                kLimitsEnd = 2778, kMap16 = 3299, kMap16End = 3318, kMapFloat = 3399, kMapFloatEnd = 3458,
                kTftPages = 10099, kTftPagesEnd = 13298, kTftPage = 32, kTftCells = 22, kTftCellsEnd = 29;
  if (now != 0 || device(kForm) < 0)
    return false; // cleared to another value than none, or the device's registers unknown
  m::MeasConfig config;
  config.meas.netzform = static_cast<std::uint8_t>(device(kForm) & 0xFF);
  for (int p = 0; p < m::kIoPositions; ++p)
    config.moduleType[p] = static_cast<std::uint8_t>(device(p / 2) >> (p % 2 ? 8 : 0) & 7);
  for (int i = 0; i < m::kMeanListSize; ++i) {
    const long before = wasOf(kMeans + i);
    config.mean.meanTypes[i] = static_cast<std::uint16_t>(before >= 0 ? before : device(kMeans + i));
  }
  const auto validOn = [](const m::MeasConfig &c, long code) { return m::meastypeIsValid(c, static_cast<int>(code)); };
  const auto takenAway = [&](long code) {
    if (code <= 0 || code > 0xFFFF || validOn(config, code))
      return false;
    m::MeasConfig other = config;
    for (int form : {m::kNetz1L, m::kNetz3LG, m::kNetz4LG, m::kNetz3LUARON, m::kNetz4LU, m::kNetz2L, m::kNetz3LG12,
                     m::kNetz3LU, m::kNetz4LUOPENY, m::kNetz3LG23, m::kNetz3LG31}) {
      other.meas.netzform = static_cast<std::uint8_t>(form);
      if (validOn(other, code))
        return true;
    }
    other = config;
    for (int p = 0; p < m::kIoPositions; ++p) {
      if (config.moduleType[p] == m::kModuleDigitalIn)
        continue;
      other.moduleType[p] = m::kModuleDigitalIn;
      const bool valid = validOn(other, code);
      other.moduleType[p] = config.moduleType[p];
      if (valid)
        return true;
    }
    return false;
  };
  // The TFT pages' cell words (words 22-29 of each 32-word page) hold quantity codes as well.
  const int cell = (reg - kTftPages) % kTftPage;
  if ((reg >= kMeans && reg <= kMeansEnd) || (reg >= kLimitCodes && reg < kLimitValues) ||
      (reg >= kMap16 && reg <= kMap16End) || (reg >= kMapFloat && reg <= kMapFloatEnd) ||
      (reg >= kTftPages && reg <= kTftPagesEnd && cell >= kTftCells && cell <= kTftCellsEnd))
    return takenAway(was);
  // A cleared limit's on and off thresholds (two registers each) are held to the empty range.
  if (reg >= kLimitValues && reg <= kLimitsEnd)
    return takenAway(wasOf(kLimitCodes + (reg - kLimitValues) % 32 / 2));
  return false;
}

// Ostra: protection at 2019 (0xA55A on), user rights at 2020, the login level at 2096 (the
// gate writes it before it asks). The limits need right 4, the logger right 32 (or 64 for its
// last partitions); the other blocks (parameters 1, clock 2, resets 8, trim 256, the logic's
// confirmation 1024, an own password 8) are judged as "some login": a write with protection
// on and no right at all is always a fault.
Family ostra() {
  Family f{};
  f.name = "ostra";
  f.code = 4;
  f.plugin = "OstraTreiber.so";
  f.devices = {"3=ostra"};
  f.fittings = {"ostra", "ostra_profibus", "ostra_led", "ostra_kv", "ostra_digital", "ostra_fw113"};
  // A switchable digital position's input control turns into an output's by its button: the
  // outputs' controls of I/O 6-7 and, with the digital fitting, of I/O 8-9 were left (the
  // input's controls all counted as one panel, acted on once, and nothing led to the button).
  f.swaps = {{"CDIN", "SETOUT", "CDOUT"}};
  // The Profibus page's tab is refused (-23) unless the device has that interface: a soak
  // where the device came back with it seldom, or for a few steps only, left the page.
  f.fitted = {{"CCONF/CINTERF/CPROFI", "ostra_profibus"}};
  f.windows = {{"MEAS", "VMEAS", "START", "CONNERR"}};
  f.unit = 3;
  f.search = true;
  f.timeoutMs = 300;
  f.gate.blocks = {{0, 2699, 2778, 4}, {0, 3999, 4014, 32 | 64}};
  f.gate.defaultRight = kAnyRight;
  // Outside the gate: the login level, and the bus address and serial settings of both
  // interfaces, which the address dialog and the Modbus popup write without a login; and the
  // simulation word (1700-1701), which a visualisation page that closes while it simulates
  // ends without a login (the device removed with the digital page simulating: seed 1001,
  // step 1605).
  f.gate.free = {{0, 2096, 2096, 0}, {0, 1999, 2002, 0}, {0, 4953, 4956, 0}, {0, 1699, 1700, 0}};
  f.protectionReg = 2019;
  f.protectionOn = 0xA55A;
  f.protectionOff = 0x5AA5;
  f.userRightsReg = 2020;
  f.logins = {{"dedid", "dedid", kAnyRight, 2022}, {"wibo", "wibo", 0, 2042}};
  f.loginPanel = "CPW";
  f.faultRanges = {"hold,0-41",      "hold,2019-2051", "hold,2096-2136",   "hold,2199-2216", "hold,2299-2428",
                   "hold,2599-2614", "hold,2699-2778", "hold,3099-3213",   "hold,3299-3460", "hold,3999-4126",
                   "hold,4399-4488", "hold,4905-4960", "hold,10000-10199", "hold,1500-1999", "coil,0-800"};
  // The firmware version moves between 1.20 and 1.13 (no options); the I/O option comes and
  // goes with its modules (positions 3-10 empty without it). The option word is a u32 with its
  // low half first (written high half first, it set bits the device page has no box for, and
  // every later write was refused as another device: Ostra seed 1001, step 344).
  f.optionChanges = {{"set 3 hold 11 1628 0x010D"},
                     {"set 3 hold 11 1628 0x0114"},
                     {"set 3 hold 1 0xFF04 0xFFFF 0xFFFF 0xFFFF", "set 3 hold 6 0x1109 0"},
                     {"set 3 hold 1 0x5404 0x0B54 0x490B 0x4151", "set 3 hold 6 0x110D 0"}};
  // A Profibus bus module with the display (the Profibus page and the display's harmonics
  // page), and the display without the I/O option.
  f.soakOptionChanges = {{"set 3 hold 6 0x0207 0"}, {"set 3 hold 6 0x0003 0"}};
  f.liveValues = {1839, 1841, 1843};
  // The hardware block (modules, model, options, versions, device id, MAC, memory) is the
  // device's: never written, read back as the device has it.
  // So are its bus address and interface settings (bytes 148-155): the set's write leaves
  // them, only the Modbus popup changes them.
  f.owned = {{0, 68}, {148, 8}};
  // The login takes the device's protection word, the rights and the user it logged in as into
  // the record (bytes 156-201).
  f.loginRefreshed = {{156, 46}};
  // The gate writes the login level before it asks.
  f.writeSets = {{0, 2096, 2096, 0}};
  // Not a fault: the clock's synchronisation source after the device's options or fitting lost
  // it: the clock check makes an NTP source on a device without Ethernet, or an input
  // source at a position without a digital input, "none" (seed 3003, step 11323: 1640 NTP 12
  // -> 0 after the option word went to 0x0003).
  // Nor the logic inputs and the logic outputs' digital outputs that name an I/O position the
  // fitting no longer holds as a digital input or output: the logic check after every read
  // sets them to none (seed 3398863494: 3101 0x12FF -> 0xFEFF, input 6 on I/O 7; 3117 0x0400
  // -> 0, output 4 on I/O 4).
  // Nor the operating-hours counters' sources on a digital input at a position that holds
  // none (the device's block damaged, or the fitting changed): the counters' check makes them
  // 254, constant 0 (seed 435428872, step 21741: 3213 0xFE13 -> 0xFEFE, counter 3 on the
  // digital-input source 19).
  // Nor the logic outputs' reset sources on a digital input the fitting took away, by the same
  // check, and with them the outputs' latch flags where the display-reset bits do not keep them
  // latched (seeds 3928605300, step 101548, and 2580126960, step 115399: 3130 0x1310 -> 0xFE10).
  // Nor the logger's synchronisation input on a digital input the fitting took away: the
  // logger check after every read makes it 0, as a hardware change that removes the input does
  // (seed 3044428142, step 23013: 4126 10 -> 0, I/O 10 no longer a digital input).
  // Nor the meters' display exponents after the one-edit step's undo: the parameter set does
  // not carry them, so the load that undoes an edit of one leaves the edited exponent where it
  // gives the file's unit prefix (serial line, seed 2300953782, step 13969: 1568 1 -> 3 after
  // the digital input's display-exponent ring), as the Pavi meter exponent.
  f.knownChanged = {{"the clock's source the device's options or fitting took away", 0, 1639, 1639},
                    {"logic inputs on a digital input the fitting took away", 0, 3099, 3104},
                    {"logic outputs' digital outputs the fitting took away", 0, 3116, 3117},
                    {"logic outputs' latch flags, cleared with a reset source the fitting took away", 0, 3128, 3129},
                    {"logic outputs' reset sources on a digital input the fitting took away", 0, 3130, 3131},
                    {"operating-hours counters on a digital input the fitting does not hold", 0, 3212, 3213},
                    {"the logger's synchronisation input on a digital input the fitting took away", 0, 4126, 4126},
                    {"the meters' display exponents, which the parameter set does not carry", 0, 1567, 1573}};
  // Nor the means, limits, register maps' entries and TFT page cells on a quantity the
  // connection type or the fitting does not measure: the checks after every read make them 0
  // (seed 90517498, step 53855: a one-phase device with limits on U12 and U23; seed 61724093,
  // step 6841: a mean of the meter at I/O 5 after the device lost its I/O modules; seed
  // 70255931, step 2688: the unbalance page's cells on a device whose connection type has no
  // unbalance values).
  f.clearedByCheck = ostraClearedByConnectionOrFitting;
  // Nor, in the set a page gives, a meter input's unit prefix on a device whose display
  // exponent does not give it: the input's control shows the prefix the exponent gives and
  // takes it into the block, where the set taken without the notebook keeps the device's (a
  // write cut off after the exponents, before the I/O blocks, leaves the two apart: seed
  // 9132277, step 3219: byte 331 0x1B -> 0x03, I/O 6 after the write of step 3035 failed).
  // The high byte of the unit word (set byte 291 + 8 p) of the inputs with a meter (p 1, 5-10).
  f.knownShown = {{"I/O 2's unit prefix beside another display exponent", 299, 299},
                  {"I/O 6's unit prefix beside another display exponent", 331, 331},
                  {"I/O 7's unit prefix beside another display exponent", 339, 339},
                  {"I/O 8's unit prefix beside another display exponent", 347, 347},
                  {"I/O 9's unit prefix beside another display exponent", 355, 355},
                  {"I/O 10's unit prefix beside another display exponent", 363, 363},
                  {"I/O 11's unit prefix beside another display exponent", 371, 371}};
  return f;
}

// Pavi: no access gate; the transmitter inserted by hand at unit 3.
Family pavi() {
  Family f{};
  f.name = "pavi";
  f.code = 5;
  f.plugin = "PavisTreiber.so";
  f.devices = {"3=pavi"};
  // The table-entry popup opens by a table's EDIT button, live while its ACTIVE box is on.
  f.switches = {{"EDIT1", "ACTIVE1"}, {"EDIT2", "ACTIVE2"}};
  f.fittings = {"pavi", "pavi_fw101", "pavi_b2"};
  f.variants = {"pavi_c", "pavi_q"};
  f.unit = 3;
  f.search = false;
  f.insertType = 5;
  f.timeoutMs = 300;
  f.gate.defaultRight = kAnyRight;
  f.faultRanges = {"hold,208", "hold,256-289", "hold,399-401", "hold,514-791", "hold,1000", "hold,1073-1080"};
  f.optionChanges = {{"set 3 hold 1073 0x0100"}, {"set 3 hold 1073 0x0103"}};
  f.liveValues = {258, 260, 276, 278};
  // The gradient time is at least four settling times, which the profile's 4.0 and 1.0 meet
  // exactly: moved apart, the check moves the gradient time to another bound than it held.
  // So is an input's factor while the input measures a temperature (527, 538): the checks hold
  // it at 1.
  f.fixedFloats = {590, 527, 538};
  // Identity: device id, model, version and operating hours are the device's, and so is its
  // bus address and Modbus settings (bytes 56-59), which the set's write leaves.
  f.owned = {{0, 16}, {56, 4}};
  // The configuration time stamp: every write sets it to its own time.
  f.writeSets = {{0, 516, 517, 0}};
  // Not a fault: the meter exponent (401) is no part of the parameter set, and parameter files
  // do not carry it, so the set loaded again to undo an edit of the meter page's prefix or
  // decimals leaves the edited exponent in the record, which the page shows and the write
  // sends (seed 7, step 15504: 401 0 -> 65534 after the decimals ring; seed 1002, step 15257:
  // 401 3 -> 9 after the prefix ring). With it the pulse rate (788), which the meter's check
  // limits by the exponent's prefix.
  // Nor the limits' thresholds held to their source's range (the checks after every read):
  // the values of full precision move an input's range and the thresholds that sat on its
  // ends apart, and a threshold then outside comes back at the new end (seed 1001, step 1362:
  // limit 2's on and off at -3.35e38, held to -3.34e38).
  const char *thresholds = "limit thresholds held to their source's range";
  f.knownChanged = {{"the meter exponent, which the parameter set does not carry", 0, 401, 401},
                    {"the pulse rate, limited by the meter exponent's prefix", 0, 788, 788},
                    {thresholds, 0, 560, 567},
                    {thresholds, 0, 767, 774},
                    // and an input's range end held to its start and least span: the values of
                    // full precision move a range left at its least span narrower (seed 3003,
                    // step 104: 525 moved up by 6210 of its last bits).
                    {"an input's range end held to its start and least span", 0, 525, 526},
                    {"an input's range end held to its start and least span", 0, 536, 537}};
  return f;
}

// The display unit: no access gate; found by the search with its controllers.
Family dresk() {
  Family f{};
  f.name = "dresk";
  f.code = 2;
  f.plugin = "TafelTreiber.so";
  f.devices = {"5=dresk"};
  // The soaks' unit has a controller at each of the 32 addresses its view page has a row for.
  f.soakDevices = {"5=dresk_full"};
  f.fittings = {"dresk", "dresk_b", "dresk_full"};
  f.variants = {"dresk_b"};
  f.unit = 5;
  f.search = true;
  f.timeoutMs = 300;
  f.gate.defaultRight = kAnyRight;
  f.faultRanges = {"hold,4096-4162", "hold,208-209", "hold,222-254", "hold,256-585"};
  f.liveValues = {268, 278, 308};
  // The unit's version, status word and clock are its own.
  f.owned = {{0, 2}, {4, 10}};
  // Every write of the set dates the configuration today (4161 day and month, 4162 year), so
  // the first write of a unit dated another day changes them with nothing edited (seed
  // 380270382: 4161 0x0311 -> 0x0101 on the virtual clock's 1 January).
  f.knownChanged = {{"the configuration date, which every write of the set makes today's", 0, 4161, 4162}};
  return f;
}

// Kiv: protection at 2019 (the security word, 0xA55A on), the users' rights at 2020-2022, the
// login register at 2120 (the logout clears 2120-2122). The blocks carry the rights the gate
// asks for (the set's limits 4 and logger 32, the other blocks of the set 1, the extremes'
// resets 8, the meters 16, simulation 512, acknowledgement 1024, the logger's start, stop and
// reset coils the logger's 32; the clock 2, its
// synchronisation words either the set's 1 or the clock's 2; the I/O meters' scale words either
// the set's 1 or the meters page's 16). The security block is the
// administrator's (kAdministrator), except each login's own password, which the
// change-password popup writes for any login (kLoggedIn). Outside the gate: the login
// registers the gate writes itself, the logic page's bus bits, the bus address the address
// dialog writes and the serial settings the Modbus popup writes.
Family kiv() {
  Family f{};
  f.name = "kiv";
  f.code = 3;
  f.plugin = "KivTreiber.so";
  f.devices = {"3=kiv"};
  f.unit = 3;
  f.search = true;
  f.timeoutMs = 300;
  constexpr unsigned kAdministrator = 0x8000;
  constexpr unsigned kLoggedIn = 0x4000;
  f.gate.blocks = {{0, 2699, 2954, 4},
                   {0, 4099, 4148, 32},
                   {1, 4099, 4119, 32},
                   {1, 499, 540, 8},
                   {1, 669, 675, 8},
                   {1, 1029, 1076, 8},
                   {1, 1179, 1226, 8},
                   {0, 1399, 1482, 16},
                   {0, 1447, 1458, 1 | 16},
                   {1, 1399, 1422, 16},
                   {1, 1459, 1470, 16},
                   {1, 1024, 1024, 16},
                   {0, 1599, 1601, 512},
                   {1, 0, 13, 512},
                   {0, 1361, 1368, 512},
                   {0, 3918, 3919, 512},
                   {0, 3916, 3917, 1024},
                   {0, 1549, 1550, 2},
                   {0, 1553, 1557, 1 | 2},
                   {0, 2019, 2022, kAdministrator},
                   {0, 2023, 2032, kLoggedIn},
                   {0, 2033, 2042, kAdministrator},
                   {0, 2043, 2052, kLoggedIn},
                   {0, 2053, 2062, kAdministrator},
                   {0, 2063, 2072, kLoggedIn},
                   {0, 2073, 2082, kAdministrator},
                   {0, 2083, 2092, kLoggedIn},
                   // The I/O block (the set's write) holds each slot channel's trim words, which
                   // the trim popup writes alone behind the trim right.
                   {0, 2299, 2498, 1},
                   {0, 2420, 2421, 256},
                   {0, 2430, 2431, 256},
                   {0, 2440, 2441, 256},
                   {0, 2450, 2451, 256},
                   {0, 2460, 2461, 256},
                   {0, 2470, 2471, 256},
                   {0, 2480, 2481, 256},
                   {0, 2490, 2491, 256}};
  f.gate.defaultRight = 1;
  f.gate.free = {{0, 2120, 2122, 0}, {0, 3924, 3924, 0}, {0, 2015, 2015, 0}, {0, 2016, 2018, 0}};
  f.loginRight = kLoggedIn;
  f.userRightsReg = 2020;
  f.logins = {{"dedid", "dedid", kAnyRight, 2023}, {"kolb6", "kolb6", 0, 2043}};
  f.loginPanel = "CPW";
  f.protectionReg = 2019;
  f.protectionOn = 0xA55A;
  f.protectionOff = 0x5AA5;
  // The blocks the driver reads (the profile's strict blocks): the set and the pages' values
  // (measured values, extremes, logic states, meters and tariff, means, harmonics and their maxima;
  // the last row: the I/O pages' channel values, output words, simulation word, digital inputs
  // and outputs; then the logger's state coils).
  f.faultRanges = {"hold,0-15",      "hold,24-32",     "hold,1447-1458", "hold,1549-1559", "hold,1999-2117",
                   "hold,2120-2122", "hold,2199-2214", "hold,2299-2498", "hold,2599-2662", "hold,2699-2954",
                   "hold,3099-3915", "hold,4099-4148", "hold,4299-4300", "hold,4399-4598", "hold,4599-4798",
                   "hold,4899-4909", "hold,6199-6258", "hold,99-186",    "hold,499-666",   "hold,3918-3923",
                   "hold,1459-1483", "hold,1399-1446", "coil,1024",      "hold,1029-1172", "hold,1179-1322",
                   "hold,189-195",   "hold,199-492",   "hold,989-1020",  "hold,669-983",   "hold,1329-1344",
                   "hold,1361-1368", "hold,1599-1601", "input,2-13",     "coil,0-13",      "coil,4099-4119"};
  // The firmware word moves between 293, 292 (no Modbus image) and 260 (no logger, displays
  // or revision numbers); the options come and go (displays, Ethernet, logger; Profinet as the
  // bus kind); the modules of the first two slots change places, each slot then holding the
  // block of the module it now has (its delivery block), as a device does.
  const std::string anout =
      "0x4004 0 0 0 0x2000 0x4000 0 0x2000 0x4000 10 0x4004 0 0 0 0x2000 0x4000 0 0x2000 0x4000 10";
  const std::string anin = "1 0x4000 0 0 0x4000 0 0 0 0x41A0 25 1 0x4000 0 0 0x4000 0 0 0 0x41A0 25";
  // Slot 1's analog output also changes its hardware alone (0..20 mA 0x41, -20..20 mA 0x49):
  // the kind stays and the device holds the block its new hardware is delivered with.
  const std::string bipolar =
      "0x4004 0 0 0 0x2000 0x4000 0xC000 0 0x4000 10 0x4004 0 0 0 0x2000 0x4000 0xC000 0 0x4000 10";
  f.optionChanges = {{"set 3 hold 6 260"},
                     {"set 3 hold 6 292"},
                     {"set 3 hold 6 293"},
                     {"set 3 hold 2 0x0000 0x0000"},
                     {"set 3 hold 2 0x0103 0x00F3"},
                     {"set 3 hold 2 0x0303"},
                     {"set 3 hold 0 0x4142", "set 3 hold 2419 " + anin + " " + anout},
                     {"set 3 hold 0 0x4241", "set 3 hold 2419 " + anout + " " + anin},
                     {"set 3 hold 0 0x4249", "set 3 hold 2419 " + bipolar + " " + anin}};
  // The I/O blocks (2419-2498, 20 registers a slot) hold floats where the slot's module has
  // them: an analog input's two physical values a channel, a digital input's pulse constant, a
  // digital output's pulse rate. The swaps above put an analog output (no float) where an
  // analog input was.
  f.floatNow = [](int reg, const std::function<long(int)> &hold) {
    if (reg < 2419 || reg > 2498)
      return true;
    const int slot = (reg - 2419) / 20, at = (reg - 2419) % 20;
    const long word = hold(slot / 2);
    if (word < 0)
      return false;
    const long module = word >> (8 * (slot % 2)) & 0xFF;
    std::vector<int> floats;
    if (module == 0x42 || module == 0x4A)
      floats = {5, 7, 15, 17};
    else if (module == 0x0B)
      floats = {1, 7, 13};
    else if (module == 0x0C)
      floats = {3, 9, 15};
    return std::find(floats.begin(), floats.end(), at) != floats.end();
  };
  // The soaks also give the device the disturbance recorder (option bit 3: its page).
  f.soakOptionChanges = {{"set 3 hold 2 0x0103 0x00FB"}};
  // A device the change gives the IEC 61850 interface (bus kind 1, the high byte of register
  // 3, above firmware 263) holds the fixed mean set of its network form (the low byte of
  // register 2200), not the free set it may have held before: no device holds a free set there
  // (seeds 9001 and 913 met one the option changes had made).
  const auto iec = [](const std::function<long(int)> &hold) { return ((hold(2) >> 8) & 0xFF) == 1 && hold(6) > 263; };
  const auto fixedMeans = [](const std::function<long(int)> &now) {
    std::string set = "set 3 hold 2599";
    for (long v : kivFixedMeans(static_cast<int>(now(2199) & 0xFF), now(2629), now(2630)))
      set += " " + std::to_string(v);
    return set;
  };
  f.followOptions = [iec, fixedMeans](const std::function<long(int)> &was, const std::function<long(int)> &now) {
    std::vector<std::string> out;
    if (iec(now) && !iec(was))
      out.push_back(fixedMeans(now));
    return out;
  };
  // Nor does a write change that set: a write from a record read before the firmware or the
  // options gave the device the interface sends the record's free set (the write compares no
  // versions), and the device keeps its fixed set, with group 1's synchronisation and
  // interval as written (seed 7101, step 690, before: the simulator kept the free set, the
  // next read showed the fixed one and the write after it gave that back: 2625 1025 -> 257).
  f.heldAfterWrite = [iec, fixedMeans](const std::function<long(int)> &now) {
    std::vector<std::string> out;
    if (iec(now))
      out.push_back(fixedMeans(now));
    return out;
  };
  // The fixtures' fittings give the pages only some devices have: an empty slot and a
  // high-voltage input, the disturbance recorder, an analog fitting.
  f.fittings = {"kiv", "kiv_fw292", "kiv_fw260", "kiv_profinet", "kiv_hvin", "kiv_disturb", "kiv_analog"};
  // The measured values, and an analog input's channel value on the analog I/O page.
  f.liveValues = {101, 107, 117, 157, 1333};
  // The device's own, which the set's write leaves (it writes the settings image from the
  // write protection on): the identification (modules, options, versions, frequency word),
  // the device numbers, bus address and serial settings, and the security block (its word,
  // the users' rights and the access texts; only the security pages write it). A page or a
  // file may change them in the record; the read-back gives the device's.
  f.owned = {{0, 218}};
  // Firmware 260 has no logger: the read skips its block and the logger check empties the
  // record's (mode and partitions), so a set written from a newer record (a file, or a read
  // before the firmware changed; the write compares no versions) does not come back there
  // (soak seed 31337, step 1339). Nor does a set written from a record read at 260 to a device
  // gone to a newer firmware since: the write follows the record's firmware and leaves the
  // logger registers alone, and the read-back brings the device's logger (soak seed 130004,
  // step 23352). The record's firmware word is at byte 12 of the set (the identification's
  // register 6). The same holds for every block the record's firmware gates, read and write
  // alike (the write's hardware check compares no versions): the displays need more than 260
  // (seed 130012, step 2947: a display's refresh rate came back as the device held it), the
  // Modbus image more than 292; and the fixed mean set of the default IEC 61850 bus needs
  // more than 263, so a free mean set written from a 260 record comes back as the fixed set
  // once the newer device's read shows the mean page.
  // So too with the options: a logger or a list needs the flash memory (0x20), the real-time
  // clock (0x10) and the option itself (logger 0x01, lists 0x02) in the record's option word
  // (byte 6 of the set). A record without them (the flash box unticked on the device page) has
  // neither, its check empties the logger's mode and partitions, the write skips the logger,
  // and the read-back brings the device's (seed 4242107, step 5669: the logger's mode 0 ->
  // 0x70 and its partitions after CDEVINFO/EN12).
  f.optionOwned = {{6, 0x30, 0x03, {2978, 96}}};
  f.firmwareOwned = {{6, 260, {2978, 96}, 12},
                     {6, 260, {3084, 626}, 12, false},
                     {6, 292, {3710, 120}, 12, false},
                     {6, 263, {300, 128}, 12, false}};
  // The gate's login registers.
  f.writeSets = {{0, 2120, 2122, 0}};
  // Not a fault: the logger's meter list loses a meter whose row the module fitting hides (its
  // source went with the module), as the meter page takes it; the device kept its list over
  // the slots' module exchange (seed 2002, step 981: 4125 0x1C09 -> 9, meter 28 of slot 2's
  // analog input after slot 2 became an analog output).
  // So too a mean entry of such a module: the read's check clears an entry whose quantity the
  // device no longer measures (seed 5150, step 2820: group 2's entry 10, (16, 6) of slot 2's
  // analog input, 2640 16 -> 0 and 2652 6 -> 0 after slot 2 became an analog output).
  f.knownChanged = {{"logger meters of a module the fitting change took away", 0, 4125, 4142},
                    {"mean entries of a module the fitting change took away", 0, 2599, 2622},
                    {"mean entries of a module the fitting change took away", 0, 2631, 2654},
                    // The read's logic check clears a path's relay flags (REL1 0x04, REL2 0x08 of its follow
                    // byte) once the device's options lose the relays (0x40), as the logic page takes it (seed
                    // 880066, step 6853: options 0x0000, 3803 10 -> 2, path 1's REL2).
                    {"relay flags of logic paths on a device without the relay option", 0, 3803, 3818}};
  return f;
}

// Sorn: whether the checks after a read set hold `reg` to none because its code (or, for a
// limit's thresholds, its limit's code) names a quantity the device cannot measure in its
// network form (low byte of 3999) with its input-unit firmware (the version words, 19-20),
// though it could in another network form or with the other firmware: the limit codes
// (4199-4206) and their thresholds (on 4207-4222, off 4223-4238, two registers each) to 0,
// the float map's entries (two a register, 4439-4468, entry 2k the low byte) to 0xFF each.
// The mean list (codes 4161-4176, attribute bytes 4179-4186, entry 2k the low byte, the count
// at 4159): the check clears such an entry and moves the later ones up with their attribute
// bytes, so the whole list must be the list before with those entries taken out. The logic's
// first-stage sources (bytes, 5139-5142, source 2k the low byte) become 254, constant 0, when
// they name a limit (0-7) whose code was taken away so, or the digital input at I/O position
// 0-3 (8-11) the fitting no longer holds (module byte p at register p / 2, kind 3).
// The driver's own table of what each network form measures judges the code.
bool sornClearedByNetworkForm(int reg, long was, long now, const std::function<long(int)> &wasOf,
                              const std::function<long(int)> &device) {
  namespace mt = qxm::sorn::mt;
  namespace core = qxm::core;
  constexpr int kForm = 3999, kVersionBuild = 19, kVersionMinorMajor = 20, kMeans = 4161, kMeanReach = 12,
                kLimitCodes = 4199, kLimitOn = 4207, kLimitOff = 4223, kLimitsEnd = 4238, kMap = 4439, kMapEnd = 4468;
  constexpr int kBasicGroup = 1, kEnergyGroup = 12, kMeanGroup = 14;
  constexpr int kMeanCount = 4159, kMeanEntries = 16, kMeanAttrs = 4179, kLogicSources = 5139, kLogicSourcesEnd = 5142,
                kSourceNone = 254, kFirstInputSource = 8, kLastInputSource = 11, kDigitalIn = 3;
  if (device(kForm) < 0 || device(kVersionBuild) < 0 || device(kVersionMinorMajor) < 0)
    return false; // the device's registers unknown
  const int form = static_cast<int>(device(kForm) & 0xFF);
  const long version = device(kVersionMinorMajor);
  const bool ims =
      core::versionCmp(core::versionMake(static_cast<int>(version >> 8 & 0xFF), static_cast<int>(version & 0xFF),
                                         static_cast<int>(device(kVersionBuild) & 0xFFFF)),
                       core::versionMEAS_IMS) >= 0;
  // The basic quantity a code stands for (an energy meter for its power, a mean for its
  // entry's quantity, by the device's mean list before the write); -1: none.
  const auto basicOf = [&](long code) {
    for (int hops = 0; hops < 2; ++hops) {
      const long group = code >> 8, index = code & 0xFF;
      if (group == kBasicGroup)
        return static_cast<int>(index);
      if (group == kEnergyGroup && index < mt::kEnergyCount)
        return mt::kEnergy[index].basic;
      if (group != kMeanGroup || index >= 4 * kMeanReach)
        return -1;
      const int entry = kMeans + static_cast<int>(index) % kMeanReach;
      code = wasOf(entry) >= 0 ? wasOf(entry) : device(entry);
    }
    return -1;
  };
  const auto takenAway = [&](long code) {
    const int basic = basicOf(code);
    if (basic < 0 || mt::measuredIn(form, basic, ims))
      return false;
    for (const mt::ValidityRow *row = mt::kValidity; row != mt::kValidity + mt::kValidityRows; ++row)
      for (int other : row->netzforms)
        if (mt::measuredIn(other, basic, ims) || mt::measuredIn(other, basic, !ims))
          return true;
    return false;
  };
  const auto before = [&](int r) { return wasOf(r) >= 0 ? wasOf(r) : device(r); };
  const auto byteOf = [](long word, int i) { return static_cast<int>(word >> (i % 2 ? 8 : 0) & 0xFF); };
  if (reg == kMeanCount || (reg >= kMeans && reg < kMeans + kMeanEntries) ||
      (reg >= kMeanAttrs && reg < kMeanAttrs + kMeanEntries / 2)) {
    std::vector<long> codes, attrs;
    bool any = false;
    for (int i = 0; i < kMeanEntries; ++i) {
      const long code = before(kMeans + i);
      if (code == 0)
        continue;
      if (takenAway(code)) {
        any = true;
        continue;
      }
      codes.push_back(code);
      attrs.push_back(byteOf(before(kMeanAttrs + i / 2), i));
    }
    if (!any || device(kMeanCount) != static_cast<long>(codes.size()))
      return false;
    codes.resize(kMeanEntries, 0);
    attrs.resize(kMeanEntries, 0);
    for (int i = 0; i < kMeanEntries; ++i)
      if (device(kMeans + i) != codes[static_cast<std::size_t>(i)] ||
          byteOf(device(kMeanAttrs + i / 2), i) != attrs[static_cast<std::size_t>(i)])
        return false;
    return true;
  }
  if (reg >= kLogicSources && reg <= kLogicSourcesEnd) {
    bool any = false;
    for (int i = 0; i < 2; ++i) {
      const int source = byteOf(was, i), after = byteOf(now, i);
      if (source == after)
        continue;
      if (after != kSourceNone)
        return false;
      if (source < kLimitOn - kLimitCodes) {
        if (!takenAway(before(kLimitCodes + source)))
          return false;
      } else if (source >= kFirstInputSource && source <= kLastInputSource) {
        const int position = source - kFirstInputSource;
        const long modules = device(position / 2);
        if (modules < 0 || (byteOf(modules, position) & 7) == kDigitalIn)
          return false;
      } else {
        return false;
      }
      any = true;
    }
    return any;
  }
  if (reg >= kLimitCodes && reg < kLimitOn)
    return now == 0 && takenAway(was);
  if (reg >= kLimitOn && reg <= kLimitsEnd)
    return now == 0 && takenAway(wasOf(kLimitCodes + (reg - (reg < kLimitOff ? kLimitOn : kLimitOff)) / 2));
  if (reg >= kMap && reg <= kMapEnd) {
    bool any = false;
    for (int shift : {0, 8}) {
      const long before = was >> shift & 0xFF, after = now >> shift & 0xFF;
      if (before == after)
        continue;
      if (after != 0xFF || !takenAway(0x100 + before))
        return false;
      any = true;
    }
    return any;
  }
  return false;
}

// Sorn: the SornX of the desktop session (protection on at 4399, 0xA55A; user rights at 4400;
// user "wibo" with the meters and simulation rights, nothing without a login; meters, I/O and
// a 4LU network), found by the search. The driver's gate: the set's write needs the
// configuration right (1) for its blocks and the limits right (2) for the limits; the meters
// page needs right 4 for the counts, the tariff and the reset coils; the trim popup right 8;
// the simulations right 16 for what they force (the analog outputs, the digital coils); the
// logic's acknowledgement right 32. The security block is the administrator's
// (kAdministrator: a right only the administrator's login has), except the user's own
// password, which the change-password popup writes for any login, whatever its rights
// (kLoggedIn; seed 66, step 941).
// A write that covers both (the rights popup's SAVE) is judged by the user-password part too:
// any one right of the blocks it touches lets it through, so there the check is looser than
// the driver.
Family sorn() {
  constexpr unsigned kAdministrator = 0x8000;
  constexpr unsigned kLoggedIn = 0x4000;
  Family f{};
  f.name = "sorn";
  f.code = 65288;
  f.plugin = "SornSTreiber.so";
  f.devices = {"3=sorn_desktop"};
  f.fittings = {"sorn_desktop", "sorn_run", "sorn_slots"};
  f.variants = {"sornc", "sorne", "sorns"};
  f.unit = 3;
  f.search = true;
  f.timeoutMs = 300;
  f.gate.blocks = {{0, 4199, 4238, 2},
                   {0, 281, 345, 4},
                   {1, 999, 1030, 4},
                   // The analog output blocks (the set's I/O write) hold each position's trim words.
                   {0, 4019, 4098, 1},
                   {0, 4019, 4022, 8},
                   {0, 4039, 4042, 8},
                   {0, 4059, 4062, 8},
                   {0, 4079, 4082, 8},
                   {0, 209, 216, 16},
                   {1, 0, 10, 16},
                   {1, 199, 202, 32},
                   {0, 4399, 4421, kAdministrator},
                   {0, 4422, 4431, kLoggedIn},
                   // The reset to the delivery state takes all seven rights (a user holding them
                   // may too; seed 36, step 3899): of the user rights the sweep gives, only
                   // 0x0FFF has the display-mode right 64, so that one stands for all.
                   {0, 8309, 8310, kAdministrator | 64}};
  f.gate.defaultRight = 1;
  // Outside the gate: the Modbus popup and the bus address change (4099-4102), the maxima
  // reset of the measured-values page (coils 512-515), the simulation word (5300-5301),
  // which a page that closes while it simulates clears without a login, and the logic page's
  // forced-outputs word (3923), which the end of its simulation writes with it (seed 15, step
  // 1347); what the other simulations force stays behind right 16 above. The logic's bus
  // values (3922) are the PC's own inputs, written without a right.
  f.gate.free = {{0, 4099, 4102, 0}, {1, 512, 515, 0}, {0, 5300, 5301, 0}, {0, 3922, 3923, 0}};
  f.setRights = 1 | 2;
  f.loginRight = kLoggedIn;
  f.protectionReg = 4399;
  f.protectionOn = 0xA55A;
  f.protectionOff = 0x5AA5;
  f.userRightsReg = 4400;
  f.logins = {{"dedid", "dedid", kAnyRight, 4402}, {"wibo", "wibo", 0, 4422}};
  f.loginPanel = "CPW";
  // The set's read (version, hardware, texts, exponents, measurement, I/O, Modbus, digital
  // blocks, means, limits, security, float map, meters, LEDs, logic) and the pages' reads
  // (measured, mean and float values, limit and logic states, meter counts, simulation word,
  // digital coils).
  f.faultRanges = {"hold,0-32",      "hold,19-24",     "hold,33-72",     "hold,249-280",   "hold,3999-4016",
                   "hold,4019-4098", "hold,4099-4102", "hold,4109-4138", "hold,4159-4186", "hold,4199-4238",
                   "hold,4399-4431", "hold,4439-4468", "hold,4999-5046", "hold,5099-5132", "hold,5139-5155",
                   "hold,99-202",    "hold,899-962",   "hold,699-818",   "hold,1529",      "hold,3917-3923",
                   "hold,281-345",   "hold,5300-5301", "hold,209-216",   "coil,0-11"};
  // The input-unit firmware moves between 1.18, 2.00 and 1.10; the modules of positions 0-1
  // and 2-3 change kind and come back. A position made a fixed input holds an input's block
  // (its delivery block), as a device does, whatever direction its switchable module had been
  // given: left with an output's block (flags 0xE5), the read's check made it an input's, and
  // the write after gave that back (seed 880033, step 12767: 4119 0 -> 1, 4122 0xE501 ->
  // 0x0101).
  f.optionChanges = {{"set 3 hold 19 1543 0x0112"},
                     {"set 3 hold 19 7 0x0200"},
                     {"set 3 hold 19 100 0x010A"},
                     {"set 3 hold 0 0x4A49"},
                     {"set 3 hold 1 0x0C03", "set 3 hold 4119 1 0 1 0x0101 30"},
                     {"set 3 hold 0 0x4949 0x0C0B"}};
  f.liveValues = {99, 115, 149, 151, 899};
  // The analog blocks (4019-4098, 20 registers a position) hold floats while the position
  // holds an analog output (module byte 0x49); the option changes put other modules there.
  f.floatNow = [](int reg, const std::function<long(int)> &hold) {
    if (reg < 4019 || reg > 4098)
      return true;
    const int position = (reg - 4019) / 20;
    const long word = hold(position / 2);
    return word >= 0 && (word >> (8 * (position % 2)) & 0xFF) == 0x49;
  };
  // The hardware block (modules, variant, versions) is the device's; so are the Modbus
  // settings (146-153) and the security block (154-219), which the set's write leaves: only
  // their popups write them.
  f.owned = {{0, 66}, {146, 8}, {154, 66}};
  // The digital I/O of switchable direction at positions 2 and 3 (module bytes in register
  // 2; flags in the fourth register of each position's block from 4120 and 4125). Held
  // still, a direction changed with the control's button came back as the old one (seed
  // 2002, step 1316: the checker's device, not the driver).
  f.directions = {{4122, 1, 0}, {4127, 1, 8}};
  // Their input's control turns into an output's by its button (I/O 1-2's output control was
  // not reached in every soak).
  f.swaps = {{"CDIN", "SETOUT", "CDOUT"}};
  // Not a fault: the read's check holds an analog output's input points and a limit's
  // thresholds to the nominal range of their quantity, which the device's measurement settings
  // give; a device whose settings were written narrower (the sweep's edits of the rated
  // values) after those points comes back with them held to the new range (seed 880055, step
  // 455: position 1's points -1150/1150 -> -124.2/124.2; seed 880033, step 4390: limit 1's
  // thresholds 253 -> 34.1).
  // Nor the logic outputs' reset sources on a digital input the fitting took away: the logic
  // check after every read makes them constant 0 and clears the outputs' latch flags with them,
  // as on Ostra (seed 50881972, step 21822: 5154 257 -> 0, 5155 2570 -> 65278 after the I/O
  // position 2 no longer held a digital input).
  const char *range = "points and thresholds held to their quantity's nominal range";
  f.knownChanged = {{range, 0, 4021, 4026},
                    {range, 0, 4041, 4046},
                    {range, 0, 4061, 4066},
                    {range, 0, 4081, 4086},
                    {range, 0, 4207, 4238},
                    {"logic outputs' latch flags, cleared with a reset source the fitting took away", 0, 5154, 5154},
                    {"logic outputs' reset sources on a digital input the fitting took away", 0, 5155, 5155}};
  // The read's checks clear the limits and float-map entries on a quantity the device's
  // network form or firmware does not measure, and the next write sends the cleared ones
  // (seed 626618757, step 41635: limit 1 on U1N and map entries U1N, U2N, U3N after the
  // network form became 3LU; seed 2364368037, step 35182, after a firmware change).
  f.clearedByCheck = sornClearedByNetworkForm;
  return f;
}

// Faults the fixed seeds met once the device's clock and the program's were made virtual (the
// seeds' steps went other ways from then on): open, reported to the pages' owners, each let
// through as narrowly as it failed, to go with its mend.
void foundOnTheVirtualClock(Family &f) {
  if (std::string(f.name) != "ostra")
    return;
  // None open.
}

std::vector<Family> build() {
  std::vector<Family> all = {ostra(), pavi(), dresk(), kiv(), sorn()};
  for (Family &f : all)
    foundOnTheVirtualClock(f);
  return all;
}

} // namespace

const std::vector<Family> &families() {
  static const std::vector<Family> all = build();
  return all;
}

bool knownEditFault(const Family &family, const Failure &failure, const std::function<long(int)> &device) {
  const bool undone = failure.property.rfind("one edit, its own", 0) == 0;
  const bool registers = failure.property.rfind("no edit", 0) == 0 || undone;
  const bool shown = failure.property.rfind("one edit: a page shows", 0) == 0;
  if (registers) {
    // "hold 2483: 0 -> 16256; coil 12: 0 -> 1": every register named is a known one.
    struct Change {
      bool hold;
      long reg, was, now;
    };
    std::vector<Change> changes;
    const std::string &d = failure.detail;
    for (std::size_t at = 0; (at = d.find_first_of("hc", at)) != std::string::npos; ++at) {
      const bool hold = d.compare(at, 5, "hold ") == 0, coil = d.compare(at, 5, "coil ") == 0;
      if (!hold && !coil)
        continue;
      char *end = nullptr;
      const long reg = std::strtol(d.c_str() + at + 5, &end, 10);
      if (!end || *end != ':')
        continue;
      const long was = std::strtol(end + 1, &end, 10);
      const long now = end && std::string_view(end).rfind(" -> ", 0) == 0 ? std::strtol(end + 4, &end, 10) : -1;
      changes.push_back({hold, reg, was, now});
    }
    const auto wasOf = [&](int reg) {
      for (const Change &c : changes)
        if (c.hold && c.reg == reg)
          return c.was;
      return -1L;
    };
    for (const Change &c : changes) {
      bool known = false;
      for (const auto &k : family.knownChanged)
        known = known || (k.fcArea == (c.hold ? 0 : 1) && c.reg >= k.first && c.reg <= k.last);
      known = known || (c.hold && c.now >= 0 && family.clearedByCheck && device &&
                        family.clearedByCheck(static_cast<int>(c.reg), c.was, c.now, wasOf, device));
      if (!known)
        return false;
    }
    return !changes.empty();
  }
  if (shown) {
    for (std::size_t off : failure.offsets) {
      bool known = false;
      for (const auto &k : family.knownShown)
        known = known || (off >= k.first && off <= k.last);
      if (!known)
        return false;
    }
    return !failure.offsets.empty();
  }
  return false;
}

std::vector<Range> optionOwnedRanges(const Family &f, const Buffer &written) {
  std::vector<Range> out;
  for (const Family::OptionOwned &o : f.optionOwned) {
    const auto at = static_cast<std::size_t>(o.setOffset);
    if (o.setOffset < 0 || written.size() < at + 2)
      continue;
    const unsigned word = written[at] | written[at + 1] << 8;
    if ((word & o.all) != o.all || !(word & o.any))
      out.push_back(o.range);
  }
  return out;
}

const Family *familyNamed(const std::string &name) {
  for (const Family &f : families())
    if (name == f.name)
      return &f;
  return nullptr;
}

} // namespace sweep
