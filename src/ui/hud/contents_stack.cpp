/*
 * Keeps the open contents in a stack and drives them through their registered handlers. A push
 * closes the top content but keeps its entry; a pop removes the top entry and reopens the one
 * below. Contents push and pop themselves even when the stack moves them, so two markers tell it
 * which of those calls to ignore.
 */
#include "ui/hud/contents_stack.h"

#include <map>
#include <optional>
#include "engine/core/runtime.h"

namespace ContentsStack {
namespace {

struct State : Object {
    struct Content {
        Owner owner;
        Handlers handlers;
    };

    const Handlers* HandlersOf(EContents contents) const {
        const auto found = known.find(contents);
        // Handlers whose owner is gone count as missing, so they are not called.
        return found != known.end() && found->second.owner ? &found->second.handlers : nullptr;
    }

    std::vector<EContents> stack;
    std::map<EContents, Content> known;
    // The content whose own pop, and the one whose own push, the stack has caused and so ignores.
    std::optional<EContents> makingRoom, comingBack;
};

// Needs a stack that is not empty. The marker is set before the handler runs, since the content
// may pop itself inside it; `done` clears it, called here if the content declines.
void CloseTop(State& state, EContents next) {
    const Handlers* handlers = state.HandlersOf(state.stack.back());
    if (!handlers) return;
    state.makingRoom = state.stack.back();
    const Callback<> done{state, [&state] { state.makingRoom.reset(); }};
    if (!handlers->close(next, done)) done();
}

// False means that the content cannot come back, and `Pop` then drops its entry as well.
bool ReopenTop(State& state, EContents closed) {
    const Handlers* handlers = state.HandlersOf(state.stack.back());
    state.comingBack = state.stack.back();
    const Callback<> done{state, [&state] { state.comingBack.reset(); }};
    if (handlers && handlers->reopen(closed, done)) return true;
    done();
    return false;
}

}  // namespace

void Register(EContents contents, Owner owner, Handlers handlers) {
    PerRun<State>().known[contents] = {owner, std::move(handlers)};
}

void Push(EContents currentContents) {
    State& state = PerRun<State>();
    // The content is coming back and its entry is already there; a push would double it.
    if (state.comingBack == currentContents) return state.comingBack.reset();
    if (!state.stack.empty()) CloseTop(state, currentContents);
    state.stack.push_back(currentContents);
}

void Pop(EContents currentContents) {
    State& state = PerRun<State>();
    // A content closing to make room keeps its entry, which is how it is found again later.
    if (state.makingRoom == currentContents || state.stack.empty()) return;
    state.comingBack.reset();
    // With Store, then WorldMap, closing WorldMap reopens Store. If Store declines, its entry goes
    // too and the stack ends empty.
    do state.stack.pop_back();
    while (!state.stack.empty() && !ReopenTop(state, currentContents));
}

void Clear() {
    State& state = PerRun<State>();
    state.stack.clear();
    state.makingRoom = state.comingBack = std::nullopt;
}

const std::vector<EContents>& Entries() { return PerRun<State>().stack; }

}  // namespace ContentsStack
