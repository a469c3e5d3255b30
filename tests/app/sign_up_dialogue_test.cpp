// The online-reporting sign-up dialogue: the real Qt boxes, answered as a user would, and a
// real web service on 127.0.0.1.
#include "app/sign_up_dialogue.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app_fixture.h"
#include "http_recorder.h"
#include "modal_answers.h"
#include "opener_standin.h"

namespace lumora::test {
namespace {

// The test program's file name: every box of the dialogue carries it as its title.
constexpr const char* kTitle = "app_window_test";
constexpr const char* kReportAddress = "https://reports.example.org/report.aspx";

const std::string kTerms =
    "I have read and accept the disclaimers, terms and conditions for use \n"
    "as defined on the download section of ";

std::string success_text(const std::string& site, const std::string& email) {
  return "Online reporting tools have been successfully acquired.\n\n"
         "There are several ways to access Lumora online reporting.\n\n"
         "> Choose 'Online Reporting' from the Keyboard Usage area of Lumora\n"
         "> Right click over the Lumora taskbar icon and choose 'Online Reporting'\n"
         "> Login to " +
         site + " using the credentials sent to '" + email + "'";
}

void expect_input_box(const SeenBox& box) {
  EXPECT_EQ(box.kind, "input");
  EXPECT_EQ(box.title, kTitle);
  EXPECT_EQ(box.text,
            "Please provide an e-mail address for your account information to be sent to.");
  EXPECT_EQ(box.initial_text, "");
}

void expect_message(const SeenBox& box, QMessageBox::Icon icon,
                    QMessageBox::StandardButtons buttons, const std::string& text) {
  EXPECT_EQ(box.kind, "message");
  EXPECT_EQ(box.title, kTitle);
  EXPECT_EQ(box.icon, icon);
  EXPECT_EQ(box.buttons, buttons);
  EXPECT_EQ(box.text, text);
  // Shown as typed: an address with "<" or "&" must not be read as markup.
  EXPECT_EQ(box.format, Qt::PlainText);
}

class SignUpDialogueTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    connectivity_override = &online_;
  }

  // Loads the window with no account and points the engine at the recording service.
  frmStatistics& start_without_account(const std::string& report_address = kReportAddress) {
    frmStatistics& f = start();
    f.oUser().web_URL_register = server.url("/register");
    f.oUser().web_URL_authenticate = report_address;
    return f;
  }

  std::string stored_account() {
    return clsRegistry(hives()).GetStringSetting(
        HKEY_LOCAL_MACHINE, std::string(kRegistryApplication), std::string(kConfigurationSection),
        "config_01", "<none>");
  }

  HttpRecorder server;
  FixedConnectivity online_{true};
};

