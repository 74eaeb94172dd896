// Design settings: a list of name and value pairs, applied in order, so a layout is a table.
#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/Color.h"

namespace fw {

using Value = std::variant<bool, int, double, std::string, Color, std::vector<std::string>>;
using Props = std::vector<std::pair<std::string, Value>>;

// The design settings of a control's place: left, top, width and height.
Props Place(int left, int top, int width, int height);

// A setting read as a number, a truth value or a text; a RuntimeException when it is of another kind.
int AsInt(const Value& value, const std::string& name);
double AsDouble(const Value& value, const std::string& name);
bool AsBool(const Value& value, const std::string& name);
const std::string& AsString(const Value& value, const std::string& name);
Color AsColor(const Value& value, const std::string& name);
const std::vector<std::string>& AsList(const Value& value, const std::string& name);

// A design setting that a window or control kind has no behaviour for: accepted when it is one
// of the settings that deliberately change nothing on this platform, else a RuntimeException
// naming it, so that a misspelt setting in a design table cannot pass unnoticed.
void AcceptInert(const std::string& name, const std::string& owner);

}  // namespace fw
