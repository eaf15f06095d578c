#pragma once
// The slots of the host's hook tables (BusHooks, SerialHooks, StartupServices, ...).
//
// One rule for a slot nobody set: calling it runs nothing and answers the slot's empty answer,
// which stands beside the slot in its table: Hook<int(int), QXM_ERR_UNKNOWN_DEVICE> answers
// that code, Hook<int(int, int), &f> what the function f answers for the call's arguments, and
// a Hook without one what its result type holds by default (nothing, 0, false, an empty text or
// path, a null pointer). So a module works, and is tested, with only the slots it needs. A
// caller calls a slot as it stands; it tests one only where an empty slot changes what the
// caller itself does (work it skips, or does instead). Start-up binds every slot the program
// needs (tests/host_startup/hooks_test.cpp).
#include <functional>
#include <type_traits>
#include <utility>

namespace qxm::host {

// The empty answer of a slot that names none: its result type's default.
struct DefaultAnswer {};

template <typename Signature, auto Empty = DefaultAnswer{}> class Hook;

template <typename R, typename... A, auto Empty> class Hook<R(A...), Empty> : public std::function<R(A...)> {
  using Function = std::function<R(A...)>;

public:
  using Function::Function;
  using Function::operator=;

  R operator()(A... args) const {
    if (*this)
      return Function::operator()(std::forward<A>(args)...);
    if constexpr (std::is_invocable_v<decltype(Empty), A...>)
      return Empty(args...);
    else if constexpr (std::is_same_v<std::remove_cv_t<decltype(Empty)>, DefaultAnswer>)
      return R();
    else
      return static_cast<R>(Empty);
  }
};

} // namespace qxm::host
