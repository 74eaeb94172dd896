#include "framework/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace fw {

std::string Str(int value) { return std::to_string(value); }
std::string Str(long long value) { return std::to_string(value); }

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

int Len(const std::string& text) { return static_cast<int>(text.size()); }

std::string Left(const std::string& text, int count) {
  if (count <= 0) return {};
  return text.substr(0, static_cast<size_t>(count));
}

std::string Right(const std::string& text, int count) {
  if (count <= 0) return {};
  if (count >= Len(text)) return text;
  return text.substr(text.size() - static_cast<size_t>(count));
}

std::string Mid(const std::string& text, int start) { return Mid(text, start, Len(text)); }

std::string Mid(const std::string& text, int start, int count) {
  if (start < 1 || start > Len(text) || count <= 0) return {};
  return text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

int InStr(const std::string& source, const std::string& find) { return InStr(1, source, find); }

int InStr(int start, const std::string& source, const std::string& find) {
  if (find.empty() || start < 1 || start > Len(source)) return 0;
  size_t at = source.find(find, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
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
