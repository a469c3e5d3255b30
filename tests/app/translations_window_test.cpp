// Lumora in the user's language: the user's languages as gettext finds them, the English
// words kept by the translatable forms, and the real windows offscreen in each language with
// no English caption left and no text cut.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "app/handler_errors.h"
#include "app/history_view.h"
#include "app_fixture.h"
#include "i18n/user_language.h"
#include "i18n/words.h"
#include "persistence/user_notices.h"
#include "test_paths.h"
#include "util/clsFunctions.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

// Checks the choice of language and the wording in it, from environment variables up to whole
// windows. The window tests collect captions from an English window, destroy it, install a
// language, build the window again and compare captions by object name. A caption equal to the
// English one passes only if it is a name or sign, or if the language's translation file can give
// it; each caption with a widget is also measured against its place. Translators, interface
// language and default locale belong to the whole process, so the fixture puts them back after
// each test.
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
  // Encoding and modifier are dropped and the bare language follows its regional form:
  // "it_IT.UTF-8@euro" gives "it_IT", then "it". Each entry of LANGUAGE is widened in the same
  // way, so "pt_BR:es" gives "pt_BR", "pt", "es" before the locale's own.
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
    // The lookup is passed in, so the real environment stays untouched. An absent variable gives
    // nullopt but an empty one gives "", so treating empty as unset is left to user_languages().
    const auto environment = [&](const char* name) { return from(c.environment, name); };
    EXPECT_EQ(user_languages(environment), c.languages);
  }
}

// The duration texts worded through the translatable plural forms (as in a language whose
// translation leaves them to English) read exactly as the engine's English words.
TEST(WordsTest, TheTranslatableDurationFormsGiveTheEnglishWords) {
  // The values sit at the edges of the wording: one against many (1, 3601), carries into the next
  // unit (59, 60, 86400), fractions that may round up into one (59.5, 86399.6), negative times and
  // a number beyond the range of int.
  const std::vector<double> seconds = {0,    1,    59,    60,    61,     3600,    3601,
                                       3661, 7322, 86400, 90061, 172800, 59.5,    0.4,
                                       30,   90,   -30,   -1,    -90000, 86399.6, 1e16};
  for (const bool hide : {false, true}) {
    for (const double value : seconds) {
      SCOPED_TRACE(value);
      SCOPED_TRACE(hide ? "seconds hidden" : "seconds shown");
      // No language is called "xx", so the wording takes the translatable path and finds only the
      // English forms.
      words::set_interface_language(QStringLiteral("xx"));
      const QString worded = words::duration(value, hide);
      // Also leaves the process in English for the tests that follow.
      words::set_interface_language(QStringLiteral("en"));
      EXPECT_EQ(worded.toStdString(), clsFunctions::f_secs2english(value, hide));
      EXPECT_EQ(words::duration(value, hide).toStdString(),
                clsFunctions::f_secs2english(value, hide));
    }
  }
}

// The languages Lumora ships.
const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "zh_CN", "ja"};

