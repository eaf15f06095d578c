// Whether a downloaded package may be installed: where it lies, its size, checksum and
// signature, all taken from one open file so that what was checked is what is installed.
#include "qxm/host/update.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qxm::host {

namespace {

// Only this user (or the administrator) can change it.
bool privateTo(const struct stat &st) { return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

PackageIdentity identityOf(const struct stat &st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::uint64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  int get() const { return fd_; }

private:
  int fd_;
};

class Mapping {
public:
  Mapping(int fd, std::size_t size) : size_(size) { data_ = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0); }
  ~Mapping() {
    if (data_ != MAP_FAILED)
      ::munmap(data_, size_);
  }
  Mapping(const Mapping &) = delete;
  Mapping &operator=(const Mapping &) = delete;
  bool ok() const { return data_ != MAP_FAILED; }
  std::string_view bytes() const { return {static_cast<const char *>(data_), size_}; }

private:
  void *data_;
  std::size_t size_;
};

// The signature file's bytes; empty when it is missing or larger than a signature can be.
std::string readSignature(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return {};
  std::string bytes(kSignatureMaxBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes.size() > kSignatureMaxBytes ? std::string() : bytes;
}

} // namespace

std::optional<PackageIdentity> packageIdentity(const fs::path &file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0)
    return std::nullopt;
  return identityOf(st);
}

PackageCheck ftpCheckPackage(const fs::path &file, const ProgramInfo &info, const fs::path &keyFile,
                             PackageIdentity *checked) {
  struct stat folder {};
  const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (::lstat(parent.c_str(), &folder) != 0)
    return PackageCheck::Missing;
  if (!S_ISDIR(folder.st_mode) || !privateTo(folder))
    return PackageCheck::NotPrivate;

  Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (fd.get() < 0)
    return errno == ELOOP ? PackageCheck::NotPrivate : PackageCheck::Missing;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
    return PackageCheck::Missing;
  // A second name elsewhere would let its owner change the file after the check.
  if (!privateTo(st) || st.st_nlink != 1)
    return PackageCheck::NotPrivate;
  if (st.st_size == 0)
    return PackageCheck::Missing;
  const double mb = static_cast<double>(st.st_size) / 1e6;
  if (std::fabs(mb - info.sizeMB) > info.sizeTolerance + 1e-9)
    return PackageCheck::Mismatch;

  const Mapping map(fd.get(), static_cast<std::size_t>(st.st_size));
  if (!map.ok())
    return PackageCheck::Missing;
  if (!info.sha256.empty() && sha256Hex(map.bytes()) != info.sha256)
    return PackageCheck::Mismatch;
  const PackageCheck signature = verifySignature(map.bytes(), readSignature(file.string() + ".sig"), keyFile);
  if (signature != PackageCheck::Ok)
    return signature;
  if (checked)
    *checked = identityOf(st);
  return PackageCheck::Ok;
}

} // namespace qxm::host
