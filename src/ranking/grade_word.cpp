#include "ranking/grade_word.h"

#include <array>

#include "words/five_words.h"

namespace fiveletter {

namespace {

// The weight of each letter a to z, roughly how common it is in English words.
constexpr std::array<double, 26> letterWeights = {
    43.31, 10.56, 23.13, 17.25, 56.88, 9.24,  12.59, 15.31, 38.45,
    1.0,   5.61,  27.98, 15.36, 33.92, 36.51, 16.14, 1.0,   38.64,
    29.23, 35.43, 18.51, 5.13,  6.57,  1.48,  9.06,  1.39,
};

// A letter met again in the same word adds its weight divided by this.
constexpr int repeatDivisor = 15;

}  // namespace

double gradeWord(const std::string& word) {
  std::array<bool, 26> seen{};
  double sum = 0.0;
  const std::size_t letters = lettersIn(word);
  for (std::size_t p = 0; p < letters; ++p) {
    if (word[p] < 'a' || word[p] > 'z') {
      continue;
    }
    const auto letter = static_cast<std::size_t>(word[p] - 'a');
    const double w = letterWeights[letter];
    sum += seen[letter] ? w / static_cast<double>(repeatDivisor) : w;
    seen[letter] = true;
  }
  return sum / 5.0;
}

}  // namespace fiveletter
