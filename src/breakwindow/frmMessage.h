#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <string>

#include "engine/clsLumora.h"
#include "platform/clock.h"
#include "platform/window_services.h"

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace lumora {

// The owner of the break window (the main window). When a break ends, the window calls
// break_ended after it has reported the break to the engine and before it hides itself;
// the owner then enables what it locked for the break, in its own order, and gives the
// tray its idle icon back (ShellTrayModifyIcon).
class BreakEndListener {
 public:
  virtual ~BreakEndListener() = default;
  virtual void break_ended() = 0;
  // The countdown has run out: the break was taken in full (not cancelled, not put off).
  // Called just before the break ends.
  virtual void break_time_over() {}
};

// What the dispatcher asks for when a break falls due.
struct BreakRequest {
  std::int16_t breakType = kNoBreak;      // 1 Micro Pause, 2 Rest Break
  std::int16_t breakStart = 0;            // minute of the day the window is shown
  double secsDuration = 0;                // nominal length, seconds
  std::string strMessage;                 // the engine's text for the break (not shown)
  bool cancel = true;                     // whether Cancel is offered
  bool postpone = false;                  // whether "Postpone 5 minutes" is offered
  int postponed = 0;                      // how often this break was put off already
  std::int16_t breakManual = kFlagFalse;  // the user asked for this break
};

// The break message window: announces a due break, counts it down once a second,
// restarts the count on keyboard use and, at the end or on Cancel, reports the break to
// the engine. Create it once for the life of the program; it only shows and hides, and
// its fields keep their values after it is hidden.
class frmMessage : public QWidget {
  Q_OBJECT

 public:
  // Outer window heights in twips: with and without the previous-break line.
  static constexpr int kTallHeightTwips = 1905;
  static constexpr int kShortHeightTwips = 1035;
  // The band under the designed area that shows the countdown inside the window, since
  // window managers cut long captions: the countdown line and the strip under it; pixels,
  // at least (a countdown of hours may need a second line).
  static constexpr int kCountdownBandPx = 30;

  // oUser: the engine the break is reported to (it outlives the window); clock: the
  // time recorded as the end of the break.
  frmMessage(clsLumora& oUser, const Clock& clock, QWidget* parent = nullptr);
  ~frmMessage() override;

  // Who is told when the break has ended; null for nobody.
  void set_break_end_listener(BreakEndListener* listener) { listener_ = listener; }

  // --- the record open_break fills and the other windows read ---
  std::int16_t breakActive = kFlagFalse;  // a break window is running
  std::int16_t breakType = kNoBreak;      // 1 Micro Pause, 2 Rest Break
  std::int16_t breakStart = 0;            // minute of the day the window was shown
  std::int16_t breakManual = kFlagFalse;  // the user asked for this break
  std::string strMessage;                 // the engine's text for the break (not shown)
  std::string strBreakType;               // "Micro Pause", "Rest Break" or empty
  std::string strBreakUser;               // the user's message, shown in lblMessage
  double secsDuration = 0;                // nominal length, seconds
  double secsRemaining = 0;               // the countdown, seconds
  double secsActual = 0;                  // seconds counted so far, restarts included

  // --- controls (objectName = the member's name) ---
  QLabel* lblMessage = nullptr;
  QLabel* lblPrevious = nullptr;
  QPushButton* btnCancel = nullptr;
  // Puts the break off for five minutes; under the countdown, where the request allows it.
  QPushButton* btnPostpone = nullptr;
  QTimer* timMessage = nullptr;
  // The countdown as the caption words it, and the share of the break still to come.
  QLabel* lblCountdown = nullptr;
  QProgressBar* prgRemaining = nullptr;

  // Takes the request into the record and Cancel, runs the opening steps (texts, height,
  // countdown, top-most, timer) and shows the window without waiting for it.
  void open_break(const BreakRequest& request);
  // One countdown step; timMessage calls it every 1000 ms while the window runs.
  void timMessage_Timer();
  // Restarts the countdown and turns the message red; the heartbeat calls it in each
  // second with keyboard use while breakActive is true.
  void secsRemainingReset();
  // Ends the break early (the Cancel button).
  void btnCancel_Click();
  // Closes the window without the break counting as taken; the engine brings it back in
  // five minutes if it is still needed then (the Postpone button). Should the engine refuse,
  // the break goes on without the button.
  void btnPostpone_Click();
  // Drops a running break without reporting it (program shutdown): stops the countdown
  // and hides the window; the record keeps its values.
  void unload();

  // The outer height in twips the last opening chose (1905 or 1035).
  int window_height_twips() const { return height_twips_; }
  // The explicit text colour of lblMessage; invalid while it still has the default one.
  QColor message_colour() const { return message_colour_; }

 protected:
  // A close request from the window manager counts as Cancel while Cancel is offered and
  // is refused otherwise, so a break never ends without being reported.
  void closeEvent(QCloseEvent* event) override;
  // A running break cannot be minimised: it would hide a break that may not be cancelled.
  void changeEvent(QEvent* event) override;

 private:
  // Reports the break to the engine, tells the owner, hides the window.
  void breakEnd();
  // The first of the opening steps: break texts by breakType; answers the previous-break
  // line (empty for none).
  QString fill_break_texts();
  // The break's name and message as shown, in the user's language.
  QString shown_type() const;
  QString shown_message() const;
  void set_window_height_twips(int twips);
  // Places every control for the texts they hold now, growing the window where they need it.
  void lay_out();
  void keep_message_clear_of_cancel();
  // The countdown line and the strip from `top` (the designed area's bottom) down.
  void place_countdown_band(int top);
  // Stops the countdown, tells the owner, hides the window.
  void close_break();
  void set_message_colour(const QColor& colour);
  void record_break_end();
  void centre_on_pointer_screen();
  void show_countdown();

  clsLumora& oUser_;
  const Clock& clock_;
  BreakEndListener* listener_ = nullptr;
  std::int16_t flashCount_ = 0;  // ticks while the message is not black; never reset on opening
  QColor message_colour_;        // invalid = the label's default colour
  int height_twips_ = kTallHeightTwips;
  int postponed_before_ = 0;        // how often the running break was put off before it came
  int countdown_lines_height_ = 0;  // the countdown line's height in this break; never shrinks
};

}  // namespace lumora
