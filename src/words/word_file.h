// Reading files of words as people save them: the same bytes on every
// platform, and no blanks around a word.
#ifndef FIVELETTER_WORDS_WORD_FILE_H_
#define FIVELETTER_WORDS_WORD_FILE_H_

#include <array>
#include <cstdio>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

// Reads one line, less its line feed and the blanks around it (space, tab, CR,
// vertical tab, form feed); false when no line is left.
bool readWordLine(std::istream& in, std::string& line);

// Drops a UTF-8 byte-order mark, which editors on Windows may put at the start
// of a file, from the file's first line, and the blanks after it.
void dropByteOrderMark(std::string& firstLine);

// A file opened for reading in binary mode, closed with the object. A Windows
// C library in text mode would end the file at a stray 0x1A byte and drop the
// CRs that Linux keeps; CRs are blanks to readWordLine either way.
class WordFile {
 public:
  explicit WordFile(const char* path);

  bool opened() const { return file_ != nullptr; }
  std::istream& stream() { return stream_; }
  // Whether a read failed (a folder, an I/O error), which the end of the file
  // is not, told the same way with every standard library.
  bool failed() const { return !opened() || std::ferror(file_.get()) != 0; }

 private:
  // A read-only stream buffer over the C stdio file. A filebuf cannot tell a
  // failed read from the end of the file in the same way with every standard
  // library (libstdc++ sets badbit on reading a folder, libc++ does not), but
  // ferror on the FILE it reads from can.
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(std::FILE* file) : file_(file) {}

   protected:
    int_type underflow() override;

   private:
    std::FILE* file_;
    std::array<char, 4096> bytes_{};
  };

  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::unique_ptr<std::FILE, Close> file_;
  Buffer buffer_;
  std::istream stream_;
};

#endif  // FIVELETTER_WORDS_WORD_FILE_H_
