#include "guessloop/guess_loop.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "guessloop/apply_feedback.h"
#include "guessloop/load_ordered.h"
#include "guessloop/read_token.h"
#include "words/five_words.h"
#include "words/list_report.h"
#include "words/live_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

namespace {

// Asks for a guess and warns once for every byte past the fifth; the turn
// goes on with the first five. False when the input has ended.
bool askGuess(std::istream& in, std::ostream& out, std::string& guess) {
  out << kGuessPrompt << std::flush;
  std::uint64_t length = 0;
  if (!readGuess(in, guess, length)) {
    return false;
  }
  for (std::uint64_t c = kWordLength; c < length; ++c) {
    out << "Error guess length! Words can only be five letters long\n";
  }
  return true;
}

// Asks for the colour of each letter. All five are read before any is applied,
// since a grey letter's meaning depends on the colours of the others.
bool askCodes(std::istream& in, std::ostream& out, TurnCodes& codes) {
  for (int j = 1; j <= kWordLength; ++j) {
    out << "Was letter " << j << " green(1), yellow(2), or grey(3)? " << std::flush;
    if (!readCode(in, codes[static_cast<std::size_t>(j - 1)])) {
      return false;
    }
  }
  return true;
}

// Announces the last candidate and waits for any token before the end.
void announceAnswer(const std::string& word, std::istream& in, std::ostream& out) {
  out << '\n' << kAnswerLine << word << '\n' << kClosingPrompt << std::flush;
  int ignored = 0;
  if (!readCode(in, ignored)) {
    out << '\n';
  }
}

// Whether every byte of the guess is a letter a to z. Letters are matched
// exactly, so a capital matches no word: coloured green or yellow it rules
// out every word, and grey it rules out none.
bool lowerCaseLetters(const std::string& guess) {
  return std::all_of(guess.begin(), guess.end(),
                     [](char c) { return c >= 'a' && c <= 'z'; });
}

// Reports that the colours typed ruled out every word, and the likely cause
// when the guess was not typed in lower-case letters.
void reportNoWordsLeft(const std::string& guess, std::ostream& out) {
  out << "No words left! Check the colours you entered; the answer may not be in "
      << kWordListName << "\n";
  if (!lowerCaseLetters(guess)) {
    out << "Type guesses in lower case, letters a to z only\n";
  }
}

// Reports the end of a turn with `guess`, its first five bytes; true when
// another turn may follow.
bool reportTurn(const FiveWords& fiveWords, int remaining, const std::string& guess,
                std::istream& in, std::ostream& out) {
  const std::size_t first = firstLiveSlot(fiveWords);
  if (first == kTableSize) {
    reportNoWordsLeft(guess, out);
    return false;
  }
  if (remaining == 1) {
    announceAnswer(fiveWords[first], in, out);
    return false;
  }
  out << fiveWords[first] << "\n\n" << remaining << "\n\n";
  return true;
}

// Plays one turn; true when another turn may follow.
bool playTurn(FiveWords& fiveWords, int& remaining, std::istream& in, std::ostream& out) {
  std::string guess;
  TurnCodes codes{};
  if (!askGuess(in, out, guess) || !askCodes(in, out, codes)) {
    out << '\n';
    return false;
  }
  remaining -= applyFeedback(fiveWords, guess, codes);
  return reportTurn(fiveWords, remaining, guess, in, out);
}

// Plays the turns on a table loaded and ordered at start-up.
int playSession(FiveWords& fiveWords, WordListStatus status, std::istream& in,
                std::ostream& out) {
  // Counting the live slots, not assuming a full list, keeps the count exact
  // for a list with blank or missing lines.
  const int remaining = countLiveWords(fiveWords);
  if (!reportListLoad(ListSpeaker::kAssistant, {kWordListName, status, remaining, ""},
                      out)) {
    return 1;
  }
  playTurns(fiveWords, remaining, in, out);
  return 0;
}

}  // namespace

void playTurns(FiveWords& fiveWords, int remaining, std::istream& in, std::ostream& out) {
  for (int turn = 0; turn < kTurns && playTurn(fiveWords, remaining, in, out); ++turn) {
  }
}

int runAssistant(std::istream& wordList, std::istream& in, std::ostream& out) {
  FiveWords fiveWords;
  const WordListStatus status = loadOrdered(wordList, fiveWords);
  return playSession(fiveWords, status, in, out);
}

int runAssistant(std::istream& in, std::ostream& out) {
  return runAssistant(kWordListName, in, out);
}

int runAssistant(const std::string& listPath, std::istream& in, std::ostream& out) {
  FiveWords fiveWords;
  const WordListStatus status = loadOrdered(listPath, fiveWords);
  return playSession(fiveWords, status, in, out);
}

}  // namespace fiveletter
