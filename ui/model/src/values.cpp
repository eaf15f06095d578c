// Typed values: conversions between the caller's types and the data types of controls, and
// the compact attribute store.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_map>

#include "internal.h"

namespace qxui {

Scalar Scalar::fromArg(const AttrValue &v) {
  Scalar s;
  switch (v.kind()) {
  case AttrValue::Kind::Int: s.number = static_cast<double>(v.asInt()); break;
  case AttrValue::Kind::Double: s.number = v.asDouble(); break;
  case AttrValue::Kind::Text:
    s.kind = Kind::Text;
    s.text = v.asText();
    break;
  case AttrValue::Kind::CtrlCallback:
    s.kind = Kind::CtrlCallback;
    s.pointer = reinterpret_cast<void *>(v.asCtrlCallback());
    break;
  case AttrValue::Kind::PanelCallback:
    s.kind = Kind::PanelCallback;
    s.pointer = reinterpret_cast<void *>(v.asPanelCallback());
    break;
  case AttrValue::Kind::MenuCallback:
    s.kind = Kind::MenuCallback;
    s.pointer = reinterpret_cast<void *>(v.asMenuCallback());
    break;
  case AttrValue::Kind::Pointer:
    s.kind = Kind::Pointer;
    s.pointer = v.asPointer();
    break;
  }
  return s;
}

double dataTypeMin(int dataType) {
  switch (dataType) {
  case VAL_CHAR: return -128;
  case VAL_INTEGER: return -2147483648.0;
  case VAL_SHORT_INTEGER: return -32768;
  case VAL_FLOAT: return -static_cast<double>(std::numeric_limits<float>::max());
  case VAL_UNSIGNED_SHORT_INTEGER:
  case VAL_UNSIGNED_INTEGER:
  case VAL_UNSIGNED_CHAR: return 0;
  default: return -std::numeric_limits<double>::max();
  }
}

double dataTypeMax(int dataType) {
  switch (dataType) {
  case VAL_CHAR: return 127;
  case VAL_INTEGER: return 2147483647.0;
  case VAL_SHORT_INTEGER: return 32767;
  case VAL_FLOAT: return static_cast<double>(std::numeric_limits<float>::max());
  case VAL_UNSIGNED_SHORT_INTEGER: return 65535;
  case VAL_UNSIGNED_INTEGER: return 4294967295.0;
  case VAL_UNSIGNED_CHAR: return 255;
  default: return std::numeric_limits<double>::max();
  }
}

static bool integerType(int dataType) {
  return dataType != VAL_FLOAT && dataType != VAL_DOUBLE && dataType != VAL_STRING;
}

int numberForDataType(int dataType, const AttrValue &v, double *out) {
  if (dataType == VAL_STRING || !v.isNumber())
    return UIEDataTypeMismatch;
  double d;
  const bool whole = v.kind() == AttrValue::Kind::Int;
  if (whole) {
    d = static_cast<double>(v.asInt());
    // 64-bit values beyond 2^53 never fit a data type; reject them before rounding.
    if (v.asInt() > (1LL << 53) || v.asInt() < -(1LL << 53))
      return UIEValueOutOfRange;
  } else {
    d = v.asDouble();
  }
  if (integerType(dataType)) {
    // An int is whole and finite already (lamps and counters are set as ints on every tick).
    if (!whole && (!std::isfinite(d) || std::trunc(d) != d))
      return UIEValueOutOfRange;
    if (d < dataTypeMin(dataType) || d > dataTypeMax(dataType))
      return UIEValueOutOfRange;
  } else if (dataType == VAL_FLOAT) {
    if (std::isfinite(d) && std::fabs(d) > dataTypeMax(VAL_FLOAT))
      return UIEValueOutOfRange;
    d = static_cast<double>(static_cast<float>(d));
  }
  *out = d;
  return 0;
}

template <class T> static int storeInt(void *p, double v) {
  if constexpr (sizeof(T) <= 4) {
    // Within the type's range (which no NaN is) a value is whole when it survives the round
    // trip through the type: the same values as the test of trunc below, without its call.
    if (!(v >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
          v <= static_cast<double>(std::numeric_limits<T>::max())) ||
        static_cast<double>(static_cast<T>(v)) != v)
      return UIEValueOutOfRange;
  } else {
    if (std::isnan(v) || std::trunc(v) != v)
      return UIEValueOutOfRange;
    if (v < static_cast<double>(std::numeric_limits<T>::lowest()) ||
        v > static_cast<double>(std::numeric_limits<T>::max()))
      return UIEValueOutOfRange;
  }
  *static_cast<T *>(p) = static_cast<T>(v);
  return 0;
}

int writeNumber(const OutValue &out, double v) {
  void *p = out.target();
  if (!p)
    return UIENullPointer;
  switch (out.kind()) {
  case OutValue::Kind::I8: return storeInt<signed char>(p, v);
  case OutValue::Kind::U8: return storeInt<unsigned char>(p, v);
  case OutValue::Kind::I16: return storeInt<short>(p, v);
  case OutValue::Kind::U16: return storeInt<unsigned short>(p, v);
  case OutValue::Kind::I32: return storeInt<int>(p, v);
  case OutValue::Kind::U32: return storeInt<unsigned>(p, v);
  case OutValue::Kind::I64:
    if (v >= 9.2e18 || v <= -9.2e18)
      return UIEValueOutOfRange;
    return storeInt<long long>(p, v);
  case OutValue::Kind::U64:
    if (v >= 1.8e19)
      return UIEValueOutOfRange;
    return storeInt<unsigned long long>(p, v);
  case OutValue::Kind::F32: *static_cast<float *>(p) = static_cast<float>(v); return 0;
  case OutValue::Kind::F64: *static_cast<double *>(p) = v; return 0;
  default: return UIEBadValueType;
  }
}

int writeText(const OutValue &out, std::string_view text) {
  void *p = out.target();
  if (!p)
    return UIENullPointer;
  if (out.kind() == OutValue::Kind::String) {
    static_cast<std::string *>(p)->assign(text);
    return 0;
  }
  if (out.kind() != OutValue::Kind::Text)
    return UIEBadValueType;
  if (text.size() + 1 > out.size())
    return UIEBufferTooSmall;
  std::memcpy(p, text.data(), text.size());
  static_cast<char *>(p)[text.size()] = '\0';
  return 0;
}

int writeScalar(const OutValue &out, const Scalar &v) {
  void *p = out.target();
  if (!p)
    return UIENullPointer;
  switch (v.kind) {
  case Scalar::Kind::Number: return writeNumber(out, v.number);
  case Scalar::Kind::Text: return writeText(out, v.text);
  case Scalar::Kind::Pointer:
    if (out.kind() != OutValue::Kind::Pointer)
      return UIEBadValueType;
    *static_cast<void **>(p) = v.pointer;
    return 0;
  case Scalar::Kind::CtrlCallback:
    if (out.kind() == OutValue::Kind::CtrlCallback) {
      *static_cast<CtrlCallbackPtr *>(p) = reinterpret_cast<CtrlCallbackPtr>(v.pointer);
      return 0;
    }
    return UIEBadValueType;
  case Scalar::Kind::PanelCallback:
    if (out.kind() == OutValue::Kind::PanelCallback) {
      *static_cast<PanelCallbackPtr *>(p) = reinterpret_cast<PanelCallbackPtr>(v.pointer);
      return 0;
    }
    return UIEBadValueType;
  case Scalar::Kind::MenuCallback:
    if (out.kind() == OutValue::Kind::MenuCallback) {
      *static_cast<MenuCallbackPtr *>(p) = reinterpret_cast<MenuCallbackPtr>(v.pointer);
      return 0;
    }
    return UIEBadValueType;
  }
  return UIEBadValueType;
}

// ---- text pool ------------------------------------------------------------------------------------

namespace {

class TextPool {
public:
  std::int32_t retain(std::string_view text) {
    // Panels are built from the same static texts again and again (one panel a device): the
    // last id a text's address gave is tried before the index. The entry is only a guess,
    // taken when that id still holds this very text.
    Recent &r = recent_[(reinterpret_cast<std::uintptr_t>(text.data()) >> 3) % kRecent];
    if (r.data == text.data() && r.size == text.size()) {
      const auto i = static_cast<std::size_t>(r.id);
      if (i < refs_.size() && refs_[i] > 0 && texts_[i] == text) {
        ++refs_[i];
        return r.id;
      }
    }
    const std::int32_t id = lookUp(text);
    r = Recent{text.data(), text.size(), id};
    return id;
  }
  void retain(std::int32_t id) { ++refs_[static_cast<std::size_t>(id)]; }
  void release(std::int32_t id) {
    auto i = static_cast<std::size_t>(id);
    if (--refs_[i] == 0) {
      index_.erase(texts_[i]);
      std::string().swap(texts_[i]);
      free_.push_back(id);
    }
  }
  const std::string &text(std::int32_t id) const { return texts_[static_cast<std::size_t>(id)]; }
  std::size_t live() const { return index_.size(); }

private:
  struct Recent {
    const char *data = nullptr;
    std::size_t size = 0;
    std::int32_t id = 0;
  };
  static constexpr std::size_t kRecent = 256;

