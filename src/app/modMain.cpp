#include "app/modMain.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "app/control_interface.h"
#include "app/display_session.h"
#include "app/frmStatistics.h"
#include "app/handler_errors.h"
#include "app/quiet_signal.h"
#include "app/shutdown_signals.h"
#include "app/single_instance.h"
#include "app/single_instance_channel.h"
#include "app/sleep_watcher.h"
#include "app/wall_clock_alarm.h"
#include "engine/engine_services.h"
#include "i18n/user_language.h"
#include "online/transfer_process.h"
#include "persistence/clsRegistry.h"
#include "persistence/private_files.h"
#include "persistence/usage_database.h"
#include "persistence/user_notices.h"
#include "platform/clock.h"
#include "platform/connectivity.h"
#include "platform/folders.h"
#include "platform/identity.h"
#include "platform/installed_template.h"
#include "platform/key_source_choice.h"
#include "platform/shell.h"
#include "qtservices/qt_topmost.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Why a hive file cannot be read, or nothing when it can (or does not exist yet).
std::optional<std::string> unreadable_reason(const fs::path& file) {
  std::error_code error;
  if (!fs::exists(file, error)) return std::nullopt;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  char byte = 0;
  const bool readable = read(fd, &byte, 1) >= 0;
  const int read_error = errno;
  close(fd);
  if (!readable) return std::string(std::strerror(read_error));
  return std::nullopt;
}

// Why the user's hive cannot be written, or nothing.
std::optional<std::string> unwritable_reason(const fs::path& file) {
  std::error_code error;
  const fs::path target = fs::exists(file, error) ? file : file.parent_path();
  if (target.empty() || !fs::exists(target, error)) return std::nullopt;
  if (access(target.c_str(), W_OK) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

// A failure's sentence in the user's language; %3 is the registry's own code, in English.
std::string main_words(const char* text, const std::string& a, const std::string& b,
                       const std::string& c) {
  return QCoreApplication::translate("lumora::Main", text)
      .arg(QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(c))
      .toStdString();
}

std::string describe_registry_failure(const RegistryError& error, const HiveLocations& hives) {
  // The store's own words name the file and the cause.
  if (!error.notice_key().empty()) return error.detail();
  const std::string code =
      " (" + std::string(error.what()) + ", error " + std::to_string(error.number()) + ")";
  for (const fs::path& hive : {hives.user, hives.system}) {
    if (const auto reason = unreadable_reason(hive)) {
      return main_words(
          QT_TRANSLATE_NOOP("lumora::Main", "Lumora could not read its settings file %1: %2%3."),
          hive.string(), *reason, code);
    }
  }
  if (const auto reason = unwritable_reason(hives.user)) {
    return main_words(
        QT_TRANSLATE_NOOP("lumora::Main", "Lumora could not write its settings file %1: %2%3."),
        hives.user.string(), *reason, code);
  }
  return main_words(
      QT_TRANSLATE_NOOP("lumora::Main", "Lumora could not use its settings files %1 and %2%3."),
      hives.user.string(), hives.system.string(), code);
}

// WORKAROUND: Qt ends the process with exit() when its X server goes away, past the orderly
// shutdown; the engine's release is what saves the day's row, so an exit handler does it.
frmStatistics* g_running_form = nullptr;

void release_engine_on_exit() {
  if (g_running_form) g_running_form->release_engine_at_exit();
}

// Forgets the window when Main leaves, so an exit handler never reaches a destroyed one.
struct RunningForm {
  explicit RunningForm(frmStatistics& form) {
    g_running_form = &form;
    static const bool registered = std::atexit(release_engine_on_exit) == 0;
    (void)registered;
  }
  ~RunningForm() { g_running_form = nullptr; }
  RunningForm(const RunningForm&) = delete;
  RunningForm& operator=(const RunningForm&) = delete;
};

// A second start in the same session: the running program is asked to show its main window,
// and this process leaves. An older copy has no channel; then the window stays as it is.
int show_running_program(const SingleInstance& instance, int argc, char** argv) {
  if (const auto problem = send_show_request(channel_path(instance.path()))) {
    QCoreApplication core(argc, argv);
    install_user_translations(core, program_folder());
    std::cerr << QCoreApplication::translate(
                     "lumora::Main",
                     "lumora: Lumora already runs in this session, but its window could not be "
                     "shown: %1.")
                     .arg(QString::fromStdString(*problem))
                     .toStdString()
              << std::endl;
  }
  return 0;
}

// The running program's side of the channel, once the main window is loaded: a second start
// shows the window as a click on the tray icon does. Nothing when no lock is held.
std::unique_ptr<SingleInstanceChannel> listen_for_second_starts(const SingleInstance& instance,
                                                                frmStatistics& form) {
  if (!instance.owns()) return nullptr;
  auto channel = std::make_unique<SingleInstanceChannel>(channel_path(instance.path()));
  if (!channel->listening()) {
    std::cerr << QCoreApplication::translate("lumora::Main",
                                             "lumora: a second start will not show the window: %1.")
                     .arg(QString::fromStdString(channel->problem()))
                     .toStdString()
              << std::endl;
    return nullptr;
  }
  QObject::connect(channel.get(), &SingleInstanceChannel::show_requested, &form, [&form] {
    if (!form.unloaded()) form.show_main_window();
  });
  return channel;
}

}  // namespace

std::string joined_command_line(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (!line.empty()) line += ' ';
    line += argv[i];
  }
  return line;
}

