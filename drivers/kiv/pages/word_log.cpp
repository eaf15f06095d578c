#include "qxm/kiv/pages/word_log.h"

#include <qxm/framework/exports.h>

#include <cstring>

namespace qxm::kiv {

namespace {
KivWordLog::Recording *gRecording = nullptr;
// The room the driver's word wrappers fill at most (unitLanguageWord's buffer).
constexpr std::size_t kWordRoom = 208;
} // namespace

KivWordLog::Recording::Recording(KivWordLog &log)
    : log_(log), found_(framework::unitLanguageHooks()), outer_(gRecording) {
  log_.words_.clear();
  log_.source_ = found_.languageString;
  log_.language_ = framework::LanguageID;
  log_.recorded_ = true;
  framework::LanguageHooks hooks = found_;
  if (found_.languageString)
    hooks.languageString = &KivWordLog::recordWord;
  framework::unitSetLanguageHooks(hooks);
  gRecording = this;
}

KivWordLog::Recording::~Recording() {
  framework::unitSetLanguageHooks(found_);
  gRecording = outer_;
}

char *KivWordLog::recordWord(int word, char *text, int lineLen, int capital) {
  Recording *const r = gRecording;
  if (!r || !r->found_.languageString)
    return nullptr;
  // The hooks found below may be an outer recording's: it notes the word in its own log.
  gRecording = r->outer_;
  char *const given = r->found_.languageString(word, text, lineLen, capital);
  gRecording = r;
  r->log_.note(word, lineLen, capital, given ? text : nullptr);
  return given;
}

void KivWordLog::note(int word, int lineLen, int capital, const char *text) {
  for (const Word &w : words_)
    if (w.word == word && w.lineLen == lineLen && w.capital == capital)
      return;
  words_.push_back({word, lineLen, capital, text != nullptr, text ? std::string(text, strnlen(text, kWordRoom)) : ""});
}

bool KivWordLog::unchanged() const {
  const auto source = framework::unitLanguageHooks().languageString;
  if (!recorded_ || source != source_ || framework::LanguageID != language_)
    return false;
  for (const Word &w : words_) {
    char buffer[kWordRoom] = {};
    const char *given = source(w.word, buffer, w.lineLen, w.capital);
    if (given == nullptr ? w.given
                         : (!w.given || strnlen(buffer, kWordRoom) != w.text.size() ||
                            std::memcmp(buffer, w.text.data(), w.text.size()) != 0))
      return false;
  }
  return true;
}

} // namespace qxm::kiv
