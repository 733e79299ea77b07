#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

NAMED_ENUM(EContents, Store, StaffInventory, SkinShop, StaffDraw, WorldMap, DrawStore, RollingOffer);

// Remembers the chain of full-screen contents. Opening one closes the one on top, which comes back when that closes.
namespace ContentsStack {

// How a content makes room for another and comes back. Each answers false when it declines; otherwise it pops or pushes
// as it always does, and then calls `done`.
struct Handlers {
    std::function<bool(EContents next, Callback<> done)> close;
    std::function<bool(EContents closed, Callback<> done)> reopen;
};

// Each content introduces itself once, when it awakes.
void Register(EContents contents, Owner owner, Handlers handlers);

// Called by a content that is about to open.
void Push(EContents currentContents);
// Called by a content that has closed.
void Pop(EContents currentContents);
void Clear();
// From the bottom up.
const std::vector<EContents>& Entries();

}  // namespace ContentsStack
