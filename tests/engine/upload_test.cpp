// The hourly upload: its moments in the tick, the two passes over the database, the
// messages sent and what the replies leave in the rows.
#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "lumora_version.h"
#include "online_test_engine.h"

namespace lumora::test {
namespace {

// Closing elements of the expected messages. The number comes from the compiled-in constants, so
// the expected text follows a version change without an edit here.
std::string version_pair() {
  return "<LMV></LMV><LM_VERSION>" + std::to_string(kVersionMajor) + "." +
         std::to_string(kVersionMinor) + "</LM_VERSION>";
}

// Pads each field to two digits, so 9, 1, 1 becomes "09:01:01" and compares equal to the literals
// in the table of moments.
std::string hh_mm_ss(const LocalTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

bool holds(const RecordedRequest& request, const std::string& text) {
  return request.body.find(text) != std::string::npos;
}

// Wraps the text in a DoData response under HTTP status 200. Even a refusal such as "-1" therefore
// reaches the engine as a completed exchange, and its text alone decides whether the day was
// accepted.
CannedReply result(const std::string& text) { return {200, "text/xml", dodata_response(text)}; }

class UploadTest : public OnlineEngineTest {
 protected:
  // The moments at which requests arrived while ticking up to the given time.
  std::vector<std::string> upload_moments_until(const LocalTime& until) {
    std::vector<std::string> moments;
    // Starts from the present count, so requests that came before the call produce no moment.
    std::size_t seen = server_.requests().size();
    world_.tick_until(until, [&] {
      tick_and_settle();
      const std::size_t now_seen = server_.requests().size();
      // One entry is made however many requests came in during the step: a count going from 1 to 4
      // still adds a single moment.
      if (now_seen != seen) moments.push_back(hh_mm_ss(clock_.now()));
      seen = now_seen;
    });
    return moments;
  }
};

TEST_F(UploadTest, TickUploadsAtTheMomentsTheClientNumberGives) {
  // Client 73 is expected at 09:01:01, 09:03:01 and so on up to 10:59:01, which is 30 moments an
  // hour and 60 in the two hours.
  std::vector<std::string> odd_minutes;
  for (int hour = 9; hour <= 10; ++hour)
    for (int minute = 1; minute < 60; minute += 2)
      odd_minutes.push_back(hh_mm_ss({2011, 2, 5, hour, minute, 1}));
  // Client 130 has one moment an hour, client 73 has thirty, and the numbers "0" and "abc" lead to
  // no upload at all.
  const struct {
    std::string client;
    std::vector<std::string> moments;
  } cases[] = {
      {"130", {"09:10:01", "10:10:01"}},
      {"73", odd_minutes},
      {"0", {}},
      {"abc", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("client " + c.client);
    clock_.set({2011, 2, 5, 8, 55, 0});
    make_engine(c.client);
    server_.reply_with(result("done_1"));
    server_.clear_requests();
    // Two hours and five minutes: the moments before 09:00 fall in the quiet start.
    EXPECT_EQ(upload_moments_until({2011, 2, 5, 11, 0, 0}), c.moments);
    // The engine goes before its database file is deleted, and both go before the next case, which
    // starts again on the same date and would otherwise find this client's rows.
    engine_.reset();
    std::filesystem::remove(live_database());
  }
}

TEST_F(UploadTest, TheDaysRowIsSavedRightBeforeItIsSent) {
  clock_.set({2011, 2, 5, 8, 55, 0});
  make_engine("130");
  server_.reply_with(result("done_1"));
  tick_until({2011, 2, 5, 9, 10, 1});
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  // 08:55 to 09:10 are the minutes the engine ran, without use; the hourly save at 59:59
  // never came, so only the save of the upload moment can have made the row.
  EXPECT_TRUE(holds(requests[0], "<LM_CLIENT>130</LM_CLIENT>")) << requests[0].body;
  // The pattern is run-length text over the 1440 minutes of the day: 535 minutes before 08:55
  // without a tick, 16 running minutes from 535 to 550, then 889 still to come. The 16 reappears
  // as the logon minutes, and with no used minute both times read 0:0.
  EXPECT_TRUE(holds(requests[0],
                    "<LM_DATE>5-Feb-2011</LM_DATE><LM_TIME_FIRST>0:0"
                    "</LM_TIME_FIRST><LM_TIME_LAST>0:0</LM_TIME_LAST>"
                    "<LM_USAGE_MINUTES>0</LM_USAGE_MINUTES>"
                    "<LM_USAGE_THRESHOLD>240</LM_USAGE_THRESHOLD>"
                    "<LM_LOGON_MINUTES>16</LM_LOGON_MINUTES>"
                    "<LM_USAGE_PATTERN>535X16L889X</LM_USAGE_PATTERN>"))
      << requests[0].body;
}

TEST_F(UploadTest, NothingIsPreparedOrSentInTheFirstFiveMinutes) {
  clock_.set({2011, 2, 5, 9, 6, 0});
  make_engine("130");
  server_.reply_with(result("done_1"));
  tick_until({2011, 2, 5, 9, 10, 1});  // 241 seconds after start
  EXPECT_TRUE(server_.requests().empty());
  // By 09:10 the engine has run for several minutes, so a prepared row would carry a logon total
  // above 0. The loop also passes when no row exists yet.
  for (const PatternRow& d : stored_days()) EXPECT_EQ(d.logon_total, 0) << "not prepared";
  tick_until({2011, 2, 5, 10, 10, 1});
  // The moment skipped at 09:10 is dropped, not made up for later: a late upload between 09:11 and
  // 10:09 would make this count 2.
  EXPECT_EQ(server_.requests().size(), 1u);
}

class UploadPassesTest : public UploadTest {
 protected:
  // Sets up one row for each way the passes can treat a day: an open day of this user, an open day
  // from another machine, a day of another user, and a day already closed and accepted. The logon
  // name must equal kUser, as it ties the first two rows to this engine.
  void SetUp() override {
    UploadTest::SetUp();
    make_engine("130", /*debug=*/true);
    engine_->name_logon = kUser;
    // 480 + 5 + 955 gives the 1440 minutes of a day. Minutes 480 to 482 (08:00 to 08:02) are used
    // and 483 to 484 merely running, hence the 3 usage minutes and 5 logon minutes expected later.
    const std::string yesterday = std::string(480, 'X') + "AAALL" + std::string(955, 'X');
    insert_day({130, "desk7", kUser, 2011, 2, 4, yesterday});
    insert_day({130, "laptop", kUser, 2011, 2, 3, std::string(1440, 'X')});
    insert_day({130, "desk7", "someone else", 2011, 2, 4, yesterday});
    PatternRow accepted{130, "desk7", kUser, 2011, 2, 1, yesterday};
    // Non-zero in both fields means closed and accepted, so this day must not appear among the
    // requests.
    accepted.processed = -1;
    accepted.uploaded = -1;
    insert_day(accepted);
  }

  // Holds the characters &, < and >, which have to be escaped in the XML; the expected message
  // shows them as &amp;, &lt; and &gt;.
  static constexpr const char* kUser = "R&D <anna>";
};

TEST_F(UploadPassesTest, PastDaysAreClosedSentAndMarkedOnlyWhenAccepted) {
  int laptop_sends = 0;
  // Replies are chosen by date because the order of the days is not assumed. The laptop's day is
  // refused the first time and accepted the second, and the upper-case "DONE_7" must count as
  // accepted just like "done_8".
  server_.reply_by([&laptop_sends](const RecordedRequest& request) {
    if (holds(request, "<LM_DATE>4-Feb-2011</LM_DATE>")) return result("DONE_7");
    if (holds(request, "<LM_DATE>3-Feb-2011</LM_DATE>"))
      return result(++laptop_sends == 1 ? "-1" : "done_8");
    return result("done_9");
  });
  tick_until({2011, 2, 5, 9, 10, 1});
  // One moment starts three exchanges, so ticking goes on until they are finished; the rows and
  // log lines are read after that.
  tick_until_uploaded();

  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 3u);  // yesterday, the laptop's day, today
  const auto yesterday = std::find_if(requests.begin(), requests.end(), [](const auto& r) {
    return holds(r, "<LM_DATE>4-Feb-2011</LM_DATE>");
  });
  ASSERT_NE(yesterday, requests.end());
  // Compares the whole body, so element order, escaping, the unpadded times 8:0 and 8:2 and the
  // packed pattern are all fixed by this text.
  EXPECT_EQ(yesterday->body,
            "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP:Header></SOAP:Header><SOAP:Body>"
            "<m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\">"
            "<LM_CLIENT>130</LM_CLIENT><LM_MACHINE>desk7</LM_MACHINE>"
            "<LM_LOGON>R&amp;D &lt;anna&gt;</LM_LOGON><LM_DATE>4-Feb-2011</LM_DATE>"
            "<LM_TIME_FIRST>8:0</LM_TIME_FIRST><LM_TIME_LAST>8:2</LM_TIME_LAST>"
            "<LM_USAGE_MINUTES>3</LM_USAGE_MINUTES><LM_USAGE_THRESHOLD>240</LM_USAGE_THRESHOLD>"
            "<LM_LOGON_MINUTES>5</LM_LOGON_MINUTES>"
            "<LM_USAGE_PATTERN>480X3A2L955X</LM_USAGE_PATTERN>" +
                version_pair() + "</m:DoData></SOAP:Body></SOAP:Envelope>");
  EXPECT_EQ(yesterday->path, "/upload");
  EXPECT_EQ(yesterday->header("SOAPAction"), "soapserver/soap:lmModule#DoData");
  EXPECT_EQ(yesterday->header("Content-Type"), "text/xml");
  const auto laptop = std::find_if(requests.begin(), requests.end(), [](const auto& r) {
    return holds(r, "<LM_MACHINE>laptop</LM_MACHINE>");
  });
  ASSERT_NE(laptop, requests.end());
  // A day without a used minute reports 0:0 for both times, the same text as minute 0 would give;
  // the usage count of 0 tells the two apart.
  EXPECT_TRUE(holds(*laptop,
                    "<LM_TIME_FIRST>0:0</LM_TIME_FIRST><LM_TIME_LAST>0:0</LM_TIME_LAST>"
                    "<LM_USAGE_MINUTES>0</LM_USAGE_MINUTES>"));
  EXPECT_TRUE(holds(*laptop, "<LM_USAGE_PATTERN>1440X</LM_USAGE_PATTERN>"));

  // The measures sent in the message are also written to the row: first 480, last 482, three used
  // minutes and five logon minutes.
  const PatternRow closed = stored_day("desk7", 2011, 2, 4);
  EXPECT_NE(closed.processed, 0);
  EXPECT_NE(closed.uploaded, 0);
  EXPECT_EQ(closed.usage_first, 480);
  EXPECT_EQ(closed.usage_last, 482);
  EXPECT_EQ(closed.usage_total, 3);
  EXPECT_EQ(closed.logon_total, 5);
  // Closing and acceptance are recorded separately. The refused day keeps its closed state while
  // uploaded stays 0, which is what brings it back in the next hour.
  const PatternRow refused = stored_day("laptop", 2011, 2, 3);
  EXPECT_NE(refused.processed, 0);
  EXPECT_EQ(refused.uploaded, 0);
  // The current day is measured and sent but stays open, since more minutes will be added to it
  // before midnight.
  const PatternRow today = stored_day(engine_->name_machine, 2011, 2, 5);
  EXPECT_EQ(today.processed, 0);
  EXPECT_EQ(today.uploaded, 0) << "today's row is never marked, though the reply was done_9";
  EXPECT_GT(today.logon_total, 0);
  // The other user's row has the same pattern as yesterday's, so preparing it by mistake would
  // show up as a logon total of 5.
  for (const PatternRow& d : stored_days()) {
    if (d.user == "someone else") {
      EXPECT_EQ(d.processed, 0);
      EXPECT_EQ(d.logon_total, 0);
    }
  }

  const auto lines = debug_lines();
  for (const char* line :
       {"Web Prepare :: 02/04/11", "Web Prepare :: 02/03/11", "Web Prepare :: 02/05/11",
        "Web Upload :: for 02/04/11 was True", "Web Upload :: for 02/03/11 was False",
        "Web Upload :: for 02/05/11 was True"}) {
    // Whole lines are compared, and a count of 1 rules out a day being prepared or reported twice
    // in one upload.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  }

  // The next hour: the refused day and today go again; the accepted days do not.
  server_.clear_requests();
  tick_until({2011, 2, 5, 10, 10, 1});
  tick_until_uploaded();
  // Assigning to the vector invalidates the iterators yesterday and laptop, so any use of them has
  // to stay above this line.
  requests = server_.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(
      std::count_if(requests.begin(), requests.end(),
                    [](const auto& r) { return holds(r, "<LM_MACHINE>laptop</LM_MACHINE>"); }),
      1);
  EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                          [](const auto& r) { return holds(r, "<LM_DATE>5-Feb-2011</LM_DATE>"); }),
            1);
  // This was the laptop's second request, which the reply function answered with "done_8".
  EXPECT_NE(stored_day("laptop", 2011, 2, 3).uploaded, 0);
  EXPECT_EQ(stored_day(engine_->name_machine, 2011, 2, 5).uploaded, 0);
}

TEST_F(UploadPassesTest, FailedExchangesLeaveTheDaysForALaterUpload) {
  server_.reply_with(result("done_1"));
  // Three hours follow with a different outcome each: no connection, an address that refuses, and
  // a working service. The rows must wait unharmed through the first two.
  connectivity_.set(false);
  tick_until({2011, 2, 5, 9, 10, 1});
  EXPECT_TRUE(server_.requests().empty());
  // The first pass needs no network, so the day is closed although nothing could be sent.
  EXPECT_NE(stored_day("desk7", 2011, 2, 4).processed, 0);
  EXPECT_EQ(stored_day("desk7", 2011, 2, 4).uploaded, 0);

  connectivity_.set(true);
  RefusingAddress refusing;
  engine_->web_URL_upload = refusing.url();
  tick_until({2011, 2, 5, 10, 10, 1});
  tick_until_uploaded();
  EXPECT_EQ(stored_day("desk7", 2011, 2, 4).uploaded, 0);

  engine_->web_URL_upload = server_.url("/upload");
  tick_until({2011, 2, 5, 11, 10, 1});
  tick_until_uploaded();
  // The three requests are yesterday, the laptop's day and today, all from the third hour; the two
  // failed hours left no trace at this server.
  EXPECT_EQ(server_.requests().size(), 3u);
  EXPECT_NE(stored_day("desk7", 2011, 2, 4).uploaded, 0);
  EXPECT_NE(stored_day("laptop", 2011, 2, 3).uploaded, 0);
}

TEST_F(UploadPassesTest, ADatabaseFailureEndsTheUploadQuietly) {
  server_.reply_with(result("done_1"));
  {
    // The block closes this second connection before the engine ticks. With the table renamed,
    // statements naming tbl_pattern fail, and that error must not escape from the tick.
    SQLite::Database db(live_database(), SQLite::OPEN_READWRITE);
    db.exec("ALTER TABLE tbl_pattern RENAME TO tbl_elsewhere");
  }
  EXPECT_NO_THROW(tick_until({2011, 2, 5, 9, 10, 1}));
  EXPECT_TRUE(server_.requests().empty());
}

// Waits in real time, up to ten seconds, until the condition holds.
template <typename Condition>
bool eventually(Condition condition) {
  // Uses the real clock because the slow server runs in real time, while clock_ moves only when a
  // test advances it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested before the deadline, so one that already holds returns at once, and it
  // gets a last look after the final sleep.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// No helper process of this test is left running or unreaped.
bool no_child_processes() {
  // With WNOHANG, waitpid gives 0 while a child still runs and a process id when it reaps one;
  // both count as failure here. Only -1 with ECHILD means that no child is left, so errno is
  // cleared first to keep an old value from being read.
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

constexpr int kMinute0911 = 9 * 60 + 11;

class SlowServiceTest : public UploadTest {
 protected:
  void SetUp() override {
    UploadTest::SetUp();
    // Starting at 09:00:00 puts the end of the quiet five minutes at 09:05:00, which makes
    // 09:05:01 the first moment that can upload.
    clock_.set({2011, 2, 5, 9, 0, 0});
    // Client 73 uploads every odd minute, so the moments keep coming while one upload runs.
    make_engine("73", /*debug=*/true);
    engine_->name_logon = "anna";
    insert_day({73, "desk7", "anna", 2011, 2, 4, kYesterday});
  }

  // Ticks without waiting for anything, as the real heartbeat does.
  void tick_unsettled_until(const LocalTime& until, std::int16_t keyboard_usage = 0) {
    // The callback moves the clock itself, one second per beat, and returns without waiting for an
    // exchange. Hundreds of simulated seconds can thus pass in a fraction of a real one.
    world_.tick_until(until, [&] {
      clock_.advance(1);
      engine_->settings_tick(keyboard_usage);
    });
  }

  std::string yesterdays_message() const {
    return "<SOAP:Envelope xmlns:SOAP=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP:Header></SOAP:Header><SOAP:Body>"
           "<m:DoData xmlns:m=\"urn:soapserver/soap:lmModule\">"
           "<LM_CLIENT>73</LM_CLIENT><LM_MACHINE>desk7</LM_MACHINE><LM_LOGON>anna</LM_LOGON>"
           "<LM_DATE>4-Feb-2011</LM_DATE><LM_TIME_FIRST>8:0</LM_TIME_FIRST>"
           "<LM_TIME_LAST>8:2</LM_TIME_LAST><LM_USAGE_MINUTES>3</LM_USAGE_MINUTES>"
           "<LM_USAGE_THRESHOLD>240</LM_USAGE_THRESHOLD><LM_LOGON_MINUTES>5</LM_LOGON_MINUTES>"
           "<LM_USAGE_PATTERN>480X3A2L955X</LM_USAGE_PATTERN>" +
           version_pair() + "</m:DoData></SOAP:Body></SOAP:Envelope>";
  }

  static inline const std::string kYesterday =
      std::string(480, 'X') + "AAALL" + std::string(955, 'X');
};

TEST_F(SlowServiceTest,
       ServiceAnsweringAByteASecondLeavesTheHeartbeatRunningAndAShutdownAbandonsIt) {
  // At one byte a second the reply cannot finish during the test, so the exchange stays open until
  // the engine is destroyed.
  TricklingServer slow(dodata_response("done_5"), std::chrono::seconds(1));
  engine_->web_URL_upload = slow.url("/upload");
  tick_unsettled_until({2011, 2, 5, 9, 5, 1});  // the first moment after the quiet start
  ASSERT_TRUE(engine_->web_upload_running());
  // The wait is in real time, since the simulated minutes may be over before the request has
  // reached the server.
  ASSERT_TRUE(eventually([&] { return slow.bodies().size() == 1; }));

  // Ten minutes of heartbeats with typing go by while the first reply trickles in; the
  // moments of 09:07 to 09:15 start nothing more, since one exchange runs at a time.
  tick_unsettled_until({2011, 2, 5, 9, 15, 30}, 1);
  EXPECT_TRUE(engine_->web_upload_running());
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
  EXPECT_EQ(slow.bodies().size(), 1u);
  const std::string pattern = engine_->usage_get_pattern();
  // Index 551 - 6 = 545 is 09:05, and ten characters reach 554, which is 09:14. An A in each shows
  // that typing was recorded while the reply was outstanding.
  EXPECT_EQ(pattern.substr(kMinute0911 - 6, 10), std::string(10, 'A')) << "09:05 to 09:14";
  // The request went out whole and exactly as it always did.
  const std::string sent = slow.bodies()[0];
  // Either yesterday or today may be sent first. Yesterday's text is fixed and compared whole;
  // today's is recognised by its date.
  if (sent.find("<LM_DATE>4-Feb-2011</LM_DATE>") != std::string::npos) {
    EXPECT_EQ(sent, yesterdays_message());
  } else {
    EXPECT_NE(sent.find("<LM_DATE>5-Feb-2011</LM_DATE>"), std::string::npos) << sent;
  }

  // A shutdown waits a few seconds at most, then abandons the exchange: the helper is
  // gone, the service sees the connection close, and the day stays not uploaded.
  const auto before = std::chrono::steady_clock::now();
  engine_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(8));
  EXPECT_TRUE(no_child_processes());
  // The server notices the closed connection in its own time, so this is polled and not checked
  // once.
  EXPECT_TRUE(eventually([&] { return slow.open_connections() == 0; }));
  EXPECT_LT(slow.bytes_sent(), slow.reply_size());
  // The day was closed by the first pass, before anything was sent; without a complete reply it is
  // not marked as uploaded.
  EXPECT_NE(stored_day("desk7", 2011, 2, 4).processed, 0);
  EXPECT_EQ(stored_day("desk7", 2011, 2, 4).uploaded, 0);
  const auto lines = debug_lines();
  // The result line belongs to a finished exchange, so an abandoned one must leave none. The rfind
  // call with position 0 tests for a prefix.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Web Upload :: ", 0) == 0; }),
            0);

  // The next start sends it again, and a quick answer marks it.
  make_engine("73", /*debug=*/true);
  // The name was set on the old engine object and has to be given to the new one, or yesterday's
  // row would not match.
  engine_->name_logon = "anna";
  server_.reply_with(result("done_6"));
  // The new engine starts at 09:15:30, so its quiet time lasts until 09:20:30 and the next
  // odd-minute moment is 09:21:01.
  tick_until({2011, 2, 5, 9, 21, 1});
  tick_until_uploaded();
  const auto requests = server_.requests();
  EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                          [this](const auto& r) { return r.body == yesterdays_message(); }),
            1);
  EXPECT_NE(stored_day("desk7", 2011, 2, 4).uploaded, 0);
}