// What the finished translations of lumora_<language>.ts can give, as patterns (a number or
// an argument in place of %n and %1...): a caption one of them gives is translated, even
// when it reads as in English ("1 minute" in French, "Message").
std::vector<QRegularExpression> translated_patterns(const QString& language) {
  QFile file(QStringLiteral("%1/translations/lumora_%2.ts")
                 .arg(QString::fromLatin1(kSourceDir), language));
  std::vector<QRegularExpression> patterns;
  // Without the file there are no patterns, so no caption that equals the English one is excused
  // by a translation.
  if (!file.open(QIODevice::ReadOnly)) return patterns;
  QXmlStreamReader xml(&file);
  // Shared with the lambda below: it holds the state of the translation element last entered, so
  // it must be set before add() is called.
  bool finished = false;
  const auto add = [&](const QString& text) {
    QString letters = text;
    letters.remove(QRegularExpression(QStringLiteral("%[0-9n]|[^\\p{L}]")));
    // Placeholders and everything but letters are taken out before counting. A text such as "%1:
    // %2" would otherwise become a pattern that accepts nearly any caption with a colon. Short
    // words, such as two Japanese characters, get no pattern either and must simply differ from
    // the English.
    if (!finished || letters.size() < 3) return;
    QStringList pieces;
    // "%n minute" splits into "" and " minute", which join to ".*" followed by the escaped "
    // minute" and so accept "1 minute". Escaping keeps full stops and brackets in a translation
    // literal.
    for (const QString& piece : text.split(QRegularExpression(QStringLiteral("%[0-9n]"))))
      pieces << QRegularExpression::escape(piece);
    const QString pattern = pieces.join(QStringLiteral(".*"));
    // Anchored at both ends, so a caption that merely contains a translated word is not excused.
    // The option lets an argument span line breaks.
    patterns.emplace_back(QRegularExpression::anchoredPattern(pattern),
                          QRegularExpression::DotMatchesEverythingOption);
  };
  while (!xml.atEnd()) {
    // A false result only means that an end tag came first. Going on from there walks the nested
    // elements as one flat sequence; atEnd() is also true after an XML error, so a broken file
    // ends the loop.
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("translation")) {
      // A finished translation carries no type attribute; unfinished and obsolete ones do, and
      // add() passes over them.
      finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      continue;
    }
    if (xml.name() == QLatin1String("numerusform")) add(xml.readElementText());
  }
  // The plain translations: read again, as a translation element holds either text or forms.
  file.seek(0);
  // The first reader has reached its end, so the second pass needs a new one on the rewound file.
  QXmlStreamReader plain(&file);
  while (!plain.atEnd()) {
    if (!plain.readNextStartElement() || plain.name() != QLatin1String("translation")) continue;
    finished = plain.attributes().value(QLatin1String("type")).isEmpty();
    // Leaves out the text of child elements, so an element with plural forms yields only the white
    // space between them and is dropped by the next check.
    const QString text = plain.readElementText(QXmlStreamReader::SkipChildElements);
    if (!text.trimmed().isEmpty()) add(text);
  }
  return patterns;
}

bool given_by_a_translation(const QString& text, const std::vector<QRegularExpression>& patterns) {
  for (const QRegularExpression& pattern : patterns)
    if (pattern.match(text).hasMatch()) return true;
  return false;
}

// Texts that stay as they are in every language: names, and signs with no words.
bool stays_english(const QString& shown) {
  static const QStringList kNames = {"Lumora", "Quarnel", "U", "S", "Label1", "&Lumora", "OK"};
  // A link's caption without its mark-up; the program's name and version.
  QString text = shown;
  // "Lumora 1.2.3" is cut to "Lumora" and a link to the text it shows, so both can be looked up in
  // the list of names.
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  text.remove(QRegularExpression(QStringLiteral(" [0-9]+\\.[0-9]+\\.[0-9]+$")));
  if (kNames.contains(text) || text == QLatin1String("app_window_test")) return true;
  // With no letter left, as in "10:30" or "-", there is nothing to translate.
  for (const QChar c : text)
    if (c.isLetter()) return false;
  return true;
}

// The widget is not owned and is valid only while its window lives. It is null where nothing is to
// be measured: for window titles, message boxes and the English captions kept after their window
// is gone.
struct Caption {
  QString text;
  QWidget* widget;
};
using Captions = std::map<QString, Caption>;

