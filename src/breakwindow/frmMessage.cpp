#include "breakwindow/frmMessage.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

#include "i18n/words.h"
#include "persistence/clsLogWriter.h"
#include "util/numeric.h"
#include "util/twips.h"

namespace lumora {

namespace {

// The breaks' names, as strBreakType holds them and as the default messages read.
constexpr const char* kMicroPauseName = "Micro Pause";
constexpr const char* kRestBreakName = "Rest Break";
constexpr int kTickMs = 1000;
constexpr int kClientWidthTwips = 4035;
constexpr int kClientHeightTwips = 1425;
// What the designed outer height adds to the client area: title bar and borders.
constexpr int kNonClientHeightTwips = frmMessage::kTallHeightTwips - kClientHeightTwips;
// The message stays red for this many ticks after a reset before it turns black.
constexpr std::int16_t kFlashTicks = 2;
// The designed rectangles of the two labels, twips.
constexpr int kLabelLeftTwips = 120;
constexpr int kLabelWidthTwips = 3855;
constexpr int kMessageTopTwips = 120;
constexpr int kMessageHeightTwips = 375;
constexpr int kPreviousTopTwips = 600;
constexpr int kPreviousHeightTwips = 735;
// The countdown band under the designed area: the countdown line, then the strip; pixels.
constexpr int kLineToStripGapPx = 2;
constexpr int kStripHeightPx = 8;
constexpr int kBandBottomGapPx = 4;
// Between the message's text and the Cancel button; pixels.
constexpr int kClearOfCancelPx = 4;
// Between the strip and the Postpone button, and under the button; pixels.
constexpr int kStripToButtonGapPx = 4;
constexpr int kButtonBottomGapPx = 4;

QRect twips_rect(int left, int top, int width, int height) {
  return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width),
          twips_to_pixels(height)};
}

QFont tahoma(bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

QString qt_text(const std::string& text) { return QString::fromStdString(text); }

// The height `label` needs to show all of its text, wrapped at `width`.
int needed_height(const QLabel& label, int width) {
  const QMargins margins = label.contentsMargins();
  const int text_width = std::max(1, width - margins.left() - margins.right());
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect text =
      label.fontMetrics().boundingRect(QRect(0, 0, text_width, 100000), flags, label.text());
  return std::max(label.heightForWidth(width), text.height() + margins.top() + margins.bottom());
}

// The widest word of the label's text, which wrapping cannot break.
int widest_word(const QLabel& label) {
  int widest = 0;
  for (const QString& word :
       label.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    widest = std::max(widest, label.fontMetrics().horizontalAdvance(word));
  }
  return widest;
}

std::int16_t whole_minutes_below(double seconds) {
  return static_cast<std::int16_t>(std::floor(seconds / 60.0));
}

}  // namespace

