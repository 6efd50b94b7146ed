// For tests of the coach's session: a small list, a pool beside it, and a
// list whose words a guess that can't be the answer tells apart best.
#ifndef FIVELETTER_TESTING_COACH_WORDS_H_
#define FIVELETTER_TESTING_COACH_WORDS_H_

#include <string>
#include <vector>

namespace fiveletter {

// Words of distinct grades, so the start-up ordering keeps file order.
inline const std::vector<std::string> kCoachList = {
    "fuzzy", "jazzy", "civic", "cynic", "cocoa", "melee", "comic", "eerie",
    "river", "steel", "tepid", "coast", "slate", "ocean", "crane"};
// Words that share no letter with the guesses hoist and mxxxx but o, i and
// s, t.
inline const std::vector<std::string> kCoachPool = {"boost", "roost", "ghost", "hoist",
                                                    "moist", "joist", "foist", "midst"};
// Seven words that differ only in their first letter, which a guess that
// can't be the answer, whomp or swamp, tells apart better than any of them.
inline const std::vector<std::string> kIlls = {
    "bills", "fills", "hills", "kills", "mills", "pills", "wills", "whomp", "swamp"};

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_COACH_WORDS_H_
