/*
 * Converts design setting values, held in a variant, to the type a setter needs, and checks names
 * that no window or control handles against a fixed list of inert settings. Each As function
 * returns the matching alternative or throws a RuntimeException naming the setting; AsInt and
 * AsDouble also accept the other numeric kind. Place builds the four position settings in the
 * order Left, Top, Width, Height.
 */
#include "framework/Props.h"

#include <map>

#include "framework/Errors.h"

namespace fw {

namespace {
// Declared noreturn so that each As function can end on this call with no return statement after
// it.
[[noreturn]] void WrongKind(const std::string& name) {
  throw RuntimeException("design setting " + name + " has a value of the wrong kind");
}
// The design settings that change nothing on this platform, each with the reason: the one list
// that windows and controls alike consult for a setting they have no behaviour for. A kind of
// window or control that gives one of them a behaviour of its own handles it before this list
// is asked (a text area's BackColor, a canvas's AcceptFocus, a label's Multiline).
const std::map<std::string, const char*>& InertSettings() {
  // Built once, on the first call, as a function-local static; AcceptInert tests only the keys,
  // and the reasons are never read in this file.
  static const std::map<std::string, const char*> inert = {
      // Windows.
      {"Placement", "the program places its windows itself; 0 is the toolkit's default placement"},
      {"MaxWidth", "32000 lies beyond any screen: the toolkit's own limit applies"},
      {"MaxHeight", "32000 lies beyond any screen: the toolkit's own limit applies"},
      {"LiveResize", "the toolkit reports a resize once it has happened, which is when the windows re-lay out"},
      {"FullScreen", "no window of the program opens full screen"},
      {"MenuBarVisible", "a window with a menu bar always shows it"},
      {"Composite", "the toolkit composes every window itself"},
      {"MacProcID", "a frame resource of another platform"},
      {"HasBackColor", "windows and containers keep the platform's standard background"},
      {"BackColor", "windows and containers keep the platform's standard background"},
      // Controls.
      {"TextUnit", "text sizes are always in layout units, unit 0"},
      {"TabIndex", "keyboard focus moves in creation order"},
      {"LockLeft", "windows of fixed size never move their controls; the main window rescales its own"},
      {"LockTop", "windows of fixed size never move their controls; the main window rescales its own"},
      {"LockRight", "windows of fixed size never move their controls; the main window rescales its own"},
      {"LockBottom", "windows of fixed size never move their controls; the main window rescales its own"},
      {"UseFocusRing", "the platform's style draws the keyboard focus its own way"},
      {"ButtonStyle", "every push button is the standard one, style 0"},
      {"DoubleBuffer", "the toolkit always paints through a buffer"},
      {"EraseBackground", "the toolkit always paints the background first"},
      {"AcceptTabs", "only a text area takes the Tab key; other controls pass it on"},
      {"AcceptFocus", "a control without keyboard input never takes the focus"},
      {"Selectable", "labels show text that cannot be selected"},
      {"Styled", "a text area always holds styled text"},
      {"Multiline", "a text area always holds several lines"},
      {"LimitText", "text areas take text of any length, limit 0"},
      {"LineSpacing", "lines are set at the font's own spacing, 1.0"},
      {"Format", "no control formats its text"},
      {"Mask", "no control has an input mask"},
      {"AutoComplete", "a chooser never types ahead into its field: completion stays off"},
  };
  return inert;
}

}  // namespace

// An unknown name throws with the owner in the message, so a misspelt "Captoin" is reported
// together with the owner it was given on; a name on the list returns and changes nothing.
void AcceptInert(const std::string& name, const std::string& owner) {
  if (!InertSettings().contains(name)) throw RuntimeException("unknown design setting " + name + " on " + owner);
}

// Yields four pairs, so applying them in order sets Left first and Height last.
Props Place(int left, int top, int width, int height) {
  return {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
}

int AsInt(const Value& value, const std::string& name) {
  if (auto* i = std::get_if<int>(&value)) return *i;
  // The cast truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
  if (auto* d = std::get_if<double>(&value)) return static_cast<int>(*d);
  WrongKind(name);
}

double AsDouble(const Value& value, const std::string& name) {
  if (auto* d = std::get_if<double>(&value)) return *d;
  // An int widens to double exactly.
  if (auto* i = std::get_if<int>(&value)) return *i;
  WrongKind(name);
}

bool AsBool(const Value& value, const std::string& name) {
  // Numbers are not converted: an int 1 given for a truth setting throws.
  if (auto* b = std::get_if<bool>(&value)) return *b;
  WrongKind(name);
}

const std::string& AsString(const Value& value, const std::string& name) {
  // Returns a reference into the variant, usable only while the Value it came from lives and still
  // holds a string.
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
