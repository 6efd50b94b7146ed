#include "optimal/losing_sets.h"

#include <algorithm>
#include <utility>

namespace fiveletter {

const std::vector<int>* LosingSets::heldBy(const std::vector<int>& answers) const {
  if (answers.size() < smallest_) {
    return nullptr;
  }
  // The answers marked in a bit set once, each set then looked up answer by
  // answer and given up at its first answer missing.
  const auto bit = [](int answer) { return std::uint64_t{1} << (answer & 63); };
  const auto word = [](int answer) { return static_cast<std::size_t>(answer) >> 6; };
  for (const int answer : answers) {
    marks_[word(answer)] |= bit(answer);
  }
  const auto marked = [&](int answer) {
    return (marks_[word(answer)] & bit(answer)) != 0;
  };
  const std::vector<int>* found = nullptr;
  for (auto at = answers.begin(); found == nullptr && at != answers.end(); ++at) {
    for (const std::size_t set : byFirst_[static_cast<std::size_t>(*at)]) {
      const std::vector<int>& held = sets_[set];
      if (std::all_of(held.begin() + 1, held.end(), marked)) {
        found = &held;
        break;
      }
    }
  }
  for (const int answer : answers) {
    marks_[word(answer)] = 0;
  }
  return found;
}

void LosingSets::add(std::vector<int> set) {
  if (sets_.size() >= kMostSets || set.empty()) {
    return;
  }
  smallest_ = std::min(smallest_, set.size());
  byFirst_[static_cast<std::size_t>(set.front())].push_back(sets_.size());
  sets_.push_back(std::move(set));
}

}  // namespace fiveletter
