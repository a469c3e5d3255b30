// The sources that hold breaks during calls: the camera and the listed programs read from a
// process tree of the test's own (and from the real /proc for a program the test starts),
// the idle inhibitors from logind's stand-in on a private system bus and GNOME's and KDE's
// standing in on a private session bus, and the microphone from a real PulseAudio server
// with parec recording from it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop_process.h"
#include "idle_desktop.h"
#include "platform/quiet_calls.h"
#include "platform/quiet_camera.h"
#include "platform/quiet_inhibitors.h"
#include "platform/quiet_microphone.h"
#include "platform/quiet_programs.h"
#include "pulse_server.h"
#include "session_inhibit_standin.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Empties the folder at each call, so a test starts without the leftovers of an earlier run. Tests
// that run side by side need different names, and a second call with the same name would wipe what
// the first user still needs.
fs::path test_folder(const std::string& name) {
  const char* root = std::getenv("LUMORA_TEST_ROOT");
  const fs::path folder = fs::path(root != nullptr ? root : "/tmp") / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

const uid_t kMe = getuid();
// It only has to differ from kMe. The number is written into fake status files and lock lines, so
// no such account needs to exist.
const uid_t kSomeoneElse = getuid() + 1;

// A process of a fake process tree: its user, name, program and open files.
struct FakeProcess {
  // The defaults describe an ordinary shell of this user, so a case spells out only the fields it
  // is about.
  std::string pid = "100";
  uid_t uid = kMe;
  std::string comm = "bash";
  std::string exe = "/usr/bin/bash";
  std::vector<std::string> open_files{};
  // False leaves the status file out, which is how a process looks that ended between the listing
  // of the tree and the reading of its files.
  bool has_status = true;
};

// Writes the processes under `root` as /proc shows them: status with its Uid line (real,
// effective, saved, file system), comm, the exe link and one link per descriptor in fd/.
void write_tree(const fs::path& root, const std::vector<FakeProcess>& processes) {
  // Clearing the tree first means that a second call replaces the processes instead of adding to
  // them.
  fs::remove_all(root);
  fs::create_directories(root);
  for (const FakeProcess& p : processes) {
    const fs::path folder = root / p.pid;
    fs::create_directories(folder / "fd");
    if (p.has_status) {
      // All four ids get the same value, so these trees do not show which of them is read.
      std::ofstream(folder / "status") << "Name:\t" << p.comm << "\nUmask:\t0022\nState:\tS\n"
                                       << "Uid:\t" << p.uid << '\t' << p.uid << '\t' << p.uid
                                       << '\t' << p.uid << "\nGid:\t100\t100\t100\t100\n";
    }
    std::ofstream(folder / "comm") << p.comm << '\n';
    // A symbolic link may hold any text and its target need not exist. That allows a program path
    // ending in " (deleted)" and descriptors such as "socket:[4711]", as the kernel shows them.
    fs::create_symlink(p.exe, folder / "exe");
    int descriptor = 0;
    for (const std::string& file : p.open_files)
      fs::create_symlink(file, folder / "fd" / std::to_string(descriptor++));
  }
}

// --- the camera ---

struct CameraCase {
  // Becomes part of the test's name, so it must be unique in its suite and free of spaces and
  // punctuation.
  const char* name;
  std::vector<FakeProcess> processes;
  // The exact text expected; empty means that nothing holds breaks.
  const char* reason;
};

// GoogleTest finds this function through the namespace of its argument. Without it a failing case
// would be shown as the raw bytes of the struct.
void PrintTo(const CameraCase& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own; TEST_P needs a fixture type that carries the type of the case.
class CameraQuietTest : public ::testing::TestWithParam<CameraCase> {};

// The machine's video devices, in a /dev of the test's own.
fs::path devices_folder(const fs::path& folder, const std::vector<std::string>& devices) {
  const fs::path dev = folder / "dev";
  fs::create_directories(dev);
  // Empty plain files are enough, since the tests depend only on the names. A second call on the
  // same folder adds to the names already there.
  for (const std::string& device : devices) std::ofstream(dev / device) << "";
  return dev;
}

TEST_P(CameraQuietTest, CountsOnlyTheUsersOwnVideoDevices) {
  const CameraCase& c = GetParam();
  const fs::path folder = test_folder("camera");
  write_tree(folder / "proc", c.processes);
  // The descriptors in the fake tree point at /dev/video0, while the list of devices comes from
  // the test's folder, so the two have to be matched by name.
  CameraQuiet camera(folder / "proc", kMe, devices_folder(folder, {"video0", "video12", "null"}));
  EXPECT_EQ(camera.quiet_reason(), c.reason);
}

TEST(CameraQuiet, AMachineWithoutVideoDevicesIsNeverQuiet) {
  // A stale link in a process's descriptors (a device unplugged) names no camera now.
  const fs::path folder = test_folder("camera-no-devices");
  write_tree(folder / "proc", {{.open_files = {"/dev/video0"}}});
  // None of these is "video" followed by a number, so for this purpose the machine has no camera,
  // although a process still has a link to one.
  CameraQuiet camera(folder / "proc", kMe, devices_folder(folder, {"null", "media0", "videofoo"}));
  EXPECT_EQ(camera.quiet_reason(), "");
  // Adds video0 beside the earlier names and leaves the processes alone, so only the device list
  // can explain the new answer.
  CameraQuiet with_device(folder / "proc", kMe, devices_folder(folder, {"video0"}));
  EXPECT_EQ(with_device.quiet_reason(), "camera in use") << "the same tree with the device";
}

// What an ordinary program has open, including link targets that are no paths at all.
const std::vector<std::string> kEditorFiles = {"/dev/null", "/home/me/notes.txt", "socket:[4711]",
                                               "pipe:[42]"};

// A program can get its picture through PipeWire, in which case pipewire is the process that holds
// the device, and that has to count. The "self" entry belongs to this user and holds a camera too;
// it is passed over because its name is not a process number.
INSTANTIATE_TEST_SUITE_P(
    Trees, CameraQuietTest,
    ::testing::Values(
        CameraCase{"NoCamera", {{.open_files = kEditorFiles}}, ""},
        CameraCase{
            "MyCallHoldsVideo0",
            {{.open_files = kEditorFiles},
             {.pid = "2001", .comm = "chromium", .open_files = {"/dev/null", "/dev/video0"}}},
            "camera in use"},
        CameraCase{
            "AnotherUsersCameraDoesNotCount",
            {{.open_files = kEditorFiles},
             {.pid = "2001", .uid = kSomeoneElse, .comm = "cheese", .open_files = {"/dev/video0"}}},
            ""},
        CameraCase{"PipeWireHoldsVideo12ForItsCameraNode",
                   {{.pid = "900", .comm = "pipewire", .open_files = {"/dev/video12"}}},
                   "camera in use"},
        CameraCase{"OtherDevicesAreNoCamera",
                   {{.open_files = {"/dev/media0", "/dev/snd/pcmC0D0c", "/dev/video",
                                    "/dev/videofoo", "/dev/dri/card0"}}},
                   ""},
        CameraCase{"AFolderThatIsNoProcessIsPassedOver",
                   {{.pid = "self", .open_files = {"/dev/video0"}}},
                   ""},
        CameraCase{"AProcessGoneBeforeItsStatusIsReadIsPassedOver",
                   {{.open_files = {"/dev/video0"}, .has_status = false}},
                   ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CameraQuiet, AMissingProcessTreeIsNotQuiet) {
  const fs::path folder = test_folder("camera-none");
  // The folder no-proc is not created, so this covers a tree that cannot be listed: the answer is
  // an empty reason, not an error.
  CameraQuiet camera(folder / "no-proc", kMe, devices_folder(folder, {"video0"}));
  EXPECT_EQ(camera.quiet_reason(), "");
}

// --- the listed programs ---

TEST(ListedPrograms, TheSettingsTextGivesTheNames) {
  struct Row {
    const char* text;
    std::vector<std::string> names;
  };
  // Commas separate the names, spaces around a name are dropped and empty entries vanish, so "
  // zoom ,, obs,teams , " gives three names. Spaces inside a name stay, which keeps "Microsoft
  // Teams" whole.
  const Row rows[] = {
      {"", {}},
      {"zoom", {"zoom"}},
      {" zoom ,, obs,teams , ", {"zoom", "obs", "teams"}},
      {",,", {}},
      {"Microsoft Teams, zoom", {"Microsoft Teams", "zoom"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(listed_program_names(row.text), row.names);
  }
  // The way back puts a comma and a space between the names, a form the parser above accepts.
  EXPECT_EQ(listed_programs_text({"zoom", "obs", "teams"}), "zoom, obs, teams");
  EXPECT_EQ(listed_programs_text({}), "");
}

struct ProgramCase {
  const char* name;
  std::vector<std::string> listed;
  std::vector<FakeProcess> processes;
  const char* reason;
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class ListedProgramsTest : public ::testing::TestWithParam<ProgramCase> {};

// The listed names go in with each question and not with the constructor, so a changed list needs
// no new object. The reason repeats the name as it was listed, not as the process bears it.
TEST_P(ListedProgramsTest, MatchesTheUsersOwnProcessesByNameOrProgram) {
  const ProgramCase& c = GetParam();
  const fs::path root = test_folder("programs") / "proc";
  write_tree(root, c.processes);
  ListedProgramsQuiet programs(root, kMe);
  EXPECT_EQ(programs.quiet_reason(c.listed), c.reason);
}

const FakeProcess kZoom{.pid = "3000", .comm = "zoom", .exe = "/opt/zoom/zoom"};

// A name must match as a whole and without regard to case, either comm or the file name of exe.
// Linux keeps 15 characters of comm, so "skypeforlinux-beta" shows up as "skypeforlinux-b" and
// must still be found. When a running program is replaced on disk, its exe link ends in "
// (deleted)", which must not hide "obs".
INSTANTIATE_TEST_SUITE_P(
    Trees, ListedProgramsTest,
    ::testing::Values(
        ProgramCase{"NothingListed", {}, {kZoom}, ""},
        ProgramCase{"ListedAndRunning", {"obs", "zoom"}, {{}, kZoom}, "zoom is running"},
        ProgramCase{"NamedAsTheUserWroteIt", {"Zoom"}, {kZoom}, "Zoom is running"},
        ProgramCase{"ListedButNotRunning", {"teams"}, {{}, kZoom}, ""},
        ProgramCase{"AnotherUsersProgramDoesNotCount",
                    {"zoom"},
                    {{.pid = "3000", .uid = kSomeoneElse, .comm = "zoom", .exe = "/opt/zoom/zoom"}},
                    ""},
        ProgramCase{"APartOfTheNameIsNoMatch", {"zoo", "oom"}, {kZoom}, ""},
        ProgramCase{"TheProgramFileWhenTheThreadIsRenamed",
                    {"zoom"},
                    {{.pid = "3000", .comm = "MainThread", .exe = "/opt/zoom/zoom"}},
                    "zoom is running"},
        ProgramCase{"AProgramReplacedWhileItRuns",
                    {"obs"},
                    {{.pid = "3100", .comm = "obs-main", .exe = "/usr/bin/obs (deleted)"}},
                    "obs is running"},
        ProgramCase{"ANameLongerThanTheKernelKeeps",
                    {"skypeforlinux-beta"},
                    {{.pid = "3200", .comm = "skypeforlinux-b", .exe = "/usr/share/skype/x"}},
                    "skypeforlinux-beta is running"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ListedPrograms, FindsAProgramOfTheTestsOwnInTheRealProcessTree) {
  // A copy of sleep under a name of this test process's own: the tree is the machine's, and
  // other tests beside this one start programs of their own.
  const std::string name = "lmcall-" + std::to_string(getpid());
  std::string shouted = name;
  // toupper is defined only for values of unsigned char and EOF, hence the cast before the call.
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const fs::path program = test_folder("programs-real") / name;
  fs::copy_file("/bin/sleep", program);
  ListedProgramsQuiet programs;
  // The copied file exists but nothing runs it yet, so the file alone must not count.
  EXPECT_EQ(programs.quiet_reason({name}), "");
  const pid_t running = spawn({program.string(), "600"}, {});
  ASSERT_GT(running, 0);
  // Until the child has executed the new program, comm still shows the name of the test. The whole
  // name can be compared because "lmcall-" and a process id of up to seven digits make at most 14
  // characters, within the 15 that comm keeps.
  ASSERT_TRUE(wait_until([&] {
    std::ifstream comm("/proc/" + std::to_string(running) + "/comm");
    std::string read;
    return std::getline(comm, read) && read == name;
  }));
  EXPECT_EQ(programs.quiet_reason({"teams", shouted}), shouted + " is running");
  kill(running, SIGKILL);
  // A killed process stays in /proc under its name until its parent collects it, so without this
  // wait the last check could still find it.
  waitpid(running, nullptr, 0);
  EXPECT_EQ(programs.quiet_reason({name}), "");
}

// --- idle inhibitors ---

// logind's stand-in on a private bus playing the system bus, with the other programs' locks
// in a file it reads at each question.
class LogindStandIn {
 public:
  // Writes an empty lock file before the start, so the program has something to read at its first
  // question, and passes it the bus and the file through the environment. A program that does not
  // come up is no error here: ready_ stays false, and a test has to check ready() before it relies
  // on the answers.
  explicit LogindStandIn(const fs::path& folder)
      : locks_(folder / "inhibitors"), log_(folder / "logind.log") {
    set_locks({});
    pid_ = spawn({LUMORA_LOGIN1_STANDIN},
                 {"DBUS_SYSTEM_BUS_ADDRESS=" + bus_.address(),
                  "LOGIN1_STANDIN_INHIBITORS=" + locks_.string()},
                 log_);
    ready_ = wait_until([&] { return said("ready"); });
  }
  ~LogindStandIn() {
    // The program is ended and collected here, while the bus it is connected to still runs,
    // because members are destroyed only after this body.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  // A copy would signal and collect the same process a second time.
  LogindStandIn(const LogindStandIn&) = delete;
  LogindStandIn& operator=(const LogindStandIn&) = delete;

  // Replaces the listed locks at once: the stand-in never reads half a file.
  void set_locks(const std::vector<std::string>& lines) {
    const fs::path next = locks_.string() + ".new";
    {
      // The inner scope closes the file, so all lines are written out before the rename puts it in
      // place.
      std::ofstream out(next);
      for (const std::string& line : lines) out << line << '\n';
    }
    fs::rename(next, locks_);
  }
  // Compares whole lines, so "ready" within a longer line does not count. The log is opened anew
  // at each call because the program goes on writing to it.
  bool said(const std::string& line) const {
    std::ifstream in(log_);
    for (std::string read; std::getline(in, read);)
      if (read == line) return true;
    return false;
  }
  std::string log_text() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  const std::string& address() const { return bus_.address(); }
  bool ready() const { return ready_; }

 private:
  // Must stay the first member: the constructor needs its address to start the program, and the
  // member declared first is destroyed last.
  PrivateBus bus_;
  fs::path locks_;
  fs::path log_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

// Joins the fields in the order of logind's own list: what, who, why, mode, user and process. With
// "idle", "block", 1000 and 42 the line is "idle|firefox|Playing video|block|1000|42".
std::string lock_line(const std::string& what, const std::string& mode, uid_t uid, pid_t pid) {
  return what + "|firefox|Playing video|" + mode + "|" + std::to_string(uid) + "|" +
         std::to_string(pid);
}

TEST(IdleInhibitorQuiet, LogindCountsOnlyAnotherOfTheUsersProgramsBlockingIdle) {
  LogindStandIn logind(test_folder("logind"));
  ASSERT_TRUE(logind.ready()) << logind.log_text();
  const pid_t me = getpid();
  // Needs only to differ from this process's own id.
  const pid_t other = me + 1;
  struct Row {
    const char* name;
    std::vector<std::string> locks;
    bool inhibited;
  };
  // A lock counts when "idle" is one of its colon-separated words, its mode is "block", it belongs
  // to this user and another process holds it. Every lock in the rows that expect false breaks at
  // least one of these conditions.
  const Row rows[] = {
      {"no locks", {}, false},
      {"a video player", {lock_line("idle", "block", kMe, other)}, true},
      {"idle among others", {lock_line("sleep:idle:shutdown", "block", kMe, other)}, true},
      {"only sleep",
       {lock_line("sleep", "delay", kMe, other),
        lock_line("handle-lid-switch", "block", kMe, other)},
       false},
      {"idle in delay mode", {lock_line("idle", "delay", kMe, other)}, false},
      {"another user's (a greeter)", {lock_line("idle", "block", kSomeoneElse, 1)}, false},
      {"this process's own", {lock_line("idle", "block", kMe, me)}, false},
      {"one of many",
       {lock_line("sleep", "delay", kMe, other), lock_line("idle", "block", kMe, other)},
       true},
  };
  // The session bus address leads nowhere, so logind alone can give the reason. One object serves
  // all rows while the locks change beneath it, so an answer must not be kept from one question to
  // the next.
  IdleInhibitorQuiet quiet(logind.address(), "unix:path=/nonexistent/lumora-session-bus");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    logind.set_locks(row.locks);
    EXPECT_EQ(quiet.logind_idle_inhibited(), row.inhibited);
    EXPECT_EQ(quiet.quiet_reason(), row.inhibited ? "idle inhibitor" : "");
  }
  EXPECT_TRUE(logind.said("ListInhibitors 1")) << logind.log_text();
}

TEST(IdleInhibitorQuiet, TheSessionsKeepersAnswerWhicheverIsThere) {
  struct Row {
    const char* name;
    SessionInhibitStandIn::Offer offer;
    std::uint32_t gnome_flags = 0;
    bool kde_inhibited = false;
    // No value means that this keeper is not on the bus; false means that it answered and nothing
    // holds idle back.
    std::optional<bool> gnome{};
    std::optional<bool> kde{};
  };
  // In GNOME's flags 8 is idle, 4 suspend and 1 logging out, so 8 | 4 counts and 4 | 1 does not.
  const Row rows[] = {
      {"neither", {}, 0, false, std::nullopt, std::nullopt},
      {"GNOME idle", {.gnome = true}, 8, false, true, std::nullopt},
      {"GNOME only suspend and log out", {.gnome = true}, 4 | 1, false, false, std::nullopt},
      {"GNOME idle among others", {.gnome = true}, 8 | 4, false, true, std::nullopt},
      {"KDE inhibited", {.kde = true}, 0, true, std::nullopt, true},
      {"KDE not inhibited", {.kde = true}, 0, false, std::nullopt, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new bus for each row keeps the keeper of the row before from answering.
    PrivateBus session;
    SessionInhibitStandIn desktop(session.address(), row.offer);
    desktop.gnome_flags = row.gnome_flags;
    desktop.kde_inhibited = row.kde_inhibited;
    IdleInhibitorQuiet quiet("unix:path=/nonexistent/lumora-system-bus", session.address());
    EXPECT_EQ(quiet.logind_idle_inhibited(), std::nullopt);
    EXPECT_EQ(quiet.gnome_idle_inhibited(), row.gnome);
    EXPECT_EQ(quiet.kde_idle_inhibited(), row.kde);
    // A keeper that is absent adds nothing, and either one is enough to hold breaks.
    const bool quiet_now = row.gnome.value_or(false) || row.kde.value_or(false);
    EXPECT_EQ(quiet.quiet_reason(), quiet_now ? "idle inhibitor" : "");
  }
}

TEST(IdleInhibitorQuiet, AHungKeeperCountsAsNotQuietAndTheNextLookStillWorks) {
  PrivateBus session;
  SessionInhibitStandIn desktop(session.address(), {.gnome = true});
  desktop.gnome_flags = 8;
  desktop.answering = false;
  // The short limit of 100 milliseconds keeps the wait for the missing answer brief.
  IdleInhibitorQuiet quiet("unix:path=/nonexistent/lumora-system-bus", session.address(),
                           std::chrono::milliseconds(100));
  EXPECT_EQ(quiet.quiet_reason(), "") << "no answer within the limit";
  // The question did arrive, so the empty reason above came from the time limit and not from a
  // failure to ask.
  EXPECT_EQ(desktop.questions, 1);
  desktop.answering = true;
  EXPECT_EQ(quiet.quiet_reason(), "idle inhibitor")
      << "the late question's reply is not taken for the new one";
}

TEST(IdleInhibitorQuiet, ABusThatGoesAwayIsNotQuietAndOneThatComesBackIsAskedAgain) {
  auto session = std::make_unique<PrivateBus>();
  const std::string address = session->address();
  IdleInhibitorQuiet quiet("unix:path=/nonexistent/lumora-system-bus", address);
  {
    SessionInhibitStandIn desktop(address, {.kde = true});
    desktop.kde_inhibited = true;
    EXPECT_EQ(quiet.quiet_reason(), "idle inhibitor");
  }
  EXPECT_EQ(quiet.quiet_reason(), "") << "the keeper left the bus";
  // The first question after this meets a connection that has broken, the second an address that
  // nobody serves any more.
  session->kill();
  EXPECT_EQ(quiet.quiet_reason(), "") << "the bus itself went";
  EXPECT_EQ(quiet.quiet_reason(), "") << "and again, without a crash";
}

// --- the microphone ---

std::string server_of(const PulseServer& pulse) {
  // "PULSE_SERVER=" has 13 characters, so the rest of the variable is the server's address. The
  // result is empty when the environment has no such variable.
  for (const std::string& variable : pulse.client_environment())
    if (variable.starts_with("PULSE_SERVER=")) return variable.substr(13);
  return {};
}

TEST(MicrophoneQuiet, ARecordingOnTheServerHoldsAndItsEndReleases) {
  PulseServer pulse(test_folder("pulse"));
  ASSERT_TRUE(pulse.running()) << pulse.reason();
  MicrophoneQuiet microphone(server_of(pulse));
  // Zero is a real answer from a running server. A server that cannot be asked gives no value
  // instead, as the end of this test checks.
  EXPECT_EQ(microphone.recording_streams(), 0);
  EXPECT_EQ(microphone.quiet_reason(), "");

  const pid_t parec = pulse.start_recording();
  ASSERT_GT(parec, 0);
  // Starting parec does not mean that it is connected yet, so the test waits until the stream is
  // listed before it asks the code under test.
  ASSERT_TRUE(wait_until([&] { return pulse.recording_streams() == 1; }));
  EXPECT_EQ(microphone.recording_streams(), 1);
  EXPECT_EQ(microphone.quiet_reason(), "microphone in use");
  // The same stream seen from the recording process itself: its own streams do not count.
  MicrophoneQuiet as_parec(server_of(pulse), std::chrono::milliseconds(250), parec);
  EXPECT_EQ(as_parec.recording_streams(), 0);

  kill(parec, SIGTERM);
  waitpid(parec, nullptr, 0);
  // The process is gone, but the server may need a moment to drop its stream.
  ASSERT_TRUE(wait_until([&] { return pulse.recording_streams() == 0; }));
  EXPECT_EQ(microphone.quiet_reason(), "");

  pulse.stop();
  EXPECT_EQ(microphone.recording_streams(), std::nullopt) << "the server went away";
  EXPECT_EQ(microphone.quiet_reason(), "");
}

TEST(MicrophoneQuiet, NoServerAndAServerThatNeverSpeaksAreNotQuiet) {
  const fs::path folder = test_folder("pulse-silent");
  // Nothing listens at this path, so the connection itself fails, unlike in the second half, where
  // it succeeds and the answer is missing.
  MicrophoneQuiet nobody("unix:" + (folder / "nobody").string());
  EXPECT_EQ(nobody.recording_streams(), std::nullopt);
  EXPECT_EQ(nobody.quiet_reason(), "");

  // A socket that takes the connection and never answers, as a hung server would.
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (folder / "hung").string();
  // sun_path is a short array of fixed size, so a long test root might not fit. Being strictly
  // shorter leaves room for the closing zero, which copy does not write but the {} initialisation
  // has already put there.
  ASSERT_LT(path.size(), sizeof(address.sun_path));
  path.copy(address.sun_path, path.size());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // The kernel completes connections to a listening socket without any accept, so the client gets
  // through and then waits for a reply that does not come.
  ASSERT_EQ(listen(listener, 4), 0);
  MicrophoneQuiet hung("unix:" + path, std::chrono::milliseconds(100));
  EXPECT_EQ(hung.recording_streams(), std::nullopt);
  EXPECT_EQ(hung.quiet_reason(), "");
  close(listener);
}

// --- all of them ---

TEST(CallQuiet, TheFirstSourceThatHoldsNamesTheReason) {
  // Emptied once here; the sound server, the lock file, the process tree and the devices then live
  // under different names inside it.
  const fs::path folder = test_folder("calls");
  PulseServer pulse(folder / "pulse");
  ASSERT_TRUE(pulse.running()) << pulse.reason();
  LogindStandIn logind(folder);
  ASSERT_TRUE(logind.ready()) << logind.log_text();
  write_tree(folder / "proc", {{.open_files = kEditorFiles}, kZoom});
  // Creates the folder named as dev_root below, so the returned path is not needed.
  devices_folder(folder, {"video0"});
  // Each source gets an address or folder of the test's own, and the session bus one that leads
  // nowhere, so nothing on the real machine can give a reason.
  CallQuiet calls({.sound_server = server_of(pulse),
                   .system_bus = logind.address(),
                   .session_bus = "unix:path=/nonexistent/lumora-session-bus",
                   .proc_root = (folder / "proc").string(),
                   .dev_root = (folder / "dev").string()});
  const std::vector<std::string> zoom = {"zoom"};

  EXPECT_EQ(calls.call_reason({}), "") << "zoom runs but is not listed";
  EXPECT_EQ(calls.call_reason(zoom), "zoom is running");
  // zoom still runs, so the changed reason shows that an idle inhibitor comes before a listed
  // program.
  logind.set_locks({lock_line("idle", "block", kMe, getpid() + 1)});
  EXPECT_EQ(calls.call_reason(zoom), "idle inhibitor");
  // Replaces the whole tree, which ends zoom and leaves one process with the camera. The lock at
  // logind still holds, so the camera has to come before it.
  write_tree(folder / "proc", {{.pid = "4000", .open_files = {"/dev/video0"}}});
  EXPECT_EQ(calls.call_reason(zoom), "camera in use");
  const pid_t parec = pulse.start_recording();
  ASSERT_GT(parec, 0);
  ASSERT_TRUE(wait_until([&] { return pulse.recording_streams() == 1; }));
  // Lock, camera and recording all hold at this point, which completes the order: microphone,
  // camera, idle inhibitor, listed program.
  EXPECT_EQ(calls.call_reason(zoom), "microphone in use");
  kill(parec, SIGTERM);
  waitpid(parec, nullptr, 0);
}

}  // namespace
}  // namespace lumora::test
