/*
 * Takes bytes straight from the stream buffer, which reports the end of input as a value and
 * leaves the stream's eofbit to be set here by hand.
 */
#include "coach/read_line.h"

#include <streambuf>

namespace fiveletter {

namespace {

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool readTypedLine(std::istream& in, TypedLine& line) {
  line = TypedLine{};
  std::streambuf* bytes = in.rdbuf();
  using Traits = std::streambuf::traits_type;
  bool any = false;
  for (;;) {
    const Traits::int_type c = bytes == nullptr ? Traits::eof() : bytes->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in.setstate(std::ios::eofbit);
      line.ended = any;
      return any;
    }
    any = true;
    if (c == '\n') {
      return true;
    }
    // A run of blanks separates two words as one blank does.
    if (isBlank(c) && !line.text.empty() && isBlank(line.text.back())) {
      continue;
    }
    // Bytes past the cap are still consumed, or the next call would start in the middle of this
    // line.
    if (line.text.size() < kLineKept) {
      line.text.push_back(Traits::to_char_type(c));
    }
  }
}

}  // namespace fiveletter
