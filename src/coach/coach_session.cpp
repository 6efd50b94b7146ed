#include "coach/coach_session.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "coach/coach_texts.h"
#include "coach/stored_openings.h"
#include "game/colouring.h"
#include "game/turns.h"
#include "progress/progress_line.h"

namespace fiveletter {

Searcher::Searcher(ColourTable table, const OptimalRules& rules, unsigned threads)
    : set(std::move(table)), search(set, rules, threads) {}

namespace {

std::vector<std::string> wordsAt(const std::vector<std::string>& words,
                                 const std::vector<int>& numbers) {
  std::vector<std::string> picked;
  for (int n : numbers) {
    picked.push_back(words[static_cast<std::size_t>(n)]);
  }
  return picked;
}

std::string guessesText(std::size_t guesses) {
  return std::to_string(guesses) + (guesses == 1 ? " guess" : " guesses");
}

}  // namespace

CoachSession::CoachSession(const FiveWords& ordered, std::vector<std::string> pool,
                           const OptimalRules& rules, unsigned threads)
    : rules_(rules),
      threads_(threads),
      ordered_(ordered),
      pool_(std::move(pool)),
      list_(makeColourTable(ordered_, nullptr, {}, threads), rules, threads),
      listHash_(listHash(list_.set.words)) {}

void CoachSession::settleFirst(
    const std::function<void(std::size_t, std::size_t)>& progress) {
  const StoredMove stored = storedFirst(listHash_, rules_);
  first_ = stored.found ? Move{list_.set.guessId(stored.guess), stored.cost}
                        : list_.search.bestFirst(progress);
}

void CoachSession::showFirst(std::ostream& out) const {
  out << "Best first guess: " << list_.set.guesses[static_cast<std::size_t>(first_.guess)]
      << '\n'
      << costText(first_.cost, static_cast<int>(list_.set.answers.size()), false) << '\n';
}

bool CoachSession::answer(const CoachLine& typed, std::ostream& out) {
  switch (typed.kind) {
    case CoachLine::Kind::kGuess:
      play(typed, out);
      break;
    case CoachLine::Kind::kUndo:
      undo(out);
      break;
    case CoachLine::Kind::kQuit:
      return false;
    case CoachLine::Kind::kHelp:
      out << coachHelp();
      break;
    case CoachLine::Kind::kBadGuess:
      out << "A guess needs five letters a to z.\n";
      break;
    case CoachLine::Kind::kBadColours:
      out << "The colours need five digits 1 to 3, like slate 33213.\n";
      break;
    case CoachLine::Kind::kUnknown:
      out << "Type a guess and its colours, like slate 33213, or help.\n";
      break;
  }
  return true;
}

CoachSession::Fits CoachSession::fitsNow() const {
  Fits fits;
  fits.answers = answersThatFit(list_.set.answers, turns_);
  fits.words = wordsAt(list_.set.answers, fits.answers);
  if (fits.words.empty()) {
    fits.fromPool = true;
    fits.words = poolFitting();
  }
  return fits;
}

std::vector<int> CoachSession::answersIn(const Fits& fits) {
  if (!fits.fromPool) {
    return fits.answers;
  }
  std::vector<int> answers(fits.words.size());
  std::iota(answers.begin(), answers.end(), 0);
  return answers;
}

std::vector<std::string> CoachSession::poolFitting() const {
  return wordsAt(pool_, answersThatFit(pool_, turns_));
}

void CoachSession::play(const CoachLine& line, std::ostream& out) {
  const HardBreak broken = hardRuleAfter(turns_).check(line.guess);
  if (rules_.hard && broken.kind != HardBreak::Kind::kNone) {
    out << hardBreakText(broken)
        << " If a colouring before was a slip, undo takes it back.\n";
    return;
  }
  if (turns_.empty() && line.guess == announced_ && resumesEnded(line)) {
    // The player typed the answer just named: all green, that wins the game
    // that ended, not a new one in one guess; in other colours some word
    // still fits, so the answer lies outside the list and that game goes on.
    swapEnded();
  }
  if (allGreen(line.codes) && !couldBeAnswer(line.guess)) {
    return refuseColours(out);
  }
  const bool again = std::any_of(turns_.begin(), turns_.end(), [&line](const Turn& turn) {
    return turn.guess == line.guess;
  });
  const Position from = positionNow();
  turns_.push_back({line.guess, line.codes});
  if (allGreen(line.codes)) {
    showRating(from, line.guess, out);
    announced_.clear();
    out << "You won in " << guessesText(turns_.size()) << "!\n";
    return newGame(out);
  }
  const Fits fits = fitsNow();
  if (fits.words.empty()) {
    // A slip changes nothing: the answer named, and the game it ended, can
    // still be typed back.
    turns_.pop_back();
    return refuseColours(out);
  }
  announced_.clear();
  ended_.clear();  // the new game has begun: the last one can no longer come back
  endedRatings_.clear();
  showRating(from, line.guess, out);
  if (again) {
    out << line.guess << " again tells nothing new; undo takes it back.\n";
  }
  report(fits, out);
}

// Whether the named answer typed with `line`'s colours belongs to the game
// that ended: all green wins it, and other colours that some word of the
// list or the pool fits after that game's guesses carry it on.
bool CoachSession::resumesEnded(const CoachLine& line) const {
  if (allGreen(line.codes)) {
    return true;
  }
  std::vector<Turn> resumed = ended_;
  resumed.push_back({line.guess, line.codes});
  return !answersThatFit(list_.set.answers, resumed).empty() ||
         !answersThatFit(pool_, resumed).empty();
}

// All green says the guess is the answer: so it must be a word of the list
// or of the pool that fits every guess before it.
bool CoachSession::couldBeAnswer(const std::string& guess) const {
  const bool known = list_.set.guessId(guess) >= 0 ||
                     std::find(pool_.begin(), pool_.end(), guess) != pool_.end();
  return known && !answersThatFit({guess}, turns_).empty();
}

void CoachSession::refuseColours(std::ostream& out) const {
  if (turns_.empty()) {
    out << "No word gives those colours: check for a typing slip.\n";
    return;
  }
  out << "No word gives those colours after your guesses: check for a typing slip, "
         "or undo an earlier one.\n";
}

void CoachSession::undo(std::ostream& out) {
  if (turns_.empty()) {
    // A slip in the guess that ended a game must not cost the game: right
    // after an end, undo takes that guess back.
    swapEnded();
    announced_.clear();
  }
  if (turns_.empty()) {
    out << "Nothing to undo.\n";
    return;
  }
  out << "Took back " << turns_.back().guess << ".\n";
  turns_.pop_back();
  ratings_.pop_back();  // its rating goes with it
  if (turns_.empty()) {
    return showFirst(out);
  }
  report(fitsNow(), out);
}

void CoachSession::report(const Fits& fits, std::ostream& out) {
  if (turns_.size() == static_cast<std::size_t>(kTurns)) {
    const bool one = fits.words.size() == 1;
    out << "That was your last guess: the game is lost.\n"
        << (one ? "The word " : "The words ")
        << (fits.fromPool ? "of the wider pool " : "")
        << (one ? "that fits: " : "that fit: ") << joinWords(fits.words) << ".\n";
    return newGame(out);
  }
  showFits(fits, out);
  if (fits.words.size() == 1) {
    return nameAnswer(fits, out);
  }
  suggest(fits, out);
}

// One word fits: it is named, and a new game starts. A list word named may
// still not be the answer, which may lie outside the list: the pool words
// that fit are said too, for the player to type the colours the game gives.
void CoachSession::nameAnswer(const Fits& fits, std::ostream& out) {
  out << "The answer is " << fits.words[0] << "\nType it in to win in "
      << guessesText(turns_.size() + 1) << ".\n";
  const std::vector<std::string> pool =
      fits.fromPool ? std::vector<std::string>{} : poolFitting();
  if (!pool.empty()) {
    out << poolAlsoText(pool) << '\n';
  }
  shownBest_ = fits.words[0];  // the best guess here: it wins in one
  shownCost_ = {0, 1};
  newGame(out);
  announced_ = fits.words[0];
}

void CoachSession::showFits(const Fits& fits, std::ostream& out) const {
  const std::size_t count = fits.words.size();
  if (fits.fromPool) {
    out << "No word of the list fits, but " << count << " of the wider pool "
        << (count == 1 ? "does" : "do");
  } else {
    out << count << (count == 1 ? " word fits" : " words fit");
  }
  out << wordsListed(fits.words) << ".\n";
}

void CoachSession::suggest(const Fits& fits, std::ostream& out) {
  Searcher& searcher = fits.fromPool ? poolSearcher(fits.words) : list_;
  const std::vector<int> answers = answersIn(fits);
  const StoredMove stored = storedAfterFirst(fits);
  const Move move = stored.found ? Move{searcher.set.guessId(stored.guess), stored.cost}
                                 : searchBest(searcher, answers);
  shownBest_ = searcher.set.guesses[static_cast<std::size_t>(move.guess)];
  shownCost_ = move.cost;
  showMove(shownBest_, move.cost, fits, out);
}

// The best next guess, saying so when it is none of the words that fit, and
// what it costs over them.
void CoachSession::showMove(const std::string& guess, const Cost& cost, const Fits& fits,
                            std::ostream& out) const {
  const std::vector<std::string>& words = fits.words;
  const bool fitting = std::find(words.begin(), words.end(), guess) != words.end();
  out << nextGuessText(guess, fitting, words.size()) << '\n'
      << costText(cost, static_cast<int>(words.size()), true) << '\n';
}

Move CoachSession::searchBest(Searcher& searcher, const std::vector<int>& answers) {
  const std::unique_ptr<ProgressLine> line = progressLine();
  return searcher.search.best(
      answers, turnsLeft(), ruleNow(),
      line ? line->callback() : std::function<void(std::size_t, std::size_t)>());
}

std::unique_ptr<ProgressLine> CoachSession::progressLine() const {
  // The line is gone, cleared, before the answer is written.
  return progressErr_ == nullptr
             ? nullptr
             : std::make_unique<ProgressLine>(
                   *progressErr_, true, std::chrono::milliseconds(250), progressQuiet_);
}

StoredMove CoachSession::storedAfterFirst(const Fits& fits) const {
  if (fits.fromPool || turns_.size() != 1) {
    return {};
  }
  const std::uint8_t colouring = colouringKey(turns_[0].codes);
  return turns_[0].guess == list_.set.guesses[static_cast<std::size_t>(first_.guess)]
             ? storedSecond(listHash_, rules_, colouring)
             : storedAfterOther(listHash_, rules_, turns_[0].guess, colouring);
}

Searcher& CoachSession::poolSearcher(const std::vector<std::string>& words) {
  if (!poolSet_ || poolSet_->set.answers != words) {
    poolSet_.reset();  // its search refers to its own set: gone before the next
    poolSet_ = std::make_unique<Searcher>(
        makeColourTable(ordered_, &words, words, threads_), rules_, threads_);
  }
  return *poolSet_;
}

void CoachSession::newGame(std::ostream& out) {
  const std::string summary = gameSummaryText(ratings_);
  if (!summary.empty()) {
    out << summary << '\n';
  }
  ended_ = std::move(turns_);
  turns_.clear();
  endedRatings_ = std::move(ratings_);
  ratings_.clear();
  out << "\nNew game.\n";
  showFirst(out);
}

void CoachSession::swapEnded() {
  turns_.swap(ended_);
  ratings_.swap(endedRatings_);
}

HardRule CoachSession::ruleNow() const {
  return rules_.hard ? hardRuleAfter(turns_) : HardRule{};
}

int CoachSession::turnsLeft() const {
  const int made = static_cast<int>(turns_.size());
  return (made < rules_.turns ? rules_.turns : kTurns) - made;
}

}  // namespace fiveletter
