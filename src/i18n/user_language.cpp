/*
 * Picks the interface language from the environment and installs its translations. user_languages
 * turns the locale variables into a list of names, best first; install_translations walks that
 * list and stops at English or at the first language with a Lumora file. It then passes the
 * outcome to words, so that texts and time formats follow the same choice.
 */
#include "i18n/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>

#include "i18n/words.h"

namespace lumora {
namespace {

bool is_c_locale(const QString& name) {
  return name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
         name == QLatin1String("POSIX");
}

// "de_AT.UTF-8@euro" -> "de_AT", "de".
void add_language(QStringList& languages, const QString& entry) {
  // An empty entry, such as the middle one of "de::fr", is dropped by the test below.
  QString name = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
  if (name.isEmpty() || is_c_locale(name)) return;
  // For "de" both candidates are the same and contains drops the second. It also keeps a language
  // at its first, best place when a later entry repeats it.
  for (const QString& candidate : {name, name.section(QLatin1Char('_'), 0, 0)}) {
    if (!candidate.isEmpty() && !languages.contains(candidate)) languages << candidate;
  }
}

QString text_of(const std::optional<std::string>& value) {
  return value ? QString::fromLocal8Bit(value->c_str()) : QString();
}

// Loads lumora_<language>.qm from the folder, else nothing.
QTranslator* load_lumora(QCoreApplication& app, const QString& language,
                         const std::filesystem::path& folder) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("lumora_") + language,
                       QString::fromStdString(folder.string()))) {
    return translator;
  }
  // The application, as parent, would keep the failed translator until its own end, so it is freed
  // at once.
  delete translator;
  return nullptr;
}

void install_qt_translations(QCoreApplication& app, const QString& language) {
  auto* translator = new QTranslator(&app);
  // A missing Qt file is no failure: Lumora's own translations stay installed and the language
  // still counts as found.
  if (translator->load(QStringLiteral("qtbase_") + language,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

std::optional<std::string> process_environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

QStringList user_languages(const EnvironmentReader& environment) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = text_of(environment(name));
    // An empty variable counts as unset, so an empty LC_ALL falls through to LC_MESSAGES.
    if (!locale.isEmpty()) break;
  }
  QStringList languages;
  if (locale.isEmpty() || is_c_locale(locale)) return languages;
  for (const QString& entry : text_of(environment("LANGUAGE")).split(QLatin1Char(':')))
    add_language(languages, entry);
  // Added last, so LANGUAGE outranks it: "fr:de" with LANG "de_AT.UTF-8" gives fr, de, de_AT.
  add_language(languages, locale);
  return languages;
}

std::filesystem::path translations_folder(const std::filesystem::path& program_folder) {
  return program_folder.parent_path() / "share" / "lumora" / "translations";
}

QString install_translations(QCoreApplication& app, const QStringList& languages,
                             const std::filesystem::path& folder) {
  // English, which only words plurals, is installed with every application object
  // (i18n/words.cpp); a language's own translations go over it.
  for (const QString& language : languages) {
    // English needs no file from the folder, so the walk ends here: with "en" listed before "de",
    // German is not tried.
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) break;
    if (QTranslator* translator = load_lumora(app, language, folder)) {
      QCoreApplication::installTranslator(translator);
      install_qt_translations(app, language);
      words::set_interface_language(language);
      return language;
    }
  }
  words::set_interface_language(QStringLiteral("en"));
  return QStringLiteral("en");
}

QString install_user_translations(QCoreApplication& app,
                                  const std::filesystem::path& program_folder) {
  return install_translations(app, user_languages(), translations_folder(program_folder));
}

}  // namespace lumora
