// The configuration printout: the Ostra page (the largest template: about 500 lines, 1,000
// tokens) converted against an 888-entry parameter list, with the whole-page write.
#include <qxm/core/parinfo.h>
#include <qxm/core/lang.h>
#include <qxm/host/convert.h>
#include <qxm/host/sprach.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

struct Data {
  std::vector<ParInfo> list;
  std::vector<std::uint8_t> buffer;
  std::vector<std::string> lines;
  fs::path dir = fs::temp_directory_path() / ("qxm-print-bench-" + std::to_string(getpid()));

  Data() {
    for (int i = 0; i < 888; ++i)
      list.push_back({static_cast<std::uint16_t>(i % 7 == 0 ? qxm::core::kFloat : qxm::core::kWord), 1});
    buffer.assign(kMinParBuffer, 0x11);
    std::ifstream in(fs::path(QXM_SOURCE_DIR) / "data" / convertTemplateName(4));
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    ConvertHooks &h = convertHooks();
    h.paramString = [](int, int, int element, int, char *text) {
      std::snprintf(text, kParamTextBytes, "value %d<br>second line & more", element);
      return 0;
    };
    h.getParsInfo = [this](int, int, int *count) {
      *count = static_cast<int>(list.size());
      return list.data();
    };
    h.getParsFromPanel = [this](int, int, char *b) {
      std::memcpy(b, buffer.data(), buffer.size());
      return 0;
    };
    h.getParSize = [](int, int) { return static_cast<int>(kMinParBuffer); };
    h.programFolder = [] { return fs::path(QXM_SOURCE_DIR) / "data"; };
    h.outputFolder = [this] { return dir; };
    h.open = [](const std::string &) { return 0; };
    fs::create_directories(dir);
    // The program's words, so that every caption is looked up as in the program.
    const fs::path data = fs::path(QXM_SOURCE_DIR) / "data";
    sprachSetLangId(qxm::core::kLangEnglish);
    sprachLoadFile(data);
    sprachLoadIdNames(data);
  }
  ~Data() { fs::remove_all(dir); }
};

Data &data() {
  static Data d;
  return d;
}

// Every line of the page through the token passes, in memory.
void BM_ConvertOstraPageLines(benchmark::State &state) {
  Data &d = data();
  ConvertContext c;
  c.type = 4;
  c.list = d.list;
  c.buffer = d.buffer;
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string &l : d.lines) {
      std::string line = l;
      convertLine(c, line);
      bytes += line.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ConvertOstraPageLines)->Unit(benchmark::kMillisecond);

// The whole print: the template read, converted and the page written.
void BM_ConvertFileOstra(benchmark::State &state) {
  data();
  for (auto _ : state)
    benchmark::DoNotOptimize(ConvertFile(4, 0x0103));
}
BENCHMARK(BM_ConvertFileOstra)->Unit(benchmark::kMillisecond);

} // namespace
