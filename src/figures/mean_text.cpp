#include "figures/mean_text.h"

namespace fiveletter {

std::string meanText(long long total, long long games) {
  long long whole = total / games;
  // The hundredths of the rest, which is less than `games`, so that no
  // total is multiplied past what it can hold.
  long long cents = (total % games * 200 + games) / (2 * games);
  if (cents == 100) {
    ++whole;
    cents = 0;
  }
  return std::to_string(whole) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

}  // namespace fiveletter
