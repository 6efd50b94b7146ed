/*
 * Feeds an istream from a C file in blocks of up to 4096 bytes, treating a read that yields
 * nothing as the end.
 */
#include "words/word_file.h"

namespace fiveletter {

WordFile::WordFile(const char* path)
    : file_(std::fopen(path, "rb")), buffer_(file_.get()), stream_(&buffer_) {}

WordFile::Buffer::int_type WordFile::Buffer::underflow() {
  const std::size_t got = std::fread(bytes_.data(), 1, bytes_.size(), file_);
  setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
  return got == 0 ? traits_type::eof() : traits_type::to_int_type(bytes_[0]);
}

}  // namespace fiveletter
