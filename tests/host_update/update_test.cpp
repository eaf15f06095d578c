// The update module without a server: versions, "ProgramInfo.txt", progress, checksums, the
// package check (signature, place, size), the settings file and the installer's command.
#include "qxm/host/update.h"

#include "update_fixture.h"

#include "qxm/core/lang.h"
#include "qxm/host/sprach.h"
#include "qxm/host/ftp.h"
#include "qxm/host/update_panel.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qxm::host;
using qxm::test::Scratch;
namespace fs = std::filesystem;

namespace {

// Major decides first, then minor, then build. Comparing the parts one by one would go wrong on
// the first row, where the server's 1.9.9 has the larger minor and build but is still older than
// the local 2.0.5. Equal triples are not newer, so the same version is not offered again.
TEST(Update, VersionsCompareAsOrderedTriples) {
  struct Case {
    Version local, remote;
    bool newer;
  } cases[] = {
      {{2, 0, 5}, {1, 9, 9}, false}, // an older server version is never offered
      {{1, 9, 9}, {2, 0, 5}, true},  {{1, 2, 3}, {1, 2, 3}, false}, {{1, 2, 3}, {1, 2, 4}, true},
      {{1, 2, 3}, {1, 3, 0}, true},  {{1, 3, 0}, {1, 2, 9}, false}, {{0, 0, 0}, {0, 0, 1}, true},
  };
  for (const Case &k : cases)
    EXPECT_EQ(versionNewer(k.local, k.remote), k.newer)
        << k.local.major << "." << k.local.minor << "." << k.local.build << " vs " << k.remote.major << "."
        << k.remote.minor << "." << k.remote.build;
}

// The lines are free text, version, size in megabytes and an optional checksum. A bad version or
// size fails the whole parse with -23, while a bad checksum is just dropped: 63 digits or 65
// characters leave sha256 empty and the result 0. A good checksum is stored in lower case, and a
// file name after it is ignored.
TEST(Update, ProgramInfoLines) {
  const std::string sum(64, 'a');
  const std::string upper = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";
  struct Case {
    std::string bytes;
    int rc;
    Version version;
    double size;
    std::string sha;
  } cases[] = {
      {"New: faster search\r\n2.1.7\r\n19.73\r\n" + sum + "\r\n", 0, {2, 1, 7}, 19.73, sum},
      {"text\n2.1.7\n20\n", 0, {2, 1, 7}, 20, ""}, // an old file: no checksum
      {"text\n 3.0.12 \n0\n" + upper + "  qx-manager.deb\n",
       0,
       {3, 0, 12},
       0,
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"text\n2.1.7\n20\n" + sum.substr(1) + "\n", 0, {2, 1, 7}, 20, ""}, // malformed: none
      {"text\n2.1.7\n20\n" + sum + "x\n", 0, {2, 1, 7}, 20, ""},
      {"text\n2.1\n20\n", -23, {}, 0, ""}, // fewer than two dots
      {"text\n2\n20\n", -23, {}, 0, ""},
      {"text\n2.1.7.4\n20\n", -23, {}, 0, ""},
      {"text\n2.x.7\n20\n", -23, {}, 0, ""},
      {"text\n2.1.7\n", -23, {}, 0, ""}, // no size line
      {"text\n2.1.7\nabout 20\n", -23, {}, 0, ""},
      {"text\n2.1.7\n-1\n", -23, {}, 0, ""},
      {"text\n2.1.7\nnan\n", -23, {}, 0, ""},
      {"", -23, {}, 0, ""},
  };
  for (const Case &k : cases) {
    ProgramInfo info;
    ASSERT_EQ(ftpParseProgramInfo(k.bytes, info), k.rc) << k.bytes;
    // In the failing rows the version, size and checksum columns are filler; what the parser
    // leaves in info after -23 is not checked.
    if (k.rc != 0)
      continue;
    EXPECT_EQ(info.version, k.version) << k.bytes;
    EXPECT_DOUBLE_EQ(info.sizeMB, k.size) << k.bytes;
    EXPECT_EQ(info.sha256, k.sha) << k.bytes;
  }
  ProgramInfo info;
  // The text line is cut to 300 characters, but the cut touches the stored text alone: the version
  // and size after the 400 characters must still be found.
  ASSERT_EQ(ftpParseProgramInfo(std::string(400, 't') + "\n1.0.0\n1\n", info), 0);
  EXPECT_EQ(info.text, std::string(300, 't'));
}

// Arguments are the bytes received, the announced size in megabytes and the server's size in
// bytes. A megabyte counts as 1,000,000 bytes, so 5,000,000 of 20 MB is 25 percent.
TEST(Update, Progress) {
  EXPECT_EQ(downloadPercent(5'000'000, 20, 0), 25);
  EXPECT_EQ(downloadPercent(5'000'000, 20, 10'000'000), 25); // line 3 wins
  EXPECT_EQ(downloadPercent(5'000'000, 0, 10'000'000), 50);  // size 0: the server's size
  EXPECT_EQ(downloadPercent(5'000'000, 0, 0), 0);            // nothing known, no division
  // 30 of 20 MB would be 150 percent; the result is capped because the announced size is rounded
  // and a download may run past it.
  EXPECT_EQ(downloadPercent(30'000'000, 20, 0), 100);
  EXPECT_EQ(downloadPercent(0, 20, 0), 0);
}

TEST(Update, Sha256) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes no longer leave room for SHA-256's padding byte and 8-byte length in one
  // 64-byte block, so a second block has to be hashed.
  EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes are exactly 15,625 blocks of 64, so the padding falls into a block of its own.
  EXPECT_EQ(sha256Hex(std::string(1'000'000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The bound is the announced size plus half a unit of its last written decimal, the most that
// rounding can hide: "20" allows 20.5 MB, "19.73" allows 19.735 MB and "3.0" allows 3.05 MB. For
// "0.000000" that half unit is half a byte, and the result is raised to 1.
TEST(Update, PackageBoundFollowsTheAnnouncedSize) {
  struct Case {
    const char *sizeLine;
    std::uint64_t maxBytes;
  } cases[] = {
      {"20", 20'500'000},
      {"19.73", 19'735'000},
      {"3.0", 3'050'000},
      {"0", 500'000},
      {"0.000000", 1}, // never "no bound"
      // Never beyond the bound of a package of this program, whatever the line says.
      {"64", kPackageMaxBytes},
      {"1000000", kPackageMaxBytes},
      {"1e30", kPackageMaxBytes},
      {"1e300", kPackageMaxBytes},
  };
  for (const Case &k : cases) {
    ProgramInfo info;
    // The info comes from the parser instead of being filled in by hand, because the bound depends
    // on how many decimals were written, which the number in sizeMB cannot tell.
    ASSERT_EQ(ftpParseProgramInfo(std::string("t\n1.0.0\n") + k.sizeLine + "\n", info), 0) << k.sizeLine;
    EXPECT_EQ(packageMaxBytes(info), k.maxBytes) << k.sizeLine;
  }
}

// A name has to stay one path segment and one line. Single dots, hyphens and underscores pass, but
// two dots in a row are refused even inside a name, as are both slashes, control characters and
// the empty name.
TEST(Update, AccountNamesStayInTheirFolder) {
  for (const char *ok : {"kunde7", "k.unde-7_x", "K"})
    EXPECT_TRUE(ftpSafeSegment(ok)) << ok;
  // FTP commands end at a line break, so a name like "a\nPASS x" would send a second command of
  // its own.
  for (const char *bad : {"", "../../x", "..", "a..b", "a/b", "/", "a\\b", "a\rb", "a\nPASS x", "a\tb"})
    EXPECT_FALSE(ftpSafeSegment(bad)) << bad;
}

class UpdateFiles : public qxm::test::UpdateFolders {
protected:
  // The base class must run first, as it creates the folders and points the hooks at them. The
  // public key goes beside the Download folder and is handed to the checks directly; it is not
  // entered in any settings file.
  void SetUp() override {
    UpdateFolders::SetUp();
    keyFile = key.writePublic(dir.path() / "UpdateKey.pem");
  }
  // A package of `bytes` bytes, signed by `signer` (no signature file when null), and a
  // "ProgramInfo.txt" for it.
  ProgramInfo package(std::size_t bytes, const std::string &sizeLine, const std::string &sumLine,
                      const qxm::test::SigningKey *signer) {
    // The content is a run of 'q', so a test can rebuild the same bytes from the length alone to
    // get the matching digest or signature.
    const std::string data(bytes, 'q');
    dir.write("Download/qx-manager.deb", data);
    // Calls within a test reuse the same file name. Without this, a package made with a null
    // signer would still find the signature left by the call before.
    fs::remove(file.string() + ".sig");
    if (signer)
      dir.write("Download/qx-manager.deb.sig", signer->sign(data));
    ProgramInfo info;
    // EXPECT is needed here because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    EXPECT_EQ(ftpParseProgramInfo("new\n9.9.9\n" + sizeLine + "\n" + sumLine + "\n", info), 0);
    return info;
  }

  qxm::test::SigningKey key;
  fs::path keyFile;
  // The initializer may use dir since it belongs to the base class, which is constructed before
  // this member.
  fs::path file = dir.path() / "Download" / "qx-manager.deb";
};

// package() runs while the arguments are evaluated, so the files on disk are already replaced when
// ftpCheckPackage starts. 1,234,567 bytes fit the size line "1.23", whose upper bound is
// 1,235,000.
TEST_F(UpdateFiles, PackageCheck) {
  // A valid key pair whose public half is not in keyFile, so its signatures are well formed but
  // belong to someone else.
  const qxm::test::SigningKey stranger;
  const std::string good = sha256Hex(std::string(1'234'567, 'q'));
  EXPECT_EQ(ftpCheckPackage(file, package(1'234'567, "1.23", good, &key), keyFile), PackageCheck::Ok);
  EXPECT_EQ(ftpCheckPackage(file, package(1'234'567, "1.2346", "", &key), keyFile), PackageCheck::Ok)
      << "the three-line file is enough with a signature";
  // The digest the server gives proves nothing without the signature.
  EXPECT_EQ(ftpCheckPackage(file, package(1'234'567, "1.23", good, nullptr), keyFile), PackageCheck::NoSignature);
  EXPECT_EQ(ftpCheckPackage(file, package(1'234'567, "1.23", good, &stranger), keyFile), PackageCheck::BadSignature);
  ProgramInfo info = package(1'234'567, "1.23", "", nullptr);
  // The right length with meaningless content: it is taken as a signature and then fails to
  // verify.
  dir.write("Download/qx-manager.deb.sig", std::string(64, 'x'));
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::BadSignature);
  // The first 64 bytes are a valid signature, so this shows that a longer file is not cut down to
  // them.
  dir.write("Download/qx-manager.deb.sig", key.sign(std::string(1'234'567, 'q')) + "x");
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::NoSignature) << "a signature is 64 bytes";
  // One byte changed after signing.
  info = package(1'234'567, "1.23", "", &key);
  {
    // The length stays the same and the program information has no checksum, which leaves the
    // signature as the one thing that can notice the change.
    std::string data(1'234'567, 'q');
    data[1000] = 'Q';
    dir.write("Download/qx-manager.deb", data);
  }
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::BadSignature);

  // A package that passes with the right key is restored first, so the three refusals below come
  // from the key file: absent, PEM framing without a usable key, and an empty path.
  info = package(1'234'567, "1.23", good, &key);
  EXPECT_EQ(ftpCheckPackage(file, info, dir.path() / "none.pem"), PackageCheck::NoKey);
  dir.write("not-a-key.pem", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n");
  EXPECT_EQ(ftpCheckPackage(file, info, dir.path() / "not-a-key.pem"), PackageCheck::NoKey);
  EXPECT_EQ(ftpCheckPackage(file, info, fs::path()), PackageCheck::NoKey);

  // Size and checksum still count, signed or not.
  EXPECT_EQ(ftpCheckPackage(file, package(1'234'567, "1.23", std::string(64, '0'), &key), keyFile),
            PackageCheck::Mismatch);
  // The size is checked downwards too: a correctly signed package of 1,000,000 bytes is too small
  // for "1.23".
  EXPECT_EQ(ftpCheckPackage(file, package(1'000'000, "1.23", "", &key), keyFile), PackageCheck::Mismatch);
  EXPECT_EQ(ftpCheckPackage(file, package(1'234'567, "1.5", "", &key), keyFile), PackageCheck::Mismatch);
  // An empty file counts as missing even though it is signed and the size line says 0.
  EXPECT_EQ(ftpCheckPackage(file, package(0, "0", "", &key), keyFile), PackageCheck::Missing);
  fs::remove(file);
  EXPECT_EQ(ftpCheckPackage(file, package(0, "1", "", &key), keyFile), PackageCheck::Missing);
}

TEST_F(UpdateFiles, APackageOthersCouldChangeIsRefused) {
  const ProgramInfo info = package(5000, "0.005", "", &key);
  PackageIdentity seen;
  // The unchanged package must pass first, or the refusals below would prove nothing. Each step
  // then changes one thing and puts it back before the next. The identity filled in here lets a
  // later look at the path be compared with the file that was checked.
  ASSERT_EQ(ftpCheckPackage(file, info, keyFile, &seen), PackageCheck::Ok);
  EXPECT_EQ(packageIdentity(file), seen);

  // Whoever can write to a folder can replace a file in it, whatever the mode of the file itself.
  fs::permissions(dir.path() / "Download", fs::perms::others_write, fs::perm_options::add);
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::NotPrivate) << "a folder others can write";
  fs::permissions(dir.path() / "Download", fs::perms::others_write, fs::perm_options::remove);

  fs::permissions(file, fs::perms::group_write, fs::perm_options::add);
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::NotPrivate) << "a file the group can write";
  fs::permissions(file, fs::perms::group_write, fs::perm_options::remove);

  // A hard link gives the same file a second name outside the Download folder, so the mode and
  // content are unchanged and the link count gives it away.
  fs::create_hard_link(file, dir.path() / "second-name");
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::NotPrivate) << "a second name elsewhere";
  fs::remove(dir.path() / "second-name");

