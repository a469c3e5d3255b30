// The real program steered over its D-Bus interface and by its commands, under its own Xvfb
// with trayer as the notification area, on a private session bus. Its clock runs ten times as
// fast (libfaketime), so a one-minute break ends in six seconds.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>
#include <QVariantMap>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "private_bus.h"
#include "program_run.h"
#include "test_paths.h"
#include "x_error_tolerance.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>

namespace lumora::test {

// Every PropertiesChanged of the program's interface, in the order they came.
class ChangeRecorder : public QObject {
  Q_OBJECT

 public:
  // One map per signal, holding the properties that signal carried. A property missing from a map
  // was not announced in that signal, so the tests look for a key's value and take the order of
  // the maps as the order of events.
  std::vector<QVariantMap> changes;

 public slots:
  // The parameter types must match the SLOT(changed(QString, QVariantMap, QStringList)) text in
  // the connect calls, or the connection fails when the test runs, not when it is compiled.
  void changed(const QString& interface, const QVariantMap& properties, const QStringList&) {
    // PropertiesChanged belongs to the standard Properties interface and names in its first
    // argument the interface whose properties changed, so the filter has to be here and not in the
    // connect call.
    if (interface == QLatin1String("org.quarnel.Lumora1")) changes.push_back(properties);
  }
};

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The names are written out here as a script would write them, so a name changed in the program
// makes these tests fail.
const QString kService = QStringLiteral("org.quarnel.Lumora");
const QString kPath = QStringLiteral("/org/quarnel/Lumora");
const QString kInterface = QStringLiteral("org.quarnel.Lumora1");
const QString kRefused = QStringLiteral("org.quarnel.Lumora1.Error.Refused");

// Runs a tool to its end and returns what it wrote. The exit status is dropped, so a tool that
// fails shows up only through its text: callers must check what they get back.
std::string output_of(const std::string& display, const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment = {}) {
  // The file name carries the test's process id, so two test processes with the same root do not
  // write over each other. Calls within one process share the file and have to come one after the
  // other.
  const fs::path file =
      fs::path(std::getenv("LUMORA_TEST_ROOT") ? std::getenv("LUMORA_TEST_ROOT") : "/tmp") /
      ("out-" + std::to_string(getpid()) + ".txt");
  // Without this, a tool that could not start would seem to have printed the text of the call
  // before.
  fs::remove(file);
  std::vector<std::string> env = environment;
  env.push_back("DISPLAY=" + display);
  const pid_t pid = spawn(argv, env, file);
  int status = 0;
  // The file is read after the child has ended, so the text is complete. The wait blocks, and no
  // Qt events run during it.
  waitpid(pid, &status, 0);
  return file_text(file);
}

// SetUp prepares the bus, the tray and the database but does not start the program, because two
// tests need the time before: one runs the commands with nothing to talk to, the other takes the
// bus name first. The bus and the display are members, so they outlive TearDown and are still
// there while it ends the processes that use them.
class ControlProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus_.address.isEmpty()) << "dbus-daemon did not start";
    client_ = bus_.connect(QStringLiteral("control-test"));
    ASSERT_TRUE(client_.isConnected());
    fs::create_directories(folder_ / "app");
    trayer_ = spawn({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                     "--height", "32", "--SetDockType", "false"},
                    {"DISPLAY=" + x_.display()});
    // The tray has to be there before the program starts, since the program comes up with nothing
    // but its icon to show.
    ASSERT_TRUE(wait_until([&] { return tray_host_present(); }));
    // A later run: the program starts with only its icon, its main window hidden.
    const fs::path database = folder_ / "app" / "lme.lml";
    // Each test gets a fresh copy over whatever an earlier run left in the folder.
    fs::copy_file(fs::path(kBinDir) / "lme.lmt", database, fs::copy_options::overwrite_existing);
    // A copy can take over the mode of its source, so a read-only template would give a database
    // the program cannot write. This sets the mode outright.
    fs::permissions(database, fs::perms::owner_read | fs::perms::owner_write);
  }

  void TearDown() override {
    // program_ is -1 until a test starts the program, and kill with -1 would signal every process
    // this user may signal, so the sign is checked first. SIGKILL also ends a program that hangs
    // after a failed test, and waitpid then collects it.
    if (program_ > 0 && !exit_status(program_)) {
      kill(program_, SIGKILL);
      waitpid(program_, nullptr, 0);
    }
    kill(trayer_, SIGTERM);
    waitpid(trayer_, nullptr, 0);
  }

  // The owner of the selection _NET_SYSTEM_TRAY_S0 is the tray of screen 0. A display that cannot
  // be opened counts as no tray yet, so SetUp's wait simply asks again. Each call opens and closes
  // its own connection.
  bool tray_host_present() {
    Display* display = XOpenDisplay(x_.display().c_str());
    if (!display) return false;
    const bool owned =
        XGetSelectionOwner(display, XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False)) != None;
    XCloseDisplay(display);
    return owned;
  }

  // The program, the commands and busctl are all given this address, so they meet on the test's
  // bus and not on that of the user's session.
  std::string bus_variable() const {
    return "DBUS_SESSION_BUS_ADDRESS=" + bus_.address.toStdString();
  }

  // Starts the program and waits until it serves its interface.
  void start_program() {
    // The preloaded clock is set for this process alone. The limits in the tests stay real time:
    // the 60 s below are ten minutes for the program.
    program_ = spawn({(fs::path(kBinDir) / "lumora").string()},
                     {"DISPLAY=" + x_.display(), kProgramPlatform,
                      "LUMORA_APP_DIR=" + (folder_ / "app").string(),
                      "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
                      "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string(), bus_variable(),
                      "LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1",
                      "FAKETIME=@2011-02-05 10:10:00 x10", "FAKETIME_NO_CACHE=1"},
                     folder_ / "lumora.log");
    // An early exit ends the wait too, so a program that fails at once is reported at once with
    // its log and not after a minute. The next assertion tells which of the two happened.
    ASSERT_TRUE(events_until([&] { return serving() || exit_status(program_).has_value(); }, 60s))
        << log_text();
    ASSERT_TRUE(serving()) << log_text();
  }

  // Asks the bus whether the name has an owner, whoever that is. A test that takes the name itself
  // cannot use this, nor start_program, to learn whether the program is up.
  bool serving() { return client_.interface()->isServiceRegistered(kService).value(); }

  std::string log_text() { return file_text(folder_ / "lumora.log"); }

  // Errors come back as a message of type ErrorMessage, so a refusal is checked like any other
  // answer. The call blocks for up to 25 real seconds without running the test's events: signals
  // that arrive meanwhile reach a ChangeRecorder when events_until runs next.
  QDBusMessage call(const QString& method, const QVariantList& arguments = {},
                    const QString& interface = kInterface) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    message.setArguments(arguments);
    return client_.call(message, QDBus::Block, 25000);
  }

  // One GetAll gives a set of values read together, so a test comparing several properties should
  // keep the map and not call property() for each. A failed call marks the test as failed but lets
  // it go on.
  QVariantMap properties() {
    const QDBusReply<QVariantMap> reply = call(QStringLiteral("GetAll"), {kInterface},
                                               QStringLiteral("org.freedesktop.DBus.Properties"));
    EXPECT_TRUE(reply.isValid()) << reply.error().message().toStdString();
    return reply.value();
  }

  // A name the program does not have gives an invalid QVariant, which reads as an empty string, 0
  // or false. The name must therefore be spelt as the interface spells it.
  QVariant property(const char* name) { return properties().value(QString::fromLatin1(name)); }

  // Waits, running the test's own events (signals come in meanwhile), until the property
  // has the value.
  bool property_becomes(const char* name, const QVariant& value) {
    // Each try is a full call to the program. The 60 s are real: a one-minute break is over in
    // six, so waiting for the end of a Micro Pause fits well within them.
    return events_until([&] { return property(name) == value; }, 60s);
  }

  // Runs events until the condition holds; the limit only keeps a broken program from
  // hanging the run.
  static bool events_until(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit) {
    return wait_until(
        [&] {
          // Events run before the condition is tested, so a signal that has just come in counts in
          // the same round. The 20 ms cap keeps a stream of events from holding up the check and
          // the time limit.
          QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
          return condition();
        },
        limit);
  }

  // The names of the program's windows that are mapped now and bigger than the tray icon.
  std::vector<std::string> window_names() {
    std::vector<std::string> names;
    std::stringstream ids(
        output_of(x_.display(), {"xdotool", "search", "--onlyvisible", "--classname", "lumora"}));
    // A window can close between the search and the questions below, and Xlib's default handler
    // ends the process on such an error. The tolerance must be in place before the first window is
    // asked about.
    tolerate_vanished_windows();
    Display* display = XOpenDisplay(x_.display().c_str());
    for (unsigned long id; ids >> id;) {
      XWindowAttributes attributes{};
      // A window that has gone gives 0 and is skipped. So is one 64 pixels wide or less, which
      // leaves out the tray icon.
      if (!XGetWindowAttributes(display, id, &attributes) || attributes.width <= 64) continue;
      char* name = nullptr;
      XFetchName(display, id, &name);
      // XFetchName leaves the pointer null for a window with no name. Such a window is kept as an
      // empty string, and only a real name is freed.
      names.push_back(name ? name : "");
      if (name) XFree(name);
    }
    XCloseDisplay(display);
    return names;
  }

  // rfind from position 0 matches at the start or not at all, so a title may go on after the
  // prefix. The list is read anew at each call, which lets wait_until poll this.
  bool window_shown(const std::string& prefix) {
    for (const std::string& name : window_names()) {
      if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  // One run of the command with the test's bus and no display at all.
  Finished command(const std::vector<std::string>& arguments) {
    return run_lumora(arguments, {bus_variable(), "DISPLAY", "WAYLAND_DISPLAY"}, folder_);
  }

  // The path is the same for each test of this class, so under one LUMORA_TEST_ROOT these tests
  // have to run one after another.
  fs::path folder_ =
      fs::path(std::getenv("LUMORA_TEST_ROOT") ? std::getenv("LUMORA_TEST_ROOT") : "/tmp") /
      "control";
  PrivateBus bus_{
      fs::path(std::getenv("LUMORA_TEST_ROOT") ? std::getenv("LUMORA_TEST_ROOT") : "/tmp")};
  // QDBusConnection has no default constructor. The unknown name gives an unconnected placeholder
  // until SetUp puts the connection to the private bus in its place.
  QDBusConnection client_{QStringLiteral("none")};
  XvfbServer x_;
  pid_t trayer_ = -1;
  pid_t program_ = -1;
};

TEST_F(ControlProgramTest, EachMethodItsRefusalsAndThePropertiesAroundABreak) {
  ChangeRecorder recorder;
  // Connected before the program exists, so that its first signals are recorded too. The checks on
  // the recorded changes further down rely on having them from the start.
  ASSERT_TRUE(client_.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), &recorder,
                              SLOT(changed(QString, QVariantMap, QStringList))));
  start_program();

  // Before the break: the state the Next Message page and the tray show.
  ASSERT_TRUE(events_until([&] { return !property("NextBreakKind").toString().isEmpty(); }, 60s));
  QVariantMap before = properties();
  EXPECT_EQ(before.value("Mode").toString(), "preventative");
  EXPECT_EQ(before.value("NextBreakKind").toString(), "micro");
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$")
                  .match(before.value("NextBreakAt").toString())
                  .hasMatch())
      << before.value("NextBreakAt").toString().toStdString();
  EXPECT_GE(before.value("SecondsToNextBreak").toInt(), 0);
  EXPECT_FALSE(before.value("InBreak").toBool());
  EXPECT_EQ(before.value("BreakSecondsRemaining").toInt(), 0);
  EXPECT_EQ(before.value("QuietUntil").toString(), "");
  EXPECT_EQ(before.value("DailyLimitMinutes").toUInt(), 240u);
  EXPECT_EQ(before.value("UsageTodaySeconds").toUInt(), 0u);
  EXPECT_EQ(before.value("InputSource").toString(), "x11");
  // The count makes a new property fail here until the test knows of it. The same 11 stands in the
  // checks of --json and of the watch.
  EXPECT_EQ(before.size(), 11);

  // A Micro Pause asked for: the break window opens and the properties say so.
  EXPECT_EQ(call("MicroPauseNow").type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(property_becomes("InBreak", true)) << log_text();
  ASSERT_TRUE(wait_until([&] { return window_shown("Micro Pause"); })) << log_text();
  const int remaining = property("BreakSecondsRemaining").toInt();
  // From here the break has at most six real seconds to run. The refusals below need it still
  // running, so nothing slow belongs between them and this line.
  EXPECT_GT(remaining, 0);
  EXPECT_LE(remaining, 60);

  // While it runs, what the tray menu greys is refused.
  for (const QString& method : {QStringLiteral("MicroPauseNow"), QStringLiteral("RestBreakNow")}) {
    const QDBusMessage answer = call(method);
    EXPECT_EQ(answer.errorName(), kRefused) << method.toStdString();
    EXPECT_EQ(answer.errorMessage(), "A break is running.");
  }
  EXPECT_EQ(call("SetMode", {QStringLiteral("analysis")}).errorName(), kRefused);
  // A refused call must also leave the mode as it was, which its error name alone would not show.
  EXPECT_EQ(property("Mode").toString(), "preventative");
  // The main window still shows, as a click on the icon shows it.
  EXPECT_EQ(call("ShowWindow").type(), QDBusMessage::ReplyMessage);
  EXPECT_TRUE(wait_until([&] { return window_shown("Lumora"); })) << log_text();

  // The break ends by itself; the properties go back.
  ASSERT_TRUE(property_becomes("InBreak", false)) << log_text();
  const QVariantMap after = properties();
  EXPECT_EQ(after.value("BreakSecondsRemaining").toInt(), 0);
  EXPECT_EQ(after.value("Mode").toString(), "preventative");
  EXPECT_EQ(after.value("NextBreakKind").toString(), "micro");
  EXPECT_EQ(after.value("InputSource").toString(), "x11");

  // Each change was announced, and only what changed: the break's start and its end.
  const auto announced = [&](bool start_and_end) {
    // An end counts only after a start, since a first announcement may carry InBreak as false. The
    // maps false, true give a start but no end; a further false gives both. Comparing with a
    // QVariant and not with toBool() matters: a map without InBreak would read as false and pass
    // for an end.
    bool saw_start = false, saw_end = false;
    for (const QVariantMap& change : recorder.changes) {
      if (change.value("InBreak") == QVariant(true)) saw_start = true;
      if (saw_start && change.value("InBreak") == QVariant(false)) saw_end = true;
    }
    return start_and_end ? saw_start && saw_end : saw_start;
  };
  // The property can read as changed before the signal has been handled here, so the signals get a
  // wait of their own.
  EXPECT_TRUE(events_until([&] { return announced(true); }, 30s)) << recorder.changes.size();
  for (const QVariantMap& change : recorder.changes) {
    // Neither value changes during this run, so finding one in a signal would mean that unchanged
    // properties are sent along.
    EXPECT_FALSE(change.contains("InputSource"));
    EXPECT_FALSE(change.contains("DailyLimitMinutes"));
    EXPECT_FALSE(change.isEmpty());
  }

  // A Rest Break asked for: accepted now that no break runs.
  EXPECT_EQ(call("RestBreakNow").type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(property_becomes("InBreak", true)) << log_text();
  EXPECT_TRUE(wait_until([&] { return window_shown("Rest Break"); })) << log_text();

  // Quit: the orderly shutdown, status 0.
  EXPECT_NE(call("Quit").type(), QDBusMessage::ErrorMessage);
  std::optional<int> status;
  // The lambda stores the status it saw, and the check below uses that value without asking about
  // the ended process again.
  EXPECT_TRUE(wait_until([&] { return (status = exit_status(program_)).has_value(); }, 60s));
  EXPECT_EQ(status.value_or(-1), 0) << log_text();
}

TEST_F(ControlProgramTest, AModeSwitchAQuietHourAndMalformedCalls) {
  start_program();
  ChangeRecorder recorder;
  ASSERT_TRUE(client_.connect(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), &recorder,
                              SLOT(changed(QString, QVariantMap, QStringList))));
  // A break must be scheduled first. Otherwise the empty NextBreakKind expected in Analysis mode
  // could just be the state before the first schedule.
  ASSERT_TRUE(events_until([&] { return !property("NextBreakKind").toString().isEmpty(); }, 60s));

  // Analysis mode: no next break, and no break can be asked for.
  EXPECT_EQ(call("SetMode", {QStringLiteral("analysis")}).type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(property_becomes("Mode", "analysis"));
  EXPECT_EQ(property("NextBreakKind").toString(), "");
  EXPECT_EQ(property("NextBreakAt").toString(), "");
  // -1 stands for no next break. 0 is a countdown like any other, which the test above accepts
  // with a break scheduled.
  EXPECT_EQ(property("SecondsToNextBreak").toInt(), -1);
  const QDBusMessage refused = call("MicroPauseNow");
  EXPECT_EQ(refused.errorName(), kRefused);
  EXPECT_EQ(refused.errorMessage(), "Breaks are off in Analysis mode.");
  ASSERT_TRUE(events_until(
      [&] {
        for (const QVariantMap& change : recorder.changes) {
          if (change.value("Mode") == QVariant("analysis")) return true;
        }
        return false;
      },
      30s));
  // The switch is saved as the tray's is.
  EXPECT_TRUE(wait_until([&] {
    // The file is polled because the call may be answered before the setting has reached the disk.
    return file_text(folder_ / "user.reg").find("\"breaks_enabled\"=\"False\"") !=
           std::string::npos;
  })) << file_text(folder_ / "user.reg");
  EXPECT_EQ(call("SetMode", {QStringLiteral("preventative")}).type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(property_becomes("Mode", "preventative"));
  ASSERT_TRUE(events_until([&] { return property("NextBreakKind").toString() == "micro"; }, 30s));

  // A quiet hour: the fake clock started at 10:10 and has run only minutes since.
  EXPECT_EQ(call("SetQuiet", {QVariant::fromValue<uint>(60)}).type(), QDBusMessage::ReplyMessage);
  const QString until = property("QuietUntil").toString();
  // An hour from 10:10 is 11:10. Accepting 11:10 to 11:29 allows 20 minutes on the program's clock
  // since its start, which are two real minutes for all the steps above.
  EXPECT_TRUE(until.startsWith("11:1") || until.startsWith("11:2")) << until.toStdString();
  EXPECT_EQ(call("SetQuiet", {QVariant::fromValue<uint>(0)}).type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(property("QuietUntil").toString(), "");

  // Malformed calls get D-Bus errors, and the program answers on.
  const struct {
    const char* method;
    QVariantList arguments;
    // Null accepts an error of whatever name. Those rows have arguments of the wrong type or
    // number, or a method that does not exist. The rows with a name have the right types and a bad
    // value: 1441 is one minute more than a day.
    const char* error;
  } malformed[] = {
      {"SetMode", {QStringLiteral("fast")}, "org.freedesktop.DBus.Error.InvalidArgs"},
      {"SetMode", {42}, nullptr},
      {"SetMode", {}, nullptr},
      {"SetQuiet", {QStringLiteral("60")}, nullptr},
      {"SetQuiet", {QVariant::fromValue<uint>(1441)}, "org.freedesktop.DBus.Error.InvalidArgs"},
      {"MicroPauseNow", {1}, nullptr},
      {"Explode", {}, nullptr},
  };
  for (const auto& each : malformed) {
    const QDBusMessage answer = call(each.method, each.arguments);
    EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage) << each.method;
    if (each.error) {
      EXPECT_EQ(answer.errorName(), each.error) << each.method;
    }
  }
  // Set takes its value as a variant, so the string is wrapped in a QDBusVariant. Sent plain, the
  // call would fail for its signature and show nothing about writing to Mode.
  const QDBusMessage set = call(
      "Set", {kInterface, QStringLiteral("Mode"), QVariant::fromValue(QDBusVariant("analysis"))},
      QStringLiteral("org.freedesktop.DBus.Properties"));
  EXPECT_EQ(set.type(), QDBusMessage::ErrorMessage);
  // None of the failed calls may have left a trace, so the mode and the quiet time are read once
  // more.
  EXPECT_EQ(property("Mode").toString(), "preventative");
  EXPECT_EQ(property("QuietUntil").toString(), "");
  EXPECT_FALSE(exit_status(program_).has_value()) << log_text();

  // busctl lists the interface with every method and property.
  const std::string listing = output_of(
      x_.display(), {"busctl", "--user", "introspect", "org.quarnel.Lumora", "/org/quarnel/Lumora"},
      {bus_variable()});
  // The leading dot is how busctl prints a member, and it keeps .Mode from being found inside
  // .SetMode.
  for (const char* member :
       {"org.quarnel.Lumora1", ".MicroPauseNow", ".RestBreakNow", ".SetQuiet", ".SetMode",
        ".ShowWindow", ".Quit", ".Mode", ".NextBreakKind", ".NextBreakAt", ".SecondsToNextBreak",
        ".BreakRequired", ".InBreak", ".BreakSecondsRemaining", ".QuietUntil", ".UsageTodaySeconds",
        ".DailyLimitMinutes", ".InputSource"}) {
    EXPECT_NE(listing.find(member), std::string::npos) << member << "\n" << listing;
  }
  // The countdowns are read, not announced; the rest are announced when they change.
  std::stringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" property ") == std::string::npos) continue;
    // The space after the name makes it a match of the whole name, not of a longer one that begins
    // the same way.
    const bool countdown =
        line.rfind(".SecondsToNextBreak ", 0) == 0 || line.rfind(".BreakSecondsRemaining ", 0) == 0;
    // Both sides have to agree. A countdown lacks the flag, true and true; .Mode has it, false and
    // false. A countdown with the flag fails, and so does another property without it.
    EXPECT_EQ(line.find("emits-change") == std::string::npos, countdown) << line;
  }
}

