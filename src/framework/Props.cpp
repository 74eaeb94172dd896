#include "framework/Props.h"

#include "framework/Errors.h"

namespace fw {

namespace {
[[noreturn]] void WrongKind(const std::string& name) {
  throw RuntimeException("design setting " + name + " has a value of the wrong kind");
}
}  // namespace

Props Place(int left, int top, int width, int height) {
  return {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
}

int AsInt(const Value& value, const std::string& name) {
  if (auto* i = std::get_if<int>(&value)) return *i;
  if (auto* d = std::get_if<double>(&value)) return static_cast<int>(*d);
  WrongKind(name);
}

double AsDouble(const Value& value, const std::string& name) {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* i = std::get_if<int>(&value)) return *i;
  WrongKind(name);
}

bool AsBool(const Value& value, const std::string& name) {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  WrongKind(name);
}

const std::string& AsString(const Value& value, const std::string& name) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  WrongKind(name);
}

Color AsColor(const Value& value, const std::string& name) {
  if (auto* c = std::get_if<Color>(&value)) return *c;
  WrongKind(name);
}

const std::vector<std::string>& AsList(const Value& value, const std::string& name) {
  if (auto* l = std::get_if<std::vector<std::string>>(&value)) return *l;
  WrongKind(name);
}

}  // namespace fw
