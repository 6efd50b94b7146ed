// The coach's dialogue over streams: a prompt, a line typed, its answer.
#ifndef FIVELETTER_COACH_CONVERSE_H_
#define FIVELETTER_COACH_CONVERSE_H_

#include <istream>
#include <ostream>

#include "coach/coach_session.h"

namespace fiveletter {

// The prompt at which the player types a guess and its colours, or a command.
inline constexpr const char* kCoachPrompt = "Guess and colours: ";

// Prompts and answers each line of `in` until the player quits or the input
// ends; the screen always ends with a line end.
void converse(CoachSession& session, std::istream& in, std::ostream& out);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_CONVERSE_H_
