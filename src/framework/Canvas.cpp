/*
 * Passes the widget's mouse presses through Dispatch to the Canvas's MouseDown handler and accepts
 * each press only when the handler reports it handled.
 */
#include "framework/Canvas.h"

#include <QMouseEvent>
#include <QWidget>

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace fw {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // No keyboard focus unless the AcceptFocus design setting gives it strong focus.
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QPoint at = event->position().toPoint();
    bool handled = false;
    Dispatch([&] {
      if (canvas_.MouseDown) handled = canvas_.MouseDown(canvas_, at.x(), at.y());
    });
    // A press with no handler, or whose handler throws, stays unaccepted, so the toolkit passes it
    // to the parent.
    event->setAccepted(handled);
  }

 private:
  Canvas& canvas_;
};

Canvas::Canvas(Window& owner) : Control(owner) { SetWidget(new CanvasWidget(*this, owner.Content())); }

bool Canvas::SetProperty(const std::string& name, const Value& value) {
  if (name == "AcceptFocus") {
    Widget()->setFocusPolicy(AsBool(value, name) ? Qt::StrongFocus : Qt::NoFocus);
    return true;
  }
  return Control::SetProperty(name, value);
}

}  // namespace fw
