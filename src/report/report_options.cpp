/*
 * Turns the command line and a few environment variables into the settings the report service
 * starts with. One pass over the arguments fills in the options; then come the checks that need
 * several options at once, and last the choice of database, which falls back from the command line
 * to the environment to a default folder. Anything unacceptable is thrown as an OptionError, which
 * carries both a finished English line and the untranslated format with its arguments.
 */
#include "report/report_options.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "util/translatable.h"

namespace lumora::report {

namespace fs = std::filesystem;

// The defaults named here are text only: parse_program_options leaves an option that was not given
// as ServerOptions constructs it, so the two must be kept in step.
const char* const kUsage = LUMORA_TRANSLATE_NOOP(
    "lumora::ReportOptions",
    "Usage: lumora-report [OPTION]...\n"
    "The report service of Lumora: POST /soap takes the program's sign-ups and daily usage,\n"
    "GET /report shows a user's report, GET /health answers 200 while the database answers.\n"
    "\n"
    "  --listen HOST:PORT            where to listen (default 127.0.0.1:8080; port 0 picks one)\n"
    "  --data DIR                    keep the SQLite database in DIR/lumora-report.db\n"
    "  --database ADDRESS            postgresql://user@host/dbname, or an SQLite file\n"
    "  --signups-per-hour N          sign-ups one address may make in an hour (default 10; 0: "
    "any)\n"
    "  --trust-forwarded-for         count sign-ups by X-Forwarded-For from a proxy on this host\n"
    "  --threads N                   workers that serve whole requests (default 16)\n"
    "  --request-time-limit SECONDS  time a connection has for its whole request (default 10)\n"
    "  --connections-per-address N   connections one address may hold open (default 16; 0: any)\n"
    "  --tls-certificate FILE        speak HTTPS with this PEM certificate chain (with --tls-key)\n"
    "  --tls-key FILE                the PEM private key of --tls-certificate\n"
    "  -h, --help                    show this help and exit\n"
    "  --version                     show the version and exit\n"
    "\n"
    "Without --data or --database the database is lumora-report.db in $STATE_DIRECTORY, else\n"
    "in $XDG_DATA_HOME/lumora-report (~/.local/share/lumora-report). LUMORA_REPORT_DATABASE\n"
    "may hold the database address instead, which keeps a password out of the process list.\n");

namespace {

// The English line of an OptionError: the format with its arguments in their places.
std::string filled(const char* format, const std::vector<std::string>& args) {
  std::string text = format;
  // Goes from the highest number down so that "%1" does not match the start of "%10". The search
  // resumes behind the inserted text, so an argument that contains its own mark cannot loop for
  // ever.
  for (std::size_t i = args.size(); i > 0; --i) {
    const std::string mark = "%" + std::to_string(i);
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + args[i - 1].size()))
      text.replace(at, mark.size(), args[i - 1]);
  }
  return text;
}

// Accepts the text when std::stoi consumes the whole of it and the value lies within both bounds,
// which are inclusive. "12x" stops after two of three characters and is refused; a number too big
// for int makes stoi throw and ends in the same error.
int whole_number(const std::string& option, const std::string& text, int lowest, int highest) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Empty text needs its own test: stoi throws, used becomes 0, and that equals the size of the
  // text.
  if (used != text.size() || text.empty() || value < lowest || value > highest) {
    throw OptionError(
        LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "%1 wants a whole number from %2 to %3"),
        {option, std::to_string(lowest), std::to_string(highest)});
  }
  return value;
}

// Takes the first variable that is set and not empty, in the order STATE_DIRECTORY, XDG_DATA_HOME,
// HOME. It only names the folder and does not create it.
std::string default_data_folder() {
  if (const char* state = std::getenv("STATE_DIRECTORY"); state && *state) {
    // systemd may list several folders separated by colons; the first is ours.
    const std::string folders(state);
    // Without a colon, find gives npos and substr returns the whole text.
    return folders.substr(0, folders.find(':'));
  }
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return fs::path(data) / "lumora-report";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "lumora-report";
  }
  throw OptionError(
      LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "no data folder: give --data DIR"), {});
}

}  // namespace

