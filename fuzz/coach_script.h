// What the player types in a fuzz input of the coach (see coach_input.h).
// A typed part that starts with '!' types the bytes after it as they are,
// its last line with no line end if it has none. Otherwise its first line
// picks the hidden answer among the words of the list and the pool that are
// five letters a to z: that word itself, or else the one its first byte
// counts to. Each later line is typed as it is, except two kinds, which are
// typed with the colours the game gives them for the hidden answer:
//   "."            the coach's suggestion, or the answer it just named;
//   a word alone   of five letters a to z in any case, with blanks around it
//                  or none: typed as written, the blanks after it spread
//                  between the colours, one each ("slate   " types
//                  "slate 3 3 213"); with none, one blank before them.
#ifndef FIVELETTER_FUZZ_COACH_SCRIPT_H_
#define FIVELETTER_FUZZ_COACH_SCRIPT_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "coach_rules.h"

namespace fiveletter {

struct CoachScript {
  std::string hidden;              // empty: every line is typed as it is
  std::vector<std::string> lines;  // without their line ends
  bool endsMidLine = false;        // the last line is typed without one
};

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The words that may be the hidden answer: those of five letters a to z.
inline std::vector<std::string> hiddenCandidates(const std::vector<std::string>& list,
                                                 const std::vector<std::string>& pool) {
  std::vector<std::string> words;
  for (const std::vector<std::string>* part : {&list, &pool}) {
    std::copy_if(part->begin(), part->end(), std::back_inserter(words), isFiveLetters);
  }
  return words;
}

inline CoachScript readCoachScript(const std::string& typed,
                                   const std::vector<std::string>& candidates) {
  CoachScript script;
  if (!typed.empty() && typed[0] == '!') {
    script.lines = linesOf(typed.substr(1));
    script.endsMidLine = typed.size() > 1 && typed.back() != '\n';
    return script;
  }
  script.lines = linesOf(typed);
  if (script.lines.empty() || candidates.empty()) {
    return script;
  }
  const std::string pick = script.lines.front();
  script.lines.erase(script.lines.begin());
  const bool named =
      std::find(candidates.begin(), candidates.end(), pick) != candidates.end();
  const unsigned char counted = pick.empty() ? 0 : static_cast<unsigned char>(pick[0]);
  script.hidden = named ? pick : candidates[counted % candidates.size()];
  return script;
}

// `line` as typed with `codes`, when it is a word alone: the word as written,
// then the colours with the blanks after it between them.
inline bool typedWithColours(const std::string& line, const TurnCodes& codes,
                             std::string& typed) {
  const std::size_t start = line.find_first_not_of(" \t\r\v\f");
  const std::size_t end = start == std::string::npos ? start : start + kWordLength;
  if (end == std::string::npos || end > line.size() ||
      line.find_first_not_of(" \t\r\v\f", end) != std::string::npos) {
    return false;
  }
  const std::string blanks = line.substr(end);
  typed = line.substr(0, end) + (blanks.empty() ? " " : "");
  for (std::size_t p = 0; p < kWordLength; ++p) {
    typed +=
        (p < blanks.size() ? blanks.substr(p, 1) : "") + digitsOf(codes).substr(p, 1);
  }
  typed += blanks.size() > kWordLength ? blanks.substr(kWordLength) : "";
  return true;
}

// The word of a word alone, lower case; "" when `line` is none.
inline std::string wordAloneIn(const std::string& line) {
  const std::vector<std::string> words = wordsOfLine(line);
  return words.size() == 1 && isFiveLetters(words[0]) ? words[0] : "";
}

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_SCRIPT_H_
