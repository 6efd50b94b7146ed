// fiveletter: narrows a five-letter word list by the colours a guessing game
// gives each guess, and suggests the next guess.
#include <iostream>

#include "guessloop/guess_loop.h"

int main() {
  return runAssistant(std::cin, std::cout);
}
