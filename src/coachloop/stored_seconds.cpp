/*
 * Gives out second guesses worked out beforehand for two first words, slate and slant, with a row
 * for each first colouring that leaves a choice. Three constant tables stand behind three
 * functions: slate within six guesses, slate within five, and slant in hard mode. Each function
 * hands its table to one template, which pairs the rows with their count. The caller has to pick
 * the function that matches the first guess and the rules in play, since the same key speaks of
 * other letters under another first word. In each table the keys rise from row to row and none
 * comes twice.
 */
#include "coachloop/stored_seconds.h"

#include <iterator>

namespace {

// Each row: the colouring of the first guess (a colouringKey) that leaves two
// answers or more, the exact search's best second guess and what it costs
// over those answers, counted from the second guess, as
// fiveletter_stored_tables writes it.
// slate first, every game within six guesses.
const StoredSecond kSixGuesses[] = {
    {2, "elate", 0, 3},     {6, "putty", 0, 6},     {8, "rigor", 0, 12},
    {16, "whoop", 0, 15},   {17, "matte", 0, 3},    {20, "flute", 0, 3},
    {24, "yummy", 0, 6},    {26, "tutor", 0, 27},   {33, "gravy", 0, 8},
    {35, "trade", 0, 3},    {41, "table", 0, 3},    {44, "bathe", 0, 5},
    {48, "style", 0, 3},    {50, "tulle", 0, 7},    {51, "drunk", 0, 8},
    {52, "tense", 0, 7},    {53, "birch", 0, 37},   {54, "slave", 0, 3},
    {56, "frump", 0, 29},   {57, "shale", 0, 3},    {59, "leave", 0, 3},
    {60, "porch", 0, 31},   {61, "bunch", 0, 12},   {62, "brick", 0, 78},
    {65, "alive", 0, 5},    {66, "salve", 0, 3},    {67, "false", 0, 5},
    {68, "badge", 0, 48},   {70, "crimp", 0, 19},   {71, "cairn", 0, 75},
    {72, "dumpy", 0, 8},    {74, "pound", 0, 30},   {75, "smile", 0, 5},
    {76, "pulse", 0, 5},    {77, "bingo", 0, 46},   {78, "chirp", 0, 72},
    {79, "mourn", 0, 62},   {80, "dingo", 0, 275},  {89, "heath", 0, 5},
    {98, "theta", 0, 3},    {106, "zesty", 0, 5},   {107, "hippy", 0, 21},
    {115, "fuzzy", 0, 6},   {116, "exact", 0, 11},  {119, "crypt", 0, 10},
    {122, "frump", 0, 13},  {123, "midst", 0, 8},   {124, "asset", 0, 3},
    {125, "tweed", 0, 45},  {128, "fleet", 0, 5},   {129, "steel", 0, 3},
    {131, "motif", 0, 22},  {132, "strew", 0, 26},  {133, "crust", 0, 34},
    {134, "deter", 0, 188}, {140, "murky", 0, 17},  {143, "berry", 0, 23},
    {146, "pagan", 0, 17},  {148, "easel", 0, 3},   {149, "nervy", 0, 69},
    {150, "hyper", 0, 25},  {151, "ashen", 0, 9},   {152, "ramen", 0, 169},
    {153, "sleek", 0, 3},   {154, "bless", 0, 3},   {155, "defer", 0, 31},
    {156, "whiff", 0, 13},  {158, "never", 0, 168}, {159, "renew", 0, 48},
    {160, "gross", 0, 38},  {161, "diner", 0, 448}, {178, "nymph", 0, 12},
    {179, "ranch", 0, 32},  {182, "blitz", 0, 7},   {185, "lotto", 0, 5},
    {186, "fizzy", 0, 12},  {187, "grimy", 0, 12},  {188, "briny", 0, 86},
    {191, "plant", 0, 3},   {192, "stall", 0, 3},   {194, "trawl", 0, 3},
    {195, "pinch", 0, 32},  {196, "crumb", 0, 10},  {197, "crypt", 0, 45},
    {200, "float", 0, 14},  {203, "natal", 0, 33},  {204, "witty", 0, 21},
    {205, "antsy", 0, 7},   {206, "tutor", 0, 141}, {209, "gruff", 0, 14},
    {210, "stool", 0, 7},   {212, "group", 0, 25},  {213, "input", 0, 97},
    {214, "trout", 0, 61},  {215, "count", 0, 212}, {216, "chuck", 0, 6},
    {217, "chess", 0, 12},  {218, "brick", 0, 44},  {219, "hilly", 0, 17},
    {221, "brick", 0, 24},  {222, "chunk", 0, 54},  {223, "bough", 0, 29},
    {224, "churn", 0, 116}, {227, "hooky", 0, 30},  {228, "salvo", 0, 16},
    {229, "basal", 0, 13},  {230, "rally", 0, 153}, {231, "pudgy", 0, 45},
    {232, "mossy", 0, 34},  {233, "corny", 0, 373}, {234, "chump", 0, 22},
    {235, "bluff", 0, 12},  {236, "flick", 0, 95},  {237, "spiky", 0, 39},
    {238, "lupus", 0, 3},   {239, "gully", 0, 238}, {240, "punch", 0, 123},
    {241, "croup", 0, 112}, {242, "gourd", 0, 657},
};

// slate first, every game within five guesses.
const StoredSecond kWithinFive[] = {
    {2, "elate", 0, 3},     {6, "putty", 0, 6},     {8, "rigor", 0, 12},
    {16, "whoop", 0, 15},   {17, "matte", 0, 3},    {20, "flute", 0, 3},
    {24, "yummy", 0, 6},    {26, "tutor", 0, 27},   {33, "gravy", 0, 8},
    {35, "trade", 0, 3},    {41, "table", 0, 3},    {44, "bathe", 0, 5},
    {48, "style", 0, 3},    {50, "tulle", 0, 7},    {51, "drunk", 0, 8},
    {52, "tense", 0, 7},    {53, "birch", 0, 37},   {54, "slave", 0, 3},
    {56, "frump", 0, 29},   {57, "shale", 0, 3},    {59, "leave", 0, 3},
    {60, "porch", 0, 31},   {61, "bunch", 0, 12},   {62, "brick", 0, 78},
    {65, "alive", 0, 5},    {66, "salve", 0, 3},    {67, "false", 0, 5},
    {68, "badge", 0, 48},   {70, "crimp", 0, 19},   {71, "cairn", 0, 75},
    {72, "dumpy", 0, 8},    {74, "pound", 0, 30},   {75, "smile", 0, 5},
    {76, "pulse", 0, 5},    {77, "bingo", 0, 46},   {78, "chirp", 0, 72},
    {79, "mourn", 0, 62},   {80, "dingo", 0, 275},  {89, "heath", 0, 5},
    {98, "theta", 0, 3},    {106, "zesty", 0, 5},   {107, "hippy", 0, 21},
    {115, "fuzzy", 0, 6},   {116, "exact", 0, 11},  {119, "crypt", 0, 10},
    {122, "frump", 0, 13},  {123, "midst", 0, 8},   {124, "asset", 0, 3},
    {125, "tweed", 0, 45},  {128, "fleet", 0, 5},   {129, "steel", 0, 3},
    {131, "motif", 0, 22},  {132, "strew", 0, 26},  {133, "crust", 0, 34},
    {134, "deter", 0, 188}, {140, "murky", 0, 17},  {143, "berry", 0, 23},
    {146, "pagan", 0, 17},  {148, "easel", 0, 3},   {149, "nervy", 0, 69},
    {150, "hyper", 0, 25},  {151, "ashen", 0, 9},   {152, "ramen", 0, 169},
    {153, "sleek", 0, 3},   {154, "bless", 0, 3},   {155, "defer", 0, 31},
    {156, "whiff", 0, 13},  {158, "never", 0, 168}, {159, "renew", 0, 48},
    {160, "gross", 0, 38},  {161, "robin", 0, 452}, {178, "nymph", 0, 12},
    {179, "ranch", 0, 32},  {182, "blitz", 0, 7},   {185, "lotto", 0, 5},
    {186, "fizzy", 0, 12},  {187, "grimy", 0, 12},  {188, "briny", 0, 86},
    {191, "plant", 0, 3},   {192, "stall", 0, 3},   {194, "trawl", 0, 3},
    {195, "pinch", 0, 32},  {196, "crumb", 0, 10},  {197, "crypt", 0, 45},
    {200, "float", 0, 14},  {203, "natal", 0, 33},  {204, "witty", 0, 21},
    {205, "antsy", 0, 7},   {206, "tutor", 0, 141}, {209, "gruff", 0, 14},
    {210, "stool", 0, 7},   {212, "group", 0, 25},  {213, "input", 0, 97},
    {214, "trout", 0, 61},  {215, "count", 0, 212}, {216, "chuck", 0, 6},
    {217, "chess", 0, 12},  {218, "brick", 0, 44},  {219, "hilly", 0, 17},
    {221, "brick", 0, 24},  {222, "chunk", 0, 54},  {223, "bough", 0, 29},
    {224, "churn", 0, 116}, {227, "hooky", 0, 30},  {228, "salvo", 0, 16},
    {229, "basal", 0, 13},  {230, "rally", 0, 153}, {231, "pudgy", 0, 45},
    {232, "mossy", 0, 34},  {233, "corny", 0, 373}, {234, "chump", 0, 22},
    {235, "bluff", 0, 12},  {236, "flick", 0, 95},  {237, "spiky", 0, 39},
    {238, "lupus", 0, 3},   {239, "gully", 0, 238}, {240, "punch", 0, 123},
    {241, "croup", 0, 112}, {242, "gourd", 0, 657},
};

// slant first, hard mode, within six guesses.
const StoredSecond kHard[] = {
    {8, "giant", 0, 5},     {17, "taunt", 0, 24},   {20, "flint", 0, 5},
    {24, "stunt", 0, 10},   {26, "fount", 0, 25},   {51, "snoot", 0, 6},
    {52, "onset", 0, 3},    {53, "inept", 0, 17},   {60, "start", 0, 5},
    {61, "boast", 0, 17},   {62, "tract", 0, 30},   {65, "bloat", 0, 19},
    {68, "vault", 0, 7},    {69, "squat", 0, 6},    {70, "waist", 0, 3},
    {71, "adopt", 0, 58},   {74, "flout", 0, 14},   {75, "stilt", 0, 5},
    {77, "light", 0, 19},   {78, "short", 0, 44},   {79, "wrist", 0, 82},
    {80, "orbit", 0, 123},  {89, "twang", 0, 3},    {98, "tawny", 0, 3},
    {105, "stink", 0, 8},   {107, "think", 0, 16},  {122, "natal", 0, 5},
    {124, "antsy", 0, 3},   {125, "tango", 0, 17},  {133, "tongs", 0, 3},
    {134, "toner", 0, 56},  {137, "elate", 0, 3},   {138, "stall", 0, 6},
    {140, "trawl", 0, 5},   {141, "skate", 0, 43},  {142, "trash", 0, 3},
    {143, "trace", 0, 41},  {146, "altar", 0, 5},   {147, "salty", 0, 3},
    {149, "latte", 0, 44},  {150, "straw", 0, 21},  {151, "trash", 0, 38},
    {152, "taper", 0, 137}, {155, "blitz", 0, 12},  {156, "style", 0, 9},
    {157, "lusty", 0, 3},   {158, "liter", 0, 42},  {159, "strep", 0, 82},
    {160, "tress", 0, 44},  {161, "torte", 0, 346}, {164, "blank", 0, 20},
    {168, "swank", 0, 6},   {170, "crank", 0, 20},  {173, "along", 0, 3},
    {179, "canny", 0, 26},  {180, "slink", 0, 3},   {182, "clink", 0, 27},
    {186, "spend", 0, 28},  {188, "phony", 0, 125}, {192, "snail", 0, 3},
    {194, "gnarl", 0, 3},   {195, "snake", 0, 11},  {197, "brawn", 0, 22},
    {200, "align", 0, 7},   {203, "navel", 0, 50},  {204, "sandy", 0, 7},
    {205, "basin", 0, 14},  {206, "canoe", 0, 167}, {209, "clown", 0, 5},
    {212, "liken", 0, 55},  {213, "snipe", 0, 53},  {214, "noise", 0, 27},
    {215, "diner", 0, 272}, {216, "slake", 0, 7},   {217, "flash", 0, 13},
    {218, "flare", 0, 59},  {219, "shale", 0, 19},  {220, "lease", 0, 5},
    {221, "crawl", 0, 47},  {222, "spark", 0, 76},  {223, "abash", 0, 42},
    {224, "chard", 0, 182}, {227, "aloha", 0, 45},  {228, "salad", 0, 19},
    {229, "lapse", 0, 22},  {230, "large", 0, 227}, {231, "scrap", 0, 66},
    {232, "amiss", 0, 50},  {233, "cadre", 0, 441}, {234, "slope", 0, 34},
    {235, "bless", 0, 19},  {236, "fluke", 0, 131}, {237, "skill", 0, 65},
    {238, "lousy", 0, 11},  {239, "bilge", 0, 418}, {240, "spore", 0, 166},
    {241, "purse", 0, 191}, {242, "crude", 0, 994},
};

// Takes the table by reference to an array, so that N is deduced from the rows themselves: a row
// added or removed changes the count with no number to edit. A plain pointer would not compile
// here, because its length is lost. The tables have static storage, so their rows stay in place
// for the whole run, whenever a caller reads them.
template <std::size_t N>
StoredSeconds seconds(const StoredSecond (&rows)[N]) {
  // The rows come first and their number second; the count is of rows, not of answers or bytes.
  return {rows, N};
}

}  // namespace