frmMessage::frmMessage(clsLumora& oUser, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      oUser_(oUser),
      clock_(clock) {
  setObjectName(QStringLiteral("frmMessage"));
  setWindowTitle(tr("Lumora Message"));
  setFont(tahoma(false));

  lblMessage = new QLabel(QStringLiteral("Label1"), this);
  lblMessage->setObjectName(QStringLiteral("lblMessage"));
  lblMessage->setFont(tahoma(true));
  lblMessage->setWordWrap(true);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setGeometry(
      twips_rect(kLabelLeftTwips, kMessageTopTwips, kLabelWidthTwips, kMessageHeightTwips));

  lblPrevious = new QLabel(QStringLiteral("Label1"), this);
  lblPrevious->setObjectName(QStringLiteral("lblPrevious"));
  lblPrevious->setWordWrap(true);
  lblPrevious->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPrevious->setGeometry(
      twips_rect(kLabelLeftTwips, kPreviousTopTwips, kLabelWidthTwips, kPreviousHeightTwips));

  // Made after the labels so it lies above the message label it overlaps.
  btnCancel = new QPushButton(tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(twips_rect(2975, 95, 975, 375));
  // A longer language's caption widens the button to the left; its right edge stays. In
  // English it keeps its designed size.
  const int wider = btnCancel->sizeHint().width() - btnCancel->width();
  if (!words::english_interface() && wider > 0)
    btnCancel->setGeometry(btnCancel->geometry().adjusted(-wider, 0, 0, 0));
  btnCancel->setAccessibleName(tr("Cancel"));
  btnCancel->setAccessibleDescription(tr("End this break now"));
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

  // Under the countdown band, so it covers nothing of the designed area.
  btnPostpone = new QPushButton(tr("Postpone 5 minutes"), this);
  btnPostpone->setObjectName(QStringLiteral("btnPostpone"));
  btnPostpone->setAccessibleDescription(tr("Put this break off; it comes back in 5 minutes"));
  btnPostpone->setVisible(false);
  connect(btnPostpone, &QPushButton::clicked, this, [this] { btnPostpone_Click(); });

  // Placed by lay_out, under whichever designed height is shown.
  lblCountdown = new QLabel(this);
  lblCountdown->setObjectName(QStringLiteral("lblCountdown"));
  lblCountdown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblCountdown->setWordWrap(true);  // a break of hours from a hand-edited hive needs two lines
  prgRemaining = new QProgressBar(this);
  prgRemaining->setObjectName(QStringLiteral("prgRemaining"));
  prgRemaining->setTextVisible(false);
  prgRemaining->setAccessibleName(tr("Time left"));

  timMessage = new QTimer(this);
  timMessage->setObjectName(QStringLiteral("timMessage"));
  timMessage->setInterval(kTickMs);
  connect(timMessage, &QTimer::timeout, this, [this] { timMessage_Timer(); });

  set_window_height_twips(kTallHeightTwips);
}

frmMessage::~frmMessage() = default;

void frmMessage::open_break(const BreakRequest& request) {
  breakStart = request.breakStart;
  breakType = request.breakType;
  secsDuration = request.secsDuration;
  strMessage = request.strMessage;
  btnCancel->setVisible(request.cancel);
  breakManual = request.breakManual;
  // A break the user asked for is never put off.
  btnPostpone->setVisible(request.postpone && breakManual == kFlagFalse);
  postponed_before_ = request.postponed;
  const QString previous_line = fill_break_texts();
  lblMessage->setText(shown_message());
  lblMessage->setAccessibleName(shown_message());
  setWindowTitle(shown_type());
  if (!previous_line.isEmpty()) lblPrevious->setText(previous_line);
  // Out of sight in the short window, so a screen reader does not read an old line either.
  lblPrevious->setVisible(!previous_line.isEmpty());
  secsRemaining = secsDuration;
  secsActual = 0;
  breakActive = kFlagTrue;
  show_countdown();
  // Laid out with this break's texts in place, so each shows whole.
  countdown_lines_height_ = 0;
  set_window_height_twips(previous_line.isEmpty() ? kShortHeightTwips : kTallHeightTwips);
  oUser_.oFunctions().f_settopmostwindow(static_cast<WindowHandle>(winId()), true);
  timMessage->setInterval(kTickMs);
  timMessage->start();
  centre_on_pointer_screen();
  show();
}

void frmMessage::show_countdown() {
  //: Under the break's message: "20 seconds remaining"
  const QString left = tr("%1 remaining").arg(words::duration(secsRemaining, false));
  if (lblCountdown->text() != left) {
    lblCountdown->setText(left);
    // A longer text may need another line: the band grows, and keeps that height for the
    // rest of the break rather than jumping back.
    if (needed_height(*lblCountdown, lblCountdown->width()) > lblCountdown->height()) lay_out();
  }
  const int whole = std::max(1, static_cast<int>(std::lround(secsDuration)));
  prgRemaining->setRange(0, whole);
  prgRemaining->setValue(std::clamp(static_cast<int>(std::lround(secsRemaining)), 0, whole));
}

QString frmMessage::fill_break_texts() {
  const QString longest = words::engine_text(oUser_.stats_secs_longestbreakenglish, [&] {
    return words::duration(oUser_.stats_secs_longestbreak, false);
  });
  switch (breakType) {
    case kMicroPause: {
      strBreakType = kMicroPauseName;
      strBreakUser = oUser_.break1_message();
      const QString last = words::last_break_line(
          kMicroPause, oUser_.stats_last_micropauseendenglish, oUser_.stats_last_micropauseendnote,
          oUser_.stats_last_micropauseend);
      if (last.isEmpty()) return {};
      //: The break window: "Last Micro Pause ended at 10:21. Longest break since then was 1
      //: minute."; %1 is that first sentence, %2 the rest
      if (breakManual != kFlagFalse)
        return tr("%1. Longest break since then was %2.").arg(last, longest);
      return tr("%1. Longest break since then was %2 (2 minutes required).").arg(last, longest);
    }
    case kRestBreak: {
      strBreakType = kRestBreakName;
      strBreakUser = oUser_.break2_message();
      const QString last = words::last_break_line(kRestBreak, oUser_.stats_last_restbreakendenglish,
                                                  oUser_.stats_last_restbreakendnote,
                                                  oUser_.stats_last_restbreakend);
      if (last.isEmpty()) return {};
      return tr("%1. Longest break since then was %2.").arg(last, longest);
    }
    default:
      strBreakType.clear();
      return {};
  }
}

QString frmMessage::shown_type() const {
  return strBreakType.empty() ? QString() : words::break_type(breakType);
}

QString frmMessage::shown_message() const {
  // The message as the settings give it by default is the break's own name, and reads in
  // the user's language; a message of the user's own stands as written.
  if (breakType == kMicroPause && strBreakUser == kMicroPauseName)
    return words::break_type(kMicroPause);
  if (breakType == kRestBreak && strBreakUser == kRestBreakName)
    return words::break_type(kRestBreak);
  return qt_text(strBreakUser);
}

void frmMessage::timMessage_Timer() {
  //: The break window's title: "Micro Pause 20 seconds remaining"
  setWindowTitle(tr("%1 %2 remaining").arg(shown_type(), words::duration(secsRemaining, false)));
  show_countdown();
  if (message_colour_ != QColor(0, 0, 0)) {
    if (flashCount_ > kFlashTicks) {
      set_message_colour(QColor(0, 0, 0));
      flashCount_ = 0;
    }
    ++flashCount_;
  }
  secsRemaining -= 1;
  secsActual += 1;
  if (secsRemaining < 0) {
    if (listener_) listener_->break_time_over();
    breakEnd();
  }
}

void frmMessage::secsRemainingReset() {
  set_message_colour(QColor(255, 0, 0));
  secsRemaining = secsDuration;
}

void frmMessage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isMinimized() || breakActive == kFlagFalse)
    return;
  // After the state change is over, as the platform may still be hiding the window.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (breakActive == kFlagFalse) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
      },
      Qt::QueuedConnection);
}

