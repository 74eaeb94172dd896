// The preferences file: five settings kept between runs.
#include "game/Window1.h"

void Window1::getPlist() {}

void Window1::savePlist() {}
