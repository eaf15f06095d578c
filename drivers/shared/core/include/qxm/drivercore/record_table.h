#pragma once
// A driver's table of device records.
//
// Up to kMaxRecords records in packed insertion order. Each record is allocated on its own
// and never moves in memory: a panel's callback data (the record's address) stays valid
// while other records come and go; removing a record only moves the later ones down one
// place in the order. The table keeps the selected record and the popup-menu record as
// references that follow a removal: removing either leaves none.
//
// Work that outlives the current call (a deferred call, a timer, code after a modal loop)
// carries a RecordHandle instead of a pointer and resolves it when it runs; the handle of a
// removed record resolves to null.
#include <qxm/abi/errors.h>
#include <qxm/framework/devlookup.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace qxm::drivercore {

inline constexpr int kRecordCapacity = 1024;
// The last slot of the capacity is never used by a device.
inline constexpr int kMaxRecords = kRecordCapacity - 1;

// Names one record for as long as it is in its table; 0 names none.
struct RecordHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RecordHandle, RecordHandle) = default;
};

// The record-type-free part of the table.
class RecordTableBase {
public:
  using Deleter = void (*)(void *);
  explicit RecordTableBase(Deleter deleter);
  ~RecordTableBase();
  RecordTableBase(const RecordTableBase &) = delete;
  RecordTableBase &operator=(const RecordTableBase &) = delete;

  int count() const { return static_cast<int>(entries_.size()); }
  bool full() const { return count() >= kMaxRecords; }

protected:
  // The new index, or QXM_ERR_TABLE_FULL (-50) with nothing changed (the record is
  // destroyed).
  int addRaw(void *record);
  // 0, or QXM_ERR_BAD_PARAMETER (-20) for an index outside the table.
  int removeRaw(int index);
  void clearRaw();
  void *atRaw(int index) const;
  int indexOfRaw(const void *record) const;
  RecordHandle handleRaw(const void *record) const;
  void *resolveRaw(RecordHandle h) const;

  void *selected_ = nullptr;
  void *menu_ = nullptr;

private:
  struct Entry {
    void *record;
    std::uint64_t id;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  Deleter deleter_;
};

template <class Record> class RecordTable : public RecordTableBase {
public:
  // addrOf gives a record's current full address (the one the host names it by).
  using AddrOf = int (*)(const Record &);
  explicit RecordTable(AddrOf addrOf)
      : RecordTableBase([](void *p) { delete static_cast<Record *>(p); }), addrOf_(addrOf) {}

  // Appends the record: its index, or -50 when the table holds kMaxRecords already (then
  // nothing changes and the record is destroyed). The new record is not selected.
  int add(std::unique_ptr<Record> r) { return addRaw(r.release()); }
  // Destroys the record at index; the later records move down one place in the order.
  // 0, or -20 for an index outside the table.
  int remove(int index) { return removeRaw(index); }
  void clear() { clearRaw(); }
  // A new record, set up by init(record) and appended (a device the host enters): 0, or -50
  // with nothing added and init not run when the table is full.
  template <class Init> int addNew(Init init) {
    if (full())
      return QXM_ERR_TABLE_FULL;
    auto r = std::make_unique<Record>();
    init(*r);
    const int index = add(std::move(r));
    return index < 0 ? index : 0;
  }
  // Runs f(record) on every record, in order.
  template <class F> void forEach(F f) const {
    for (int i = 0; i < count(); ++i)
      f(*at(i));
  }

  // The record at index, null outside 0..count-1.
  Record *at(int index) const { return static_cast<Record *>(atRaw(index)); }
  // The record's place in the order, -1 when it is not in this table.
  int indexOf(const Record *r) const { return indexOfRaw(r); }

  // The index of the record the host's full address names, -1 for "no record" (an address
  // no record bears, the broadcast address 0): framework::findDeviceRecord.
  int find(int fullAddr) const {
    return framework::findDeviceRecord(count(), fullAddr, [this](int i) { return addrOf_(*at(i)); });
  }
  Record *findRecord(int fullAddr) const { return at(find(fullAddr)); }

  // ---- the selected record (the device the host named last) ----
  Record *selected() const { return static_cast<Record *>(selected_); }
  int selectedIndex() const { return selected_ ? indexOf(selected()) : -1; }
  // Selects the record at index; an index outside the table selects none.
  void select(int index) { selected_ = atRaw(index); }
  void deselect() { selected_ = nullptr; }

  // ---- the popup-menu record (the device whose popup menu is open) ----
  void setMenuRecord(Record *r) { menu_ = indexOfRaw(r) >= 0 ? r : nullptr; }
  Record *menuRecord() const { return static_cast<Record *>(menu_); }
  // The record a menu item acts on: the popup-menu record when one is set (it is consumed:
  // the next call answers the selected record), else the selected record.
  Record *takeMenuRecord() {
    Record *r = menu_ ? static_cast<Record *>(menu_) : selected();
    menu_ = nullptr;
    return r;
  }

  // ---- handles for deferred work ----
  RecordHandle handle(const Record *r) const { return handleRaw(r); }
  // The record the handle names, null when it was removed (the work is dropped).
  Record *resolve(RecordHandle h) const { return static_cast<Record *>(resolveRaw(h)); }

private:
  AddrOf addrOf_;
};

} // namespace qxm::drivercore
