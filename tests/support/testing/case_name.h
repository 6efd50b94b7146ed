// Names each case of a parameterised test after its `name` field, in the
// test's name and wherever GoogleTest prints the case.
#ifndef FIVELETTER_TESTING_CASE_NAME_H_
#define FIVELETTER_TESTING_CASE_NAME_H_

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace fiveletter {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& test) const {
    return test.param.name;
  }
};

// Prints a case with a `name` field by its name, instead of a dump of its
// bytes. GoogleTest finds it only beside the case's type, and the cases of a
// test file sit in the file's unnamed namespace, which this is; it is an
// operator<< and not a PrintTo, since a PrintTo template would tie with
// GoogleTest's own.
namespace {

template <class Case>
auto operator<<(std::ostream& out, const Case& c) -> decltype(out << c.name) {
  return out << c.name;
}

}  // namespace

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_CASE_NAME_H_
