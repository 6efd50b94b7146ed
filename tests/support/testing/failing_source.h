// For tests of readers: a stream source that fails part-way, as a disk can.
#ifndef FIVELETTER_TESTING_FAILING_SOURCE_H_
#define FIVELETTER_TESTING_FAILING_SOURCE_H_

#include <ios>
#include <streambuf>
#include <string>
#include <utility>

namespace fiveletter {

// Gives the bytes of `good`, then fails the next read. The stream reading
// from it sets badbit, as on a failed read.
class FailingSource : public std::streambuf {
 public:
  explicit FailingSource(std::string good) : good_(std::move(good)) {}

 protected:
  int_type underflow() override {
    if (given_) {
      throw std::ios_base::failure("read error");
    }
    given_ = true;
    setg(good_.data(), good_.data(), good_.data() + good_.size());
    return good_.empty() ? underflow() : traits_type::to_int_type(good_[0]);
  }

 private:
  std::string good_;
  bool given_ = false;
};

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_FAILING_SOURCE_H_
