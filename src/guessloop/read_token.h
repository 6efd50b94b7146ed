// Reading the player's whitespace-delimited tokens from standard input.
//
// A token is read byte by byte and only its first few bytes are kept, so a
// token of any length costs a few bytes of memory.
#ifndef FIVELETTER_GUESSLOOP_READ_TOKEN_H_
#define FIVELETTER_GUESSLOOP_READ_TOKEN_H_

#include <cstdint>
#include <istream>
#include <string>

namespace fiveletter {

// Reads the next token as a guess: `guess` receives its first five bytes (all
// of it when it is shorter) and `length` its length in bytes. Returns false,
// changing neither and setting the stream's eofbit as >> would, when the input
// ends before a token starts.
bool readGuess(std::istream& in, std::string& guess, std::uint64_t& length);

// Reads the next token as a feedback code. A token that is a decimal integer
// (an optional + or -, then digits) whose value fits an int gives that value;
// any other token gives 0, which is no code. Returns false, leaving `choice`
// alone and setting the stream's eofbit, when the input ends before a token
// starts.
bool readCode(std::istream& in, int& choice);

}  // namespace fiveletter

#endif  // FIVELETTER_GUESSLOOP_READ_TOKEN_H_
