#pragma once

// Short vibrations for what the player does. Only Light, the everyday one, follows the player's haptics option.
namespace Taptic {

// The switch for all of them; on at first.
bool TapticOn();
void SetTapticOn(bool on);

void Light();
void Medium();
void Heavy();
void Success();
void Warning();
void Failure();
void Selection();
void Vibrate();
void Default();

bool iPhone6s();

}  // namespace Taptic
