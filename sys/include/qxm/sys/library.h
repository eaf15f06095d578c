#pragma once
// Loading a shared library (plug-in) and binding its exports by name.
#include "qxm/sys/result.h"

#include <filesystem>

namespace qxm::sys {

// An open shared library; closes itself when destroyed. Movable, not copyable.
class Library {
public:
  Library() = default;
  ~Library();
  Library(Library &&other) noexcept;
  Library &operator=(Library &&other) noexcept;
  Library(const Library &) = delete;
  Library &operator=(const Library &) = delete;

  // Loads the library with every symbol resolved at once and nothing made global
  // (RTLD_NOW | RTLD_LOCAL). A name without a '/' is taken relative to the working folder,
  // never searched for along the library path. A failure carries the loader's text.
  static Result<Library> open(const std::filesystem::path &path);

  bool isOpen() const { return handle_ != nullptr; }
  const std::filesystem::path &path() const { return path_; }

  // The address of an export defined by this library itself (not one of its dependencies);
  // a failure names the symbol and carries the loader's text.
  Result<void *> symbol(const char *name) const;
  // symbol() cast to a function pointer type: bind<int(int)>("f").
  template <class F> Result<F *> bind(const char *name) const {
    Result<void *> s = symbol(name);
    if (!s)
      return Result<F *>::failure(s.error());
    return reinterpret_cast<F *>(s.value());
  }

  // Unloads the library; nothing of it may be called afterwards. Closing a closed library is a no-op.
  Status close();

private:
  void *handle_ = nullptr;
  std::filesystem::path path_;
};

} // namespace qxm::sys
