#include "qxm/sys/library.h"

#include <dlfcn.h>
#include <link.h>

namespace qxm::sys {
namespace {

std::string loaderText() {
  const char *e = ::dlerror();
  return e ? e : "unknown loader error";
}

} // namespace

Library::~Library() { close(); }

Library::Library(Library &&other) noexcept : handle_(other.handle_), path_(std::move(other.path_)) {
  other.handle_ = nullptr;
}

Library &Library::operator=(Library &&other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    other.handle_ = nullptr;
  }
  return *this;
}

Result<Library> Library::open(const std::filesystem::path &path) {
  // dlopen searches the library path for a name without '/'; a plug-in is a file we name.
  std::filesystem::path file = path;
  if (path.native().find('/') == std::string::npos)
    file = std::filesystem::path(".") / path;
  ::dlerror();
  void *h = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h)
    return Result<Library>::failure("Cannot load \"" + path.string() + "\": " + loaderText());
  Library lib;
  lib.handle_ = h;
  lib.path_ = path;
  return lib;
}

Result<void *> Library::symbol(const char *name) const {
  if (!handle_)
    return Result<void *>::failure(std::string("Cannot bind \"") + name + "\": the library is not loaded");
  ::dlerror();
  void *address = ::dlsym(handle_, name);
  if (!address) {
    // A symbol may legitimately be at address 0 only for special linker symbols; treat it as missing.
    const char *e = ::dlerror();
    return Result<void *>::failure(std::string("Cannot bind \"") + name + "\" in \"" + path_.string() +
                                   "\": " + (e ? e : "the symbol is null"));
  }
  // dlsym also finds what the library's dependencies define; an export must be the library's own.
  link_map *own = nullptr;
  Dl_info info{};
  link_map *where = nullptr;
  if (::dlinfo(handle_, RTLD_DI_LINKMAP, &own) == 0 &&
      ::dladdr1(address, &info, reinterpret_cast<void **>(&where), RTLD_DL_LINKMAP) != 0 && where != own)
    return Result<void *>::failure(std::string("Cannot bind \"") + name + "\" in \"" + path_.string() +
                                   "\": the library does not define it (found in \"" +
                                   (info.dli_fname ? info.dli_fname : "?") + "\")");
  return address;
}

Status Library::close() {
  if (!handle_)
    return {};
  void *h = handle_;
  handle_ = nullptr;
  ::dlerror();
  if (::dlclose(h) != 0)
    return Status::failure("Cannot unload \"" + path_.string() + "\": " + loaderText());
  return {};
}

} // namespace qxm::sys
