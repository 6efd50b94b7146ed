/*
 * Keeps the best second guesses after a fixed first guess as three constant tables, and hands each
 * one out as a pointer to its first row with a row count. Each public function passes its own
 * table through one helper, which takes the count from the array's type. Nothing is searched or
 * looked up here: choosing the table that fits the rules, finding a row by its colouring and
 * dealing with a colouring that has no row are left to the caller. Within each table the rows
 * ascend by colouring and no colouring comes twice, an order to keep when rows are replaced.
 */
#include "coach/stored_seconds.h"

#include <iterator>

namespace fiveletter {

namespace {

// Each row: the colouring of the first guess (a colouringKey) that leaves two
// answers or more, the exact search's best second guess and what it costs
// over those answers, counted from the second guess, as
// fiveletter_stored_tables writes it.
// slate first, every game within six guesses.
const StoredSecond kSixGuesses[] = {
    {6, "putty", 0, 6},     {8, "rigor", 0, 12},    {16, "whoop", 0, 15},
    {17, "matte", 0, 3},    {20, "flute", 0, 3},    {24, "yummy", 0, 6},
    {26, "tutor", 0, 27},   {33, "gravy", 0, 8},    {35, "trade", 0, 3},
    {41, "latke", 0, 5},    {44, "bathe", 0, 5},    {48, "style", 0, 3},
    {50, "tulle", 0, 7},    {51, "drunk", 0, 8},    {52, "tense", 0, 7},
    {53, "chirp", 0, 39},   {56, "grump", 0, 30},   {57, "shale", 0, 3},
    {59, "leave", 0, 3},    {60, "porch", 0, 31},   {61, "cease", 0, 9},
    {62, "curvy", 0, 75},   {65, "alive", 0, 5},    {66, "salve", 0, 3},
    {67, "false", 0, 5},    {68, "gable", 0, 45},   {70, "crimp", 0, 19},
    {71, "corgi", 0, 78},   {72, "dumpy", 0, 8},    {74, "cupid", 0, 27},
    {75, "smile", 0, 5},    {76, "pulse", 0, 5},    {77, "bingo", 0, 43},
    {78, "chirp", 0, 72},   {79, "mourn", 0, 55},   {80, "groin", 0, 265},
    {89, "meaty", 0, 3},    {98, "theta", 0, 3},    {106, "zesty", 0, 5},
    {107, "petty", 0, 18},  {115, "fuzzy", 0, 6},   {116, "exact", 0, 11},
    {119, "crypt", 0, 10},  {122, "fever", 0, 13},  {123, "steak", 0, 5},
    {125, "creek", 0, 47},  {128, "fleet", 0, 5},   {129, "steel", 0, 3},
    {131, "motif", 0, 20},  {132, "strep", 0, 25},  {133, "crust", 0, 34},
    {134, "deter", 0, 197}, {140, "murky", 0, 17},  {143, "berry", 0, 23},
    {146, "pagan", 0, 17},  {148, "easel", 0, 3},   {149, "rangy", 0, 63},
    {150, "hyper", 0, 25},  {151, "ashen", 0, 9},   {152, "ramen", 0, 167},
    {153, "sleek", 0, 3},   {154, "bless", 0, 5},   {155, "defer", 0, 29},
    {156, "whiff", 0, 13},  {158, "never", 0, 170}, {159, "renew", 0, 45},
    {160, "prism", 0, 40},  {161, "diner", 0, 464}, {176, "waltz", 0, 3},
    {178, "nymph", 0, 14},  {179, "carny", 0, 30},  {182, "blitz", 0, 7},
    {185, "lotto", 0, 5},   {186, "fizzy", 0, 12},  {187, "grimy", 0, 14},
    {188, "briny", 0, 87},  {191, "plant", 0, 3},   {192, "stall", 0, 3},
    {194, "trawl", 0, 3},   {195, "pinch", 0, 32},  {196, "crumb", 0, 10},
    {197, "crypt", 0, 43},  {200, "aloft", 0, 14},  {203, "natal", 0, 33},
    {204, "privy", 0, 16},  {205, "antsy", 0, 13},  {206, "tarot", 0, 141},
    {209, "gruff", 0, 14},  {210, "stool", 0, 7},   {212, "guilt", 0, 27},
    {213, "input", 0, 97},  {214, "trout", 0, 62},  {215, "count", 0, 207},
    {216, "chuck", 0, 6},   {217, "chess", 0, 12},  {218, "brick", 0, 44},
    {219, "hilly", 0, 17},  {221, "crumb", 0, 25},  {222, "chunk", 0, 54},
    {223, "bough", 0, 29},  {224, "churn", 0, 115}, {227, "hooky", 0, 30},
    {228, "salvo", 0, 16},  {229, "balsa", 0, 11},  {230, "rally", 0, 136},
    {231, "pudgy", 0, 42},  {232, "mossy", 0, 27},  {233, "corny", 0, 393},
    {234, "munch", 0, 19},  {235, "bluff", 0, 12},  {236, "flick", 0, 97},
    {237, "skill", 0, 41},  {238, "lupus", 0, 3},   {239, "dolly", 0, 232},
    {240, "punch", 0, 125}, {241, "croup", 0, 121}, {242, "grind", 0, 673},
};

// slate first, every game within five guesses.
const StoredSecond kWithinFive[] = {
    {6, "putty", 0, 6},     {8, "rigor", 0, 12},    {16, "whoop", 0, 15},
    {17, "matte", 0, 3},    {20, "flute", 0, 3},    {24, "yummy", 0, 6},
    {26, "tutor", 0, 27},   {33, "gravy", 0, 8},    {35, "trade", 0, 3},
    {41, "latke", 0, 5},    {44, "bathe", 0, 5},    {48, "style", 0, 3},
    {50, "tulle", 0, 7},    {51, "drunk", 0, 8},    {52, "tense", 0, 7},
    {53, "chirp", 0, 39},   {56, "grump", 0, 30},   {57, "shale", 0, 3},
    {59, "leave", 0, 3},    {60, "porch", 0, 31},   {61, "cease", 0, 9},
    {62, "curvy", 0, 75},   {65, "alive", 0, 5},    {66, "salve", 0, 3},
    {67, "false", 0, 5},    {68, "gable", 0, 45},   {70, "crimp", 0, 19},
    {71, "corgi", 0, 78},   {72, "dumpy", 0, 8},    {74, "cupid", 0, 27},
    {75, "smile", 0, 5},    {76, "pulse", 0, 5},    {77, "bingo", 0, 43},
    {78, "chirp", 0, 72},   {79, "mourn", 0, 55},   {80, "groin", 0, 265},
    {89, "meaty", 0, 3},    {98, "theta", 0, 3},    {106, "zesty", 0, 5},
    {107, "petty", 0, 18},  {115, "fuzzy", 0, 6},   {116, "exact", 0, 11},
    {119, "crypt", 0, 10},  {122, "fever", 0, 13},  {123, "steak", 0, 5},
    {125, "creek", 0, 47},  {128, "fleet", 0, 5},   {129, "steel", 0, 3},
    {131, "motif", 0, 20},  {132, "strep", 0, 25},  {133, "crust", 0, 34},
    {134, "deter", 0, 197}, {140, "murky", 0, 17},  {143, "berry", 0, 23},
    {146, "pagan", 0, 17},  {148, "easel", 0, 3},   {149, "rangy", 0, 63},
    {150, "hyper", 0, 25},  {151, "ashen", 0, 9},   {152, "ramen", 0, 167},
    {153, "sleek", 0, 3},   {154, "bless", 0, 5},   {155, "defer", 0, 29},
    {156, "whiff", 0, 13},  {158, "never", 0, 170}, {159, "renew", 0, 45},
    {160, "prism", 0, 40},  {161, "robin", 0, 477}, {176, "waltz", 0, 3},
    {178, "nymph", 0, 14},  {179, "carny", 0, 30},  {182, "blitz", 0, 7},
    {185, "lotto", 0, 5},   {186, "fizzy", 0, 12},  {187, "grimy", 0, 14},
    {188, "briny", 0, 87},  {191, "plant", 0, 3},   {192, "stall", 0, 3},
    {194, "trawl", 0, 3},   {195, "pinch", 0, 32},  {196, "crumb", 0, 10},
    {197, "crypt", 0, 43},  {200, "aloft", 0, 14},  {203, "natal", 0, 33},
    {204, "privy", 0, 16},  {205, "antsy", 0, 13},  {206, "tarot", 0, 141},
    {209, "gruff", 0, 14},  {210, "stool", 0, 7},   {212, "guilt", 0, 27},
    {213, "input", 0, 97},  {214, "trout", 0, 62},  {215, "count", 0, 207},
    {216, "chuck", 0, 6},   {217, "chess", 0, 12},  {218, "brick", 0, 44},
    {219, "hilly", 0, 17},  {221, "crumb", 0, 25},  {222, "chunk", 0, 54},
    {223, "bough", 0, 29},  {224, "churn", 0, 115}, {227, "hooky", 0, 30},
    {228, "salvo", 0, 16},  {229, "balsa", 0, 11},  {230, "rally", 0, 136},
    {231, "pudgy", 0, 42},  {232, "mossy", 0, 27},  {233, "corny", 0, 393},
    {234, "munch", 0, 19},  {235, "bluff", 0, 12},  {236, "flick", 0, 97},
    {237, "skill", 0, 41},  {238, "lupus", 0, 3},   {239, "dolly", 0, 232},
    {240, "punch", 0, 125}, {241, "croup", 0, 121}, {242, "grind", 0, 673},
};

// slant first, hard mode, within six guesses.
const StoredSecond kHard[] = {
    {8, "giant", 0, 5},      {17, "taunt", 0, 24},   {20, "flint", 0, 5},
    {24, "stunt", 0, 10},    {26, "point", 0, 22},   {50, "unlit", 0, 3},
    {51, "snoot", 0, 6},     {52, "onset", 0, 3},    {53, "inept", 0, 19},
    {60, "start", 0, 5},     {61, "boast", 0, 17},   {62, "tract", 0, 30},
    {65, "bloat", 0, 19},    {68, "vault", 0, 7},    {69, "squat", 0, 3},
    {70, "asset", 0, 5},     {71, "cheat", 0, 60},   {74, "flout", 0, 14},
    {75, "stilt", 0, 5},     {77, "light", 0, 17},   {78, "short", 0, 41},
    {79, "roust", 0, 79},    {80, "orbit", 0, 123},  {89, "twang", 0, 3},
    {98, "tawny", 0, 3},     {105, "stink", 0, 8},   {107, "think", 0, 16},
    {122, "natal", 0, 5},    {124, "antsy", 0, 5},   {125, "natty", 0, 15},
    {132, "stein", 0, 3},    {133, "tongs", 0, 3},   {134, "toner", 0, 61},
    {138, "stall", 0, 6},    {140, "trawl", 0, 5},   {141, "skate", 0, 43},
    {142, "trash", 0, 3},    {143, "trace", 0, 36},  {146, "altar", 0, 5},
    {147, "salty", 0, 3},    {149, "latte", 0, 50},  {150, "straw", 0, 15},
    {151, "tapas", 0, 38},   {152, "taper", 0, 136}, {155, "blitz", 0, 12},
    {156, "style", 0, 9},    {158, "liter", 0, 42},  {159, "strep", 0, 82},
    {160, "tress", 0, 49},   {161, "torte", 0, 344}, {164, "blank", 0, 20},
    {168, "swank", 0, 3},    {170, "crank", 0, 20},  {173, "along", 0, 3},
    {179, "canny", 0, 27},   {180, "slink", 0, 3},   {182, "clink", 0, 27},
    {186, "spiny", 0, 31},   {188, "phone", 0, 128}, {192, "snail", 0, 3},
    {195, "snake", 0, 11},   {197, "brawn", 0, 19},  {200, "align", 0, 7},
    {203, "canal", 0, 39},   {204, "sandy", 0, 7},   {205, "basin", 0, 12},
    {206, "canoe", 0, 159},  {209, "clown", 0, 5},   {212, "liken", 0, 55},
    {213, "snipe", 0, 53},   {214, "noise", 0, 23},  {215, "diner", 0, 276},
    {216, "slash", 0, 3},    {217, "flash", 0, 13},  {218, "flare", 0, 59},
    {219, "shale", 0, 19},   {220, "lease", 0, 5},   {221, "crawl", 0, 50},
    {222, "scamp", 0, 78},   {223, "crash", 0, 39},  {224, "brace", 0, 182},
    {227, "aloha", 0, 45},   {228, "salad", 0, 19},  {229, "lapse", 0, 19},
    {230, "large", 0, 217},  {231, "scrap", 0, 63},  {232, "amiss", 0, 46},
    {233, "macro", 0, 465},  {234, "slime", 0, 30},  {235, "bless", 0, 21},
    {236, "fluke", 0, 127},  {237, "skill", 0, 67},  {238, "lousy", 0, 11},
    {239, "dolly", 0, 415},  {240, "spore", 0, 162}, {241, "purse", 0, 202},
    {242, "crude", 0, 1010},
};

// Makes the view of a whole table. The parameter is a reference to an array, so the compiler works
// out N from the table's own length, and rows added or removed need no count changed by hand. A
// plain pointer would not match this parameter, so a table whose length has been lost cannot be
// passed by mistake. N is never zero, since a plain array must have at least one row.
template <std::size_t N>
StoredSeconds seconds(const StoredSecond (&rows)[N]) {
  // The values follow the field order of StoredSeconds, rows and then count. Only the address of
  // the first row is copied, not the rows. The tables and the words they point to last as long as
  // the program, so the view stays valid after the return, and the caller has nothing to free.
  return {rows, N};
}

}  // namespace

// The costs are sums over the answers a colouring leaves, so small rows can be checked by hand.
// After colouring 17, matte costs 3: two answers, one found by matte itself and the other by the
// next guess, 1 + 2. After colouring 41, latke costs 5: three answers, 1 + 2 + 2. The first guess
// is not in these sums; counting it adds one for each answer, so the row of colouring 17 comes to
// 3 + 2 = 5 over whole games.
StoredSeconds sixGuessSeconds() {
  return seconds(kSixGuesses);
}

// This table has the same colourings as the six-guess one and differs from it in a single row,
// colouring 161: robin at 477 guesses here, diner at 464 there. Keeping every game of that
// colouring within five guesses takes 477 - 464 = 13 guesses more over its answers. The two tables
// are separate full copies, so a change to a row they share has to be made in both, and the limit
// on guesses must be known before choosing between them.
StoredSeconds withinFiveSeconds() {
  return seconds(kWithinFive);
}

// The colourings here are those of slant, not slate, so the same key stands for another set of
// answers than in the other two tables, and rows must not be mixed between them. Key 242, for
// example, gives crude at 1010 guesses here but grind at 673 there. A caller has to have played
// slant first for these rows to apply. As in the other tables, every row has 0 games lost, so its
// cost is the guess count alone.
StoredSeconds hardSeconds() {
  return seconds(kHard);
}

}  // namespace fiveletter
