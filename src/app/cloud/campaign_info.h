#pragma once

// Tells cloud analytics which campaign brought the player. A name such as "summer_event (42)" also gives its id.
void AppendCampaignInfoToFirebaseUserProperty();
