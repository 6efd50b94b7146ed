// Sets of answers that lose a game whatever is guessed, with two turns left
// (no guess tells them apart) or three, as the searches find them: a node
// that holds one loses a game too, which is known without trying every guess
// again. Only for nodes that allow every guess, as in normal play.
#ifndef FIVELETTER_OPTIMAL_LOSING_SETS_H_
#define FIVELETTER_OPTIMAL_LOSING_SETS_H_

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace fiveletter {

class LosingSets {
 public:
  explicit LosingSets(std::size_t answers)
      : byFirst_(answers), marks_((answers + 63) / 64, 0) {}

  // A set whose every answer `answers`, ascending, hold, or null.
  const std::vector<int>* heldBy(const std::vector<int>& answers) const;
  // Keeps `set`, ascending and not empty, unless kMostSets are kept already:
  // a set forgotten is only a search done again.
  void add(std::vector<int> set);

 private:
  static constexpr std::size_t kMostSets = std::size_t{1} << 14;

  std::deque<std::vector<int>> sets_;              // a deque, so that a set stays put
  std::vector<std::vector<std::size_t>> byFirst_;  // [answer]: the sets it begins
  // A bit per answer, all clear between calls, that heldBy marks: each
  // thread's search has sets of its own.
  mutable std::vector<std::uint64_t> marks_;
  std::size_t smallest_ = static_cast<std::size_t>(-1);  // the fewest answers of a set
};

}  // namespace fiveletter

#endif  // FIVELETTER_OPTIMAL_LOSING_SETS_H_
