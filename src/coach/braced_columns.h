// The items of a braced list with a trailing comma laid out in rows as
// clang-format lays them out, so that the stored tables the coach is given
// pass its check as they are written.
#ifndef FIVELETTER_COACH_BRACED_COLUMNS_H_
#define FIVELETTER_COACH_BRACED_COLUMNS_H_

#include <cstddef>
#include <string>
#include <vector>

namespace fiveletter {

// The lines of `items` (each with its comma), indented by `indent`: as many
// columns as fit within `limit` characters, each column as wide as its widest
// item and, but for the last, none more than 10 wider than its narrowest; an
// item is padded to its column's width and one space. Fewer than five items
// take a line each.
std::vector<std::string> bracedColumns(const std::vector<std::string>& items,
                                       std::size_t indent, std::size_t limit);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_BRACED_COLUMNS_H_
