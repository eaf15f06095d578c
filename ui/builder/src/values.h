#pragma once
// Lookups and value conversion shared by the engine and the validation.
#include <cstdint>
#include <cstring>

#include "qxm/builder/profiles.h"
#include "qxm/builder/spec.h"
#include "qxm/ui/constants.h"

namespace qxm::builder {

// validate() found nothing wrong with the description: checked once per distinct content.
bool soundDescription(const PanelSpec &spec, const CallbackTable &callbacks);

inline const Value *findOp(const std::vector<Op> &ops, int code) {
  for (const Op &op : ops)
    if (op.code == code && op.target == Target::Self)
      return &op.value;
  return nullptr;
}

// A code's bit in a mask of codes (its low six bits): a clear bit says the code is not among
// those the mask was made of.
inline std::uint64_t codeBit(int code) { return std::uint64_t{1} << (static_cast<unsigned>(code) & 63u); }
inline std::uint64_t codeMask(const std::vector<Op> &ops) {
  std::uint64_t mask = 0;
  for (const Op &op : ops)
    if (op.target == Target::Self)
      mask |= codeBit(op.code);
  return mask;
}

inline const CallbackBinding *findCallback(const CallbackTable &table, const char *name) {
  for (const CallbackBinding &b : table)
    if (std::strcmp(b.name, name) == 0)
      return &b;
  return nullptr;
}

inline const KindTemplate *findKind(const FrameProfile &profile, int style) {
  const KindTemplate *fallback = nullptr;
  for (const KindTemplate &k : profile.kinds) {
    if (k.styles.empty())
      fallback = &k;
    for (int s : k.styles)
      if (s == style)
        return &k;
  }
  return fallback;
}

inline const ControlSpec *findControl(const PanelSpec &spec, const char *name) {
  for (const ControlSpec &c : spec.controls)
    if (std::strcmp(c.name, name) == 0)
      return &c;
  return nullptr;
}

inline const std::vector<Op> *overridesAt(const std::vector<std::vector<Op>> &list, int oneBased) {
  const auto i = static_cast<std::size_t>(oneBased - 1);
  return i < list.size() ? &list[i] : nullptr;
}

inline bool isGraphStep(int code) { return code <= OP_AXES && code >= OP_AXIS_SELECT; }
inline bool isXAxis(int axis) { return axis == VAL_BOTTOM_XAXIS || axis == VAL_TOP_XAXIS; }
inline bool validAxis(int axis) { return axis >= VAL_BOTTOM_XAXIS && axis <= VAL_TOP_XAXIS; }
// The attribute that selects the axis the next axis setting applies to.
inline int axisSelector(int axis) { return isXAxis(axis) ? ATTR_ACTIVE_XAXIS : ATTR_ACTIVE_YAXIS; }

// Range, default and increment values travel in the control's data type.
inline bool isRangeCode(int code) { return code >= ATTR_MAX_VALUE && code <= ATTR_INCR_VALUE; }
inline bool isFloatType(int dt) { return dt == VAL_FLOAT || dt == VAL_DOUBLE; }
inline bool isIntType(int dt) { return dt >= 0 && dt < VAL_NUM_DATA_TYPES && dt != VAL_STRING && !isFloatType(dt); }

inline int intOf(const Value *v, int none) {
  const int *i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : none;
}

inline int controlDataType(const KindTemplate &kind, const ControlSpec &c) {
  const Value *v = findOp(c.ops, ATTR_DATA_TYPE);
  return intOf(v ? v : findOp(kind.defaults, ATTR_DATA_TYPE), -1);
}

inline int blockDataType(const std::vector<Op> &ops, const std::vector<Op> *overrides) {
  const Value *v = overrides ? findOp(*overrides, ATTR_DATA_TYPE) : nullptr;
  return intOf(v ? v : findOp(ops, ATTR_DATA_TYPE), -1);
}

// The value of a plain attribute call. Ranges follow the data type: int for the integer
// types, double for single and double precision, whatever form the data wrote them in.
inline qxui::AttrValue plainValue(const Value &v, int code, int dataType) {
  if (const int *i = std::get_if<int>(&v)) {
    if (isRangeCode(code) && isFloatType(dataType))
      return static_cast<double>(*i);
    return *i;
  }
  if (const double *d = std::get_if<double>(&v)) {
    // Kept as a 64-bit integer: an unsigned 32-bit range runs past INT_MAX. A value no
    // integer holds goes on as it is, for the layer to refuse.
    if (isRangeCode(code) && isIntType(dataType) && *d >= -9.0e15 && *d <= 9.0e15)
      return static_cast<long long>(*d);
    return *d;
  }
  if (const auto *t = std::get_if<const char *>(&v))
    return *t;
  return 0;
}

} // namespace qxm::builder
