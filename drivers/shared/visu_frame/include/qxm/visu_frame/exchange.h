#pragma once
// The host's side of the visualisation pages, one piece for every driver: what the host is
// told of a page (its ParamType, count and sample description), the exchange of a page's
// samples with the host's buffers (a save never beyond the count the host was told, a load of
// exactly the count it announced), the layout check of the host-buffer rows, and which record
// and page the active panel selects. What differs per driver is in its FrameDriver: the
// histories, the sample descriptions, where an announced count is kept, the panels of a page.
#include <qxm/visu_frame/frame.h>

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/core/parinfo.h>
#include <qxm/drivercore/history.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace qxm::visuframe {

inline int paramTypeOf(int page) { return qxm_param_type(QXM_PARAM_MEASURED, page); }

// The report of a host-buffer table that does not match the samples.
inline constexpr int kActionLayout = 11;

// A row of the host-buffer table: a page's sample description and the image bytes its samples
// carry behind the stamp.
struct BufferRow {
  const ParInfo *info;
  int count;
  int imageBytes;
};

// The layout check: every row's description must be its image plus the stamp (the host's walk
// of the entries). When any row differs one report goes to the host after all rows (action
// 11, -19, at addr); the driver goes on. The rows that differ.
inline int verifyBufferTable(int deviceId, int addr, std::span<const BufferRow> rows) {
  int mismatches = 0;
  for (const BufferRow &row : rows) {
    const int size = core::parSetSize({row.info, static_cast<std::size_t>(row.info ? std::max(row.count, 0) : 0)});
    if (size != row.imageBytes + static_cast<int>(kSampleStampBytes))
      ++mismatches;
  }
  if (mismatches)
    framework::cviErrorMessage(kActionLayout, deviceId, addr, QXM_ERR_SOFTWARE);
  return mismatches;
}

template <class Record> class Exchange {
public:
  explicit constexpr Exchange(const FrameDriver<Record> &d) : d_(d) {}

  drivercore::History *history(Record &r, int page) const { return d_.history ? d_.history(r, page) : nullptr; }

  int numSamples(Record &r, int page) const {
    const drivercore::History *h = history(r, page);
    return h ? h->count() : 0;
  }

  // The entries of the page's sample description; -1 for a code without a page.
  int paramCount(int page) const {
    int n = 0;
    return d_.parInfo && d_.parInfo(page, &n) ? n : -1;
  }

  // The page's sample description copied into list (at most capacity entries); the entries
  // copied, 0 for a code without a page.
  int paramInfo(int page, ParInfo *list, int capacity) const {
    int n = 0;
    const ParInfo *info = d_.parInfo ? d_.parInfo(page, &n) : nullptr;
    n = info && list ? std::clamp(n, 0, std::max(capacity, 0)) : 0;
    if (n > 0)
      std::copy(info, info + n, list);
    return n;
  }

  // Tells the host the page: its ParamType, the count (0 to 65535) and its entries (0 without
  // a page).
  void describe(int page, int count) const {
    if (!d_.hostInfo)
      return;
    d_.hostInfo->ParamType = static_cast<std::uint16_t>(paramTypeOf(page));
    d_.hostInfo->ParSets = static_cast<std::uint16_t>(std::clamp(count, 0, 0xFFFF));
    d_.hostInfo->Parameters = static_cast<std::uint16_t>(std::max(paramCount(page), 0));
  }

  // The page's samples into the host's buffer, oldest first. The host sized the buffer from
  // the count it was told for this page last (of the device it asked about, which need not be
  // this record): never more than that. The samples copied.
  int save(Record &r, char *buffer, int page) const {
    const drivercore::History *h = history(r, page);
    if (!h || !buffer)
      return 0;
    int n = h->count();
    if (d_.hostInfo && d_.hostInfo->ParamType == paramTypeOf(page))
      n = std::min(n, static_cast<int>(d_.hostInfo->ParSets));
    if (n <= 0)
      return 0;
    h->copyOut(buffer, n);
    return n;
  }

  // Replaces the page's history by the samples the host announced for this page: the
  // announcement is used up by this load, and a load without one (or with one for another
  // page) loads nothing. The count loaded, or -1 when nothing was.
  int load(Record &r, const char *buffer, int page) const {
    if (!buffer)
      return -1;
    drivercore::History *h = history(r, page);
    const int n = d_.takeAnnounced ? d_.takeAnnounced(r, page) : takeOwn(h);
    if (!h || n < 0 || !h->load(buffer, h->bytesOf(n), n))
      return -1;
    return h->count();
  }

  // The page code a panel of the record shows (its own panel or one beside it), 0 for any
  // other panel.
  int pageOfPanel(const Record &r, int panel) const {
    return d_.pageOfPanel ? d_.pageOfPanel(r, panel) : walkPageOfPanel(r, panel);
  }

  // The same by asking every page, lowest code first, for its own panel and then the panels
  // beside it.
  int walkPageOfPanel(const Record &r, int panel) const {
    if (panel <= 0)
      return 0;
    for (int page = 1; page <= d_.lastPage; ++page) {
      if (const int *slot = d_.panelSlot(const_cast<Record *>(&r), page); slot && *slot == panel)
        return page;
      if (d_.partPanels)
        for (int part : d_.partPanels(r, page))
          if (part == panel)
            return page;
    }
    return 0;
  }

  // The active panel. When it is one of this record's pages the record becomes the selected
  // one and the host is told the page: a reading page of another record, or a panel that is
  // no page, never moves the selection away from the device the host's file commands act on.
  int activePanel(Record &r) const {
    const int panel = GetActivePanel();
    const int page = pageOfPanel(r, panel);
    drivercore::RecordTable<Record> &t = d_.table();
    if (page && t.indexOf(&r) >= 0) {
      t.select(t.indexOf(&r));
      if (d_.hostInfo)
        d_.hostInfo->ParamType = static_cast<std::uint16_t>(paramTypeOf(page));
      framework::cviNotifySelectedParameter(d_.deviceId, d_.addrOf(r), paramTypeOf(page));
    }
    return panel;
  }

private:
  static int takeOwn(drivercore::History *h) {
    if (!h)
      return -1;
    const int n = h->announced();
    h->announce(-1);
    return n;
  }

  const FrameDriver<Record> &d_;
};

} // namespace qxm::visuframe
