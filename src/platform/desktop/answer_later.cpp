#include "platform/desktop/answer_later.h"

#include "engine/core/runtime.h"

namespace {

struct PendingAnswers : Object {
    PendingAnswers() { Runtime::Current().On(Phase::Input).Add(this, &PendingAnswers::Deliver); }

    void Deliver() {
        for (const Callback<>& answer : std::exchange(answers, {})) answer();
    }

    std::vector<Callback<>> answers;
};

}  // namespace

void AnswerLater(Callback<> answer) { PerRun<PendingAnswers>().answers.push_back(std::move(answer)); }
