// The play-through tool: how the assistant plays over the whole word list.
#ifndef FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_TOOL_H_
#define FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_TOOL_H_

#include <ostream>
#include <string>
#include <vector>

#include "words/five_words.h"

// Runs the tool on its arguments (without the program name) over `ordered`, a
// table loaded and ordered as at start-up, and returns the exit status.
//   GUESS...   one table row per first guess, in the order given;
//   --rank N   every live word as the first guess, the N best rows.
// A row plays every live word of the list as the answer. A first guess must
// be five letters a to z. On bad arguments the usage goes to `err` and the
// status is 2; otherwise the Markdown table goes to `out` and the status is 0.
int runPlaythrough(const std::vector<std::string>& args, const FiveWords& ordered,
                   std::ostream& out, std::ostream& err);

#endif  // FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_TOOL_H_
