// Plays the coach's session in-process on arbitrary bytes (see coach_input.h
// and coach_script.h): the list and the pool loaded as the program loads
// them, the first guess, then the dialogue, watched by the oracle (see
// coach_oracle.h). When some line was refused, the session is played again
// without those lines, and must write the same screen less their answers.
// The searches run on two threads: starting the machine's threads costs far
// more than the search of a dozen words, and two keep the sharing played.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "coach/coach_session.h"
#include "coach/converse.h"
#include "coach/read_pool.h"
#include "coach_input.h"
#include "coach_oracle.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

// The list as the program loads it; false when it holds no word.
bool loadList(const std::string& text, FiveWords& ordered) {
  std::istringstream in(text);
  LeftOut leftOut;
  (void)readCoachList(in, ordered, leftOut);  // a string stream never fails to read
  return countLiveWords(ordered) > 0;
}

struct Setting {
  FiveWords ordered;
  std::vector<std::string> pool;
  OptimalRules rules;
};

void play(const Setting& setting, std::istream& in, std::ostream& out) {
  CoachSession session(setting.ordered, setting.pool, setting.rules, 2);
  session.settleFirst({});
  session.showFirst(out);
  converse(session, in, out);
}

// The session played again without the lines it refused.
void replayWithoutRefusals(const Setting& setting, const CoachOracle& oracle) {
  std::string typed, expected;
  withoutRefusals(oracle, typed, expected);
  std::istringstream in(typed);
  std::ostringstream screen;
  play(setting, in, screen);
  if (screen.str() != expected) {
    trapOnCoachFault(CoachFault::kRefusalChanged);
  }
}

}  // namespace

// One input: the program played on it, every fault trapped.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
  const CoachInput input = readCoachInput(data, size);
  Setting setting;
  setting.rules = input.rules;
  if (!loadList(input.list, setting.ordered)) {
    return 0;  // the program does not start on a list of no word
  }
  std::istringstream poolText(input.pool);
  LeftOut leftOut;
  setting.pool = readPool(poolText, setting.ordered, leftOut);
  const std::vector<std::string> list = liveWords(setting.ordered);
  CoachModel model(list, setting.pool, input.rules);
  std::ostringstream screen;
  CoachOracle oracle(
      model, readCoachScript(input.typed, hiddenCandidates(list, setting.pool)), screen);
  std::istream typed(&oracle);
  play(setting, typed, screen);
  oracle.finish();
  if (refusedAny(oracle)) {
    replayWithoutRefusals(setting, oracle);
  }
  return 0;
}

}  // namespace fiveletter

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fiveletter::fuzzOneInput(data, size);
}
