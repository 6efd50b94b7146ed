/*
 * Converts between typed digits and colour codes by the distance from '0', checking a whole text
 * before it stores any code.
 */
#include "game/colouring_text.h"

#include <algorithm>
#include <cstddef>

namespace fiveletter {

bool readColouring(const std::string& text, TurnCodes& codes) {
  const auto isColour = [](char c) { return c >= '0' + kGreen && c <= '0' + kGrey; };
  if (text.size() != codes.size() || !std::all_of(text.begin(), text.end(), isColour)) {
    return false;
  }
  for (std::size_t p = 0; p < codes.size(); ++p) {
    codes[p] = text[p] - '0';
  }
  return true;
}

std::string colouringText(const TurnCodes& codes) {
  std::string text;
  for (const int code : codes) {
    // A code from 0 to 9 gives one digit; a larger one would give some other character.
    text += static_cast<char>('0' + code);
  }
  return text;
}

}  // namespace fiveletter