  // A signed package elsewhere, reached through a link, is not the file in the folder.
  fs::rename(file, dir.path() / "elsewhere.deb");
  // The target holds the same signed bytes and the signature file is still in place, so it is the
  // link itself that is refused.
  fs::create_symlink(dir.path() / "elsewhere.deb", file);
  EXPECT_EQ(ftpCheckPackage(file, info, keyFile), PackageCheck::NotPrivate);
}

TEST_F(UpdateFiles, InstallerOnlyForACheckedPackageByArgumentVector) {
  // Nothing downloaded and no program information: refused.
  fs::remove(file);
  EXPECT_EQ(ftpStartInstaller(), kInstallNoPackage);
  // A package that does not check out is refused and deleted with its signature.
  dir.write("Download/qx-manager.deb", "a package");
  dir.write("Download/qx-manager.deb.sig", key.sign("a package"));
  // Any negative code will do here; what matters is that the refusal also removes both files, so
  // that the next start cannot pick them up.
  EXPECT_LT(ftpStartInstaller(), 0);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file.string() + ".sig"));
  // The fixture's hook records each argument vector, so an empty list shows that no installer
  // command was issued by either attempt.
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(ftpInstalling(), 0);
  // The path is built from the folder hook and is returned even though the file has just been
  // deleted.
  EXPECT_EQ(ftpGetDestInstallDownloadPath(), file);
}

