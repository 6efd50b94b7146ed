// The play-through tool: how the assistant plays over the whole word list,
// from openings the player types first.
#ifndef FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_TOOL_H_
#define FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_TOOL_H_

#include <ostream>
#include <string>
#include <vector>

#include "datafiles/data_file.h"
#include "gametree/search_options.h"
#include "playthrough/playthrough_arguments.h"
#include "words/five_words.h"

namespace fiveletter {

// Starts every message of the tool's own, so that it is told from the
// assistant's messages about the word list.
inline constexpr const char* kTool = "tools/playthrough: ";

// Carries out `request` (not kHelp) over `ordered`, a table loaded and
// ordered as at start-up, with `answers` as the answers, or the live words of
// the table when it is null; its searches run with `options`. Prints the
// Markdown tables to `out`, and returns the exit status: 0, or 1 when no
// answer gives the colours asked about or they say the game is already won,
// which it says on `err`. When `progress`, the searches that show their
// progress (--pairs, --books, --coached) show it on `err`.
int runPlaythrough(const PlaythroughRequest& request, const FiveWords& ordered,
                   const std::vector<std::string>* answers, const SearchOptions& options,
                   bool progress, std::ostream& out, std::ostream& err);

// How the tool was started: the name a user types for it, and the folders it
// looks for the word list in when --list names none.
struct ToolPlaces {
  std::string name = "tools/playthrough";
  DataFolders folders;
};

// The whole tool on its arguments (without the program name), with the word
// list of --list, or else fivewords.txt found in `places.folders`, on every
// core: returns the exit status. 0 when the table was printed (or the usage,
// for --help, to `out`); 1 when the list or the answers file cannot be found
// or read or holds no word; 2 for a bad argument (one line, and where to
// look, naming the tool `places.name`) or a bad line of the answers file.
// Every message goes to `err`, and so does the progress when `progress` (the
// program's own main passes whether standard error is a terminal).
int playthroughMain(const std::vector<std::string>& args, const ToolPlaces& places,
                    std::ostream& out, std::ostream& err, bool progress);

}  // namespace fiveletter

#endif  // FIVELETTER_PLAYTHROUGH_PLAYTHROUGH_TOOL_H_
