// The mean guesses of a game, as every program prints it.
#ifndef FIVELETTER_FIGURES_MEAN_TEXT_H_
#define FIVELETTER_FIGURES_MEAN_TEXT_H_

#include <string>

namespace fiveletter {

// `total` / `games` to two decimals, half a hundredth rounded up, worked out
// in whole numbers so that every platform prints the same; `total` at least
// 0 and `games` at least 1.
std::string meanText(long long total, long long games);

}  // namespace fiveletter

#endif  // FIVELETTER_FIGURES_MEAN_TEXT_H_
