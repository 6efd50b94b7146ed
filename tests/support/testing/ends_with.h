// For tests and fuzz targets that read what the programs wrote.
#ifndef FIVELETTER_TESTING_ENDS_WITH_H_
#define FIVELETTER_TESTING_ENDS_WITH_H_

#include <string>

namespace fiveletter {

// Whether `text` ends with `tail`.
inline bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether `text` starts with `start`.
inline bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_ENDS_WITH_H_