TEST_F(SlowServiceTest, AnswersThatTakeTheirTimeAreMarkedInTheOrderTheDaysWereSent) {
  insert_day({73, "laptop", "anna", 2011, 2, 3, std::string(1440, 'X')});
  // About a second for each reply: several heartbeats pass during every exchange.
  TricklingServer slow(dodata_response("done_5"), std::chrono::milliseconds(4));
  engine_->web_URL_upload = slow.url("/upload");
  tick_unsettled_until({2011, 2, 5, 9, 5, 1});
  int beats_while_uploading = 0;
  // The limit of 3000 beats ends the loop after some 15 seconds or more if an upload hangs, and
  // the assertion below then reports it.
  for (int beat = 0; beat < 3000 && engine_->web_upload_running(); ++beat) {
    // The real pause gives the server time to send, while the clock still moves a full second per
    // beat.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    clock_.advance(1);
    engine_->settings_tick(1);
    ++beats_while_uploading;
  }
  ASSERT_FALSE(engine_->web_upload_running());
  EXPECT_GT(beats_while_uploading, 30);
  // Minute 546 is 09:06, reached 59 beats after 09:05:01.
  EXPECT_EQ(engine_->usage_get_pattern()[9 * 60 + 6], 'A');

  const auto bodies = slow.bodies();
  ASSERT_EQ(bodies.size(), 3u);  // yesterday, the laptop's day, today
  EXPECT_EQ(std::count(bodies.begin(), bodies.end(), yesterdays_message()), 1);
  EXPECT_NE(stored_day("desk7", 2011, 2, 4).uploaded, 0);
  EXPECT_NE(stored_day("laptop", 2011, 2, 3).uploaded, 0);
  EXPECT_EQ(stored_day(engine_->name_machine, 2011, 2, 5).uploaded, 0);
  // One log line per day, in the order the service received them.
  std::vector<std::string> sent_dates;
  for (const std::string& body : bodies) {
    // Nine is the length of the opening tag, so the value starts right behind it.
    const std::size_t from = body.find("<LM_DATE>") + 9;
    sent_dates.push_back(body.substr(from, body.find("</LM_DATE>") - from));
  }
  std::vector<std::string> logged_dates;
  for (const std::string& line : debug_lines()) {
    if (line.rfind("Web Upload :: for ", 0) != 0) continue;
    EXPECT_NE(line.find(" was True"), std::string::npos) << line;
    // The prefix "Web Upload :: for " has 18 characters, and a date such as 02/04/11 takes the
    // next 8.
    logged_dates.push_back(line.substr(18, 8));
  }
  // Translates the dates from the form used in messages to the form used in the log, keeping the
  // order of arrival. The lambda is called on the spot so that the result can be const.
  const std::vector<std::string> expected_logged = [&] {
    std::vector<std::string> dates;
    for (const std::string& d : sent_dates) {
      dates.push_back(d == "4-Feb-2011" ? "02/04/11" : d == "3-Feb-2011" ? "02/03/11" : "02/05/11");
    }
    return dates;
  }();
  EXPECT_EQ(logged_dates, expected_logged);
}

}  // namespace
}  // namespace lumora::test
