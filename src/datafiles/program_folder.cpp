#include "datafiles/program_folder.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace fiveletter {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char kPathSeparator = ';';
constexpr const char* kExecutableSuffix = ".exe";
#else
constexpr char kPathSeparator = ':';
constexpr const char* kExecutableSuffix = "";
#endif

// The folder of the file `path` names, its links followed, so that a link to
// an installed program finds the program's own folder; empty on an error.
std::string folderOf(const fs::path& path) {
  std::error_code error;
  const fs::path file = fs::canonical(path, error);
  return error ? std::string() : file.parent_path().string();
}

bool isFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The first folder of `searchPath` that holds `name` (or `name.exe`).
std::string searchFor(const std::string& name, const std::string& searchPath) {
  std::size_t start = 0;
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(kPathSeparator, start);
    end = end == std::string::npos ? searchPath.size() : end;
    // An empty entry of PATH stands for the current folder.
    const fs::path folder =
        end == start ? fs::path(".") : fs::path(searchPath.substr(start, end - start));
    for (const std::string& candidate : {name, name + kExecutableSuffix}) {
      if (isFile(folder / candidate)) {
        return folderOf(folder / candidate);
      }
    }
    start = end + 1;
  }
  return "";
}

}  // namespace

std::string programFolder(const std::string& argv0, const std::string& searchPath) {
  if (argv0.empty()) {
    return "";
  }
  const fs::path started(argv0);
  if (started.has_parent_path()) {
    return folderOf(started);
  }
  return searchFor(argv0, searchPath);
}

}  // namespace fiveletter
