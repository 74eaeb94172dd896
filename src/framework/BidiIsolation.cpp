#include "framework/BidiIsolation.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

namespace {

// What a character does to the direction of the text around it.
enum class Bidi { Other, OpensEmbedding, ClosesEmbedding, OpensIsolate, ClosesIsolate, EndsParagraph };

// The kind of the UTF-8 character at text[at], and its length in bytes. Characters of kind Other
// are stepped over a byte at a time: no byte inside a character of several bytes ever looks like
// the first byte of one of those below.
std::pair<Bidi, size_t> BidiAt(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned first = byte(at);
  // The paragraph separators: LF, CR (CR LF is one), U+001C to U+001E, NEL and U+2029.
  if (first == '\r') return {Bidi::EndsParagraph, byte(at + 1) == '\n' ? 2 : 1};
  if (first == '\n' || (first >= 0x1C && first <= 0x1E)) return {Bidi::EndsParagraph, 1};
  if (first == 0xC2 && byte(at + 1) == 0x85) return {Bidi::EndsParagraph, 2};
  if (first == 0xE2 && byte(at + 1) == 0x80) switch (byte(at + 2)) {
      case 0xA9: return {Bidi::EndsParagraph, 3};
      case 0xAA: case 0xAB: case 0xAD: case 0xAE: return {Bidi::OpensEmbedding, 3};  // LRE RLE LRO RLO
      case 0xAC: return {Bidi::ClosesEmbedding, 3};                                  // PDF
    }
  if (first == 0xE2 && byte(at + 1) == 0x81) switch (byte(at + 2)) {
      case 0xA6: case 0xA7: case 0xA8: return {Bidi::OpensIsolate, 3};  // LRI RLI FSI
      case 0xA9: return {Bidi::ClosesIsolate, 3};                       // PDI
    }
  return {Bidi::Other, 1};
}

}  // namespace

std::string Isolated(const std::string& text) {
  static const std::string LeftToRightMark = "\u200E", FirstStrongIsolate = "\u2068", PopIsolate = "\u2069",
                           PopEmbedding = "\u202C";
  std::string result, paragraph;
  std::vector<Bidi> open;  // what the paragraph opened and has not closed, innermost last
  const auto endParagraph = [&] {
    if (!paragraph.empty()) {
      result += LeftToRightMark + FirstStrongIsolate + paragraph;
      for (auto mark = open.rbegin(); mark != open.rend(); ++mark)
        result += *mark == Bidi::OpensIsolate ? PopIsolate : PopEmbedding;
      result += PopIsolate;
    }
    paragraph.clear();
    open.clear();
  };
  for (size_t at = 0; at < text.size();) {
    const auto [kind, length] = BidiAt(text, at);
    const std::string_view character(text.data() + at, length);
    at += length;
    switch (kind) {
      case Bidi::EndsParagraph:
        // A new paragraph starts afresh in every reader: nothing opened before it reaches it.
        endParagraph();
        result += character;
        continue;
      case Bidi::OpensEmbedding:
      case Bidi::OpensIsolate:
        open.push_back(kind);
        break;
      case Bidi::ClosesEmbedding:
        // It closes only an embedding opened inside the innermost open isolate.
        if (open.empty() || open.back() != Bidi::OpensEmbedding) continue;
        open.pop_back();
        break;
      case Bidi::ClosesIsolate: {
        // It closes the innermost open isolate with every embedding inside it, and without one
        // it would close the wrapper.
        const auto isolate = std::find(open.rbegin(), open.rend(), Bidi::OpensIsolate);
        if (isolate == open.rend()) continue;
        open.erase(std::prev(isolate.base()), open.end());
        break;
      }
      case Bidi::Other:
        break;
    }
    paragraph += character;
  }
  endParagraph();
  return result;
}

}  // namespace fw
