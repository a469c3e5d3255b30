#include "app/link_label.h"

#include <QEvent>

namespace lumora {

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QLabel::linkActivated, this, [this] { click(); });
  setCaption(caption);
}

void LinkLabel::setCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  render();
}

void LinkLabel::click() {
  if (isEnabled()) emit clicked();
}

void LinkLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) render();
}

void LinkLabel::render() {
  // A disabled link is shown as plain grey text: a blue underlined text that does nothing
  // would mislead.
  if (isEnabled()) {
    setText(QStringLiteral("<a href=\"#\">%1</a>").arg(caption_.toHtmlEscaped()));
  } else {
    setText(caption_.toHtmlEscaped());
  }
}

}  // namespace lumora
