// Names each case of a parameterised test after its `name` field.
#ifndef FIVELETTER_TESTING_CASE_NAME_H_
#define FIVELETTER_TESTING_CASE_NAME_H_

#include <gtest/gtest.h>

#include <string>

namespace fiveletter {

struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& test) const {
    return test.param.name;
  }
};

}  // namespace fiveletter

#endif  // FIVELETTER_TESTING_CASE_NAME_H_
