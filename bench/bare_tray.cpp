// The yardstick for the program's footprint: what any Qt program with a tray icon pays.
// A tray icon, a hidden window of five labels and a one-second timer whose beat does nothing
// else, so every cost Lumora has above it is Lumora's own. With --no-timer there is no timer
// at all: the floor of a tray program that sleeps until something happens.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("baretray"));
  QApplication::setQuitOnLastWindowClosed(false);

  QWidget window;
  auto* column = new QVBoxLayout(&window);
  for (int i = 0; i < 5; ++i)
    column->addWidget(new QLabel(QStringLiteral("Label %1").arg(i + 1), &window));

  QPixmap picture(32, 32);
  picture.fill(QColor(46, 139, 87));
  QSystemTrayIcon tray{QIcon(picture)};
  tray.setToolTip(QStringLiteral("baretray"));
  QObject::connect(&tray, &QSystemTrayIcon::activated, &window, [&window] { window.show(); });
  tray.show();

  const bool no_timer = argc > 1 && std::strcmp(argv[1], "--no-timer") == 0;
  long long beats = 0;
  QTimer second;
  second.setTimerType(Qt::PreciseTimer);
  QObject::connect(&second, &QTimer::timeout, [&beats] { ++beats; });
  if (!no_timer) second.start(1000);
  return QApplication::exec();
}
