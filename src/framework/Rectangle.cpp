/*
 * Draws a filled rectangle whose border is painted as four bands, top and left in one colour and
 * bottom and right in another. The paint widget reads the Rectangle's fields directly through
 * friendship.
 */
#include "framework/Rectangle.h"

#include <QPainter>
#include <QWidget>

#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

class RectangleWidget : public QWidget {
 public:
  RectangleWidget(Rectangle& shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQt(shape_.fill_));
    int b = shape_.borderWidth_;
    // The bottom and right bands are drawn last, so at the top-right and bottom-left corners they
    // cover the top and left bands. For example, with b = 2 on a 10 by 10 widget, rows 8–9 and
    // columns 8–9 are filled last.
    if (b <= 0) return;
    int w = width(), h = height();
    painter.fillRect(0, 0, w, b, ToQt(shape_.topLeft_));
    painter.fillRect(0, 0, b, h, ToQt(shape_.topLeft_));
    painter.fillRect(0, h - b, w, b, ToQt(shape_.bottomRight_));
    painter.fillRect(w - b, 0, b, h, ToQt(shape_.bottomRight_));
  }

 private:
  Rectangle& shape_;
};

Rectangle::Rectangle(Window& owner) : Control(owner) { SetWidget(new RectangleWidget(*this, owner.Content())); }

void Rectangle::SetFillColor(Color color) {
  fill_ = color;
  Widget()->update();
}

bool Rectangle::SetProperty(const std::string& name, const Value& value) {
  if (name == "FillColor") SetFillColor(AsColor(value, name));
  else if (name == "BorderWidth") borderWidth_ = AsInt(value, name);
  else if (name == "TopLeftColor") topLeft_ = AsColor(value, name);
  else if (name == "BottomRightColor") bottomRight_ = AsColor(value, name);
  else return Control::SetProperty(name, value);
  Widget()->update();
  return true;
}

}  // namespace fw
