// The message box the framework shows: the toolkit's box, kept on the screen whatever the length
// of its texts. Private to the framework: it is a Qt widget.
#pragma once
#include <QMessageBox>
#include <QSize>
#include <vector>

#include "framework/private/FramedPlacement.h"

class QLabel;
class QPlainTextEdit;

namespace fw {

// A message box that stays on the screen: when its texts would make it larger than the screen,
// or hold a word too long for it, they are shown in views that scroll instead, so that the buttons
// and every part of the texts are always reachable.
class FittingMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void setVisible(bool visible) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QRect Room() const;
  QLabel* Message() const;
  QLabel* Explanation() const;
  QRect TextsGeometry() const;
  bool CannotFit(const QRect& room) const;
  void ScrollTexts();
  void FitScrolling(const QRect& room, int wanted);
  void KeepFittedSize();
  void Place();
  QMargins Extents() const;
  bool TextCutOff() const;

  FramedPlacement* placement_ = new FramedPlacement(*this);
  QWidget* texts_ = nullptr;           // the column that holds the views, once the texts scroll
  std::vector<const QLabel*> shown_;   // the box's own labels whose texts the views show
  std::vector<QPlainTextEdit*> views_;
  QSize fitted_;  // the box's size around them
};

}  // namespace fw
