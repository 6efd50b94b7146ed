// The best few of many items, as each search thread keeps them.
#ifndef FIVELETTER_GAMETREE_BEST_OF_H_
#define FIVELETTER_GAMETREE_BEST_OF_H_

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace fiveletter {

// The `count` best items offered, kept as a heap with the one that ranks last
// on top; `Before` says whether one item ranks before another.
template <class Item, class Before>
class BestOf {
 public:
  BestOf(std::size_t count, Before before) : count_(count), before_(before) {}

  bool full() const { return heap_.size() >= count_; }
  const Item& worst() const { return heap_.front(); }

  void offer(Item&& item) {
    if (full()) {
      if (!before_(item, heap_.front())) {
        return;
      }
      std::pop_heap(heap_.begin(), heap_.end(), before_);
      heap_.pop_back();
    }
    heap_.push_back(std::move(item));
    std::push_heap(heap_.begin(), heap_.end(), before_);
  }

  // The items of every heap together, best first, the `count` best of them.
  static std::vector<Item> merge(std::vector<BestOf>& heaps) {
    std::vector<Item> all;
    for (BestOf& heap : heaps) {
      std::move(heap.heap_.begin(), heap.heap_.end(), std::back_inserter(all));
    }
    if (heaps.empty()) {
      return all;
    }
    std::sort(all.begin(), all.end(), heaps[0].before_);
    all.resize(std::min(all.size(), heaps[0].count_));
    return all;
  }

 private:
  std::size_t count_;
  Before before_;
  std::vector<Item> heap_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_BEST_OF_H_