void frmMessage::btnCancel_Click() { breakEnd(); }

void frmMessage::btnPostpone_Click() {
  if (breakActive == kFlagFalse || btnPostpone->isHidden()) return;
  // Not taken, so neither the last-break time nor the day's table changes.
  if (!oUser_.postpone_break(breakType, postponed_before_)) {
    btnPostpone->setVisible(false);
    lay_out();
    return;
  }
  secsDuration = 0;
  close_break();
}

void frmMessage::unload() {
  timMessage->stop();
  hide();
}

void frmMessage::closeEvent(QCloseEvent* event) {
  if (breakActive == kFlagFalse) {
    event->accept();
    return;
  }
  if (!btnCancel->isHidden()) {
    btnCancel_Click();
    event->accept();
  } else {
    event->ignore();
  }
}

void frmMessage::breakEnd() {
  const std::int16_t iMinsOver = whole_minutes_below(secsActual - 1);
  const std::int16_t iMinsUnder = whole_minutes_below(secsDuration - secsActual - 1);
  clsLogWriter& log = oUser_.oLogWriter();
  log.writeData("iMinsOver = " + std::to_string(iMinsOver) + ")");
  log.writeData("iMinsUnder = " + std::to_string(iMinsUnder) + ")");
  log.writeData("secsActual = " + number_text(secsActual) + ")");
  log.writeData("secsDuration = " + number_text(secsDuration) + ")");

  // A schedule that cannot be moved must not keep the break running and the user
  // interface locked: report it and finish the break all the same.
  try {
    if (iMinsOver >= 1) {
      const auto insert_point = static_cast<std::int16_t>(breakStart + 1);
      log.writeData("Calling frmStatistics.oUser.schedule_insert (" + std::to_string(insert_point) +
                    ", " + std::to_string(iMinsOver) + ")");
      oUser_.schedule_insert(insert_point, iMinsOver);
    }
    if (breakManual == kFlagFalse && iMinsUnder >= 1) {
      log.writeData("Calling frmStatistics.oUser.schedule_remove (" + std::to_string(iMinsUnder) +
                    ")");
      oUser_.schedule_remove(iMinsUnder);
    }
  } catch (const std::exception& error) {
    std::cerr << "lumora: the break schedule could not be moved after the break: " << error.what()
              << '\n';
  }

  secsDuration = 0;
  record_break_end();
  close_break();
}

void frmMessage::close_break() {
  breakActive = kFlagFalse;
  timMessage->stop();
  if (listener_) listener_->break_ended();
  hide();
}

