/*
 * Puts failures and store notices on screen as message boxes, at most one per key.
 * report_handler_failure and show_user_notice share one set of keys, so whichever comes first with
 * a key silences the other's box. Notices from the stores come through the sink, which queues them
 * to the application object's thread, where notice_words picks the language.
 */
#include "app/handler_errors.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QStringList>
#include <iostream>
#include <set>

#include "i18n/words.h"
#include "persistence/user_notices.h"

namespace lumora {
namespace {

std::set<std::string>& keys_shown() {
  static std::set<std::string> shown;
  return shown;
}

int g_boxes_shown = 0;

void show_box(const std::string& text) {
  ++g_boxes_shown;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lumora"),
                              QString::fromStdString(text), QMessageBox::Ok);
  box->setObjectName(QStringLiteral("lumoraFailureBox"));
  // The box has no parent, so closing it is what frees it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace

void report_handler_failure(const std::string& where, const std::string& what,
                            const std::string& key) {
  std::cerr << "lumora: " << where << ": " << what << std::endl;
  // The line on standard error is already written, so a repeat is still logged. With an empty key
  // the text itself serves as the key.
  if (!keys_shown().insert(key.empty() ? what : key).second) return;
  //: A message box: %1 names the part of Lumora, %2 what failed
  show_box(QCoreApplication::translate("Failures",
                                       "Something went wrong (%1):\n%2\n\nLumora keeps running.")
               .arg(QString::fromStdString(where), QString::fromStdString(what))
               .toStdString());
}

void show_user_notice(const std::string& key, const std::string& text) {
  if (!keys_shown().insert(key).second) return;
  // The posted notice carries the sentences to translate; the plain text is shown when none is
  // posted under the key.
  const std::optional<UserNotice> posted = posted_user_notice(key);
  show_box(posted ? notice_words(*posted).toStdString() : text);
}

QString notice_words(const UserNotice& notice) {
  if (words::english_interface() || notice.sentences.empty())
    return QString::fromStdString(notice.text);
  QStringList sentences;
  for (const NoticeSentence& sentence : notice.sentences) {
    QString text = QCoreApplication::translate("UserNotice", sentence.format);
    // Each arg() fills the lowest-numbered place left, so the arguments must be stored in the
    // order of %1, %2.
    for (const std::string& arg : sentence.args) text = text.arg(QString::fromStdString(arg));
    sentences << text;
  }
  //: Joins the sentences of a notice
  return sentences.join(QCoreApplication::translate("UserNotice", " ", "between sentences"));
}

void show_user_notices_in_boxes() {
  set_user_notice_sink([](const UserNotice& notice) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to queue to, and no box is shown.
    if (!app) return;
    // Queued, so a notice posted off the window thread or in the middle of a store's work
    // is shown by the event loop.
    QMetaObject::invokeMethod(
        app, [key = notice.key, text = notice.text] { show_user_notice(key, text); },
        Qt::QueuedConnection);
  });
}

int handler_failure_boxes_shown() { return g_boxes_shown; }

}  // namespace lumora
