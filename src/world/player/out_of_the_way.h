#pragma once

class GameObject;

// A facility built where the player stands appears round him, and the walk mesh keeps him only a little way off the
// middle of what it carves, which is smaller than what is drawn: he would stand in a machine's body or a counter's top,
// or between a table's seats. He steps out beside it instead, onto the nearest open floor that he could have walked to
// from where he stood, clear of every part of it that stands up from the floor; on the side that it is worked from, as
// a counter's staff side, wherever there is such floor. He stays where he is when it is clear of him already.
void PutThePlayerBeside(const GameObject& facility);
