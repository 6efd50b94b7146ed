// How a fuzz input of the coach is read. Its first line sets the rules: a
// first byte 'h' plays hard mode, a second byte 1 to 6 is the turn limit
// (--within), anything else leaves 6. Then come the word list, up to a line
// "----", the pool, up to the next line "----", and what the player types
// (see coach_script.h). The list keeps its first kListLines lines and the
// pool its first kPoolLines, so that the exact search of every input stays
// quick; a part the input lacks is empty.
#ifndef FIVELETTER_FUZZ_COACH_INPUT_H_
#define FIVELETTER_FUZZ_COACH_INPUT_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "optimal/optimal_search.h"

namespace fiveletter {

inline constexpr std::size_t kListLines = 12;
inline constexpr std::size_t kPoolLines = 6;

struct CoachInput {
  OptimalRules rules;
  std::string list;
  std::string pool;
  std::string typed;
};

// Cuts `bytes` at its first line "----": the part before, and the part after
// that line (empty when there is none).
inline std::string cutAtMarker(std::string& bytes) {
  const std::string marker = "\n----\n";
  const std::size_t at = ("\n" + bytes).find(marker);
  if (at == std::string::npos) {
    return "";
  }
  std::string after = bytes.substr(std::min(bytes.size(), at + marker.size() - 1));
  bytes.resize(at);
  return after;
}

// The first `lines` lines of `text`.
inline std::string firstLines(const std::string& text, std::size_t lines) {
  std::size_t end = 0;
  for (std::size_t line = 0; line < lines && end < text.size(); ++line) {
    const std::size_t feed = text.find('\n', end);
    end = feed == std::string::npos ? text.size() : feed + 1;
  }
  return text.substr(0, end);
}

inline OptimalRules rulesOf(const std::string& line) {
  OptimalRules rules;
  rules.hard = !line.empty() && line[0] == 'h';
  if (line.size() > 1 && line[1] >= '1' && line[1] <= '6') {
    rules.turns = line[1] - '0';
  }
  return rules;
}

inline CoachInput readCoachInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t feed = bytes.find('\n');
  CoachInput input;
  input.rules = rulesOf(bytes.substr(0, feed));
  input.list = feed == std::string::npos ? "" : bytes.substr(feed + 1);
  input.pool = cutAtMarker(input.list);
  input.typed = cutAtMarker(input.pool);
  input.list = firstLines(input.list, kListLines);
  input.pool = firstLines(input.pool, kPoolLines);
  return input;
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_INPUT_H_