TEST_F(UpdateFiles, SettingsFileIsPrivate) {
  UpdateSettings s;
  s.host = "updates.example.net";
  s.port = 2121;
  s.user = "kunde7";
  // The password contains '=' and a space, so the comparison after loading fails if a value is cut
  // at either of them.
  s.password = "s3cr=t pass";
  s.plainFtp = true;
  s.caFile = "/etc/qxm/update-ca.pem";
  s.keyFile = "/etc/qxm/UpdateKey.pem";
  ::umask(022);
  // With a umask of 022 a file created in the ordinary way would be readable by others, so mode
  // 0600 has to come from the save itself.
  ASSERT_EQ(updateSaveSettings(s), 0);
  struct stat st {};
  ASSERT_EQ(::stat(updateSettingsPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Rewriting an existing file that others could read makes it private again.
  ::chmod(updateSettingsPath().c_str(), 0644);
  ASSERT_EQ(updateSaveSettings(s), 0);
  ASSERT_EQ(::stat(updateSettingsPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  for (const auto &e : fs::directory_iterator(dir.path() / "Settings"))
    EXPECT_EQ(e.path().filename(), "UpdateServer.txt") << "no temporary file is left";

  UpdateSettings back;
  ASSERT_EQ(updateLoadSettings(back), 0);
  EXPECT_EQ(back.host, s.host);
  EXPECT_EQ(back.port, 2121);
  EXPECT_EQ(back.user, s.user);
  EXPECT_EQ(back.password, s.password);
  EXPECT_TRUE(back.plainFtp);
  EXPECT_EQ(back.caFile, s.caFile);
  EXPECT_EQ(updateKeyPath(back), "/etc/qxm/UpdateKey.pem");

  s.password = "two\nlines";
  // A line break inside a value would spill into another line of the settings file, so saving is
  // refused with -24.
  EXPECT_EQ(updateSaveSettings(s), -24);
  fs::remove(updateSettingsPath());
  // A missing file is not an error. The struct still holds the values loaded before, so this also
  // shows that loading puts the defaults back instead of leaving old ones.
  ASSERT_EQ(updateLoadSettings(back), 0);
  EXPECT_TRUE(back.host.empty() && back.password.empty() && back.port == 21) << "no built-in account";
  EXPECT_FALSE(back.plainFtp) << "TLS unless asked otherwise";
  EXPECT_EQ(updateKeyPath(back), qxm::sys::resourcePath("UpdateKey.pem")) << "the key shipped with the program";
}

// A null connection is refused with -1 and leaves the module idle; polling and closing are then
// harmless and return 0.
TEST_F(UpdateFiles, NoConnectionNoDownload) {
  EXPECT_EQ(ftpStartDownloadInstallFile(nullptr), -1);
  EXPECT_EQ(FtpDownloading(), 0);
  EXPECT_EQ(ftpDownloadPoll(), 0);
  EXPECT_EQ(ftpClose(), 0);
}

TEST_F(UpdateFiles, DownloadPanelInTheLanguageAndWithoutAConnection) {
  qxui::test::Driver ui;
  // Language and texts are shared by the whole process, which is why the test sets English again
  // at its end.
  sprachSetLangId(qxm::core::kLangGerman);
  ASSERT_EQ(sprachLoadFile(fs::path(QXM_SOURCE_DIR) / "data"), 0);
  setDownloadPanel(0);
  ASSERT_EQ(DisplayDownloadPanel(), 0);
  const int p = downloadPanel();
  std::string text;
  GetCtrlAttribute(p, DNLD_DNLOAD, ATTR_LABEL_TEXT, &text);
  EXPECT_EQ(text, "Herunterladen");
  GetCtrlAttribute(p, DNLD_CANCEL, ATTR_LABEL_TEXT, &text);
  EXPECT_EQ(text, "Abbrechen");
  GetCtrlVal(p, DNLD_TXTNEWVERSION, &text);
  EXPECT_EQ(text, "Eine neue Softwareversion steht zum Herunterladen bereit.");

  // No connection: the download cannot start, the user is told, the offer stays.
  ui.script().answerMessage();
  ui.commit(p, DNLD_DNLOAD);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_NE(ui.logText().find("Der Download ist fehlgeschlagen."), std::string::npos) << ui.logText();
  // Starting at -1 keeps a failed read from passing for "not dimmed".
  int dimmed = -1;
  GetCtrlAttribute(p, DNLD_DNLOAD, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
  ui.commit(p, DNLD_CANCEL);
  EXPECT_TRUE(ui.failures().empty());
  setDownloadPanel(0);
  sprachSetLangId(qxm::core::kLangEnglish);
}

// The ids the panel's code names are the controls its description makes, in that order; the
// installation and its text come up hidden, the bar as a red-to-green indicator.
TEST(UpdatePanel, IdsNameTheControlsAndTheOfferComesFirst) {
  qxui::test::Driver ui;
  const int p = BuildDNLD(0);
  ASSERT_GT(p, 0);
  // Pairing each id with the name stored in the control reveals a shift: one control inserted or
  // moved in the description would make the later ids address their neighbours.
  const std::pair<int, const char *> names[] = {{DNLD_DECORATION, "DECORATION"},
                                                {DNLD_DECORATION_2, "DECORATION_2"},
                                                {DNLD_DECORATION_3, "DECORATION_3"},
                                                {DNLD_TXTNEWVERSION, "TXTNEWVERSION"},
                                                {DNLD_TXTINSTALL, "TXTINSTALL"},
                                                {DNLD_TXTSUCCESS, "TXTSUCCESS"},
                                                {DNLD_PROGRESS, "PROGRESS"},
                                                {DNLD_DNLOAD, "DNLOAD"},
                                                {DNLD_INSTALL, "INSTALL"},
                                                {DNLD_CANCEL, "CANCEL"},
                                                {DNLD_TIMER, "TIMER"}};
  for (const auto &[id, name] : names) {
    std::string constant;
    GetCtrlAttribute(p, id, ATTR_CONSTANT_NAME, &constant);
    EXPECT_EQ(constant, name);
  }
  for (const auto &[id, shown] : {std::pair{DNLD_INSTALL, 0}, {DNLD_TXTINSTALL, 0}, {DNLD_DNLOAD, 1}}) {
    int visible = -1;
    GetCtrlAttribute(p, id, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, shown) << id;
  }
  int mode = -1;
  double max = 0, interval = 0;
  GetCtrlAttribute(p, DNLD_PROGRESS, ATTR_CTRL_MODE, &mode);
  GetCtrlAttribute(p, DNLD_PROGRESS, ATTR_MAX_VALUE, &max);
  GetCtrlAttribute(p, DNLD_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(mode, VAL_INDICATOR);
  // The bar's full scale matches the 0 to 100 that downloadPercent returns.
  EXPECT_EQ(max, 100.0);
  EXPECT_EQ(interval, 0.5);
  // This panel was built directly and not through DisplayDownloadPanel, so the test discards it
  // itself.
  DiscardPanel(p);
}

} // namespace
