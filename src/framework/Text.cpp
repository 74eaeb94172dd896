#include "framework/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fw {

std::string Str(int value) { return std::to_string(value); }

std::string Str(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

double Val(const std::string& text) {
  const char* begin = text.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(value)) return 0;
  // Hexadecimal and exponent-free words such as "inf" are not numbers here.
  for (const char* p = begin; p < end; ++p)
    if (*p == 'x' || *p == 'X' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N') return 0;
  return value;
}

std::string Format(double value, const std::string& pattern) {
  long long whole = std::llabs(static_cast<long long>(std::llround(value)));
  std::string digits = whole == 0 ? "" : std::to_string(whole);
  int zeros = 0;
  for (char c : pattern)
    if (c == '0') ++zeros;
  while (static_cast<int>(digits.size()) < zeros) digits.insert(digits.begin(), '0');
  return (value < 0 && !digits.empty() ? "-" : "") + digits;
}

namespace {

// Texts are UTF-8; positions and lengths count characters (code points). Each byte belongs to
// exactly one character: a lead byte takes the continuation bytes that follow it, and a byte
// that fits nowhere counts as a character of its own.
size_t NextCharacter(const std::string& text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t next = at + 1;
  while (next < text.size() && next < at + length && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return next;
}

// The byte offset of the character with the 0-based index, or the text's size past its end.
size_t ByteOffset(const std::string& text, int index) {
  size_t at = 0;
  for (int i = 0; i < index && at < text.size(); ++i) at = NextCharacter(text, at);
  return at;
}

// The number of characters in the text's first bytes.
int CharactersIn(const std::string& text, size_t bytes) {
  int count = 0;
  for (size_t at = 0; at < bytes && at < text.size(); at = NextCharacter(text, at)) ++count;
  return count;
}

}  // namespace

int Len(const std::string& text) { return CharactersIn(text, text.size()); }

std::string Left(const std::string& text, int count) {
  if (count <= 0) return {};
  return text.substr(0, ByteOffset(text, count));
}

std::string Right(const std::string& text, int count) {
  if (count <= 0) return {};
  const int length = Len(text);
  if (count >= length) return text;
  return text.substr(ByteOffset(text, length - count));
}

std::string Mid(const std::string& text, int start) { return Mid(text, start, Len(text)); }

std::string Mid(const std::string& text, int start, int count) {
  if (start < 1 || count <= 0) return {};
  const size_t from = ByteOffset(text, start - 1);
  if (from >= text.size()) return {};
  const size_t to = ByteOffset(text.substr(from), count);
  return text.substr(from, to);
}

int InStr(const std::string& source, const std::string& find) { return InStr(1, source, find); }

int InStr(int start, const std::string& source, const std::string& find) {
  if (find.empty() || start < 1) return 0;
  const size_t from = ByteOffset(source, start - 1);
  if (from >= source.size()) return 0;
  const size_t at = source.find(find, from);
  return at == std::string::npos ? 0 : CharactersIn(source, at) + 1;
}

std::string NthField(const std::string& text, const std::string& separator, int n) {
  if (n < 1 || separator.empty()) return {};
  size_t from = 0;
  for (int field = 1; field < n; ++field) {
    size_t at = text.find(separator, from);
    if (at == std::string::npos) return {};
    from = at + separator.size();
  }
  size_t end = text.find(separator, from);
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

int ToInt32(double value) {
  if (std::isnan(value)) return 0;
  double cut = std::trunc(value);
  if (cut > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (cut < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(cut);
}

}  // namespace fw
