#pragma once
// A value or a readable failure, for the OS services whose callers log or show the reason.
#include <optional>
#include <string>
#include <utility>

namespace qxm::sys {

// Success or a failure text (and the errno behind it, 0 when there is none).
class Status {
public:
  Status() = default;
  static Status failure(std::string message, int errnum = 0) { return Status(std::move(message), errnum); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string &error() const { return message_; }
  int errnum() const { return errnum_; }

private:
  Status(std::string message, int errnum) : failed_(true), message_(std::move(message)), errnum_(errnum) {}
  bool failed_ = false;
  std::string message_;
  int errnum_ = 0;
};

// A value, or a failure text (and errno) in its place.
template <class T> class Result {
public:
  Result(T value) : value_(std::move(value)) {}
  Result(const Status &failed) : message_(failed.error()), errnum_(failed.errnum()) {}
  static Result failure(std::string message, int errnum = 0) {
    Result r;
    r.message_ = std::move(message);
    r.errnum_ = errnum;
    return r;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T &value() & { return *value_; }
  const T &value() const & { return *value_; }
  T &&value() && { return std::move(*value_); }
  T *operator->() { return &*value_; }
  const T *operator->() const { return &*value_; }
  const std::string &error() const { return message_; }
  int errnum() const { return errnum_; }
  Status status() const { return ok() ? Status() : Status::failure(message_, errnum_); }

private:
  Result() = default;
  std::optional<T> value_;
  std::string message_;
  int errnum_ = 0;
};

} // namespace qxm::sys