std::string describe_load_failure(const std::exception& error, const HiveLocations& hives) {
  if (const auto* registry = dynamic_cast<const RegistryError*>(&error)) {
    return describe_registry_failure(*registry, hives);
  }
  if (dynamic_cast<const DatabaseError*>(&error)) return error.what();
  return QCoreApplication::translate("lumora::Main", "Lumora could not start: %1")
      .arg(QString::fromStdString(error.what()))
      .toStdString();
}

namespace {

// Everything Lumora keeps is saved and closed once the run is over; what Qt's own teardown
// would add is freeing memory, and on the way it loads every font configuration and font
// cache of the machine (its font library is released through a call that first sets it up)
// when a later run never drew any text: a third of a second on a busy disk, more on a cold
// one. So the process ends here, its streams flushed.
[[noreturn]] void end_process(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  ::_exit(status);
}

// From the application's start to the end of the event loop: the services, the load, the
// window and the orderly shutdown. Every object it makes is gone when it returns.
int run_until_quit(QApplication& app, int argc, char** argv, const DisplaySession& session,
                   const SingleInstance& instance);

}  // namespace

int Main(int argc, char** argv) {
  // Qt's own message for a missing display suggests reinstalling; say what is wrong.
  const DisplaySession session = DisplaySession::from_environment();
  if (missing_display_problem(session)) {
    // Said in the user's language: a core application holds the translations, and needs no
    // display.
    QCoreApplication core(argc, argv);
    install_user_translations(core, program_folder());
    std::cerr << missing_display_problem(session).value_or(std::string()) << std::endl;
    return 1;
  }
  apply_preferred_platform(session);
  // A second start in the same session makes no window and no icon of its own.
  SingleInstance instance;
  if (!instance.owns() && !instance.failed()) return show_running_program(instance, argc, argv);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lumora"));
  install_user_translations(app, program_folder());
  QApplication::setQuitOnLastWindowClosed(false);
  end_process(run_until_quit(app, argc, argv, session, instance));
}

