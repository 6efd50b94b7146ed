/*
 * Finds a data file by trying the current folder, then the installed folder worked out from argv0
 * and PATH. dataFoldersOf builds the pair of folders that findDataFile searches and placesLooked
 * words for a message.
 */
#include "datafiles/data_file.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "datafiles/program_folder.h"

namespace fiveletter {

namespace fs = std::filesystem;

namespace {

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

}  // namespace

std::string installedDataFolder(const std::string& programFolder) {
  if (programFolder.empty()) {
    return "";
  }
  const fs::path folder = fs::path(programFolder) / ".." / "share" / "fiveletter";
  // Works on the text alone, without touching the disk: /usr/local/bin/../share/fiveletter becomes
  // /usr/local/share/fiveletter.
  return folder.lexically_normal().string();
}

DataFolders dataFoldersOf(const char* argv0) {
  const char* searchPath = std::getenv("PATH");
  return {"",
          installedDataFolder(programFolder(argv0 == nullptr ? "" : argv0,
                                            searchPath == nullptr ? "" : searchPath))};
}

std::string findDataFile(const std::string& name, const DataFolders& folders) {
  const std::string here =
      folders.here.empty() ? name : (fs::path(folders.here) / name).string();
  if (exists(here)) {
    return here;
  }
  if (!folders.installed.empty()) {
    const std::string installed = (fs::path(folders.installed) / name).string();
    if (exists(installed)) {
      return installed;
    }
  }
  return "";
}

std::string placesLooked(const DataFolders& folders) {
  return folders.installed.empty() ? "here" : "here or in " + folders.installed;
}

}  // namespace fiveletter
