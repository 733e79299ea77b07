/*
 * Checks that a draw's grade chances are accepted only when their sum comes close enough to one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "features/staff/draw/draw_model.h"

namespace {

// Grades are handed out in order, starting at Normal, one for each fraction.
std::vector<GradeProbability> Chances(std::initializer_list<float> fractions) {
    std::vector<GradeProbability> list;
    int grade = ToInt(EStaffGradeType::Normal);
    for (const float fraction : fractions) list.push_back({EStaffGradeType(grade++), fraction});
    return list;
}

TEST(DrawModel, ChancesMustAddUpToOneWithinAHundredth) {
    struct Case {
        std::vector<GradeProbability> list;
        bool valid;
    };
    // The sums are 1.0, 0.995, 0.98, 1.1 and 0: missing by 0.005 passes, while 0.02 too little,
    // 0.1 too much or no entries must throw.
    const Case cases[] = {
        {Chances({0.5f, 0.3f, 0.15f, 0.05f}), true},
        {Chances({0.5f, 0.3f, 0.15f, 0.045f}), true},
        {Chances({0.5f, 0.3f, 0.15f, 0.03f}), false},
        {Chances({0.6f, 0.3f, 0.15f, 0.05f}), false},
        {{}, false},
    };
    for (const Case& each : cases) {
        float sum = 0;
        for (const GradeProbability& entry : each.list) sum += entry.Probability;
        if (each.valid) {
            EXPECT_NO_THROW(DrawModel::ValidateProbabilities(each.list)) << sum;
        } else {
            EXPECT_THROW(DrawModel::ValidateProbabilities(each.list), std::logic_error) << sum;
        }
    }
}

}  // namespace