TEST_F(SignUpDialogueTest, AnAddressThatIsNotValidIsRefusedAndNothingIsSent) {
  frmStatistics& f = start_without_account();
  const struct {
    const char* what;
    ModalAnswers::Answer answer;
    bool from_tray;
  } cases[] = {
      {"cancel", ModalAnswers::cancel(), false},
      {"six characters with @ and .", ModalAnswers::type("a@b.cd"), false},
      {"no @", ModalAnswers::type("anna.example.org"), false},
      {"cancel, from the tray menu", ModalAnswers::cancel(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModalAnswers user({c.answer, ModalAnswers::press(QMessageBox::Ok)});
    if (c.from_tray) {
      f.tray()->popUpMenuOnlineReporting->trigger();
      QCoreApplication::processEvents();  // the item's handler is queued
    } else {
      f.hInternet->click();
    }
    ASSERT_EQ(user.seen().size(), 2u);
    expect_input_box(user.seen()[0]);
    expect_message(user.seen()[1], QMessageBox::Warning, QMessageBox::Ok,
                   "The e-mail address supplied does not appear to be valid.");
  }
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(f.oUser().name_internet, "0");
  EXPECT_EQ(f.hInternet->url, "");
}

TEST_F(SignUpDialogueTest, DecliningTheTermsSendsNothingAndShowsNothingMore) {
  frmStatistics& f = start_without_account();
  // Seven characters with "@" and "." are enough.
  ModalAnswers user({ModalAnswers::type("a@b.cde"), ModalAnswers::press(QMessageBox::No)});
  f.hInternet->click();
  ASSERT_EQ(user.seen().size(), 2u);
  expect_input_box(user.seen()[0]);
  expect_message(user.seen()[1], QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                 kTerms + "reports.example.org");
  EXPECT_TRUE(server.requests().empty());
  EXPECT_EQ(f.oUser().name_internet, "0");
}

TEST_F(SignUpDialogueTest, ARefusedAccountIsReportedAndTheLinkOffersTheToolsAgain) {
  frmStatistics& f = start_without_account();
  server.reply_with({200, "text/xml", dodata_response("-1")});
  f.hInternet->setCaption(QStringLiteral("Online Reporting"));
  ModalAnswers user({ModalAnswers::type("anna@example.org"), ModalAnswers::press(QMessageBox::Yes),
                     ModalAnswers::press(QMessageBox::Ok)});
  f.hInternet->click();
  ASSERT_EQ(user.seen().size(), 3u);
  expect_message(user.seen()[2], QMessageBox::Critical, QMessageBox::Ok,
                 "Online reporting tools could not be acquired.\nPlease try again later.");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "/register");
  EXPECT_NE(requests[0].body.find("<LM3>anna@example.org</LM3>"), std::string::npos)
      << requests[0].body;
  EXPECT_EQ(f.hInternet->caption().toStdString(), "Free Online Tools");
  EXPECT_EQ(f.oUser().name_internet, "0");
  EXPECT_EQ(stored_account(), "0");
}

TEST_F(SignUpDialogueTest, AGrantedAccountIsSavedAndTheUsagePageCountsDownToItsUpdate) {
  frmStatistics& f = start_without_account();
  clock.set({2011, 2, 5, 10, 20, 0});  // twenty minutes after the start
  server.reply_with({200, "text/xml", dodata_response("1234")});
  const std::string email = "anna&<co>@example.org";
  ModalAnswers user({ModalAnswers::type(email), ModalAnswers::press(QMessageBox::Yes),
                     ModalAnswers::press(QMessageBox::Ok)});
  f.hInternet->click();
  ASSERT_EQ(user.seen().size(), 3u);
  expect_message(user.seen()[1], QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                 kTerms + "reports.example.org");
  expect_message(user.seen()[2], QMessageBox::Information, QMessageBox::Ok,
                 success_text("reports.example.org", email));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find("<LM3>anna&amp;&lt;co&gt;@example.org</LM3>"), std::string::npos);
  EXPECT_EQ(f.oUser().name_internet, "1234");
  EXPECT_EQ(stored_account(), "1234");
  EXPECT_EQ(f.hInternet->caption().toStdString(), "Online Reporting");
  EXPECT_EQ(f.lblNextInternetUpdate->text().toStdString(), "Next update in 15 minutes");
  EXPECT_EQ(f.hInternet->url, "");  // the sign-up click opens nothing in the browser
}

TEST_F(SignUpDialogueTest, WithoutAReportAddressTheMessagesNameNoHost) {
  for (const char* address : {"", "https:///report.aspx"}) {
    SCOPED_TRACE(address);
    frmStatistics& f = start_without_account(address);
    server.reply_with({200, "text/xml", dodata_response("77")});
    ModalAnswers user({ModalAnswers::type("anna@example.org"),
                       ModalAnswers::press(QMessageBox::Yes),
                       ModalAnswers::press(QMessageBox::Ok)});
    f.hInternet->click();
    ASSERT_EQ(user.seen().size(), 3u);
    EXPECT_EQ(user.seen()[1].text, kTerms + "the vendor's web site");
    EXPECT_EQ(user.seen()[2].text, success_text("the vendor's web site", "anna@example.org"));
    form.reset();
    std::filesystem::remove(folder() / "system.reg");
  }
}

TEST_F(SignUpDialogueTest, WithAnAccountAClickOpensTheReportWithoutABox) {
  frmStatistics& f = start_without_account();
  // Text that is not a number: nothing at all.
  f.oUser().name_internet = "abc";
  {
    ModalAnswers user({});
    f.hInternet->click();
    EXPECT_TRUE(user.seen().empty());
    EXPECT_EQ(f.hInternet->url, "");
  }
  OpenerStandIn opener;
  f.oUser().name_internet = "1234";
  const std::string report = f.oUser().web_URL_report();
  ASSERT_EQ(report.rfind(std::string(kReportAddress) + "?p1=", 0), 0u);
  ModalAnswers user({});
  f.hInternet->click();
  EXPECT_TRUE(user.seen().empty());
  EXPECT_EQ(opener.received_arguments(), std::optional(std::vector<std::string>{report}));
  EXPECT_TRUE(server.requests().empty());
}

