// The coach's stored tables made again from a search: the whole text of
// stored_tables.cpp, one entry or first cost a line under `// clang-format
// off`, so that it needs no formatter and the formatter leaves it as written.
#ifndef FIVELETTER_COACH_STORED_TABLES_TEXT_H_
#define FIVELETTER_COACH_STORED_TABLES_TEXT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "coach/search_openings.h"

namespace fiveletter {

// The file the text is written to, in the coach's source folder.
constexpr const char* kStoredTablesFile = "stored_tables.cpp";

// The text for the list of `hash`: the opening of `searched[i]` under the
// rule set storedRules()[i], for each rule set that has one, its first costs
// when that rule set keeps them, and its seconds after other first guesses
// when it keeps those.
std::string storedTablesText(std::uint64_t hash,
                             const std::vector<SearchedOpening>& searched);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_STORED_TABLES_TEXT_H_
