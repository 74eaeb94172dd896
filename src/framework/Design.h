// A window's controls as data: a design table lists each control's kind, name, index, design
// settings and the binding of its events, in creation order (which is also the stacking and the
// keyboard focus order), and BuildControls makes them on the window from it.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/Control.h"
#include "framework/Props.h"
#include "framework/Window.h"

namespace fw {

// Makes a control of one kind on a window under its name and index.
using ControlKind = Control& (*)(Window&, const std::string& name, int index);

namespace detail {
template <class C>
Control& Make(Window& window, const std::string& name, int index) {
  return window.New<C>(name, index);
}
// The class a pointer to member belongs to.
template <class T>
struct MemberOf;
template <class C, class M>
struct MemberOf<M C::*> {
  using type = C;
};
}  // namespace detail

// The kind of control of class C: fw::Kind<fw::Label>.
template <class C>
constexpr ControlKind Kind = &detail::Make<C>;

// Ties events of a freshly made control to its window's handlers.
using Binding = void (*)(Window&, Control&);

struct ControlDesign {
  ControlKind kind;
  std::string name;
  int index = -1;  // -1 for a control that is no array element
  Props settings;
  Binding bind = nullptr;
};
using DesignTable = std::vector<ControlDesign>;

// The event slot Slot of the control calls the window's handler Handler:
// fw::Bind<&fw::PushButton::Action, &AboutBox::PushButton1_Action>.
template <auto Slot, auto Handler>
void Bind(Window& window, Control& control) {
  using C = typename detail::MemberOf<decltype(Slot)>::type;
  using W = typename detail::MemberOf<decltype(Handler)>::type;
  W& owner = dynamic_cast<W&>(window);
  dynamic_cast<C&>(control).*Slot = [&owner](auto&&... args) {
    return (owner.*Handler)(std::forward<decltype(args)>(args)...);
  };
}

// Several bindings of one control, made in order.
template <Binding... Each>
void BindAll(Window& window, Control& control) {
  (Each(window, control), ...);
}

// The settings of a, followed by those of b: a later setting of the same name wins.
Props Join(Props a, const Props& b);

// Makes every control of the table on the window, in order: each gets its design settings
// (an unknown one throws, naming it) and then its event bindings.
void BuildControls(Window& window, const DesignTable& table);

}  // namespace fw
