/*
 * Checks how a key is turned into a file below a root folder. A key has to pass a check of its
 * text, match an existing regular file, as it stands or with one of the given extensions, and
 * still lie inside the root once links are followed. The fixture builds a small tree with a file
 * just outside it, so a refused key would otherwise have found something. resolve answers a
 * failure with an empty result and readText with an exception; refused keys also leave a warning
 * on stderr, which the tests capture.
 */
#include "engine/res/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::ResourceError;
using eng::Resources;
using ::testing::HasSubstr;
using ::testing::Optional;

TEST(ResourcesKeyTest, SafeKeys) {
  struct Case {
    std::string_view key;
    bool safe;
  };
  // A key is judged piece by piece between slashes: an empty piece, "." or ".." refuses it, so
  // "/", "a//b" and "a/" all fail. A backslash or a zero byte refuses it anywhere; the zero byte
  // needs the explicit length to be part of the key.
  const Case cases[] = {
      {"master/Player", true},
      {"Audio/SE/DECISION_SE", true},
      {"Player", true},
      {"master/Player.json", true},
      {"a..b/c", true},  // dots inside a name are not a step up
      {".hidden", true},
      {"", false},
      {"../x", false},
      {"a/../b", false},
      {"a/..", false},
      {"..", false},
      {".", false},
      {"./a", false},
      {"a/./b", false},
      {"/etc/passwd", false},
      {"/", false},
      {"a//b", false},
      {"a/", false},
      {"a\\b", false},
      {"..\\x", false},
      {std::string_view("a\0b", 3), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resources::isSafeKey(c.key), c.safe) << '"' << c.key << '"';
  }
}

// The same sound exists as .wav and .ogg with different names on disk, which lets a test see which
// extension won. secret.json lies beside the root, not in it.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = base_ / "assets";
    fs::create_directories(root_ / "master");
    fs::create_directories(root_ / "Audio" / "SE");
    write(root_ / "master" / "Player.json", "[{\"id\":1}]");
    write(root_ / "Audio" / "SE" / "DECISION_SE.wav", "wav");
    write(root_ / "Audio" / "SE" / "DECISION_SE.ogg", "ogg");
    write(root_ / "README", "plain");
    write(base_ / "secret.json", "outside");
  }

  // The folder must exist already, since a stream does not create one. The temporary closes at
  // once, so the text is on disk on return.
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

  testsupport::TempDir tmp_;
  fs::path base_ = tmp_.path();
  fs::path root_;
};

TEST_F(ResourcesTest, ResolvesWithTheFirstExtensionThatExists) {
  Resources res(root_);
  EXPECT_EQ(res.root(), root_);
  EXPECT_THAT(res.resolve("master/Player", {".json"}), Optional(root_ / "master" / "Player.json"));
  // Both files exist, so the order of the list decides: .ogg comes first here, while below .mp3 is
  // missing and .wav comes before .ogg.
  EXPECT_THAT(res.resolve("Audio/SE/DECISION_SE", {".ogg", ".wav"}),
              Optional(root_ / "Audio" / "SE" / "DECISION_SE.ogg"));
  EXPECT_THAT(res.resolve("Audio/SE/DECISION_SE", {".mp3", ".wav", ".ogg"}),
              Optional(root_ / "Audio" / "SE" / "DECISION_SE.wav"));
  // A key that already names a file.
  EXPECT_THAT(res.resolve("master/Player.json"), Optional(root_ / "master" / "Player.json"));
  // There is no README.txt, so the key itself is used as the file name.
  EXPECT_THAT(res.resolve("README", {".txt"}), Optional(root_ / "README"));

  EXPECT_EQ(res.resolve("master/Player"), std::nullopt);  // no extension tried
  EXPECT_EQ(res.resolve("master/Nobody", {".json"}), std::nullopt);
  EXPECT_EQ(res.resolve("master", {".json"}), std::nullopt);  // a folder is no resource
}

TEST_F(ResourcesTest, RefusesKeysThatLeaveTheRoot) {
  Resources res(root_);
  ::testing::internal::CaptureStderr();
  // With .json added this would name base_/secret.json, which exists, so the empty result comes
  // from the refusal and not from a missing file.
  EXPECT_EQ(res.resolve("../secret", {".json"}), std::nullopt);
  const std::string warning = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(warning, HasSubstr("\"../secret\""));
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1);

  ::testing::internal::CaptureStderr();
  // Joining a root with an absolute path yields the absolute path alone, so without a check this
  // key would reach the outside file directly.
  EXPECT_EQ(res.resolve((base_ / "secret.json").string()), std::nullopt);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("secret.json"));
}

TEST_F(ResourcesTest, RefusesSymlinksThatPointOutside) {
  // The text of "up/secret" is harmless; only following the link shows that it leaves the root.
  fs::create_directory_symlink(base_, root_ / "up");
  fs::create_symlink(base_ / "secret.json", root_ / "master" / "Leak.json");
  fs::create_symlink(root_ / "master" / "Player.json", root_ / "master" / "Alias.json");
  Resources res(root_);

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(res.resolve("up/secret", {".json"}), std::nullopt);
  EXPECT_EQ(res.resolve("master/Leak", {".json"}), std::nullopt);
  EXPECT_THROW(res.readText("master/Leak", {".json"}), ResourceError);
  const std::string warnings = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(warnings, HasSubstr("master/Leak"));
  EXPECT_THAT(warnings, HasSubstr("up/secret"));

  // A link that stays inside the root is an ordinary resource.
  EXPECT_EQ(res.readText("master/Alias", {".json"}), "[{\"id\":1}]");
}

TEST_F(ResourcesTest, RootReachedThroughASymlinkStillWorks) {
  // The root has to be compared by its real location too, or every file below a linked root would
  // look as if it lay outside.
  fs::create_directory_symlink(root_, base_ / "linked-assets");
  Resources res(base_ / "linked-assets");
  EXPECT_EQ(res.readText("master/Player", {".json"}), "[{\"id\":1}]");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(res.resolve("../secret", {".json"}), std::nullopt);
  ::testing::internal::GetCapturedStderr();
}

TEST_F(ResourcesTest, ReadTextReadsWholeFilesAndNamesMissingOnes) {
  const std::string big(200000, 'x');
  write(root_ / "master" / "Big.json", big);
  // An empty file is a valid resource and must not be confused with a missing one.
  write(root_ / "master" / "Empty.json", "");
  Resources res(root_);
  EXPECT_EQ(res.readText("master/Big", {".json"}), big);
  EXPECT_EQ(res.readText("master/Empty", {".json"}), "");

  try {
    res.readText("master/Nobody", {".json"});
    FAIL() << "missing resource read";
  } catch (const ResourceError& e) {
    EXPECT_STREQ(e.what(), "missing resource: master/Nobody");
  }
  ::testing::internal::CaptureStderr();
  try {
    // The exception reads the same as for a missing file; the refusal itself shows only on stderr.
    res.readText("../secret", {".json"});
    FAIL() << "unsafe key read";
  } catch (const ResourceError& e) {
    EXPECT_STREQ(e.what(), "missing resource: ../secret");
  }
  ::testing::internal::GetCapturedStderr();
}

TEST_F(ResourcesTest, MissingRootFindsNothing) {
  // A root that does not exist is accepted by the constructor and only makes lookups fail.
  Resources res(base_ / "nowhere");
  EXPECT_EQ(res.resolve("master/Player", {".json"}), std::nullopt);
  EXPECT_THROW(res.readText("master/Player", {".json"}), ResourceError);
}

}  // namespace
