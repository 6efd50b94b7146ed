// Where the programs find themselves and their data files: a program's folder
// from its name or PATH, the installed folder beside its bin, and the current
// folder's file before the installed one.
#include "datafiles/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "datafiles/program_folder.h"
#include "testing/scratch_folder.h"

namespace fiveletter {

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kSeparator = ";";
#else
constexpr const char* kSeparator = ":";
#endif

void touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x\n";
}

std::string normal(const fs::path& path) {
  return path.lexically_normal().string();
}

TEST(ProgramFolderTest, FromTheNameOrFromThePath) {
  const ScratchFolder folder;
  const fs::path bin = folder.path() / "prefix" / "bin";
  touch(bin / "tool");
  const std::string found = normal(fs::canonical(bin));
  EXPECT_EQ(programFolder((bin / "tool").string(), ""), found);
  EXPECT_EQ(programFolder((bin / ".." / "bin" / "tool").string(), ""), found);
  // A name without a folder is looked up in PATH, the first folder that
  // holds it winning; an empty name, or one PATH lacks, gives none.
  const std::string other = (folder.path() / "other").string();
  EXPECT_EQ(programFolder("tool", other + kSeparator + bin.string()), found);
  EXPECT_EQ(programFolder("tool", other), "");
  EXPECT_EQ(programFolder("", bin.string()), "");
}

// An empty entry of PATH, at its end or alone, stands for the current folder.
TEST(ProgramFolderTest, AnEmptyEntryOfThePathIsTheCurrentFolder) {
  const ScratchFolder folder;
  const fs::path bin = folder.path() / "bin";
  touch(bin / "tool");
  const fs::path before = fs::current_path();
  fs::current_path(bin);
  const std::string other = (folder.path() / "other").string();
  const std::string endsEmpty = programFolder("tool", other + kSeparator);
  const std::string empty = programFolder("tool", "");
  fs::current_path(before);
  EXPECT_EQ(endsEmpty, normal(fs::canonical(bin)));
  EXPECT_EQ(empty, normal(fs::canonical(bin)));
}

// A link to an installed program finds the program's own folder, as when a
// user links it into a folder of their PATH.
TEST(ProgramFolderTest, FollowsALinkToTheProgram) {
  const ScratchFolder folder;
  const fs::path bin = folder.path() / "prefix" / "bin";
  touch(bin / "tool");
  const fs::path link = folder.path() / "mybin" / "tool";
  fs::create_directories(link.parent_path());
  std::error_code error;
  fs::create_symlink(bin / "tool", link, error);
  if (error) {
    GTEST_SKIP() << "no symbolic links here: " << error.message();
  }
  EXPECT_EQ(programFolder(link.string(), ""), normal(fs::canonical(bin)));
  EXPECT_EQ(programFolder("tool", link.parent_path().string()),
            normal(fs::canonical(bin)));
}

TEST(DataFileTest, TheInstalledFolderIsBesideTheProgramsFolder) {
  EXPECT_EQ(installedDataFolder(normal("/usr/local/bin")),
            normal("/usr/local/share/fiveletter"));
  EXPECT_EQ(installedDataFolder(""), "");
  EXPECT_EQ(placesLooked({"", "/opt/x"}), "here or in /opt/x");
  EXPECT_EQ(placesLooked({"", ""}), "here");
}

TEST(DataFileTest, HereFirstThenInstalled) {
  const ScratchFolder folder;
  const DataFolders folders{folder.file("here"), folder.file("installed")};
  EXPECT_EQ(findDataFile("list.txt", folders), "");
  touch(fs::path(folders.installed) / "list.txt");
  EXPECT_EQ(findDataFile("list.txt", folders),
            normal(fs::path(folders.installed) / "list.txt"));
  // An entry here is taken even when it is a folder, so that it is reported
  // as unreadable rather than passed over.
  fs::create_directories(fs::path(folders.here) / "list.txt");
  EXPECT_EQ(findDataFile("list.txt", folders),
            normal(fs::path(folders.here) / "list.txt"));
  EXPECT_EQ(findDataFile("list.txt", {folders.here, ""}),
            normal(fs::path(folders.here) / "list.txt"));
}

}  // namespace

}  // namespace fiveletter
