// Text and number helpers. Texts are UTF-8; positions and lengths count characters (code
// points), not bytes. Positions and fields count from 1; InStr gives 0 when nothing is found.
#pragma once
#include <string>

namespace fw {

std::string Str(int value);
// A real number with up to seven significant digits and no trailing zeros: 10 -> "10", 9.9 -> "9.9".
std::string Str(double value);

// The number at the start of the text (leading blanks skipped); 0 when there is none.
double Val(const std::string& text);

// A number laid out by a pattern of '#' (digit, none when leading zero) and '0' (digit always).
std::string Format(double value, const std::string& pattern);

int Len(const std::string& text);
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
std::string Mid(const std::string& text, int start);
std::string Mid(const std::string& text, int start, int count);
int InStr(const std::string& source, const std::string& find);
int InStr(int start, const std::string& source, const std::string& find);
// Field n (from 1) of the text split at every separator; empty when there is no such field.
std::string NthField(const std::string& text, const std::string& separator, int n);

// Real-to-integer store as the program relies on it: the fraction is cut off toward zero.
int ToInt32(double value);

}  // namespace fw