TEST_F(ControlProgramTest, TheCommandsRunningAndNotRunning) {
  // Nothing runs yet: one clear line and status 1, and nothing is started.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--status"},
                                             {"--status", "--json"},
                                             {"--break-now", "micro"},
                                             {"--quiet", "off"},
                                             {"--mode", "analysis"},
                                             {"--show"},
                                             {"--quit"},
                                             {"--status", "--watch"}}) {
    const Finished run = command(arguments);
    EXPECT_EQ(run.status, 1) << arguments[0];
    EXPECT_EQ(run.err, "lumora: Lumora is not running in this session.\n") << arguments[0];
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(serving());
  // No session bus at all.
  const Finished no_bus =
      run_lumora({"--status"}, {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY"}, folder_);
  EXPECT_EQ(no_bus.status, 1);
  EXPECT_EQ(no_bus.err, "lumora: Lumora is not running: there is no session bus.\n");

  start_program();
  // The first row of the table expects --status to name the next Micro Pause, so one has to be
  // scheduled by then.
  ASSERT_TRUE(events_until([&] { return !property("NextBreakKind").toString().isEmpty(); }, 60s));

  // A panel's watch, started before the break.
  const fs::path watched = folder_ / "watch.txt";
  // The process id is that of strace, which ends with the exit status of the program it traces, so
  // the status 1 checked at the end is the watch's own.
  const pid_t watch = spawn({"strace", "-o", "/tmp/i26-watch.strace",
                             (fs::path(kBinDir) / "lumora").string(), "--status", "--watch"},
                            {bus_variable()}, watched);
  // Its first output shows that the watch is up, so the break started in the table below cannot
  // come too early for it.
  ASSERT_TRUE(wait_until([&] { return !file_text(watched).empty(); })) << file_text(watched);

  // The rows run in order on one program, and each meets the state the rows before it left. The
  // refusal in Analysis mode needs the switch above it, and the last two refusals need the Rest
  // Break. A new row has to fit its place.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;  // its start; the line's whole text for a refusal
  } cases[] = {
      {{"--status"}, 0, ""},
      {{"--mode", "analysis"}, 0, ""},
      {{"--break-now", "micro"}, 1, "lumora: Lumora refused: Breaks are off in Analysis mode.\n"},
      {{"--mode=preventative"}, 0, ""},
      {{"--quiet", "30"}, 0, ""},
      {{"--quiet", "off"}, 0, ""},
      {{"--show"}, 0, ""},
      // A Rest Break lasts five minutes, half a minute here: time for the rest of the table.
      {{"--break-now", "rest"}, 0, ""},
      {{"--break-now", "micro"}, 1, "lumora: Lumora refused: A break is running.\n"},
      {{"--mode", "analysis"}, 1, "lumora: Lumora refused: A break is running.\n"},
      // Bad usage: status 2, and the program is not asked.
      {{"--break-now", "long"}, 2, "lumora: --break-now does not take 'long'"},
      {{"--quiet", "-5"}, 2, "lumora: --quiet does not take '-5'"},
      {{"--quiet", "1441"}, 2, "lumora: --quiet does not take '1441'"},
      {{"--mode"}, 2, "lumora: --mode needs a value."},
      {{"--json"}, 2, "lumora: --json goes with --status."},
      {{"--show", "--quit"}, 2, "lumora: --show and --quit cannot be given together."},
      {{"--show=yes"}, 2, "lumora: unknown option '--show=yes'."},
  };
  for (const auto& each : cases) {
    const Finished run = command(each.arguments);
    std::string line;
    for (const std::string& argument : each.arguments) line += argument + " ";
    EXPECT_EQ(run.status, each.status) << line << run.err;
    // Only the start is compared, and an empty text matches anything. That is why the next check
    // asks for an empty error output when the status is 0.
    EXPECT_EQ(run.err.substr(0, each.err.size()), each.err) << line;
    if (each.status == 0) {
      EXPECT_EQ(run.err, "") << line;
    }
    if (each.arguments[0] == "--break-now" && each.status == 0) {
      // The next rows expect a refusal because a break is running, so the break must have begun
      // before they are sent.
      ASSERT_TRUE(property_becomes("InBreak", true)) << log_text();
    }
    if (each.arguments[0] == "--status") {
      EXPECT_EQ(run.out.rfind("Lumora: Preventative mode, next Micro Pause at ", 0), 0u) << run.out;
    }
  }
  EXPECT_EQ(property("QuietUntil").toString(), "");
  EXPECT_TRUE(window_shown("Lumora"));

  // --json: every property, parsed back.
  const Finished json = command({"--status", "--json"});
  EXPECT_EQ(json.status, 0) << json.err;
  const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  // Text that is not valid JSON parses to an empty object, so this count also catches broken
  // output.
  EXPECT_EQ(object.size(), 11) << json.out;
  EXPECT_EQ(object.value("Mode").toString(), "preventative");
  EXPECT_TRUE(object.value("InBreak").toBool()) << json.out;
  EXPECT_EQ(object.value("DailyLimitMinutes").toInt(), 240);
  EXPECT_EQ(object.value("InputSource").toString(), "x11");
  // isDouble is true for any JSON number, so this tells a number from a string holding digits.
  EXPECT_TRUE(object.value("BreakSecondsRemaining").isDouble());
  const Finished during = command({"--status"});
  EXPECT_EQ(during.out.rfind("Lumora: Preventative mode, a break is running (", 0), 0u)
      << during.out;

  // The watch printed a JSON line when the break started.
  ASSERT_TRUE(wait_until([&] {
    std::stringstream lines(file_text(watched));
    for (std::string each; std::getline(lines, each);) {
      // The file is read while the watch may still be writing. A half-written line parses to an
      // empty object, is passed over and is read again in the next round. Asking for all 11
      // properties shows that a line holds the full state and not just the change.
      const QJsonObject state = QJsonDocument::fromJson(QByteArray::fromStdString(each)).object();
      if (state.value("InBreak").toBool() && state.size() == 11) return true;
    }
    return false;
  })) << file_text(watched);

  // --quit returns once the program has gone, and so does the watch (status 1: nothing left
  // to watch).
  const Finished quit = command({"--quit"});
  EXPECT_EQ(quit.status, 0) << quit.err;
  std::optional<int> status;
  EXPECT_TRUE(wait_until([&] { return (status = exit_status(program_)).has_value(); }));
  EXPECT_EQ(status.value_or(-1), 0) << log_text();
  std::optional<int> watch_status;
  EXPECT_TRUE(wait_until([&] { return (watch_status = exit_status(watch)).has_value(); }));
  EXPECT_EQ(watch_status.value_or(-1), 1);
  EXPECT_EQ(command({"--status"}).status, 1);
}

TEST_F(ControlProgramTest, ANameWithAnotherOwnerLeavesTheProgramRunning) {
  ASSERT_TRUE(client_.registerService(kService));
  // Started by hand, because start_program waits for the name to have an owner and the test itself
  // already owns it. The program's log is what shows how far it has come. There is no preloaded
  // clock, so this run is in real time.
  program_ = spawn(
      {(fs::path(kBinDir) / "lumora").string()},
      {"DISPLAY=" + x_.display(), kProgramPlatform, "LUMORA_APP_DIR=" + (folder_ / "app").string(),
       "LUMORA_USER_HIVE=" + (folder_ / "user.reg").string(),
       "LUMORA_SYSTEM_HIVE=" + (folder_ / "system.reg").string(), bus_variable()},
      folder_ / "lumora.log");
  const std::string said =
      "lumora: scripts and panels cannot steer this Lumora: the name org.quarnel.Lumora has "
      "another owner.\n";
  ASSERT_TRUE(wait_until([&] { return log_text().find(said) != std::string::npos; }, 60s))
      << log_text();
  // It runs on: a signal still brings the orderly shutdown.
  EXPECT_FALSE(exit_status(program_).has_value());
  kill(program_, SIGTERM);
  std::optional<int> status;
  EXPECT_TRUE(wait_until([&] { return (status = exit_status(program_)).has_value(); }));
  // A process killed by SIGTERM has no exit status of its own, so 0 means that the program caught
  // the signal and ended by itself.
  EXPECT_EQ(status.value_or(-1), 0) << log_text();
  const std::string log = log_text();
  // The first and the last place of the text are the same only if it occurs once. That it occurs
  // at all was asserted above, and the log is read after the exit, when nothing more can be added.
  EXPECT_EQ(log.find(said), log.rfind(said)) << "said more than once";
}

}  // namespace
}  // namespace lumora::test

#include "control_program_test.moc"