  std::int32_t lookUp(std::string_view text) {
    auto it = index_.find(text);
    if (it != index_.end()) {
      ++refs_[static_cast<std::size_t>(it->second)];
      return it->second;
    }
    std::int32_t id;
    if (!free_.empty()) {
      id = free_.back();
      free_.pop_back();
      texts_[static_cast<std::size_t>(id)] = text;
      refs_[static_cast<std::size_t>(id)] = 1;
    } else {
      id = static_cast<std::int32_t>(texts_.size());
      texts_.emplace_back(text);
      refs_.push_back(1);
    }
    index_.emplace(texts_[static_cast<std::size_t>(id)], id);
    return id;
  }

  std::array<Recent, kRecent> recent_{};
  std::deque<std::string> texts_; // stable addresses: the index keys view into them
  std::vector<std::uint32_t> refs_;
  std::vector<std::int32_t> free_;
  std::unordered_map<std::string_view, std::int32_t> index_;
};

// The pool is never destroyed: attribute stores of the model's state are released during
// static destruction at exit, in an order the compiler does not tie to this object.
TextPool &pool() {
  static TextPool *p = new TextPool;
  return *p;
}

} // namespace

std::size_t pooledTexts() { return pool().live(); }

// ---- slot blocks ------------------------------------------------------------------------------------

namespace {

// Under AddressSanitizer every slot array comes from the heap and goes back to it, so the
// sanitizer still sees each array's life (a store read after its array went, a double free);
// a free list would keep a freed array addressable and hand it to the next store.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlotFreeLists = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSlotFreeLists = false;
#else
constexpr bool kSlotFreeLists = true;
#endif
#else
constexpr bool kSlotFreeLists = true;
#endif

// Free lists of slot arrays of 8 and 16 slots, carved from chunks that are never given back
// (like the text pool, it outlives every store, and stays reachable for leak checkers).
class SlotBlocks {
public:
  static constexpr std::size_t kSmall = 8, kLarge = 16;
  static int sizeClass(std::size_t n) {
    if constexpr (!kSlotFreeLists)
      return -1;
    return n == kSmall ? 0 : n == kLarge ? 1 : -1;
  }
  void *take(int k) {
    if (!free_[k])
      carve(k);
    Free *f = free_[k];
    free_[k] = f->next;
    return f;
  }
  void give(void *p, int k) noexcept { free_[k] = new (p) Free{free_[k]}; }

private:
  struct Free {
    Free *next;
  };
  static constexpr std::size_t kPerChunk = 32;
  void carve(int k) {
    const std::size_t bytes = (k == 0 ? kSmall : kLarge) * kSlotBytes;
    char *chunk = static_cast<char *>(::operator new(bytes *kPerChunk));
    chunks_.push_back(chunk);
    for (std::size_t i = kPerChunk; i-- > 0;)
      give(chunk + i * bytes, k);
  }
  static constexpr std::size_t kSlotBytes = 8;
  Free *free_[2] = {nullptr, nullptr};
  std::vector<char *> chunks_;
};

SlotBlocks &slotBlocks() {
  static SlotBlocks *b = new SlotBlocks;
  return *b;
}

} // namespace

AttrStore::Slot *AttrStore::SlotAllocator::allocate(std::size_t n) {
  static_assert(sizeof(Slot) == 8 && alignof(Slot) <= alignof(void *));
  const int k = SlotBlocks::sizeClass(n);
  if (k < 0)
    return static_cast<Slot *>(::operator new(n * sizeof(Slot)));
  return static_cast<Slot *>(slotBlocks().take(k));
}

void AttrStore::SlotAllocator::deallocate(Slot *p, std::size_t n) noexcept {
  const int k = SlotBlocks::sizeClass(n);
  if (k < 0) {
    ::operator delete(p);
    return;
  }
  slotBlocks().give(p, k);
}

// ---- AttrStore ----------------------------------------------------------------------------------

AttrStore::~AttrStore() { clear(); }

AttrStore::AttrStore(const AttrStore &other) : slots_(other.slots_) {
  if (other.wide_)
    wide_ = std::make_unique<std::vector<WideValue>>(*other.wide_);
  retainAll();
}

AttrStore &AttrStore::operator=(const AttrStore &other) {
  if (this != &other) {
    AttrStore tmp(other);
    *this = std::move(tmp);
  }
  return *this;
}

AttrStore::AttrStore(AttrStore &&other) noexcept : slots_(std::move(other.slots_)), wide_(std::move(other.wide_)) {
  other.slots_.clear();
}

AttrStore &AttrStore::operator=(AttrStore &&other) noexcept {
  if (this != &other) {
    clear();
    slots_ = std::move(other.slots_);
    wide_ = std::move(other.wide_);
    other.slots_.clear();
  }
  return *this;
}

void AttrStore::retainAll() {
  for (const Slot &s : slots_)
    if (s.tag == Text)
      pool().retain(s.value);
}

void AttrStore::clear() {
  for (Slot &s : slots_)
    release(s);
  slots_.clear();
  wide_.reset();
}

void AttrStore::release(Slot &s) {
  if (s.tag == Text)
    pool().release(s.value);
  s.tag = Inline; // a side-table entry stays unused until the store goes
}

namespace {
// The first slot of the sorted run whose code is not below code (end when none): as
// std::lower_bound, without a branch to mispredict for each halving. Every set and read of an
// attribute starts here, mostly on a control's dozen or so.
template <class S> S *firstNotBelow(S *base, std::size_t n, int code) {
  if (n == 0)
    return base;
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half].code < code ? base + half : base;
    n -= half;
  }
  return base + (base->code < code ? 1 : 0);
}
} // namespace