namespace {

int run_until_quit(QApplication& app, int argc, char** argv, const DisplaySession& session,
                   const SingleInstance& instance) {
  ShutdownSignals signals_watch;
  ShutdownSignals::set_exit_at_once(true);
  show_user_notices_in_boxes();
  if (instance.failed()) {
    post_user_notice(
        {"single-instance",
         "Lumora cannot make sure that it runs only once in this session: " + instance.problem() +
             ". A second copy started now would not be noticed.",
         {{LUMORA_TRANSLATE_NOOP("UserNotice",
                                 "Lumora cannot make sure that it runs only once in this "
                                 "session: %1."),
           {instance.problem()}},
          {LUMORA_TRANSLATE_NOOP("UserNotice", "A second copy started now would not be noticed."),
           {}}}});
  }

  const SystemClock system_clock;
  const HeldClock clock(system_clock);
  KeySourceChoice keys = choose_key_source(KeySourceSettings::from_environment(), std::cerr);
  const SystemIdentity identity;
  XdgShell shell;
  QtTopMostService topmost;
  const SystemConnectivity connectivity;
  // The one place the running program learns where its hives are.
  const HiveLocations hives = hive_locations_from_environment();
  // An account number signed up for before the hive was written private.
  make_account_hive_private(hives.system, std::cerr);
  // Shows one clear message naming what failed, for the load sequence's failures.
  const auto report_load_failure = [&hives](const std::exception& error) {
    // Nothing is left to save, and the box's own loop may never see the signal's turn.
    ShutdownSignals::set_exit_at_once(true);
    const std::string message = describe_load_failure(error, hives);
    std::cerr << "lumora: " << message << std::endl;
    QMessageBox::critical(nullptr, QStringLiteral("Lumora"), QString::fromStdString(message));
  };
  fs::path folder;
  try {
    // An installed copy finds its template under <prefix>/share and gives each user a folder.
    folder = ready_application_folder(program_folder());
  } catch (const std::exception& error) {
    // A folder that cannot be written (a read-only home) is no reason to stop the breaks:
    // the engine keeps the day in memory, says so, and makes the folder once it can.
    folder = application_folder(program_folder());
    if (!unwritable_folder_reason(folder)) {
      report_load_failure(error);
      return 1;
    }
  }
  // One transport for the whole run: the hourly upload and the sign-up share it. Each
  // exchange is a run of the transfer helper installed with the program.
  TransferProcessTransport http(find_transfer_program(program_folder()));
  if (std::error_code missing; !fs::is_regular_file(http.program(), missing)) {
    std::cerr << "lumora: the transfer helper " << http.program().string()
              << " is missing, so online reporting cannot reach its service\n";
  }
  QuietSignal quiet;
  EngineServices services{clock,  *keys.source, identity,
                          shell,  &topmost,     connectivity,
                          folder, hives,        joined_command_line(argc, argv),
                          &http,  &quiet};
  services.calls = &quiet.calls();
  services.ready_application_folder = [] { ready_application_folder(program_folder()); };

  frmStatistics::Options options;
  options.services = &services;
  options.beat_clock = &clock;
  options.input_problem = keys.page_line();
  options.help_page = installed_help_page(program_folder()).value_or(fs::path());
  // Only the X11 source under Wayland sees part of the activity; the other sources see it all.
  if (keys.name == "x11" && !session.wayland_display.empty()) {
    options.activity_notice =
        QCoreApplication::translate(
            "lumora::Main",
            "On Wayland, Lumora sees only part of your keyboard activity (see Next Message).")
            .toStdString();
  }
  // While nobody types the heartbeat sleeps until its next duty on the wall clock.
  WallClockAlarm idle_alarm;
  if (idle_alarm.usable()) options.idle_alarm = &idle_alarm;
  options.monotonic_ms = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
  };
  frmStatistics form(options);
  const RunningForm running_form(form);
  QObject::connect(&form, &frmStatistics::unloaded_signal, &app, [] { QCoreApplication::exit(0); });
  QObject::connect(&signals_watch, &ShutdownSignals::shutdown_requested, &form,
                   [&form](int) { form.request_shutdown(); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &form,
                   [&form] { form.request_shutdown(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, [&form] { form.Form_Unload(); });

  try {
    form.Show();
  } catch (const std::exception& error) {
    report_load_failure(error);
    return 1;
  }
  const auto channel = listen_for_second_starts(instance, form);
  // Scripts, panels and keyboard shortcuts steer the program through the session bus.
  const ControlInterface control(form, QString::fromStdString(keys.name),
                                 QDBusConnection::sessionBus(), std::cerr);
  const SleepWatcher sleep_watch(
      QDBusConnection::systemBus(), [&form] { form.save_before_sleep(); }, std::cerr);
  QObject::connect(&sleep_watch, &SleepWatcher::woke, &form, [&form] { form.machine_woke(); });
  return QApplication::exec();
}

}  // namespace

}  // namespace lumora
