#include "fixture.h"

#include "qxm/pavi/pages/meas.h"

#include <qxm/core/timestamp.h>
#include <qxm/framework/wrap.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fstream>

namespace pavitest {

namespace fw = qxm::framework;
namespace pv = qxm::pavi;

Host &host() {
  static Host h;
  return h;
}

namespace {

int access(bool write, int addr, int reg, int n, char *buffer) {
  Host &h = host();
  h.calls.push_back(std::string(write ? "write " : "read ") + std::to_string(reg) + " " + std::to_string(n));
  auto f = h.failAt.find(reg);
  if (f != h.failAt.end())
    return f->second;
  auto u = h.units.find(addr & 0xFF);
  if (u == h.units.end())
    return QXM_ERR_TIMEOUT;
  if (reg < 0 || reg + n > static_cast<int>(u->second.size()))
    return QXM_ERR_BAD_PARAMETER;
  if (write)
    std::memcpy(u->second.data() + reg, buffer, static_cast<std::size_t>(n) * 2);
  else
    std::memcpy(buffer, u->second.data() + reg, static_cast<std::size_t>(n) * 2);
  return 0;
}

DeviceImports table() {
  DeviceImports t{};
  t.GetData = [](int, int addr, int, int reg, int n, char *b) { return access(false, addr, reg, n, b); };
  t.SetData = [](int, int addr, int, int reg, int n, char *b) { return access(true, addr, reg, n, b); };
  t.GetLanguageString = [](int word, char *text) {
    auto it = host().words.find(word);
    std::strcpy(text, it == host().words.end() ? "" : it->second.c_str());
    return 0;
  };
  t.ErrorMessage = [](int a, int id, int addr, int e) {
    host().calls.push_back("error " + std::to_string(a) + " " + std::to_string(e));
    return 0;
  };
  t.GetInterface = [](int, int *type, void *record) {
    if (host().interfaceResult >= 0) {
      *type = host().interfaceType;
      std::memset(record, 0x11, 512);
    }
    return host().interfaceResult;
  };
  t.SetInterface = [](int, int, void *record) {
    auto *b = static_cast<std::uint8_t *>(record);
    host().interfaceRecord.assign(b, b + 20);
    return 0;
  };
  t.SelectedParameter = [](int id, int addr, int) {
    host().calls.push_back("selected " + std::to_string(id));
    return 0;
  };
  t.ApplEvent = [](int code, void *data) {
    if (code != QXM_APPL_EVENT_MAIN_HANDLES)
      return 0;
    return *static_cast<int *>(data) == 0 ? host().mainPanel : host().menuBar;
  };
  t.DisplayContextHelp = [](int id) {
    host().calls.push_back("help " + std::to_string(id));
    return 0;
  };
  t.NotifyDescription = [](int, int) {
    host().calls.push_back("description");
    return 0;
  };
  return t;
}

} // namespace

void validInputBlock(std::uint8_t *block) {
  qxm::pavi::DeviceConfig r{};
  qxm::pavi::PaviInputConfig &c = r.pars.input;
  c = {0, 255, 0.0f, 200.0f, 1.5f, 100.0f, 0.0f, 255, 255, 0.0f, 100.0f, 2.0f, 100.0f, 0.0f, 50.0f, 1.0f, 2};
  qxm::pavi::cmeasSetParsToBuffer(&r, block);
}

void validTables(std::uint8_t *bytes) {
  qxm::pavi::DeviceConfig r{};
  for (int t = 0; t < 2; ++t) {
    qxm::pavi::PaviLinTable &table = r.pars.table[t];
    table.points = static_cast<std::uint8_t>(3 + 2 * t);
    table.yLow = -5.0f - static_cast<float>(t);
    table.yHigh = 105.0f + static_cast<float>(t);
    for (int i = 0; i < qxm::pavi::kTablePoints; ++i) {
      table.x[i] = static_cast<float>(2 * i + 1 + t);
      table.y[i] = static_cast<float>((i * 37 + t) % 100);
    }
  }
  qxm::pavi::PaviParameterImage image{};
  qxm::pavi::configSetParsToBuffer(&r, &image);
  std::memcpy(bytes, image.bytes + 212, 549 - 212 + 1);
}

void validOutputs(std::uint8_t *bytes) {
  qxm::pavi::DeviceConfig r{};
  r.pars.output[0] = {0x0145, 4.0f, 20.0f, 1.5f, 101.0f, 25.0f};
  r.pars.output[1] = {0x020E, 0.0f, 10.0f, -2.0f, 99.0f, 50.0f};
  qxm::pavi::PaviParameterImage image{};
  qxm::pavi::configSetParsToBuffer(&r, &image);
  std::memcpy(bytes, image.bytes + 164, 207 - 164 + 1);
}

void validMatrix(std::uint8_t *image) {
  qxm::pavi::DeviceConfig r{};
  r.pars.matrixFunction[0] = 1;
  r.pars.matrixFunction[1] = 0x42;
  r.pars.matrix = {0.5f, 10.0f, 90.0f, -1.0f, 25.0f, 75.0f, 29, 1};
  qxm::pavi::PaviParameterImage buffer{};
  qxm::pavi::configSetParsToBuffer(&r, &buffer);
  std::memcpy(image + 126, buffer.bytes + 126, 2);
  std::memcpy(image + 578, buffer.bytes + 578, 601 - 578 + 1);
  std::memcpy(image + 608, buffer.bytes + 608, 611 - 608 + 1);
}

void validAlarms(std::uint8_t *image) {
  qxm::pavi::DeviceConfig r{};
  r.pars.limitsA = {{1, 2}, {0x03, 0x81}, 2.0f, 0.0f, 1.5f, 0.0f, 150.0f, 140.0f, 80.0f, 70.0f};
  r.pars.limitsB = {{0, 0}, 0x0F, 0, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  r.pars.meter = {0x0015, 1, 100};
  r.pars.gradientTime = 4.0f;
  qxm::pavi::PaviParameterImage buffer{};
  qxm::pavi::configSetParsToBuffer(&r, &buffer);
  std::memcpy(image + 128, buffer.bytes + 128, 163 - 128 + 1);
  std::memcpy(image + 208, buffer.bytes + 208, 4);
  std::memcpy(image + 550, buffer.bytes + 550, 577 - 550 + 1);
  std::memcpy(image + 602, buffer.bytes + 602, 607 - 602 + 1);
}

bool dimmedCtrl(int panel, int ctrl) {
  int d = 0;
  GetCtrlAttribute(panel, ctrl, ATTR_DIMMED, &d);
  return d != 0;
}

bool visibleCtrl(int panel, int ctrl) {
  int v = 0;
  GetCtrlAttribute(panel, ctrl, ATTR_VISIBLE, &v);
  return v != 0;
}

int countCalls(const std::string &call) {
  return static_cast<int>(std::count(host().calls.begin(), host().calls.end(), call));
}

void loadGermanWords(const char *langFile) {
  std::ifstream lang(langFile, std::ios::binary);
  std::string line;
  for (int word = 1; std::getline(lang, line); ++word) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      host().words[word] = line;
  }
}

Registers pavibRegisters(int unit, int major, int minor, int build) {
  Registers r{};
  r[1073] = 20261;
  r[1075] = 0x0164;
  r[1076] = static_cast<std::uint16_t>(build);
  r[1077] = static_cast<std::uint16_t>(major << 8 | minor);
  r[1078] = 0x0012;
  r[514] = static_cast<std::uint16_t>(unit);
  r[515] = 0x3222;
  r[518] = 'P' | 'A' << 8;
  r[519] = 'V' | 'I' << 8;
  for (int reg = 522; reg <= 791; ++reg)
    r[static_cast<std::size_t>(reg)] = static_cast<std::uint16_t>(reg);
  validInputBlock(reinterpret_cast<std::uint8_t *>(r.data() + 522));
  validTables(reinterpret_cast<std::uint8_t *>(r.data() + 592));
  validOutputs(reinterpret_cast<std::uint8_t *>(r.data() + 568));
  validMatrix(reinterpret_cast<std::uint8_t *>(r.data() + 514) - 56);
  validAlarms(reinterpret_cast<std::uint8_t *>(r.data() + 514) - 56);
  r[401] = 3;
  return r;
}

void PaviCore::SetUp() {
  host() = Host{};
  // The words of the input and combination pages' rings: without them the rings lack their
  // items and a page taken back reads its inputs as off and its functions as they were.
  host().words = {
      {199, "spannung"},        {200, "strom"},    {207, "widerstand"},       {217, "widerstandsthermometer"},
      {221, "thermoelement"},   {222, "intern"},   {223, "extern"},           {244, "2-Leiter"},
      {245, "3-Leiter"},        {246, "4-Leiter"}, {387, "Vergleichsstelle"}, {212, "eingang"},
      {863, "sensorredundanz"}, {795, "minimum"},  {796, "maximum"},          {357, "mittelwert"}};
  fw::resetDriverState();
  host().mainPanel = NewPanel(0, "QX-Manager", 0, 0, 600, 800);
  host().menuBar = NewMenuBar(host().mainPanel);
  host().menu = NewMenu(host().menuBar, "Ger\xE4t", -1);
  const DeviceImports t = table();
  ASSERT_EQ(deviceInit(host().mainPanel, 0, host().menu, &t), 0);
  host().calls.clear();
}

void PaviCore::TearDown() {
  deviceClose();
  pv::PavisInfos().clear();
  fw::resetDriverState();
}

pv::DeviceConfig *PaviCore::add(int type, int fullAddr, int version, const char *description) {
  char text[100] = {};
  std::snprintf(text, sizeof text, "%s", description);
  EXPECT_EQ(pv::devNewDevice(type, fullAddr, version, text), 0);
  pv::DeviceConfig *r = pv::PavisInfos().at(pv::PavisInfos().count() - 1);
  // The tests look at the pages: they are built at once, as a device opened.
  pv::configBuildPages(r);
  return r;
}

void expectStampedNow(const Registers &regs) {
  const std::uint32_t stamp = regs[516] | static_cast<std::uint32_t>(regs[517]) << 16;
  EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(qxm::core::timeGetTimeStamp()), 5.0);
}

void expectAsBeforeButTheStamp(const Registers &before, const Registers &after) {
  expectStampedNow(after);
  for (std::size_t reg = 0; reg < before.size(); ++reg)
    if (reg != 516 && reg != 517 && after[reg] != before[reg])
      ADD_FAILURE() << "register " << reg << ": " << after[reg] << " against " << before[reg];
}

} // namespace pavitest

const qxm::framework::DriverBackend &qxmDriverBackend() { return qxm::pavi::pavisBackend(); }
