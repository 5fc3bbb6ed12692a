// SPDX-License-Identifier: MIT

// The toolkit's side of the application object: starting and stopping Qt,
// its event loop, and what the desktop learns of the application.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSessionManager>
#include <QTranslator>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "forms/qt/display_check.h"
#include "forms/qt/runtime_folder.h"
#include "forms/qt/termination_signals.h"
#include "forms/qt/widget.h"
#include "forms/widgetset.h"

namespace forms::widgetset {
namespace {

constexpr char kIconResource[] = ":/MAINICON";
constexpr char kIconFormat[] = "PNG";

// The toolkit is given the program's own path and no arguments, so that
// nothing on the command line changes what it does. It keeps a reference to
// both for its whole life.
std::string toolkit_program;
int toolkit_argc = 1;
char* toolkit_argv[] = {nullptr, nullptr};

// Plain pointers, deleted by StopToolkit: the process may end from inside
// the event loop, and static destructors must then leave Qt alone.
QApplication* toolkit = nullptr;
TerminationSignals* termination_signals = nullptr;

// `path` as a value in a D-Bus address, escaped as the address syntax asks.
QByteArray BusAddressValue(const QByteArray& path) {
  QByteArray escaped;
  for (const char byte : path) {
    const auto code = static_cast<unsigned char>(byte);
    if (std::isalnum(code) || std::strchr("-_/.\\*", byte)) {
      escaped += byte;
    } else {
      escaped += '%' + QByteArray::number(code, 16).rightJustified(2, '0');
    }
  }
  return escaped;
}

// Qt's accessibility bridge asks for the session bus as the first widget is
// made. With no address in the environment, and no bus in the user's runtime
// folder, the D-Bus library would then start a bus of its own for the X
// display, write under ~/.dbus and leave the bus running after the program
// ends. The address given here is where a session bus would be: a bus there
// is used; none there, Qt gets no connection and leaves accessibility off.
void KeepSessionBusFromStarting() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  // Without a runtime folder, a path that can never be a bus.
  const QByteArray bus =
      runtime.isEmpty() ? QByteArray("/dev/null") : runtime + "/bus";
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + BusAddressValue(bus));
}

}  // namespace

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("nextyear") : path.string();
}

void StartToolkit() {
  if (!QCoreApplication::instance()) {
    if (const std::optional<std::string> problem = UnusableDisplay()) {
      const std::string name =
          std::filesystem::path(ExecutablePath()).filename().string();
      std::fprintf(stderr, "%s: %s\n", name.c_str(), problem->c_str());
      std::exit(1);
    }
    KeepSessionBusFromStarting();
    ProvideRuntimeFolder();
    toolkit_program = ExecutablePath();
    toolkit_argv[0] = toolkit_program.data();
    toolkit = new QApplication(toolkit_argc, toolkit_argv);
  }
  // Qt's own texts, such as the edit boxes' context menus, in the user's
  // language where Qt has a translation for it.
  auto* translations = new QTranslator(qApp);
  if (translations->load(QLocale::system(), QStringLiteral("qtbase"),
                         QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translations);
  }
  // Closing the main form ends the program, whatever else is open.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  termination_signals = new TerminationSignals(qApp);
  // There is nothing to save, and the program is not to be restarted with
  // the next session.
  QObject::connect(qApp, &QGuiApplication::saveStateRequest, qApp,
                   [](QSessionManager& manager) {
                     manager.setRestartHint(QSessionManager::RestartNever);
                   });
}

void SetApplicationTitle(const std::string& title) {
  // The window manager's class name and the desktop entry both follow the
  // application name.
  QCoreApplication::setApplicationName(FromUtf8(title));
  QGuiApplication::setDesktopFileName(FromUtf8(title));
  // A caption is shown as given: Qt fills an empty caption with the
  // application name while no display name is set, and appends a display
  // name to every caption that does not already end with it. Every caption
  // ends with an empty one.
  QGuiApplication::setApplicationDisplayName(QStringLiteral(""));
  // Named with its format: for a name without a suffix Qt loads every
  // image-format plugin to guess it, which costs start-up time.
  if (QFile::exists(QLatin1String(kIconResource))) {
    QGuiApplication::setWindowIcon(
        QIcon(QPixmap(QLatin1String(kIconResource), kIconFormat)));
  }
}

int RunEventLoop() { return QApplication::exec(); }

void EndEventLoop(int exit_code) { QCoreApplication::exit(exit_code); }

void StopToolkit() {
  delete termination_signals;
  termination_signals = nullptr;
  delete toolkit;
  toolkit = nullptr;
  RemoveRuntimeFolder();
}

void AbandonToolkit() {
  termination_signals = nullptr;
  toolkit = nullptr;
  RemoveRuntimeFolder();
}

}  // namespace forms::widgetset