AttrStore::Slot *AttrStore::find(int code) {
  Slot *const end = slots_.data() + slots_.size();
  Slot *it = firstNotBelow(slots_.data(), slots_.size(), code);
  return it != end && it->code == code ? it : nullptr;
}

const AttrStore::Slot *AttrStore::find(int code) const { return const_cast<AttrStore *>(this)->find(code); }

AttrStore::Slot *AttrStore::slotFor(int code, bool *fresh) {
  auto it = slots_.begin() + (firstNotBelow(slots_.data(), slots_.size(), code) - slots_.data());
  *fresh = it == slots_.end() || it->code != code;
  if (!*fresh)
    return &*it;
  if (slots_.capacity() == 0) {
    // Objects are dressed with a handful to a dozen attributes one after another: room for
    // several at once, instead of growing by doubling from one (an allocation and a copy
    // for each doubling).
    constexpr std::size_t kFirstRoom = 8;
    slots_.reserve(kFirstRoom);
    it = slots_.end();
  }
  return &*slots_.insert(it, Slot{static_cast<std::uint16_t>(code), Inline, 0, 0});
}

bool AttrStore::set(int code, const Scalar &v) {
  if (v.kind == Scalar::Kind::Text)
    return setText(code, v.text);
  const bool whole = v.kind == Scalar::Kind::Number && std::trunc(v.number) == v.number && v.number >= -2147483648.0 &&
                     v.number <= 2147483647.0;
  if (whole)
    return setInt(code, static_cast<std::int32_t>(v.number));
  bool fresh = false;
  Slot *s = slotFor(code, &fresh);
  std::int32_t reuseWide = -1;
  if (!fresh && s->tag == Wide) {
    WideValue &held = (*wide_)[static_cast<std::size_t>(s->value)];
    // Bit for bit: a NaN set again is the value it held.
    if (held.kind == v.kind &&
        (v.kind == Scalar::Kind::Number ? std::memcmp(&held.number, &v.number, sizeof v.number) == 0
                                        : held.pointer == v.pointer))
      return false;
    reuseWide = s->value;
  }
  if (!fresh)
    release(*s);
  WideValue w{};
  w.kind = v.kind;
  if (v.kind == Scalar::Kind::Number)
    w.number = v.number;
  else
    w.pointer = v.pointer;
  if (!wide_)
    wide_ = std::make_unique<std::vector<WideValue>>();
  if (reuseWide >= 0) {
    (*wide_)[static_cast<std::size_t>(reuseWide)] = w;
    s->value = reuseWide;
  } else {
    wide_->push_back(w);
    s->value = static_cast<std::int32_t>(wide_->size() - 1);
  }
  s->tag = Wide;
  return true;
}

