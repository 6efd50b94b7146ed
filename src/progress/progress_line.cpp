/*
 * Formats progress as text and keeps redrawing it on one line by starting each write with a
 * carriage return. The width of the last text is kept between writes, so that a shorter one, or
 * the destructor, can blank out what is still showing.
 */
#include "progress/progress_line.h"

#include <cstdio>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fiveletter {

namespace {

std::string minutes(double seconds) {
  // Rounds to the nearest second: 754.6 becomes 755, shown as 12:35.
  const auto whole = static_cast<long long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

}  // namespace

bool standardErrorIsTerminal() {
#if defined(_WIN32)
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

std::string progressText(std::size_t done, std::size_t total, double elapsed) {
  // An empty job counts as finished, which also avoids dividing by zero.
  const double share =
      total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
  std::string text = std::to_string(static_cast<int>(share * 100)) + "% done, " +
                     minutes(elapsed) + " elapsed";
  if (done > 0 && done < total) {
    // At least one item is done here, so share is not zero; 30 s at 0.25 gives 120 - 30 = 90 s
    // left.
    text += ", about " + minutes(elapsed / share - elapsed) + " left";
  }
  return text;
}

ProgressLine::ProgressLine(std::ostream& out, bool shown, std::chrono::milliseconds every,
                           std::chrono::milliseconds quiet)
    : out_(out),
      shown_(shown),
      every_(every),
      quiet_(quiet),
      start_(Clock::now()),
      last_(start_) {}

ProgressLine::~ProgressLine() {
  if (shown_ && width_ > 0) {
    out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  }
}

void ProgressLine::update(std::size_t done, std::size_t total) {
  if (!shown_) {
    return;
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  const Clock::time_point now = Clock::now();
  // last_ starts equal to start_, so the first line waits for every_ as well; reaching total skips
  // that wait but not quiet_.
  if (now - start_ < quiet_ || (now - last_ < every_ && done < total)) {
    return;
  }
  last_ = now;
  const std::string text =
      progressText(done, total, std::chrono::duration<double>(now - start_).count());
  // Blanks over what is left of a longer line before.
  const std::size_t pad = width_ > text.size() ? width_ - text.size() : 0;
  out_ << '\r' << text << std::string(pad, ' ') << std::flush;
  width_ = text.size();
}

}  // namespace fiveletter
