// Printing a batch of bingo sheets.
#include "app/App.h"

void App::BingoPrint() {}
