#pragma once

// A staged corner of a restaurant with its own camera, in which to judge how the models go together.
void BuildShowroom();
