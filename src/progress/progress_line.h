// Progress of a long search, on one line of a terminal that rewrites itself.
#ifndef FIVELETTER_PROGRESS_PROGRESS_LINE_H_
#define FIVELETTER_PROGRESS_PROGRESS_LINE_H_

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>

namespace fiveletter {

// Whether standard error is a terminal.
bool standardErrorIsTerminal();

// The line for `done` of `total` after `elapsed` seconds: the share done, the
// time elapsed and an estimate of the time left.
std::string progressText(std::size_t done, std::size_t total, double elapsed);

class ProgressLine {
 public:
  // Writes to `out` only when `shown`, at most once every `every`, and not
  // at all before `quiet` has passed, so that a short wait shows nothing.
  ProgressLine(std::ostream& out, bool shown,
               std::chrono::milliseconds every = std::chrono::milliseconds(250),
               std::chrono::milliseconds quiet = std::chrono::milliseconds(0));
  // Clears the line, so that what follows starts on a clean one.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Rewrites the line, unless it was written less than `every` ago (the
  // last item done is always shown); from any thread.
  void update(std::size_t done, std::size_t total);

  // update, as the callback a search reports its progress to.
  std::function<void(std::size_t, std::size_t)> callback() {
    return [this](std::size_t done, std::size_t total) { update(done, total); };
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& out_;
  bool shown_;
  std::chrono::milliseconds every_;
  std::chrono::milliseconds quiet_;
  std::mutex mutex_;
  Clock::time_point start_;
  Clock::time_point last_;
  std::size_t width_ = 0;  // of the line last written
};

}  // namespace fiveletter

#endif  // FIVELETTER_PROGRESS_PROGRESS_LINE_H_
