// The state each thread of a search keeps for itself.
#ifndef FIVELETTER_GAMETREE_PER_THREAD_H_
#define FIVELETTER_GAMETREE_PER_THREAD_H_

#include <algorithm>
#include <memory>
#include <vector>

namespace fiveletter {

// One T for each of `threads` threads (0 is taken as 1), all built from the
// same arguments; worker number w of parallelFor uses the wth alone.
template <class T>
class PerThread {
 public:
  template <class... Args>
  explicit PerThread(unsigned threads, const Args&... args) {
    for (unsigned worker = 0; worker < std::max(1u, threads); ++worker) {
      items_.push_back(std::make_unique<T>(args...));
    }
  }

  unsigned size() const { return static_cast<unsigned>(items_.size()); }
  T& operator[](unsigned worker) { return *items_[worker]; }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_PER_THREAD_H_
