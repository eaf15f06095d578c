// The package's SHA-256 and its detached Ed25519 signature, both by libcrypto.
#include "qxm/host/update.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>

namespace qxm::host {

namespace {

// The three deleters let every early return below release its libcrypto object or file. unique_ptr
// skips them for a null pointer, so a failed allocation or open needs no case of its own.
struct MdCtxFree {
  void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

struct PkeyFree {
  void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
};

struct FileClose {
  void operator()(std::FILE *f) const { std::fclose(f); }
};

// Two digits per byte, high half first: 0xA7 gives "a7". They must stay lower case, because
// ftpCheckPackage compares this text with what checksumOf has lowered.
std::string hexOf(const unsigned char *digest, unsigned size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * size);
  for (unsigned i = 0; i < size; ++i) {
    out.push_back(kDigits[digest[i] >> 4]);
    out.push_back(kDigits[digest[i] & 15]);
  }
  return out;
}

// Feeds the bytes `feed` hands over into a SHA-256; nothing when the library fails.
template <class Feed> std::optional<std::string> sha256Of(Feed &&feed) {
  MdCtx ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
    return std::nullopt;
  // `feed` gets the update step as a callback and returns false when its source or the library
  // fails, so no digest of partial input comes out.
  if (!feed([&](const void *data, std::size_t size) { return EVP_DigestUpdate(ctx.get(), data, size) == 1; }))
    return std::nullopt;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1)
    return std::nullopt;
  return hexOf(digest, size);
}

} // namespace

std::string sha256Hex(std::string_view bytes) {
  // A library failure becomes an empty string, which equals no 64-digit checksum.
  return sha256Of([&](auto &&update) { return update(bytes.data(), bytes.size()); }).value_or(std::string());
}

std::optional<std::string> sha256File(const std::filesystem::path &file) {
  std::unique_ptr<std::FILE, FileClose> in(std::fopen(file.c_str(), "rb"));
  if (!in)
    return std::nullopt;
  return sha256Of([&](auto &&update) {
    unsigned char buffer[64 * 1024];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
      if (!update(buffer, n))
        return false;
    // fread returns 0 at the end and on an error alike; without this test a broken read would
    // yield the hash of the first part.
    return !std::ferror(in.get());
  });
}

PackageCheck verifySignature(std::string_view data, std::string_view signature, const std::filesystem::path &keyFile) {
  std::unique_ptr<std::FILE, FileClose> in(keyFile.empty() ? nullptr : std::fopen(keyFile.c_str(), "rb"));
  if (!in)
    return PackageCheck::NoKey;
  std::unique_ptr<EVP_PKEY, PkeyFree> key(PEM_read_PUBKEY(in.get(), nullptr, nullptr, nullptr));
  // Only the key kind releases are signed with: another kind in the file is no update key.
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
    return PackageCheck::NoKey;
  // A raw Ed25519 signature has 64 bytes. A missing signature file arrives as an empty string and
  // ends here too.
  if (signature.size() != 64)
    return PackageCheck::NoSignature;
  MdCtx ctx(EVP_MD_CTX_new());
  // No digest is named, since Ed25519 does its own hashing and takes the message in one call.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return PackageCheck::NoKey;
  const int rc = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char *>(signature.data()),
                                  signature.size(), reinterpret_cast<const unsigned char *>(data.data()), data.size());
  // Only 1 means valid; 0 and negative library errors both refuse.
  return rc == 1 ? PackageCheck::Ok : PackageCheck::BadSignature;
}

} // namespace qxm::host