bool AttrStore::setInt(int code, int v) {
  // Pages set most of their looks as the control holds them: the held value is told first.
  Slot *s = find(code);
  if (s) {
    if (s->tag == Inline && s->value == v)
      return false;
    release(*s);
  } else {
    bool fresh = false;
    s = slotFor(code, &fresh);
  }
  s->tag = Inline;
  s->value = v;
  return true;
}

bool AttrStore::setText(int code, std::string_view text) {
  bool fresh = false;
  Slot *s = slotFor(code, &fresh);
  if (!fresh && s->tag == Text && pool().text(s->value) == text)
    return false;
  // The new text is held before the old one is let go: the two may be the same pooled text.
  const std::int32_t id = pool().retain(text);
  if (!fresh)
    release(*s);
  s->tag = Text;
  s->value = id;
  return true;
}

bool AttrStore::has(int code) const { return find(code) != nullptr; }

int AttrStore::numberOf(int code, double *out) const {
  const Slot *s = find(code);
  if (!s)
    return 0;
  switch (s->tag) {
  case Inline: *out = s->value; return 1;
  case Text: return -1;
  case Wide: {
    const WideValue &w = (*wide_)[static_cast<std::size_t>(s->value)];
    if (w.kind != Scalar::Kind::Number)
      return -1;
    *out = w.number;
    return 1;
  }
  }
  return -1;
}

