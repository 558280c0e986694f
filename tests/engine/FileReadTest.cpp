// Files named from outside are read only when they are small regular files; nothing else blocks,
// stops or exhausts the game.
#include "engine/res/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Builds one file system entry of each kind in a temporary directory, then reads them all with a
// limit of 100 bytes and compares both the text and the reason for refusal.
TEST(FileReadTest, OnlySmallRegularFilesAreRead) {
  const testsupport::TempDir tmp;
  const fs::path dir = tmp.path();
  std::ofstream(dir / "ok.txt") << "wait 1\n";
  std::ofstream(dir / "big.txt") << std::string(101, 'x');
  // The limit is inclusive: 100 bytes are read, 101 are refused.
  std::ofstream(dir / "edge.txt") << std::string(100, 'x');
  // Opening a pipe for reading normally blocks until a writer appears, so a wrong order of checks
  // could hang the test here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink(dir / "ok.txt", dir / "link.txt");

  struct Case {
    fs::path file;
    std::optional<std::string> text;
    std::string why;
  };
  const Case cases[] = {
      {dir / "ok.txt", "wait 1\n", ""},
      {dir / "link.txt", "wait 1\n", ""},
      {dir / "edge.txt", std::string(100, 'x'), ""},
      {dir / "big.txt", std::nullopt, "it is larger than 100 bytes"},
      {dir / "fifo", std::nullopt, "it is not a regular file"},
      {"/dev/zero", std::nullopt, "it is not a regular file"},
      {dir / "folder", std::nullopt, "it is a directory"},
      {dir / "missing.txt", std::nullopt, "No such file or directory"},
  };
  for (const Case& c : cases) {
    // Declared afresh per case, so a reason left from an earlier refusal cannot leak into the
    // next.
    std::string why;
    EXPECT_EQ(eng::readRegularFile(c.file, 100, why), c.text) << c.file;
    EXPECT_EQ(why, c.why) << c.file;
  }
}

}  // namespace
