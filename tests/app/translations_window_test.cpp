// Lumora in the user's language: the user's languages as gettext finds them, the English
// words kept by the translatable forms, and the real windows offscreen in each language with
// no English caption left and no text cut.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <map>
#include <vector>

#include "app_fixture.h"
#include "i18n/user_language.h"
#include "i18n/words.h"
#include "util/clsFunctions.h"

namespace lumora::test {
namespace {

std::optional<std::string> from(const std::map<std::string, std::string>& values,
                                const char* name) {
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

TEST(UserLanguagesTest, FollowGettextsOrderOfTheVariables) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    QStringList languages;
  };
  const std::vector<Case> cases = {
      {.name = "nothing set", .environment = {}, .languages = {}},
      {.name = "LANG alone",
       .environment = {{"LANG", "de_DE.UTF-8"}},
       .languages = {"de_DE", "de"}},
      {.name = "LC_MESSAGES before LANG",
       .environment = {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
       .languages = {"fr_FR", "fr"}},
      {.name = "LC_ALL before LC_MESSAGES",
       .environment = {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
       .languages = {"ja_JP", "ja"}},
      {.name = "LANGUAGE's list first, then the locale",
       .environment = {{"LANGUAGE", "pt_BR:es"}, {"LANG", "it_IT.UTF-8@euro"}},
       .languages = {"pt_BR", "pt", "es", "it_IT", "it"}},
      {.name = "LANGUAGE is not heeded in the C locale",
       .environment = {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}},
       .languages = {}},
      {.name = "POSIX", .environment = {{"LC_ALL", "POSIX"}, {"LANG", "ru_RU"}}, .languages = {}},
      {.name = "an empty LC_ALL counts as unset",
       .environment = {{"LC_ALL", ""}, {"LANG", "zh_CN.GB18030"}},
       .languages = {"zh_CN", "zh"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto environment = [&](const char* name) { return from(c.environment, name); };
    EXPECT_EQ(user_languages(environment), c.languages);
  }
}

// The duration texts worded through the translatable plural forms (as in a language whose
// translation leaves them to English) read exactly as the engine's English words.
TEST(WordsTest, TheTranslatableDurationFormsGiveTheEnglishWords) {
  const std::vector<double> seconds = {0,    1,    59,    60,    61,     3600,    3601,
                                       3661, 7322, 86400, 90061, 172800, 59.5,    0.4,
                                       30,   90,   -30,   -1,    -90000, 86399.6, 1e16};
  for (const bool hide : {false, true}) {
    for (const double value : seconds) {
      SCOPED_TRACE(value);
      SCOPED_TRACE(hide ? "seconds hidden" : "seconds shown");
      words::set_interface_language(QStringLiteral("xx"));
      const QString worded = words::duration(value, hide);
      words::set_interface_language(QStringLiteral("en"));
      EXPECT_EQ(worded.toStdString(), clsFunctions::f_secs2english(value, hide));
      EXPECT_EQ(words::duration(value, hide).toStdString(),
                clsFunctions::f_secs2english(value, hide));
    }
  }
}

// The languages Lumora ships.
const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "zh_CN", "ja"};

// Texts that stay as they are in every language: names, and signs with no words.
bool stays_english(const QString& text) {
  static const QStringList kNames = {"Lumora", "Quarnel", "U", "S", "Label1", "&Lumora"};
  if (kNames.contains(text)) return true;
  for (const QChar c : text)
    if (c.isLetter()) return false;
  return true;
}

struct Caption {
  QString text;
  QWidget* widget;
};

// The visible captions under `root`, by object path.
std::map<QString, Caption> visible_captions(QWidget& root) {
  std::map<QString, Caption> captions;
  int unnamed = 0;
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&root)) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) text = box->title();
    if (text.trimmed().isEmpty()) continue;
    QString key = widget->objectName();
    if (key.isEmpty()) key = QStringLiteral("#%1").arg(++unnamed);
    captions[key] = {text, widget};
  }
  return captions;
}

// Why the widget's text does not show whole, or nothing.
std::string clipped(QWidget& widget) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (label->wordWrap()) {
      if (label->heightForWidth(label->width()) > label->height()) return "wraps below its height";
      return {};
    }
    if (label->sizeHint().width() > label->width()) return "wider than its place";
    return {};
  }
  if (qobject_cast<QAbstractButton*>(&widget) && widget.sizeHint().width() > widget.width())
    return "wider than its place";
  return {};
}

class TranslatedWindowsTest : public AppFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    AppFixture::TearDown();
    for (QTranslator* translator : qApp->findChildren<QTranslator*>())
      if (translator->objectName().isEmpty()) QCoreApplication::removeTranslator(translator);
    words::set_interface_language(QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
  }

  // Every page of the main window, with its captions.
  std::map<QString, Caption> main_window_captions(frmStatistics& f) {
    std::map<QString, Caption> all;
    for (int page = 1; page <= 5; ++page) {
      f.tbMenu_ButtonClick(page);
      for (auto& [key, caption] : visible_captions(f)) all[key] = caption;
    }
    return all;
  }
};

TEST_P(TranslatedWindowsTest, TheMainWindowsPagesSpeakTheLanguageAndShowEveryTextWhole) {
  const QString language = QString::fromLatin1(GetParam());
  std::map<QString, QString> english;
  {
    frmStatistics& f = start();
    beat(true);
    f.GUI_1minuteUpdate();
    for (const auto& [key, caption] : main_window_captions(f)) english[key] = caption.text;
    form.reset();
  }
  QLocale::setDefault(QLocale(language));
  ASSERT_EQ(install_translations(*qApp, {language}, LUMORA_TRANSLATIONS_DIR), language);
  frmStatistics& f = start();
  beat(true);
  f.GUI_1minuteUpdate();
  for (const auto& [key, caption] : main_window_captions(f)) {
    SCOPED_TRACE(key.toStdString() + ": " + caption.text.toStdString());
    const auto before = english.find(key);
    if (before != english.end() && !stays_english(caption.text)) {
      EXPECT_NE(caption.text, before->second) << "still English";
    }
    EXPECT_EQ(clipped(*caption.widget), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest, ::testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace lumora::test
