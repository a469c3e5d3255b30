// hInternet_Click: the report page with an account, the sign-up dialogue without one.
#include "app/sign_up_dialogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include "app/frmStatistics.h"
#include "util/clsFunctions.h"
#include "util/numeric.h"

namespace lumora {

namespace {

QString sign_up_words(const char* text) { return QCoreApplication::translate("SignUp", text); }

// Where no host is known the sentences speak of the site without naming it.
QString site_words(const std::optional<std::string>& host) {
  return host ? QString::fromStdString(*host)
              : sign_up_words(QT_TRANSLATE_NOOP("SignUp", "the vendor's web site"));
}

bool starts_with_http(const QString& text) {
  return text.startsWith(QLatin1String("http"), Qt::CaseInsensitive);
}

// Shows one box of the dialogue and answers the button chosen. Plain text, so an address
// typed with "<" or "&" in it is shown as typed.
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                                QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, frmStatistics::dialogue_title(), QString::fromStdString(text), buttons,
                  parent);
  box.setObjectName(QStringLiteral("signUpBox"));
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// How often the waiting box asks the engine whether the service has answered.
constexpr int kAnswerPollMilliseconds = 50;

}  // namespace

const char* const kSignUpPrompt = QT_TRANSLATE_NOOP(
    "SignUp", "Please provide an e-mail address for your account information to be sent to.");
const char* const kSignUpInvalidAddress =
    QT_TRANSLATE_NOOP("SignUp", "The e-mail address supplied does not appear to be valid.");
const char* const kSignUpFailed = QT_TRANSLATE_NOOP(
    "SignUp", "Online reporting tools could not be acquired.\nPlease try again later.");
const char* const kSignUpWaiting =
    QT_TRANSLATE_NOOP("SignUp", "Waiting for the online-reporting service to answer...");

std::optional<std::string> vendor_site_host(const std::string& report_address) {
  QString text = QString::fromStdString(report_address).trimmed();
  if (text.isEmpty()) return std::nullopt;
  // The browser is handed the address with "http://" in front unless it begins with "http".
  if (!starts_with_http(text)) text.prepend(QLatin1String("http://"));
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  const QString host = url.host();
  if (host.isEmpty()) return std::nullopt;
  return host.toStdString();
}

std::string sign_up_terms_question(const std::optional<std::string>& host) {
  //: %1 is the vendor's web site (its host name)
  return QCoreApplication::translate("SignUp",
                                     "I have read and accept the disclaimers, terms and conditions "
                                     "for use \nas defined on the download section of %1")
      .arg(site_words(host))
      .toStdString();
}

std::string sign_up_success(const std::optional<std::string>& host, const std::string& email) {
  //: %1 is the vendor's web site (its host name), %2 the e-mail address the user typed
  return QCoreApplication::translate(
             "SignUp",
             "Online reporting tools have been successfully acquired.\n\n"
             "There are several ways to access Lumora online reporting.\n\n"
             "> Choose 'Online Reporting' from the Keyboard Usage area of Lumora\n"
             "> Right click over the Lumora taskbar icon and choose 'Online Reporting'\n"
             "> Login to %1 using the credentials sent to '%2'")
      .arg(site_words(host), QString::fromStdString(email))
      .toStdString();
}

QString frmStatistics::dialogue_title() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void frmStatistics::hInternet_Click() {
  catch_up();
  // The tray menu calls this outside any guard of its own.
  guarded("Online Reporting", [&] {
    if (!oUser_) return;
    const auto number = parse_number(oUser_->name_internet);
    if (!number) return;
    if (*number > 0) {
      if (built_) hInternet->url = oUser_->web_URL_report();
      return;
    }
    // This click opens nothing in the browser, whatever the dialogue's outcome.
    if (built_) hInternet->url.clear();
    // The tray menu stays usable while the dialogue's boxes are open; one dialogue at a time.
    if (sign_up_open_) return;
    sign_up_open_ = true;
    const auto closed = qScopeGuard([this] { sign_up_open_ = false; });
    run_sign_up_dialogue();
  });
}

void frmStatistics::run_sign_up_dialogue() {
  std::string email = QInputDialog::getText(this, dialogue_title(), sign_up_words(kSignUpPrompt),
                                            QLineEdit::Normal, QString())
                          .toStdString();
  if (!clsFunctions::f_validate_email(email)) {
    ask(this, QMessageBox::Warning, sign_up_words(kSignUpInvalidAddress).toStdString(),
        QMessageBox::Ok);
    return;
  }
  const std::optional<std::string> host = vendor_site_host(oUser_->web_URL_authenticate);
  if (ask(this, QMessageBox::Question, sign_up_terms_question(host),
          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return;
  }
  const std::optional<double> answer = request_account(email);
  if (!answer || !oUser_) return;
  const double account = *answer;

  QMessageBox::Icon icon = QMessageBox::Critical;
  std::string outcome = sign_up_words(kSignUpFailed).toStdString();
  // A window not built yet takes the caption from the account when it is.
  if (account <= 0) {
    if (built_) hInternet->setCaption(tr("Free Online Tools"));
  } else {
    oUser_->settings_save();
    outcome = sign_up_success(host, email);
    icon = QMessageBox::Information;
    if (built_) hInternet->setCaption(tr("Online Reporting"));
    GUI_1minuteUpdate();
  }
  ask(this, icon, outcome, QMessageBox::Ok);
}

std::optional<double> frmStatistics::request_account(const std::string& email) {
  oUser_->web_new_start(email);
  // A request that could not go out at all (offline, no address) has its answer at once.
  std::optional<double> account = oUser_->web_new_result();
  if (account) return account;

  QProgressDialog box(this);
  box.setObjectName(QStringLiteral("signUpWaiting"));
  box.setWindowTitle(dialogue_title());
  box.setLabelText(sign_up_words(kSignUpWaiting));
  box.setCancelButtonText(tr("Cancel"));
  box.setRange(0, 0);  // no steps to count: a moving bar
  box.setAutoClose(false);
  box.setAutoReset(false);
  QObject::connect(&box, &QProgressDialog::canceled, &box, &QDialog::reject);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &box, [&] {
    if (!oUser_) {
      box.reject();
    } else if ((account = oUser_->web_new_result())) {
      box.accept();
    }
  });
  poll.start(kAnswerPollMilliseconds);
  box.exec();
  poll.stop();
  // Cancelled, closed or shut down: the request is abandoned and nothing is stored.
  if (!account && oUser_) oUser_->web_new_cancel();
  return account;
}

}  // namespace lumora