// The visible captions under `root` (and its window title), by object name.
Captions visible_captions(QWidget& root) {
  Captions captions;
  // Widgets without a name are numbered in the order found, counting only visible ones with text.
  // "#3" in English pairs with "#3" in the language only if both windows show the same unnamed
  // widgets.
  int unnamed = 0;
  if (!root.windowTitle().isEmpty() && root.isWindow())
    captions[QStringLiteral("(title)")] = {root.windowTitle(), nullptr};
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    // Asks whether the widget would show if the root did, so pages and controls hidden on purpose
    // are left out even when the root itself is not on screen.
    if (!widget->isVisibleTo(&root)) continue;
    QString text;
    // At most one of these casts succeeds, and other kinds of widget keep the empty text and are
    // skipped. Two widgets with the same object name share an entry, and the later one wins.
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
std::string clipped(const QWidget* widget) {
  if (!widget) return {};
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    // A label that shows a picture has no text to measure.
    if (!label->pixmap().isNull()) return {};
    if (label->wordWrap()) {
      // Wrapped text is judged by height at the width it was given: if it needs 48 pixels and has
      // 32, its last lines are cut. A label that does not wrap is judged by width alone.
      const int needed = label->heightForWidth(label->width());
      if (needed > label->height()) {
        return "wraps below its height (" + std::to_string(needed) + " needed, " +
               std::to_string(label->height()) + " given at width " +
               std::to_string(label->width()) + ")";
      }
      return {};
    }
    if (label->sizeHint().width() > label->width()) return "wider than its place";
    return {};
  }
  // Buttons are judged by width only. Group boxes pass the checks above and this one, so their
  // titles are never reported.
  if (qobject_cast<const QAbstractButton*>(widget) && widget->sizeHint().width() > widget->width())
    return "wider than its place";
  return {};
}

