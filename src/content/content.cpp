#include "content/content.h"

void RegisterContent() {
    // One line for each area of content.
}
