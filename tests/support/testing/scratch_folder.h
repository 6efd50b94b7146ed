// For tests that write files: a folder of their own, so that two runs of the
// suite at once, or tests run side by side, never share a file.
#ifndef FIVELETTER_TESTING_SCRATCH_FOLDER_H_
#define FIVELETTER_TESTING_SCRATCH_FOLDER_H_

#include <chrono>
#include <filesystem>
#include <string>

namespace fiveletter {

// A new folder in the temporary folder, removed with everything in it at the
// end of the object's life.
class ScratchFolder {
 public:
  ScratchFolder() {
    // A name no other run has taken: create_directory fails on a name that
    // exists, so the loop tries the next.
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    for (long long n = 0; path_.empty(); ++n) {
      const std::filesystem::path name =
          std::filesystem::temp_directory_path() /
          ("fiveletter-" + std::to_string(tick) + "-" + std::to_string(n));
      if (std::filesystem::create_directory(name)) {
        path_ = name;
      }
    }
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` in the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_SCRATCH_FOLDER_H_
