#include "coach/braced_columns.h"

#include <algorithm>

namespace fiveletter {

namespace {

// The width of each of `columns` columns, or none when clang-format would not
// lay the items out so: it leaves a layout whose column, the last aside,
// holds items more than 10 characters apart.
std::vector<std::size_t> columnWidths(const std::vector<std::string>& items,
                                      std::size_t columns) {
  std::vector<std::size_t> widest(columns, 0);
  std::vector<std::size_t> narrowest(columns, std::string::npos);
  for (std::size_t i = 0; i < items.size(); ++i) {
    widest[i % columns] = std::max(widest[i % columns], items[i].size());
    narrowest[i % columns] = std::min(narrowest[i % columns], items[i].size());
  }
  for (std::size_t c = 0; c + 1 < columns; ++c) {
    if (widest[c] - narrowest[c] > 10) {
      return {};
    }
  }
  return widest;
}

// The characters a row of columns this wide takes, a space between two.
std::size_t rowWidth(const std::vector<std::size_t>& widths) {
  std::size_t width = widths.size() - 1;
  for (const std::size_t w : widths) {
    width += w;
  }
  return width;
}

// The widths of the layout of the most columns that fit; one column always
// does, and is the only layout of fewer than five items.
std::vector<std::size_t> bestWidths(const std::vector<std::string>& items,
                                    std::size_t room) {
  std::vector<std::size_t> best = columnWidths(items, 1);
  for (std::size_t columns = 2; columns <= items.size() && items.size() >= 5; ++columns) {
    const std::vector<std::size_t> widths = columnWidths(items, columns);
    if (!widths.empty() && rowWidth(widths) <= room) {
      best = widths;
    }
  }
  return best;
}

}  // namespace

std::vector<std::string> bracedColumns(const std::vector<std::string>& items,
                                       std::size_t indent, std::size_t limit) {
  const std::vector<std::size_t> widths = bestWidths(items, limit - indent);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t column = i % widths.size();
    if (column == 0) {
      lines.push_back(std::string(indent, ' '));
    } else {
      lines.back().append(widths[column - 1] - items[i - 1].size() + 1, ' ');
    }
    lines.back() += items[i];
  }
  return lines;
}

}  // namespace fiveletter
