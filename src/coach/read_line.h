// Reading one line the player typed to the coach, in bounded memory.
#ifndef FIVELETTER_COACH_READ_LINE_H_
#define FIVELETTER_COACH_READ_LINE_H_

#include <cstddef>
#include <istream>
#include <string>

namespace fiveletter {

struct TypedLine {
  std::string text;    // the line without its line end, each run of blanks
                       // cut to its first blank, at most kLineKept bytes
  bool ended = false;  // the input ended before a line end
};

// The bytes of a line kept: a guess and its colours, or a command, take a
// few dozen, however many blanks separate its words. A longer line is no
// guess and no command, and its first kLineKept bytes say so just as well.
inline constexpr std::size_t kLineKept = 1024;

// Reads up to the next '\n' or the end of `in`, in bounded memory whatever
// its length. False, setting eofbit, when the input ends before a byte is
// read.
bool readTypedLine(std::istream& in, TypedLine& line);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_READ_LINE_H_
