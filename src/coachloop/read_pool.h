// The wider pool of words that may be answers when no list word fits.
#ifndef FIVELETTER_COACHLOOP_READ_POOL_H_
#define FIVELETTER_COACHLOOP_READ_POOL_H_

#include <string>
#include <vector>

#include "words/five_words.h"

// The name of the pool file, looked up in the current folder only.
inline constexpr const char* kPoolName = "fivewords-pool.txt";

// The words of the file at `path`, one a line, that are five letters a to z
// and not live in `ordered`, in file order, each once; none when the file is
// missing or cannot be read.
std::vector<std::string> readPool(const std::string& path, const FiveWords& ordered);

#endif  // FIVELETTER_COACHLOOP_READ_POOL_H_
