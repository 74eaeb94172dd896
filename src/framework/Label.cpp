/*
 * Puts a plain-text QLabel in the window's content area and keeps each property's value in a field
 * beside it, so the getters answer from the fields while the setters also pass the change to the
 * label. SetProperty sends the named properties to these setters and hands any other name to
 * Control.
 */
#include "framework/Label.h"

#include <QLabel>

#include "framework/Dispatch.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

Label::Label(Window& owner) : Control(owner), label_(new QLabel(owner.Content())) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAutoFillBackground(true);
  // Calling SetTextAlign(0) here makes the starting alignment left and top, which differs from a
  // QLabel's default of vertical centring.
  SetWidget(label_);
  SetTextAlign(0);
}

void Label::SetText(const std::string& text) {
  text_ = text;
  label_->setText(QtLineBreaks(ToQt(text)));
}

void Label::SetTextColor(Color color) {
  textColor_ = color;
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, ToQt(color));
  label_->setPalette(palette);
}

void Label::SetTextAlign(int align) {
  textAlign_ = align;
  // Any value other than 1 or 2, such as 5 or -1, shows as left, while textAlign_ keeps the value
  // as given.
  Qt::Alignment horizontal = align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
  label_->setAlignment(horizontal | Qt::AlignTop);
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  label_->setAutoFillBackground(!transparent);
}

void Label::RaiseOpen() {
  // Open is read when the dispatched call runs, not when RaiseOpen is called.
  Dispatch([this] {
    if (Open) Open(*this);
  });
}

bool Label::SetProperty(const std::string& name, const Value& value) {
  if (name == "Text") SetText(AsString(value, name));
  else if (name == "TextColor") SetTextColor(AsColor(value, name));
  else if (name == "TextAlign") SetTextAlign(AsInt(value, name));
  else if (name == "Transparent") SetTransparent(AsBool(value, name));
  else if (name == "Multiline") label_->setWordWrap(AsBool(value, name));
  else return Control::SetProperty(name, value);
  return true;
}

}  // namespace fw
