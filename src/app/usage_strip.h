#pragma once

#include <QWidget>
#include <string>

namespace lumora {

// Today's usage pattern as a picture: one thin column per minute of the day from 00:00 to
// 24:00, coloured by what the minute holds ("A" keyboard used, "L" running but idle, "X"
// or anything else no data), with the hours 6, 12 and 18 marked.
class UsageStrip final : public QWidget {
  Q_OBJECT

 public:
  explicit UsageStrip(QWidget* parent = nullptr);

  // Takes the day's 1440-character pattern; repaints only when shown.
  void set_pattern(const std::string& pattern);
  const std::string& pattern() const { return pattern_; }

  // The colours of the three kinds of minute.
  static QColor used_colour();
  static QColor idle_colour();
  static QColor no_data_colour();

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string pattern_;
};

}  // namespace lumora
