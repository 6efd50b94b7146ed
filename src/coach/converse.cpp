#include "coach/converse.h"

#include "coach/read_line.h"

namespace fiveletter {

void converse(CoachSession& session, std::istream& in, std::ostream& out) {
  for (;;) {
    out << kCoachPrompt << std::flush;
    TypedLine line;
    if (!readTypedLine(in, line)) {
      out << '\n';
      return;
    }
    if (line.ended) {
      // The input ended in the middle of a line (Ctrl-D after some text):
      // on a terminal the text typed stands after the prompt, so the answer
      // starts a line of its own.
      out << '\n';
    }
    if (!session.answer(line.text, out)) {
      return;
    }
  }
}

}  // namespace fiveletter
