// Bidirectional text: text of unknown direction made safe to stand among the program's words.
#pragma once
#include <string>

namespace fw {

// Text from outside the program, ready to stand among the program's own words in a message. Each
// of its paragraphs is wrapped in FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE (U+2068 ...
// U+2069), the standard form for text of unknown direction: inside, the text takes its direction
// from its own first letter; outside, it counts as one neutral mark. Every embedding, override or
// isolate the text opens is closed where its paragraph ends, and every closing mark that would
// close something it did not open (the wrapper itself) is left out, so that nothing it holds acts
// beyond it. A LEFT-TO-RIGHT MARK (U+200E) goes before each wrapper: the toolkit's labels take a
// paragraph's direction from its first letter even inside an isolate, and a paragraph begun by
// outside text would otherwise turn, the program's words with it, right to left. Everything else
// is kept as it was; empty text stays empty.
std::string Isolated(const std::string& text);

}  // namespace fw
