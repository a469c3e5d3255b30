#pragma once

// Answers the modal boxes a handler opens, one after the other, as a user would: a timer
// finds each new modal window through QApplication::activeModalWidget() while the box's
// own event loop runs, writes down what it showed, and presses a button.

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace lumora::test {

// What one modal window showed.
struct SeenBox {
  std::string kind;  // "input", "message" or "other"
  std::string title;
  std::string text;          // the prompt of an input box
  std::string initial_text;  // an input box's default text
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  Qt::TextFormat format = Qt::AutoText;
};

class ModalAnswers {
 public:
  using Answer = std::function<void(QWidget*)>;

  // Types the text into the input box and presses OK.
  static Answer type(const std::string& text) {
    return [text](QWidget* w) {
      auto* input = qobject_cast<QInputDialog*>(w);
      if (!input) {
        w->close();
        return;
      }
      input->setTextValue(QString::fromStdString(text));
      input->accept();
    };
  }
  // Presses Cancel in an input box.
  static Answer cancel() {
    return [](QWidget* w) {
      if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->reject();
      } else {
        w->close();
      }
    };
  }
  // Presses the button of a message box.
  static Answer press(QMessageBox::StandardButton button) {
    return [button](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->button(button)) {
        box->button(button)->click();
      } else {
        w->close();
      }
    };
  }

  explicit ModalAnswers(std::vector<Answer> answers) : answers_(answers.begin(), answers.end()) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }

  // Every modal window seen, in order. A window beyond the answers given is closed and
  // still listed, so a test sees an unexpected box.
  const std::vector<SeenBox>& seen() const { return seen_; }

  // A box that says the program waits (objectName "signUpWaiting") closes by itself when
  // the wait is over, however soon that is, so it takes none of the answers: it is listed
  // here, and `action` (nothing unless set) runs once for each such box.
  void on_waiting(Answer action) { on_waiting_ = std::move(action); }
  const std::vector<SeenBox>& waiting_seen() const { return waiting_seen_; }
  // Presses Cancel in a waiting box.
  static Answer cancel_waiting() {
    return [](QWidget* w) {
      if (auto* box = qobject_cast<QProgressDialog*>(w)) box->cancel();
    };
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_.data() || !modal->isVisible()) return;
    last_ = modal;
    if (modal->objectName() == QLatin1String("signUpWaiting")) {
      waiting_seen_.push_back(describe(modal));
      if (on_waiting_) on_waiting_(modal);
      return;
    }
    seen_.push_back(describe(modal));
    if (answers_.empty()) {
      cancel()(modal);
      return;
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    answer(modal);
  }

  static SeenBox describe(QWidget* w) {
    SeenBox seen;
    seen.title = w->windowTitle().toStdString();
    if (auto* input = qobject_cast<QInputDialog*>(w)) {
      seen.kind = "input";
      seen.text = input->labelText().toStdString();
      seen.initial_text = input->textValue().toStdString();
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      seen.kind = "message";
      seen.text = box->text().toStdString();
      seen.icon = box->icon();
      seen.buttons = box->standardButtons();
      seen.format = box->textFormat();
    } else if (auto* waiting = qobject_cast<QProgressDialog*>(w)) {
      seen.kind = "waiting";
      seen.text = waiting->labelText().toStdString();
    } else {
      seen.kind = "other";
    }
    return seen;
  }

  std::deque<Answer> answers_;
  std::vector<SeenBox> seen_;
  std::vector<SeenBox> waiting_seen_;
  Answer on_waiting_;
  QPointer<QWidget> last_;
  QTimer timer_;
};

}  // namespace lumora::test