void expect_waiting_box(const SeenBox& box) {
  EXPECT_EQ(box.kind, "waiting");
  EXPECT_EQ(box.title, kTitle);
  EXPECT_EQ(box.text, "Waiting for the online-reporting service to answer...");
}

TEST_F(SignUpDialogueTest, WhileTheServiceIsSlowABoxSaysSoTheHeartbeatGoesOnAndCancelEndsIt) {
  frmStatistics& f = start_without_account();
  TricklingServer slow(dodata_response("1234"), std::chrono::seconds(1));
  f.oUser().web_URL_register = slow.url("/register");
  const std::string account_before = stored_account();
  ModalAnswers user(
      {ModalAnswers::type("anna@example.org"), ModalAnswers::press(QMessageBox::Yes)});
  std::size_t requests_while_waiting = 0;
  user.on_waiting([&](QWidget* box) {
    for (int i = 0; i < 1000 && slow.bodies().empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    requests_while_waiting = slow.bodies().size();
    // The tray menu's item while the box waits starts no second dialogue.
    f.tray()->popUpMenuOnlineReporting->trigger();
    QCoreApplication::processEvents();  // the item's handler is queued
    // A minute and a second of heartbeats with typing while the answer trickles.
    for (int second = 0; second < 61; ++second) beat(true);
    ModalAnswers::cancel_waiting()(box);
  });
  f.hInternet->click();

  ASSERT_EQ(user.seen().size(), 2u) << "after Cancel no outcome is shown";
  ASSERT_EQ(user.waiting_seen().size(), 1u);
  expect_waiting_box(user.waiting_seen()[0]);
  EXPECT_EQ(requests_while_waiting, 1u);
  EXPECT_EQ(slow.bodies().size(), 1u);
  EXPECT_EQ(f.oUser().usage_get_pattern()[10 * 60], 'A') << "10:00 was recorded while waiting";
  EXPECT_EQ(f.oUser().name_internet, "0");
  EXPECT_EQ(stored_account(), account_before);
  for (int i = 0; i < 1000 && slow.open_connections() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(slow.open_connections(), 0) << "the request is abandoned";
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
}

TEST_F(SignUpDialogueTest, AnAnswerThatTakesItsTimeClosesTheWaitingBoxAndShowsTheOutcome) {
  frmStatistics& f = start_without_account();
  TricklingServer slow(dodata_response("1234"), std::chrono::milliseconds(3));
  f.oUser().web_URL_register = slow.url("/register");
  ModalAnswers user({ModalAnswers::type("anna@example.org"), ModalAnswers::press(QMessageBox::Yes),
                     ModalAnswers::press(QMessageBox::Ok)});
  f.hInternet->click();
  ASSERT_EQ(user.seen().size(), 3u);
  ASSERT_EQ(user.waiting_seen().size(), 1u);
  expect_waiting_box(user.waiting_seen()[0]);
  expect_message(user.seen()[2], QMessageBox::Information, QMessageBox::Ok,
                 success_text("reports.example.org", "anna@example.org"));
  EXPECT_EQ(f.oUser().name_internet, "1234");
  EXPECT_EQ(stored_account(), "1234");
  EXPECT_EQ(f.hInternet->caption().toStdString(), "Online Reporting");
}

TEST(VendorSiteHostTest, IsTheHostOfTheReportAddress) {
  const struct {
    const char* address;
    std::optional<std::string> host;
  } cases[] = {
      {"https://reports.example.org/report.aspx", "reports.example.org"},
      {"HTTP://Reports.Example.ORG:8080/r?x=1#top", "reports.example.org"},
      {"https://anna:secret@reports.example.org/r", "reports.example.org"},  // no credentials shown
      {"reports.example.org/report.aspx", "reports.example.org"},  // as the browser gets it
      {"  https://reports.example.org  ", "reports.example.org"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"https:///report.aspx", std::nullopt},
      {"/report.aspx", std::nullopt},
      {"https://exa mple.org/", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(vendor_site_host(c.address), c.host);
  }
}

}  // namespace
}  // namespace lumora::test