void frmMessage::record_break_end() {
  const bool micro_pause = breakType == kMicroPause;
  double& end = micro_pause ? oUser_.stats_last_micropauseend : oUser_.stats_last_restbreakend;
  std::string& text =
      micro_pause ? oUser_.stats_last_micropauseendenglish : oUser_.stats_last_restbreakendenglish;
  std::int16_t& note =
      micro_pause ? oUser_.stats_last_micropauseendnote : oUser_.stats_last_restbreakendnote;
  note = kBreakNoteEnded;
  end = clock_.now_serial();
  const LocalTime stored = from_serial_date(end);
  text = std::string(micro_pause ? "Last Micro Pause ended at " : "Last Rest Break ended at ") +
         clsFunctions::f_mins2hhmm(static_cast<std::int16_t>(stored.hour * 60 + stored.minute));
}

void frmMessage::set_window_height_twips(int twips) {
  height_twips_ = twips;
  lay_out();
}

void frmMessage::lay_out() {
  // The designed rectangles, each grown downwards where its text needs more lines than it
  // holds; what lies below moves down with it. The heights are outer heights; the title bar
  // and borders take their designed share.
  keep_message_clear_of_cancel();
  const QRect message =
      twips_rect(kLabelLeftTwips, kMessageTopTwips, kLabelWidthTwips, kMessageHeightTwips);
  const int message_growth =
      std::max(0, needed_height(*lblMessage, message.width()) - message.height());
  lblMessage->setGeometry(message.adjusted(0, 0, 0, message_growth));
  int designed_bottom = twips_to_pixels(height_twips_ - kNonClientHeightTwips) + message_growth;
  QRect previous =
      twips_rect(kLabelLeftTwips, kPreviousTopTwips, kLabelWidthTwips, kPreviousHeightTwips)
          .translated(0, message_growth);
  if (height_twips_ == kTallHeightTwips) {
    // Only the tall window shows the previous-break line.
    const int growth =
        std::max(0, needed_height(*lblPrevious, previous.width()) - previous.height());
    previous.setHeight(previous.height() + growth);
    designed_bottom += growth;
  }
  lblPrevious->setGeometry(previous);
  place_countdown_band(designed_bottom);
}

void frmMessage::keep_message_clear_of_cancel() {
  // Cancel lies over the right end of the message's rectangle, as designed; the text keeps
  // beside it when its words fit there, else it starts under it.
  if (btnCancel->isHidden()) {
    lblMessage->setContentsMargins(0, 0, 0, 0);
    return;
  }
  const QRect message =
      twips_rect(kLabelLeftTwips, kMessageTopTwips, kLabelWidthTwips, kMessageHeightTwips);
  const QRect button = btnCancel->geometry();
  const int beside = message.right() - button.left() + 1 + kClearOfCancelPx;
  if (widest_word(*lblMessage) <= message.width() - beside) {
    lblMessage->setContentsMargins(0, 0, beside, 0);
  } else {
    lblMessage->setContentsMargins(0, button.bottom() + 1 + kClearOfCancelPx - message.top(), 0, 0);
  }
}

void frmMessage::place_countdown_band(int top) {
  // The countdown line across the window, and the strip under it: below the designed area,
  // never over it; the window grows by the band.
  const int left = twips_to_pixels(kLabelLeftTwips);
  const int width = twips_to_pixels(kClientWidthTwips);
  const int inner = width - 2 * left;
  countdown_lines_height_ = std::max(countdown_lines_height_, needed_height(*lblCountdown, inner));
  lblCountdown->setGeometry(left, top, inner, countdown_lines_height_);
  const int strip_top = top + countdown_lines_height_ + kLineToStripGapPx;
  prgRemaining->setGeometry(left, strip_top, inner, kStripHeightPx);
  int band = strip_top + kStripHeightPx + kBandBottomGapPx - top;
  if (!btnPostpone->isHidden()) {
    // Right under the strip, at the right like Cancel; the window grows by its height.
    const QSize button = btnPostpone->sizeHint();
    const int button_top = strip_top + kStripHeightPx + kStripToButtonGapPx;
    btnPostpone->setGeometry(left + inner - button.width(), button_top, button.width(),
                             button.height());
    band = button_top + button.height() + kButtonBottomGapPx - top;
  }
  setFixedSize(width, top + std::max(kCountdownBandPx, band));
}

void frmMessage::set_message_colour(const QColor& colour) {
  message_colour_ = colour;
  QPalette palette = lblMessage->palette();
  palette.setColor(QPalette::WindowText, colour);
  lblMessage->setPalette(palette);
}

void frmMessage::centre_on_pointer_screen() {
  // With several monitors the user is at the one that holds the pointer.
  const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace lumora
