// Opening files of words so that every platform reads the same bytes.
#ifndef FIVELETTER_WORDS_WORD_FILE_H_
#define FIVELETTER_WORDS_WORD_FILE_H_

#include <array>
#include <cstdio>
#include <istream>
#include <memory>
#include <streambuf>

namespace fiveletter {

// A file opened for reading in binary mode, closed with the object. A Windows
// C library in text mode would end the file at a stray 0x1A byte and drop the
// CRs that Linux keeps; CRs are blanks to WordLines either way.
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

}  // namespace fiveletter

#endif  // FIVELETTER_WORDS_WORD_FILE_H_
