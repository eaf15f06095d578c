// Typed values: conversions between the caller's types and the data types of controls, and
// the compact attribute store.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "internal.h"

namespace qxui {

Scalar Scalar::fromArg(const AttrValue &v) {
  Scalar s;
  switch (v.kind()) {
  case AttrValue::Kind::Int: s.number = static_cast<double>(v.asInt()); break;
  case AttrValue::Kind::Double: s.number = v.asDouble(); break;
  case AttrValue::Kind::Text: s.kind = Kind::Text; s.text = v.asText(); break;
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
  case AttrValue::Kind::Pointer: s.kind = Kind::Pointer; s.pointer = v.asPointer(); break;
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
  if (v.kind() == AttrValue::Kind::Int) {
    d = static_cast<double>(v.asInt());
    // 64-bit values beyond 2^53 never fit a data type; reject them before rounding.
    if (v.asInt() > (1LL << 53) || v.asInt() < -(1LL << 53))
      return UIEValueOutOfRange;
  } else {
    d = v.asDouble();
  }
  if (integerType(dataType)) {
    if (!std::isfinite(d) || std::trunc(d) != d)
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
  if (std::isnan(v) || std::trunc(v) != v)
    return UIEValueOutOfRange;
  if (v < static_cast<double>(std::numeric_limits<T>::lowest()) ||
      v > static_cast<double>(std::numeric_limits<T>::max()))
    return UIEValueOutOfRange;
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
    if (v >= 9.2e18 || v <= -9.2e18) return UIEValueOutOfRange;
    return storeInt<long long>(p, v);
  case OutValue::Kind::U64:
    if (v >= 1.8e19) return UIEValueOutOfRange;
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
    if (out.kind() != OutValue::Kind::Pointer) return UIEBadValueType;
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

// ---- AttrStore ----------------------------------------------------------------------------------

AttrStore::AttrStore(const AttrStore &other) : slots_(other.slots_) {
  if (other.wide_)
    wide_ = std::make_unique<std::vector<Scalar>>(*other.wide_);
}

AttrStore &AttrStore::operator=(const AttrStore &other) {
  if (this != &other) {
    slots_ = other.slots_;
    wide_ = other.wide_ ? std::make_unique<std::vector<Scalar>>(*other.wide_) : nullptr;
  }
  return *this;
}

AttrStore::Slot *AttrStore::find(int code) {
  auto it = std::lower_bound(slots_.begin(), slots_.end(), code,
                             [](const Slot &s, int c) { return s.code < c; });
  return it != slots_.end() && it->code == code ? &*it : nullptr;
}

const AttrStore::Slot *AttrStore::find(int code) const {
  return const_cast<AttrStore *>(this)->find(code);
}

static bool fitsInt32(const Scalar &v) {
  return v.kind == Scalar::Kind::Number && std::trunc(v.number) == v.number &&
         v.number >= -2147483648.0 && v.number <= 2147483647.0;
}

void AttrStore::set(int code, const Scalar &v) {
  Slot *s = find(code);
  if (!s) {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), code,
                               [](const Slot &x, int c) { return x.code < c; });
    s = &*slots_.insert(it, Slot{static_cast<std::uint16_t>(code), 0, 0, 0});
  }
  if (fitsInt32(v) && !s->wide) {
    s->value = static_cast<std::int32_t>(v.number);
    return;
  }
  if (fitsInt32(v)) {
    (*wide_)[static_cast<std::size_t>(s->value)] = v; // keep the slot's side entry
    return;
  }
  if (s->wide) {
    (*wide_)[static_cast<std::size_t>(s->value)] = v;
    return;
  }
  if (!wide_)
    wide_ = std::make_unique<std::vector<Scalar>>();
  wide_->push_back(v);
  s->wide = 1;
  s->value = static_cast<std::int32_t>(wide_->size() - 1);
}

void AttrStore::setInt(int code, int v) {
  Scalar s;
  s.number = v;
  set(code, s);
}

bool AttrStore::has(int code) const { return find(code) != nullptr; }

bool AttrStore::get(int code, Scalar *out) const {
  const Slot *s = find(code);
  if (!s)
    return false;
  if (s->wide) {
    *out = (*wide_)[static_cast<std::size_t>(s->value)];
  } else {
    *out = Scalar{};
    out->number = s->value;
  }
  return true;
}

int AttrStore::getInt(int code, int fallback) const {
  const Slot *s = find(code);
  if (!s)
    return fallback;
  if (!s->wide)
    return s->value;
  const Scalar &v = (*wide_)[static_cast<std::size_t>(s->value)];
  return v.kind == Scalar::Kind::Number ? static_cast<int>(v.number) : fallback;
}

void AttrStore::erase(int code) {
  Slot *s = find(code);
  if (s)
    slots_.erase(slots_.begin() + (s - slots_.data())); // a wide entry stays unused
}

std::size_t AttrStore::bytes() const {
  std::size_t n = slots_.capacity() * sizeof(Slot);
  if (wide_) {
    n += sizeof(*wide_) + wide_->capacity() * sizeof(Scalar);
    for (const Scalar &s : *wide_)
      if (s.text.capacity() > 15)
        n += s.text.capacity() + 1;
  }
  return n;
}

} // namespace qxui
