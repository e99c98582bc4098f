#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tonalmatic {

// Names a parameterised test after its case's `what`, or after the case as the test's PrintTo
// prints it when the case has no `what`: runs of anything but letters and digits become one "_",
// so ctest and --gtest_filter list "31_April" rather than an index or a dump of the case's bytes.
// Give every INSTANTIATE_TEST_SUITE_P this namer.
struct NamedAfterWhat {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const {
        if constexpr (requires { std::string(info.param.what); })
            return identifier(info.param.what);
        else
            return identifier(testing::PrintToString(info.param));
    }

  private:
    static std::string identifier(const std::string &text) {
        std::string name;
        bool gap = false;
        for (const char ch : text) {
            if (std::isalnum(static_cast<unsigned char>(ch))) {
                if (gap && !name.empty())
                    name += '_';
                name += ch;
                gap = false;
            } else {
                gap = true;
            }
        }
        return name;
    }
};

} // namespace tonalmatic
