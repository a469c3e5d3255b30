// lumora-report: the web service Lumora's online reporting talks to.
#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <iostream>
#include <thread>

#include "i18n/user_language.h"
#include "lumora_version.h"
#include "report/report_options.h"
#include "report/report_server.h"
#include "report/report_store.h"

namespace {

namespace fs = std::filesystem;
using namespace lumora::report;

// The database holds e-mail addresses and the account numbers behind the reports.
void make_private_folder_for(const std::string& database) {
  const fs::path folder = fs::path(database).parent_path();
  if (folder.empty() || fs::exists(folder)) return;
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

// The answers about the command line in the user's language, from the translations built
// into the program; a core application holds them while they are worded.
class CommandLineWords {
 public:
  CommandLineWords(int argc, char** argv) : app_(argc, argv) {
    lumora::install_translations(app_, lumora::user_languages(), ":/i18n");
  }

 private:
  QCoreApplication app_;
};

}  // namespace

int main(int argc, char** argv) {
  ProgramOptions options;
  try {
    options = parse_program_options(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const OptionError& e) {
    // One line saying what is wrong and where help is, as Unix programs do; nothing starts.
    const CommandLineWords words(argc, argv);
    QString line = QCoreApplication::translate("lumora::ReportOptions", e.format());
    for (const std::string& arg : e.args()) line = line.arg(QString::fromStdString(arg));
    std::cerr << QCoreApplication::translate("lumora::ReportOptions",
                                             "lumora-report: %1\nTry 'lumora-report --help'.")
                     .arg(line)
                     .toStdString()
              << "\n";
    return 2;
  }
  if (options.help) {
    const CommandLineWords words(argc, argv);
    std::cout << QCoreApplication::translate("lumora::ReportOptions", kUsage).toStdString();
    return 0;
  }
  if (options.version) {
    std::cout << "lumora-report " << lumora::kVersionText << "\n";
    return 0;
  }

  // Signals go to one waiting thread, which stops the server; every other thread blocks them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  signal(SIGPIPE, SIG_IGN);
  umask(077);

  try {
    const bool postgres = is_postgres_url(options.database);
    if (!postgres) make_private_folder_for(options.database);
    std::unique_ptr<ReportStore> store = open_store(options.database);
    const int schema = store->migrate();
    options.server.log = [](const std::string& line) {
      std::cerr << "lumora-report: " << line << std::endl;
    };
    ReportServer server(options.server, *store);
    server.bind();
    std::cout << "lumora-report: listening on " << server.base_url() << " (database "
              << (postgres ? std::string("PostgreSQL") : "SQLite " + options.database)
              << ", schema " << schema << ")" << std::endl;
    if (options.server.host != "127.0.0.1" && options.server.host != "::1" &&
        options.server.host != "localhost" && options.server.tls_certificate.empty()) {
      std::cerr << "lumora-report: note: plain HTTP on " << options.server.host
                << "; put a TLS proxy in front or give --tls-certificate and --tls-key"
                << std::endl;
    }
    std::thread stopper([&] {
      int received = 0;
      sigwait(&stop_signals, &received);
      server.stop();
    });
    server.run();
    // run() also ends when listening fails; wake the waiting thread then.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::cout << "lumora-report: stopped" << std::endl;
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "lumora-report: " << e.what() << std::endl;
    return 1;
  }
}
