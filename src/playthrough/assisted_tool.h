// The play-through tool's requests for the ranking that plays after the
// assistant: the best second guess for each colouring of a first guess, the
// best next guess for the colours seen so far, and a player who asks for it
// at every turn.
#ifndef FIVELETTER_PLAYTHROUGH_ASSISTED_TOOL_H_
#define FIVELETTER_PLAYTHROUGH_ASSISTED_TOOL_H_

#include <ostream>

#include "gametree/game_set.h"
#include "gametree/search_options.h"
#include "playthrough/playthrough_arguments.h"

namespace fiveletter {

// Whether `request` is for that ranking: --book, --books, --coached, or
// --rank with --colours.
bool isAssistedRequest(const PlaythroughRequest& request);

// Carries out such a request over `set`, its searches run with `options`,
// and prints its tables to `out`. Returns the exit status: 0, or 1 when no
// answer gives the colours asked about or they say the game is already won,
// which it says on `err`. `progress` says whether --books and --coached show
// their progress on `err`.
int runAssisted(const PlaythroughRequest& request, const GameSet& set,
                const SearchOptions& options, bool progress, std::ostream& out,
                std::ostream& err);

}  // namespace fiveletter

#endif  // FIVELETTER_PLAYTHROUGH_ASSISTED_TOOL_H_
