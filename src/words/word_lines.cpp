#include "words/word_lines.h"

#include <array>
#include <ios>
#include <streambuf>
#include <utility>

namespace fiveletter {

namespace {

using Traits = std::istream::traits_type;

// Blanks around a word are no part of it: lists saved by hand or on Windows
// (CR LF line ends) hold them, and a word that kept one could never be the
// answer, nor be printed cleanly.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A line's word, built byte by byte: blanks before the text are dropped,
// blanks inside it kept, and blanks after it dropped at the end. Neither the
// text nor the blanks waiting to be kept grow past kMaxWordBytes.
class WordBuilder {
 public:
  void add(char byte) {
    if (!isBlank(byte)) {
      for (char blank : blanks_) {
        keep(blank);
      }
      blanks_.clear();
      keep(byte);
    } else if (!word_.empty() && blanks_.size() < kMaxWordBytes) {
      // More blanks than that could only be kept as part of a cut word.
      blanks_.push_back(byte);
    }
  }

  std::string take() {
    if (cut_) {
      word_ += kCutMark;
    }
    return std::move(word_);
  }

 private:
  void keep(char byte) {
    if (word_.size() < kMaxWordBytes) {
      word_.push_back(byte);
    } else {
      cut_ = true;
    }
  }

  std::string word_, blanks_;
  bool cut_ = false;
};

// Reads the byte-order mark at the start of the input, if it is there; the
// bytes read of anything else are the first line's. True when it read a byte.
bool skipByteOrderMark(std::istream& in, WordBuilder& builder) {
  const char mark[] = "\xEF\xBB\xBF";
  std::size_t matched = 0;
  while (matched < 3 && in.peek() == Traits::to_int_type(mark[matched])) {
    in.get();
    ++matched;
  }
  for (std::size_t i = 0; matched < 3 && i < matched; ++i) {
    builder.add(mark[i]);
  }
  return matched > 0;
}

// Hands the bytes of the rest of the line to `builder`, and reads its line
// feed. The line is read in pieces, so that only the builder's bytes are kept.
// True when it read a byte.
bool readLine(std::istream& in, WordBuilder& builder) {
  std::array<char, 256> piece{};
  bool read = false;
  for (;;) {
    in.getline(piece.data(), static_cast<std::streamsize>(piece.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    read = read || got > 0;
    // Without the line feed found, getline fails when the piece is full and
    // stops at the end of the input; either way it counts no line feed.
    const bool lineFeed = !in.fail() && !in.eof();
    for (std::size_t i = 0; i < (lineFeed ? got - 1 : got); ++i) {
      builder.add(piece[i]);
    }
    if (in.bad() || lineFeed || in.eof()) {
      return read;
    }
    in.clear();  // only the piece was full: the line goes on
  }
}

}  // namespace

bool WordLines::next(std::string& word) {
  WordBuilder builder;
  const bool mark = atStart_ && skipByteOrderMark(in_, builder);
  atStart_ = false;
  const bool read = readLine(in_, builder) || mark;
  word = builder.take();
  return read && !in_.bad();
}

bool WordLines::textFollows() {
  // The stream buffer is read directly, as std::ws does, so that a long run of
  // blanks costs no call through the stream for each byte. A read that throws
  // leaves the stream bad, as it would any input function of the stream.
  std::streambuf& buffer = *in_.rdbuf();
  try {
    for (Traits::int_type c = buffer.sgetc(); c != Traits::eof(); c = buffer.snextc()) {
      if (c != '\n' && !isBlank(Traits::to_char_type(c))) {
        return true;
      }
    }
  } catch (...) {
    in_.setstate(std::ios::badbit);
  }
  return false;
}

}  // namespace fiveletter
