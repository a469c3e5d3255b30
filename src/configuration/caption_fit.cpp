#include "configuration/caption_fit.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace lumora {

namespace {

// Room kept free between a grown caption and the control next to it.
constexpr int kNeighbourGap = 4;
// Room kept free between a caption and the edge of a window widened for it.
constexpr int kWindowMargin = 8;
// The smallest type a caption is set in to show whole.
constexpr double kSmallestPointSize = 6.0;

enum class Growth { rightwards, leftwards, both_ways };

Growth growth_of(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight) return Growth::leftwards;
    if (horizontal & Qt::AlignHCenter) return Growth::both_ways;
  }
  return Growth::rightwards;
}

bool shares_row(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The boundaries a caption growing out of `designed` may reach without covering a sibling in
// its row. Hidden siblings count too: a mode switch may show them.
struct Room {
  int left = 0;
  int right = INT_MAX;  // one past the last free pixel
};

Room room_beside(const QWidget& control, const QRect& designed) {
  Room room;
  const QWidget* parent = control.parentWidget();
  if (parent == nullptr) return room;
  for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (sibling == &control || sibling->isWindow()) continue;
    const QRect other = sibling->geometry();
    if (!shares_row(other, designed)) continue;
    if (other.left() > designed.right())
      room.right = std::min(room.right, other.left() - kNeighbourGap);
    if (other.right() < designed.left())
      room.left = std::max(room.left, other.right() + 1 + kNeighbourGap);
  }
  return room;
}

// Widens a window so that a control ending at `right` (one past its last pixel) fits.
void widen_window_for(QWidget& window, int right) {
  const int wanted = right + kWindowMargin;
  if (wanted <= window.width()) return;
  if (window.minimumWidth() == window.maximumWidth()) {
    window.setFixedWidth(wanted);
  } else {
    window.setMinimumWidth(std::max(window.minimumWidth(), wanted));
    window.resize(wanted, window.height());
  }
}

}  // namespace

bool has_caption(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return !label->text().isEmpty();
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) return !box->text().isEmpty();
  if (const auto* option = qobject_cast<const QRadioButton*>(&control))
    return !option->text().isEmpty();
  return false;
}

int caption_width(const QWidget& control) {
  const_cast<QWidget&>(control).ensurePolished();
  return control.sizeHint().width();
}

void fit_caption(QWidget& control, const QRect& designed) {
  const int missing = caption_width(control) - designed.width();
  if (missing <= 0) {
    control.setGeometry(designed);
    return;
  }
  const Room room = room_beside(control, designed);
  int left = designed.left();
  int right = designed.left() + designed.width();  // one past the last pixel
  switch (growth_of(control)) {
    case Growth::rightwards:
      right = std::min(right + missing, room.right);
      break;
    case Growth::leftwards:
      left = std::max(left - missing, room.left);
      break;
    case Growth::both_ways:
      left = std::max(left - missing / 2, room.left);
      right = std::min(right + (missing - missing / 2), room.right);
      break;
  }
  right = std::max(right, designed.left() + designed.width());
  QWidget* parent = control.parentWidget();
  if (parent != nullptr && right > parent->width()) {
    // A window can make room; a frame keeps its designed size.
    if (parent->isWindow()) {
      widen_window_for(*parent, right);
    } else {
      right = std::max(parent->width(), designed.left() + designed.width());
    }
  }
  control.setGeometry(left, designed.top(), right - left, designed.height());
  shrink_to_fit(control);
}

void shrink_to_fit(QWidget& control) {
  // Where no room can be had (a longer language between two neighbours, in a frame), a
  // smaller type shows the whole caption rather than cutting it.
  QFont font = control.font();
  if (font.pointSizeF() <= 0) return;
  while (caption_width(control) > control.width() && font.pointSizeF() > kSmallestPointSize) {
    font.setPointSizeF(std::max(kSmallestPointSize, font.pointSizeF() - 0.5));
    control.setFont(font);
  }
}

void fit_captions(QWidget& container) {
  for (QWidget* control : container.findChildren<QWidget*>()) {
    if (!control->isWindow() && has_caption(*control)) fit_caption(*control, control->geometry());
  }
}

}  // namespace lumora
