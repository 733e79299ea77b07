#pragma once

// Decides when the shop's packs are offered.
namespace OfferManager {

void Init(int elapsedDay);
void OfferAtGameStart();
void DrawOfferCheck();
void OfferAfterStartTime();
void OfferEndSegway();
void OfferCreateTable(bool isDelayed);

}  // namespace OfferManager