// Runs the window tests once per language, with the language's code as the parameter. A test
// collects English captions first and only then calls switch_to_language(), which also loads the
// patterns that expect_translated() relies on.
class TranslatedWindowsTest : public AppFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override {
    // The break window was built on the engine that belongs to the main window, so it goes before
    // the base class takes the fixture apart.
    break_window_.reset();
    // The message boxes are top-level widgets that no member holds. One left behind would be
    // collected again by the next call of message_box_captions().
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(widget)) delete widget;
    AppFixture::TearDown();
    // The translators stay children of the application and are only taken out of use. Without this
    // the next test's English window would come up translated.
    for (QTranslator* translator : installed_) QCoreApplication::removeTranslator(translator);
    words::set_interface_language(QStringLiteral("en"));
    QLocale::setDefault(QLocale::c());
  }

  QString language() const { return QString::fromLatin1(GetParam()); }

  void switch_to_language() {
    QLocale::setDefault(QLocale(language()));
    // install_translations() does not hand its translators back, so the new ones are found by
    // comparing the application's children before and after.
    const QList<QTranslator*> before = qApp->findChildren<QTranslator*>();
    ASSERT_EQ(install_translations(*qApp, {language()}, LUMORA_TRANSLATIONS_DIR), language());
    for (QTranslator* translator : qApp->findChildren<QTranslator*>())
      if (!before.contains(translator)) installed_ << translator;
    translated_ = translated_patterns(language());
  }

  // Each caption of `translated` that has an English one under the same name differs from
  // it, and shows whole.
  void expect_translated(const Captions& english, const Captions& translated) {
    for (const auto& [key, caption] : translated) {
      SCOPED_TRACE(key.toStdString() + ": " + caption.text.toStdString());
      // A caption with no English counterpart is not compared, only measured: text built in one
      // language may appear under a key the other lacks.
      const auto before = english.find(key);
      if (before != english.end() && !stays_english(caption.text) &&
          !given_by_a_translation(caption.text, translated_)) {
        EXPECT_NE(caption.text, before->second.text) << "still English";
      }
      EXPECT_EQ(clipped(caption.widget), "");
    }
  }

  // Every page of the main window, with its captions.
  Captions main_window_captions(frmStatistics& f) {
    // Captions are merged by key, so where pages share a key the later page wins. The caller
    // measures the widgets after page 5 has been shown, which relies on each page having been laid
    // out during its own turn.
    Captions all;
    for (int page = 1; page <= 5; ++page) {
      f.tbMenu_ButtonClick(page);
      // The layouts place the page's controls once the events are seen, as on a desktop.
      QApplication::processEvents();
      for (auto& [key, caption] : visible_captions(f)) all[key] = caption;
    }
    return all;
  }

  // The configuration dialog with either kind of Rest Break, and the schedule editor.
  Captions configuration_captions(frmStatistics& f) {
    f.hConfigure_Click();
    frmConfiguration* dialog = frmConfiguration::instance();
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the null case returns no captions.
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return {};
    Captions all = visible_captions(*dialog);
    dialog->optSchedule[0]->click();
    for (auto& [key, caption] : visible_captions(*dialog)) all[key] = caption;
    // The dialog is left with this choice made, and the caller measures the captions in that
    // state.
    dialog->optSchedule[1]->click();
    return all;
  }

  // The break window at its longest: a Rest Break of an hour that may be put off and
  // cancelled, with the line on the last one.
  Captions break_window_captions(frmStatistics& f) {
    clsLumora& engine = f.oUser();
    // Serial times count in days, so 1.0 / 24 is one hour ago. The engine's fields are set before
    // the window is created, so that it finds them in place.
    engine.stats_last_restbreakend = clock.now_serial() - 1.0 / 24;
    engine.stats_last_restbreakendenglish = "Last Rest Break ended at 09:00";
    engine.stats_last_restbreakendnote = kBreakNoteEnded;
    engine.stats_secs_longestbreak = 3599;
    engine.stats_secs_longestbreakenglish = "59 minutes 59 seconds";
    break_window_ = std::make_unique<frmMessage>(engine, clock);
    BreakRequest request;
    request.breakType = kRestBreak;
    request.breakStart = engine.oFunctions().f_now2mins();
    // One second short of an hour, which words as 59 minutes 59 seconds and is longer to read than
    // a round hour.
    request.secsDuration = 3599;
    request.strMessage = engine.break2_message();
    // Both choices are allowed, so that their buttons are captured and measured along with the
    // texts.
    request.cancel = true;
    request.postpone = true;
    break_window_->open_break(request);
    // Runs one step of the window's timer by hand, so its texts are brought up to date without
    // waiting for a real tick.
    break_window_->timMessage_Timer();
    return visible_captions(*break_window_);
  }

  Captions history_captions(frmStatistics& f) {
    f.hHistory->click();
    HistoryView* view = f.history_view();
    EXPECT_NE(view, nullptr);
    if (!view) return {};
    return visible_captions(*view);
  }

  // A failure and a store's notice, each in its box.
  Captions message_box_captions() {
    report_handler_failure("settings", "the disk is full", "translation-test-failure");
    // The notice carries its whole English text and the same text in parts, each a translatable
    // template with its arguments. The arguments are data: "the disk is full" goes in for %1 as it
    // stands.
    post_user_notice({"translation-test-notice",
                      "Lumora cannot save anything: the disk is full. "
                      "Lumora keeps running with its breaks and keeps today's usage in memory; it "
                      "saves it as soon as the folder can be written.",
                      {{LUMORA_TRANSLATE_NOOP("UserNotice", "Lumora cannot save anything: %1."),
                        {"the disk is full"}},
                       {LUMORA_TRANSLATE_NOOP("UserNotice",
                                              "Lumora keeps running with its breaks and keeps "
                                              "today's usage in memory; it saves it as soon as "
                                              "the folder can be written."),
                        {}}}});
    show_user_notice("translation-test-notice", "");
    Captions all;
    int box = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* message = qobject_cast<QMessageBox*>(widget);
      if (!message) continue;
      // Keeps the boxes apart, since their contents would otherwise share keys. The numbers follow
      // Qt's list of top-level widgets, so they say nothing about which message is which.
      const QString prefix = QStringLiteral("box%1/").arg(++box);
      all[prefix + QStringLiteral("text")] = {message->text(), nullptr};
      for (QAbstractButton* button : message->buttons())
        all[prefix + button->objectName() + button->text()] = {button->text(), nullptr};
    }
    return all;
  }

  // Kept as a member because the captions point into its widgets, which must live until they have
  // been measured.
  std::unique_ptr<frmMessage> break_window_;

 private:
  // Only the translators this test added; the application owns them.
  QList<QTranslator*> installed_;
  std::vector<QRegularExpression> translated_;
};

