// Printing a batch of bingo sheets.
#pragma once

namespace printing {

// Asks for a printer, then prints Module1::BatchSize sheets of four cards, numbered on from
// Module1::CardNumber, which moves on by four a sheet. A cancelled dialog prints nothing.
void BingoPrint();

}  // namespace printing