// A key adds up the five letters of the first guess with weights 1, 3, 9, 27 and 81, times 0 for
// green, 1 for yellow and 2 for grey. Key 161 is 2 + 6 + 18 + 54 + 81: s, l, a and t grey, e
// yellow. Key 242 is five greys. All green is key 0, which has no row, as nothing is left to
// guess. A lookup must therefore expect keys without a row: they leave one answer or none, and no
// choice to store.
StoredSeconds sixGuessSeconds() {
  return seconds(kSixGuesses);
}

// Differs from the six-guess table in one row, key 161: robin at 452 here, diner at 448 there. The
// first guess uses one of the five, so four remain from the second guess on, and keeping to that
// costs four guesses more in total over the answers of that row. In the other rows the cheapest
// second guess is the same under both limits, with the same cost.
StoredSeconds withinFiveSeconds() {
  // A cost is a sum over answers, not a mean. The row for key 2 has elate at 3: two answers, one
  // found by elate itself and one a guess later, 1 + 2. Counted from the first guess, each answer
  // adds one more, which makes 5.
  return seconds(kWithinFive);
}

// The keys here are of slant, so key 80 means a green t at the end and four greys, where for slate
// it means a green e. In hard mode the second guess has to keep what the first one showed, and the
// rows bear this out: orbit for key 80 ends in t, and cadre for key 233, a yellow a, holds an a in
// another place. The slate tables are not bound by this: their key 80 has dingo, without the green
// e. Their rows cannot stand in for these, even where a key is in both.
StoredSeconds hardSeconds() {
  return seconds(kHard);
}
