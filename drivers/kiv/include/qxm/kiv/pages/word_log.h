#pragma once
// The language words a composition fetched and the texts they gave. A text composed from the
// host's words reads the same while what it was composed from is the same and every word it
// fetched still gives the same text from the same word source; the host changes a word
// without telling the driver, so the words themselves are asked again, not a counter.
#include <qxm/framework/unit.h>

#include <string>
#include <vector>

namespace qxm::kiv {

class KivWordLog {
public:
  // Every word fetched through the driver's language hooks while it lives is noted in the log
  // (emptied first). Recordings nest; each restores the hooks it found.
  class Recording {
  public:
    explicit Recording(KivWordLog &log);
    ~Recording();
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

  private:
    friend class KivWordLog;
    KivWordLog &log_;
    framework::LanguageHooks found_;
    Recording *outer_;
  };

  // True when the log was recorded and each word it holds gives the same text (or again none)
  // from the same word source in the same language.
  bool unchanged() const;
  void forget() { recorded_ = false; }

private:
  struct Word {
    int word, lineLen, capital;
    bool given;
    std::string text;
  };
  static char *recordWord(int word, char *text, int lineLen, int capital);
  void note(int word, int lineLen, int capital, const char *text);

  std::vector<Word> words_;
  char *(*source_)(int, char *, int, int) = nullptr;
  int language_ = 0;
  bool recorded_ = false;
};

} // namespace qxm::kiv
