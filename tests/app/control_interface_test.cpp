// The control interface on a main window offscreen, served on a private bus and called from a
// second connection of the same process: what it refuses with the configuration dialog open,
// that it says what the tray says, and that a beat with nothing changed sends nothing.
#include "app/control_interface.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <sstream>

#include "app/heartbeat_timer.h"
#include "app_fixture.h"
#include "configuration/frmConfiguration.h"
#include "private_bus.h"

namespace lumora::test {

// Counts the interface's PropertiesChanged signals.
class SignalCounter : public QObject {
  Q_OBJECT

 public:
  int count = 0;
  QVariantMap last;

 public slots:
  void changed(const QString&, const QVariantMap& properties, const QStringList&) {
    ++count;
    last = properties;
  }
};

namespace {

class ControlInterfaceTest : public AppFixture {
 protected:
  void serve(frmStatistics& window) {
    ASSERT_FALSE(bus_.address.isEmpty());
    // The test gives every beat itself on the fake clock; the window's own timer would beat on
    // the real seconds that pass while a call is answered, and start the break asked for.
    window.timSecond->setEnabled(false);
    interface_ = std::make_unique<ControlInterface>(
        window, QStringLiteral("scripted"), bus_.connect(QStringLiteral("service")), errors_);
    ASSERT_TRUE(interface_->serving()) << errors_.str();
    client_ = bus_.connect(QStringLiteral("client"));
    ASSERT_TRUE(client_.connect(kControlService, kControlPath,
                                QStringLiteral("org.freedesktop.DBus.Properties"),
                                QStringLiteral("PropertiesChanged"), &counter_,
                                SLOT(changed(QString, QVariantMap, QStringList))));
  }

  void TearDown() override {
    interface_.reset();
    AppFixture::TearDown();
  }

  // A call answered while this thread runs the service's events.
  QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kControlService, kControlPath, QString::fromLatin1(kControlInterface), method);
    message.setArguments(arguments);
    QDBusPendingCall pending = client_.asyncCall(message);
    EXPECT_TRUE(events_until([&] { return pending.isFinished(); }));
    return pending.reply();
  }

  QVariant property(const char* name) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        kControlService, kControlPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    message << QString::fromLatin1(kControlInterface) << QString::fromLatin1(name);
    QDBusPendingReply<QDBusVariant> pending = client_.asyncCall(message);
    EXPECT_TRUE(events_until([&] { return pending.isFinished(); }));
    return pending.value().variant();
  }

  PrivateBus bus_{folder()};
  std::ostringstream errors_;
  std::unique_ptr<ControlInterface> interface_;
  QDBusConnection client_{QStringLiteral("none")};
  SignalCounter counter_;
};

TEST_F(ControlInterfaceTest, TheOpenConfigurationDialogRefusesAModeSwitchButNotABreak) {
  frmStatistics& f = start();
  serve(f);
  f.hConfigure->click();
  ASSERT_NE(frmConfiguration::instance(), nullptr);

  const QDBusMessage refused = call(QStringLiteral("SetMode"), {QStringLiteral("analysis")});
  EXPECT_EQ(refused.errorName(), kControlRefused);
  EXPECT_EQ(refused.errorMessage(), "The configuration dialog is open.");
  EXPECT_NE(f.oUser().breaks_enabled(), 0);
  // The mode it is in already is no switch, and no refusal.
  EXPECT_EQ(call(QStringLiteral("SetMode"), {QStringLiteral("preventative")}).type(),
            QDBusMessage::ReplyMessage);
  // The tray offers the break items while the dialog is open; so does the interface.
  EXPECT_EQ(call(QStringLiteral("MicroPauseNow")).type(), QDBusMessage::ReplyMessage);

  frmConfiguration::close_if_open();
  EXPECT_EQ(call(QStringLiteral("SetMode"), {QStringLiteral("analysis")}).type(),
            QDBusMessage::ReplyMessage);
  EXPECT_EQ(f.oUser().breaks_enabled(), 0);
  EXPECT_EQ(stored_setting("breaks_enabled"), "False");
}

TEST_F(ControlInterfaceTest, TheQuietTimeIsTheTraysAndABeatWithNothingChangedSendsNothing) {
  frmStatistics& f = start();
  serve(f);
  beat();
  EXPECT_EQ(call(QStringLiteral("SetQuiet"), {QVariant::fromValue<uint>(90)}).type(),
            QDBusMessage::ReplyMessage);
  // The tick in the tray, and the same end time in its tooltip and the property.
  EXPECT_TRUE(f.tray()->popUpMenuQuiet->isChecked());
  const QString until = property("QuietUntil").toString();
  EXPECT_EQ(f.tray()->ToolTip(), "Lumora: Quiet until " + until.toStdString() + "; breaks wait");
  beat();
  ASSERT_TRUE(events_until([&] { return counter_.last.contains(QStringLiteral("QuietUntil")); }));

  // Analysis mode: no countdown, so the beats that follow change nothing and send nothing.
  EXPECT_EQ(call(QStringLiteral("SetMode"), {QStringLiteral("analysis")}).type(),
            QDBusMessage::ReplyMessage);
  beat();
  ASSERT_TRUE(events_until([&] { return counter_.last.value("Mode") == "analysis"; }));
  const int before = counter_.count;
  for (int i = 0; i < 5; ++i) beat();
  // A signal sent now would come before this call's answer: the bus keeps the order.
  EXPECT_EQ(property("Mode").toString(), "analysis");
  QCoreApplication::processEvents();
  EXPECT_EQ(counter_.count, before);

  // The quiet ended from the tray is gone from the property too.
  f.toggle_quiet();
  EXPECT_FALSE(f.tray()->popUpMenuQuiet->isChecked());
  EXPECT_EQ(property("QuietUntil").toString(), "");
  beat();
  EXPECT_TRUE(events_until([&] { return counter_.last.value("QuietUntil") == ""; }));
  EXPECT_EQ(counter_.count, before + 1);
}

TEST_F(ControlInterfaceTest, ATakenNameIsSaidOnceAndTheWindowGoesOn) {
  frmStatistics& f = start();
  QDBusConnection other = bus_.connect(QStringLiteral("other"));
  ASSERT_TRUE(other.registerService(kControlService));
  ControlInterface second(f, QStringLiteral("scripted"), bus_.connect(QStringLiteral("late")),
                          errors_);
  EXPECT_FALSE(second.serving());
  EXPECT_EQ(errors_.str(),
            "lumora: scripts and panels cannot steer this Lumora: the name org.quarnel.Lumora "
            "has another owner.\n");
  beat();
  EXPECT_TRUE(f.has_engine());
}

}  // namespace
}  // namespace lumora::test

#include "control_interface_test.moc"