void parse_listen_address(const std::string& text, std::string& host, int& port) {
  // Splits at the last colon because an IPv6 host has colons of its own: "[::1]:8080" gives
  // "[::1]" and "8080", and the brackets are then taken off.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos)
    throw OptionError(LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "--listen wants HOST:PORT"),
                      {});
  host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  if (host.empty()) host = "0.0.0.0";
  // A missing port, as in "localhost:", is empty text and so refused. The host has already been
  // written by the time a bad port throws.
  port = whole_number("--listen", text.substr(colon + 1), 0, 65535);
}

// The base class is built first, so filled() reads args before they are moved into args_. The
// format pointer is kept, not copied, so it must outlive the exception.
OptionError::OptionError(const char* format, std::vector<std::string> args)
    : std::invalid_argument(filled(format, args)), format_(format), args_(std::move(args)) {}

ProgramOptions parse_program_options(const std::vector<std::string>& arguments) {
  ProgramOptions options;
  std::string data_folder;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string a = arguments[i];
    // "--listen=HOST:PORT" as well as "--listen HOST:PORT".
    std::optional<std::string> attached;
    // Cuts at the first "=", so a value may contain more of them. Short options such as -h are not
    // split.
    if (a.rfind("--", 0) == 0 && a.find('=') != std::string::npos) {
      attached = a.substr(a.find('=') + 1);
      a = a.substr(0, a.find('='));
    }
    // Fetches the value of the current option: the attached one if there is one, else the next
    // argument, even when that starts with a dash. Call it once per option, since it uses up what
    // it returns.
    auto value = [&]() -> std::string {
      if (attached) return *std::exchange(attached, std::nullopt);
      if (i + 1 >= arguments.size())
        throw OptionError(
            LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "option '%1' needs a value"), {a});
      // Moves the loop's own index, so the value is not read again as an option.
      return arguments[++i];
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later on the line still throws.
      options.help = true;
    } else if (a == "--version") {
      options.version = true;
    } else if (a == "--listen") {
      parse_listen_address(value(), options.server.host, options.server.port);
    } else if (a == "--data") {
      data_folder = value();
    } else if (a == "--database") {
      options.database = value();
    } else if (a == "--signups-per-hour") {
      options.server.signups_per_hour = whole_number(a, value(), 0, 1'000'000);
    } else if (a == "--trust-forwarded-for") {
      options.server.trust_forwarded_for = true;
    } else if (a == "--threads") {
      options.server.threads = whole_number(a, value(), 1, 1024);
    } else if (a == "--request-time-limit") {
      options.server.request_time_limit = std::chrono::seconds(whole_number(a, value(), 1, 3600));
    } else if (a == "--connections-per-address") {
      options.server.connections_per_address = whole_number(a, value(), 0, 1'000'000);
    } else if (a == "--tls-certificate") {
      options.server.tls_certificate = value();
    } else if (a == "--tls-key") {
      // A lone "-" is too short for this branch and ends as an unexpected argument.
      options.server.tls_private_key = value();
    } else if (a.size() > 1 && a.front() == '-') {
      throw OptionError(LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "unrecognized option '%1'"),
                        {arguments[i]});
    } else {
      throw OptionError(LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "unexpected argument '%1'"),
                        {a});
    }
    // A value still attached was not fetched by value(), so the option is a plain switch, as in
    // "--version=2".
    if (attached)
      throw OptionError(
          LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "option '%1' takes no value"), {a});
  }
  // Returns ahead of the remaining checks, so help and version work without a data folder or a
  // complete TLS pair.
  if (options.help || options.version) return options;
  if (options.server.tls_certificate.empty() != options.server.tls_private_key.empty()) {
    throw OptionError(LUMORA_TRANSLATE_NOOP("lumora::ReportOptions",
                                            "--tls-certificate and --tls-key go together"),
                      {});
  }
  if (options.database.empty()) {
    // Consulted when --database gave nothing. From here on the variable counts like that option,
    // so --data next to it is refused too.
    if (const char* from_environment = std::getenv("LUMORA_REPORT_DATABASE");
        from_environment && *from_environment) {
      options.database = from_environment;
    }
  }
  if (!options.database.empty() && !data_folder.empty()) {
    throw OptionError(
        LUMORA_TRANSLATE_NOOP("lumora::ReportOptions", "--data and --database exclude each other"),
        {});
  }
  if (options.database.empty()) {
    if (data_folder.empty()) data_folder = default_data_folder();
    options.database = (fs::path(data_folder) / "lumora-report.db").string();
  }
  return options;
}

}  // namespace lumora::report
