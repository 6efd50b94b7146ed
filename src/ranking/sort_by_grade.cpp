#include "ranking/sort_by_grade.h"

#include <array>
#include <cstdint>
#include <utility>

#include "ranking/grade_word.h"

namespace fiveletter {

namespace {

// A slot's grade, with the slot number its word came from.
using GradedSlot = std::pair<double, std::uint16_t>;
using GradedSlots = std::array<GradedSlot, kTableSize>;
static_assert(kTableSize <= UINT16_MAX, "slot numbers must fit GradedSlot");

// The exchange sort itself, run on grades and slot numbers only: exchanging
// whole words at each of its million or so exchanges would cost far more
// than moving every word once at the end. Slot k is held in a local while it
// is compared with every later slot, which is the same as exchanging it in
// the array each time.
void exchangeSort(GradedSlots& slots) {
  for (std::size_t k = 0; k < kTableSize; ++k) {
    GradedSlot slotK = slots[k];
    for (std::size_t l = k + 1; l < kTableSize; ++l) {
      if (slotK.first > slots[l].first) {
        std::swap(slotK, slots[l]);
      }
    }
    slots[k] = slotK;
  }
}

}  // namespace

void sortByGrade(FiveWords& fiveWords) {
  GradedSlots slots;
  for (std::size_t i = 0; i < kTableSize; ++i) {
    const double grade = fiveWords[i].empty() ? 0.0 : gradeWord(fiveWords[i]);
    slots[i] = {grade, static_cast<std::uint16_t>(i)};
  }
  exchangeSort(slots);
  FiveWords sorted;
  for (std::size_t k = 0; k < kTableSize; ++k) {
    sorted[k] = std::move(fiveWords[slots[k].second]);
  }
  fiveWords = std::move(sorted);
}

}  // namespace fiveletter
