// The tool's Markdown table: one row per opening.
#ifndef FIVELETTER_PLAYTHROUGH_PRINT_TABLE_H_
#define FIVELETTER_PLAYTHROUGH_PRINT_TABLE_H_

#include <ostream>
#include <string>
#include <vector>

#include "game/tally.h"

namespace fiveletter {

// Prints the table's header, then one row per opening (its guesses joined by
// commas): games won in 1 to kTurns guesses, games lost, and the mean guesses
// of the games won.
void printTableHeader(std::ostream& out);
void printRow(std::ostream& out, const std::string& opening, const Tally& tally);

// The words joined by commas, as the table names an opening.
std::string joined(const std::vector<std::string>& words);

}  // namespace fiveletter

#endif  // FIVELETTER_PLAYTHROUGH_PRINT_TABLE_H_
