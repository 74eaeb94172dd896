// The built-in help text and where its section headings lie.
#pragma once
#include <string>
#include <vector>

namespace helptext {

// Eleven sections, each a heading line ending in a colon and its body lines, one empty line
// between two sections. Lines end in a carriage return; there is none after the last line.
const std::string& Text();

// The names the text uses that no dictionary knows: the program's and its maker's.
const std::vector<std::string>& OwnWords();

struct Span {
  int start;   // offset of the first character, counted from 0
  int length;  // in characters
};

// The section headings of a text: its first line and every line after an empty line, when
// they are not empty themselves.
std::vector<Span> Headings(const std::string& text);

}  // namespace helptext
