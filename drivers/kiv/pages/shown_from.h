#pragma once
// The record a page was last shown from, in the language and character set of that show, and
// the page's revision right after it. A show of the same record to a page whose revision has
// not moved since would set every control to what it already holds, and is left out: the whole
// set is shown many times over (a read, the follow-ups of a take, the end of a write), mostly
// with the device and the pages as they were. Whatever changed the page since (the user, a
// take's follow-ups on another page, a language update) moved its revision, so nothing needs
// to forget it for soundness. Panel handles and revisions are never given out twice, so a page
// built again has nothing noted.
#include "qxm/kiv/core/record.h"

#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/ui/ui.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>

namespace qxm::kiv {

// Lets go of the notes of pages discarded since (a device removed, its pages built again).
template <class Note> void forgetDiscardedPages(std::map<int, Note> &notes) {
  for (auto it = notes.begin(); it != notes.end();) {
    std::uint64_t revision = 0;
    it = GetPanelRevision(it->first, &revision) < 0 ? notes.erase(it) : std::next(it);
  }
}

class ShownPages {
public:
  // Whether the page shows this record as it stands. The version words the write's hardware
  // check takes are left out: only the device page shows them. `selected` is what else of the
  // record the page is shown by (the logic page's path), noted with it.
  bool same(int panel, const DeviceConfig &r, int selected = 0) const {
    const auto it = shown_.find(panel);
    std::uint64_t revision = 0;
    if (it == shown_.end() || GetPanelRevision(panel, &revision) < 0 || it->second.revision != revision ||
        it->second.selected != selected || it->second.language != framework::LanguageID ||
        it->second.charset != framework::GetCharacterSetID())
      return false;
    const auto *was = reinterpret_cast<const unsigned char *>(it->second.p.get());
    const auto *now = reinterpret_cast<const unsigned char *>(&r.p);
    constexpr std::size_t versions = offsetof(KivParams, deviceVersions);
    constexpr std::size_t after = versions + sizeof(KivParams::deviceVersions);
    return std::memcmp(was, now, versions) == 0 &&
           std::memcmp(was + after, now + after, sizeof(KivParams) - after) == 0;
  }
  // The record the page was last noted as showing, or none.
  const KivParams *noted(int panel) const {
    const auto it = shown_.find(panel);
    return it == shown_.end() ? nullptr : it->second.p.get();
  }
  // The page was just shown from the record.
  void note(int panel, const DeviceConfig &r, int selected = 0) {
    // Pages discarded since (a device removed, its pages built again) are let go now and then.
    if (shown_.size() >= kPruneAt && !shown_.count(panel))
      prune();
    From &f = shown_[panel];
    if (!f.p)
      f.p = std::make_unique<KivParams>();
    std::memcpy(f.p.get(), &r.p, sizeof(KivParams));
    f.selected = selected;
    f.language = framework::LanguageID;
    f.charset = framework::GetCharacterSetID();
    if (GetPanelRevision(panel, &f.revision) < 0)
      shown_.erase(panel);
  }
  void forget(int panel) { shown_.erase(panel); }
  // Nothing touched the page: when it shows the record, the note takes the version words the
  // record holds now, as a note of it would (a note whose words are the record's stays).
  void noteVersions(int panel, const DeviceConfig &r) {
    const auto it = shown_.find(panel);
    if (it == shown_.end() ||
        std::memcmp(it->second.p->deviceVersions, r.p.deviceVersions, sizeof r.p.deviceVersions) == 0)
      return;
    if (same(panel, r))
      std::memcpy(it->second.p->deviceVersions, r.p.deviceVersions, sizeof r.p.deviceVersions);
  }

private:
  static constexpr std::size_t kPruneAt = 256;
  void prune() { forgetDiscardedPages(shown_); }
  static_assert(std::is_trivially_copyable_v<KivParams>);
  struct From {
    std::unique_ptr<KivParams> p;
    int selected = 0, language = 0, charset = 0;
    std::uint64_t revision = 0;
  };
  std::map<int, From> shown_;
};

// What a page's take of the whole set (no control named) last read from the page: the record it
// started from, the record it gave, and the page's revision right after. Such a take reads
// nothing but the page's controls and the record, so the same record taken from a page that
// nothing changed since gives the same record, which is then given without reading the page.
// The follow-ups of a take (checks, other pages shown) are not part of it and run as ever.
class TakenPages {
public:
  // Gives the record what the last take gave, when it starts where that one did from a page
  // that has not moved since; false when the page must be read.
  bool replay(int panel, DeviceConfig &r) const {
    const auto it = taken_.find(panel);
    std::uint64_t revision = 0;
    if (it == taken_.end() || !it->second.valid || GetPanelRevision(panel, &revision) < 0 ||
        revision != it->second.revision || std::memcmp(it->second.before.get(), &r.p, sizeof(KivParams)) != 0)
      return false;
    std::memcpy(&r.p, it->second.after.get(), sizeof(KivParams));
    return true;
  }
  // Before the take reads the page: keeps the record it starts from.
  void start(int panel, const DeviceConfig &r) {
    if (taken_.size() >= kPruneAt && !taken_.count(panel))
      prune();
    Taken &t = taken_[panel];
    if (!t.before) {
      t.before = std::make_unique<KivParams>();
      t.after = std::make_unique<KivParams>();
    }
    std::memcpy(t.before.get(), &r.p, sizeof(KivParams));
    t.valid = false;
  }
  // After the take read the page (and before its follow-ups).
  void done(int panel, const DeviceConfig &r) {
    const auto it = taken_.find(panel);
    if (it == taken_.end())
      return;
    std::memcpy(it->second.after.get(), &r.p, sizeof(KivParams));
    it->second.valid = GetPanelRevision(panel, &it->second.revision) >= 0;
  }
  // The take of a page: read() reads it. The whole set's take (no control named) reads the page
  // only when the page or the record moved since the last.
  template <class Read> void take(int panel, DeviceConfig &r, bool whole, Read read) {
    if (whole && replay(panel, r))
      return;
    if (whole)
      start(panel, r);
    read();
    if (whole)
      done(panel, r);
  }

private:
  static constexpr std::size_t kPruneAt = 256;
  void prune() { forgetDiscardedPages(taken_); }
  struct Taken {
    std::unique_ptr<KivParams> before, after;
    bool valid = false;
    std::uint64_t revision = 0;
  };
  std::map<int, Taken> taken_;
};

// The logger page's next show sets every control again (its language update, clogger_texts.cpp).
void cloggerForgetShown(int panel);

// The notes one page module keeps of its pages, the shows and the takes: `Module` is a type of
// the module's own (declared in its unnamed namespace), so that every module has its own.
template <class Module> struct PageNotes {
  static ShownPages &shown() {
    static ShownPages pages;
    return pages;
  }
  static TakenPages &taken() {
    static TakenPages pages;
    return pages;
  }
};

} // namespace qxm::kiv
