#include "framework/BringToFront.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "framework/Window.h"

namespace fw {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using XReply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<uint32_t> Cardinal(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
  return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

// Moves a window of the program's to the desktop the person is on, on an X server whose window
// manager keeps desktops. Activation alone leaves a window on another desktop to the manager,
// which may take the person there, or leave the window where it is without a word.
void ToCurrentDesktop(QWidget& widget) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const auto window = static_cast<xcb_window_t>(widget.winId());
  const XReply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (!geometry) return;
  const xcb_atom_t currentDesktop = Atom(connection, "_NET_CURRENT_DESKTOP");
  const xcb_atom_t windowDesktop = Atom(connection, "_NET_WM_DESKTOP");
  const std::optional<uint32_t> current = Cardinal(connection, geometry->root, currentDesktop);
  if (!current) return;
  constexpr uint32_t EveryDesktop = 0xFFFFFFFF;
  if (const std::optional<uint32_t> on = Cardinal(connection, window, windowDesktop);
      on && (*on == *current || *on == EveryDesktop))
    return;
  xcb_client_message_event_t move{};
  move.response_type = XCB_CLIENT_MESSAGE;
  move.format = 32;
  move.window = window;
  move.type = windowDesktop;
  move.data.data32[0] = *current;
  move.data.data32[1] = 1;  // the request comes from an application
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&move));
  xcb_flush(connection);
}

}  // namespace

bool BringToFront(Window* main) {
  QMainWindow* frame = main != nullptr ? main->Frame() : nullptr;
  // A window still being built shows itself, in front, once it is ready.
  if (frame != nullptr && !frame->isVisible()) frame = nullptr;
  QWidget* dialog = QApplication::activeModalWidget();
  if (frame != nullptr) {
    frame->setWindowState(frame->windowState() & ~Qt::WindowMinimized);
    ToCurrentDesktop(*frame);
    frame->raise();
  }
  // Over the main window, and active: it keeps the rest of the program from input.
  if (dialog != nullptr) {
    ToCurrentDesktop(*dialog);
    dialog->raise();
  }
  if (QWidget* active = dialog != nullptr ? dialog : frame) active->activateWindow();
  return dialog != nullptr;
}

}  // namespace fw
