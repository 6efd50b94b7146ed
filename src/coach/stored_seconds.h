// The exact search's best second guesses of the shipped list, after each
// colouring of its stored first guess, kept so that the coach's first answer
// after the first guess comes at once.
#ifndef FIVELETTER_COACH_STORED_SECONDS_H_
#define FIVELETTER_COACH_STORED_SECONDS_H_

#include <cstddef>
#include <cstdint>

namespace fiveletter {

struct StoredSecond {
  std::uint8_t colouring;  // of the first guess, a colouringKey
  const char* guess;
  int lost;
  long long guesses;  // counted from the second guess
};

struct StoredSeconds {
  const StoredSecond* rows;
  std::size_t count;
};

StoredSeconds sixGuessSeconds();    // six guesses
StoredSeconds withinFiveSeconds();  // every game within five
StoredSeconds hardSeconds();        // hard mode

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_STORED_SECONDS_H_