bool AttrStore::get(int code, Scalar *out) const {
  const Slot *s = find(code);
  if (!s)
    return false;
  *out = Scalar{};
  switch (s->tag) {
  case Inline: out->number = s->value; break;
  case Text:
    out->kind = Scalar::Kind::Text;
    out->text = pool().text(s->value);
    break;
  case Wide: {
    const WideValue &w = (*wide_)[static_cast<std::size_t>(s->value)];
    out->kind = w.kind;
    if (w.kind == Scalar::Kind::Number)
      out->number = w.number;
    else
      out->pointer = w.pointer;
    break;
  }
  }
  return true;
}

bool AttrStore::textOf(int code, std::string_view *out) const {
  const Slot *s = find(code);
  if (!s || s->tag != Text)
    return false;
  *out = pool().text(s->value);
  return true;
}

int AttrStore::getInt(int code, int fallback) const {
  const Slot *s = find(code);
  return s && s->tag == Inline ? s->value : fallback;
}

void AttrStore::getInts(int firstCode, int count, const int *fallbacks, int *out) const {
  const Slot *const end = slots_.data() + slots_.size();
  const Slot *s = firstNotBelow(slots_.data(), slots_.size(), firstCode);
  for (int k = 0; k < count; ++k) {
    while (s != end && s->code < firstCode + k)
      ++s;
    out[k] = s != end && s->code == firstCode + k && s->tag == Inline ? s->value : fallbacks[k];
  }
}

void AttrStore::erase(int code) {
  Slot *s = find(code);
  if (!s)
    return;
  release(*s);
  slots_.erase(slots_.begin() + (s - slots_.data()));
}

bool AttrStore::operator==(const AttrStore &other) const {
  if (slots_.size() != other.slots_.size())
    return false;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot &a = slots_[i], &b = other.slots_[i];
    if (a.code != b.code || a.tag != b.tag)
      return false;
    if (a.tag != Wide) {
      if (a.value != b.value) // texts: the pool keeps one id per text
        return false;
      continue;
    }
    const WideValue &x = (*wide_)[static_cast<std::size_t>(a.value)];
    const WideValue &y = (*other.wide_)[static_cast<std::size_t>(b.value)];
    if (x.kind != y.kind || (x.kind == Scalar::Kind::Number ? x.number != y.number : x.pointer != y.pointer))
      return false;
  }
  return true;
}

std::size_t AttrStore::hash() const {
  std::size_t h = slots_.size();
  for (const Slot &s : slots_) {
    std::uint64_t v = static_cast<std::uint32_t>(s.value);
    if (s.tag == Wide) {
      const WideValue &w = (*wide_)[static_cast<std::size_t>(s.value)];
      v = w.kind == Scalar::Kind::Number ? std::hash<double>{}(w.number) : std::hash<void *>{}(w.pointer);
    }
    h = h * 1000003u ^ (static_cast<std::size_t>(s.code) << 40 ^ static_cast<std::size_t>(s.tag) << 32 ^ v);
  }
  return h;
}

std::size_t AttrStore::bytes() const {
  std::size_t n = slots_.capacity() * sizeof(Slot);
  if (wide_)
    n += sizeof(*wide_) + wide_->capacity() * sizeof(WideValue);
  return n;
}

} // namespace qxui
