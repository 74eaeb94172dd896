#include "framework/FocusSink.h"

#include <QComboBox>
#include <QLineEdit>

namespace fw {

// A read-only field starts no caret blinking when it takes the focus.
FocusSink::FocusSink(Window& owner) : ComboBox(owner) {
  qobject_cast<QComboBox*>(Widget())->lineEdit()->setReadOnly(true);
}

}  // namespace fw
