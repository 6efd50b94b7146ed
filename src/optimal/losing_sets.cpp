#include "optimal/losing_sets.h"

#include <algorithm>
#include <utility>

namespace fiveletter {

const std::vector<int>* LosingSets::heldBy(const std::vector<int>& answers) const {
  for (auto at = answers.begin(); at != answers.end(); ++at) {
    for (const std::size_t set : byFirst_[static_cast<std::size_t>(*at)]) {
      const std::vector<int>& held = sets_[set];
      if (std::includes(at, answers.end(), held.begin(), held.end())) {
        return &held;
      }
    }
  }
  return nullptr;
}

void LosingSets::add(std::vector<int> set) {
  if (sets_.size() >= kMostSets || set.empty()) {
    return;
  }
  byFirst_[static_cast<std::size_t>(set.front())].push_back(sets_.size());
  sets_.push_back(std::move(set));
}

}  // namespace fiveletter
