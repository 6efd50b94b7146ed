// The play-through tool's --optimal: the row of the exact search's best play,
// after a first guess of the player's or after the best first guess, which
// the search proves by trying every one.
#ifndef FIVELETTER_PLAYTHROUGH_OPTIMAL_TOOL_H_
#define FIVELETTER_PLAYTHROUGH_OPTIMAL_TOOL_H_

#include <ostream>

#include "game/colour_table.h"
#include "gametree/search_options.h"
#include "playthrough/playthrough_arguments.h"

namespace fiveletter {

// Carries out a kOptimal request over `set`, whose guesses hold the request's
// first guess, and prints its table to `out`. Returns the exit status: 0, or
// 2 when the answers hold a word twice, which the search cannot play and
// which it says on `err`. When `progress`, the proof of the best first guess
// shows its progress on `err`.
int runOptimal(const PlaythroughRequest& request, const ColourTable& set,
               const SearchOptions& options, bool progress, std::ostream& out,
               std::ostream& err);

}  // namespace fiveletter

#endif  // FIVELETTER_PLAYTHROUGH_OPTIMAL_TOOL_H_