// Each window in English first, then in the language, compared caption by caption.
TEST_P(TranslatedWindowsTest, TheMainWindowsPagesSpeakTheLanguageAndShowEveryTextWhole) {
  Captions english;
  {
    frmStatistics& f = start();
    beat(true);
    f.GUI_1minuteUpdate();
    // The widget is replaced by null because the window is destroyed just below; only the text is
    // needed for the comparison.
    for (auto& [key, caption] : main_window_captions(f)) english[key] = {caption.text, nullptr};
    form.reset();
  }
  // Comes after the English window has gone, so that the second start() builds its texts with the
  // translators in place.
  switch_to_language();
  frmStatistics& f = start();
  beat(true);
  f.GUI_1minuteUpdate();
  expect_translated(english, main_window_captions(f));
  // Every page's button shows in the bar (none pushed out behind its extension arrow).
  for (QAction* key : f.btnKey) {
    SCOPED_TRACE(key->text().toStdString());
    QWidget* button = f.tbMenu->widgetForAction(key);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisibleTo(&f));
    // The corner is mapped into the window's coordinates. A long translation that widens the
    // earlier buttons would push this point past the window's right edge.
    EXPECT_TRUE(f.rect().contains(button->mapTo(&f, button->rect().bottomRight())));
  }
  // Pictures for looking at by eye, in two languages only; the test checks that they were saved,
  // not what they show.
  if (language() == QLatin1String("de") || language() == QLatin1String("ja")) {
    const fs::path artifacts = fs::path(kBinDir).parent_path() / "artifacts";
    fs::create_directories(artifacts);
    f.tbMenu_ButtonClick(2);
    EXPECT_TRUE(f.grab().save(QString::fromStdString(
        (artifacts / ("translated-main-window-" + language().toStdString() + ".png")).string())));
  }
}

TEST_P(TranslatedWindowsTest, TheConfigurationDialogAndTheScheduleEditorSpeakTheLanguage) {
  Captions english;
  {
    frmStatistics& f = start();
    for (auto& [key, caption] : configuration_captions(f)) english[key] = {caption.text, nullptr};
    // The dialog is reached through a static instance and not held by the fixture, so it is closed
    // by hand, before the main window it was opened from.
    frmConfiguration::close_if_open();
    form.reset();
  }
  switch_to_language();
  frmStatistics& f = start();
  expect_translated(english, configuration_captions(f));
  frmConfiguration::close_if_open();
}

TEST_P(TranslatedWindowsTest, TheBreakWindowAtItsLongestTextsSpeaksTheLanguage) {
  Captions english;
  {
    frmStatistics& f = start();
    for (auto& [key, caption] : break_window_captions(f)) english[key] = {caption.text, nullptr};
    // Must come before form.reset(), because the break window refers to the engine of the main
    // window.
    break_window_.reset();
    form.reset();
  }
  switch_to_language();
  frmStatistics& f = start();
  expect_translated(english, break_window_captions(f));
  if (language() == QLatin1String("de") || language() == QLatin1String("ja")) {
    const fs::path artifacts = fs::path(kBinDir).parent_path() / "artifacts";
    fs::create_directories(artifacts);
    EXPECT_TRUE(break_window_->grab().save(QString::fromStdString(
        (artifacts / ("translated-break-window-" + language().toStdString() + ".png")).string())));
  }
}

TEST_P(TranslatedWindowsTest, TheHistoryViewAndTheMessageBoxesSpeakTheLanguage) {
  Captions english;
  {
    frmStatistics& f = start();
    for (auto& [key, caption] : history_captions(f)) english[key] = {caption.text, nullptr};
    form.reset();
  }
  switch_to_language();
  frmStatistics& f = start();
  expect_translated(english, history_captions(f));
  // The boxes are made once per key in a process: only in the language.
  for (const auto& [key, caption] : message_box_captions()) {
    SCOPED_TRACE(key.toStdString() + ": " + caption.text.toStdString());
    // There are no English boxes to compare with, so the absence of two English phrases shows that
    // the text was translated. The first comes from the notice posted above.
    EXPECT_FALSE(caption.text.contains(QLatin1String("Lumora keeps running")));
    EXPECT_FALSE(caption.text.contains(QLatin1String("Something went wrong")));
  }
}

// Ten languages and four tests make 40 runs, each with a fixture of its own.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowsTest, ::testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace lumora::test
