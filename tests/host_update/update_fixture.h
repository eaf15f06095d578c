#pragma once
// The update module on a scratch data folder, with the installer's starts recorded.
#include "qxm/host/update.h"

#include "../host_print/scratch.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qxm::test {

// An Ed25519 key pair made for one test: the public half as the update key file, the private
// half signs packages as a release would.
class SigningKey {
public:
  SigningKey() {
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY *key = nullptr;
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1)
      EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    key_.reset(key);
  }
  // Writes the public key as PEM; the path.
  std::filesystem::path writePublic(const std::filesystem::path &file) const {
    std::FILE *f = std::fopen(file.c_str(), "wb");
    if (f) {
      PEM_write_PUBKEY(f, key_.get());
      std::fclose(f);
    }
    return file;
  }
  std::string sign(std::string_view data) const {
    std::string signature(64, '\0');
    std::size_t size = signature.size();
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    if (!ctx || EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(data.data()), data.size()) != 1)
      signature.clear();
    EVP_MD_CTX_free(ctx);
    return signature;
  }

private:
  struct Free {
    void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); }
  };
  std::unique_ptr<EVP_PKEY, Free> key_;
};

class UpdateFolders : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "Download");
    std::filesystem::create_directories(dir.path() / "Settings");
    host::UpdateHooks &h = host::updateHooks();
    h.downloadFolder = [this] { return dir.path() / "Download"; };
    h.settingsFolder = [this] { return dir.path() / "Settings"; };
    h.startInstaller = [this](const std::vector<std::string> &argv) {
      started.push_back(argv);
      return 0;
    };
  }
  void TearDown() override { host::updateResetHooks(); }

  Scratch dir;
  std::vector<std::vector<std::string>> started;
};

} // namespace qxm::test
