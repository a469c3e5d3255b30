#pragma once

#include <QLabel>
#include <QString>
#include <string>

class QEvent;
class QWidget;

namespace lumora {

// A label that reads as a link and opens its target address. Its owner decides what a
// click does and opens `url` afterwards, as the designed link control did.
class LinkLabel final : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& caption, QWidget* parent = nullptr);

  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  // The address opened after a click; empty opens nothing.
  std::string url;
  // What a click by the user does (ignored while disabled).
  void click();

 signals:
  void clicked();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  QString caption_;
};

}  // namespace lumora
