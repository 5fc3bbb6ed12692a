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
#include <QSocketNotifier>
#include <QTranslator>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "forms/platform.h"
#include "forms/platform/posix/runtime_folder.h"
#include "forms/platform/posix/termination_signals.h"
#include "forms/qt/display_check.h"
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
QSocketNotifier* termination_notifier = nullptr;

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

// Each termination signal ends every running event loop, modal ones
// included, once the event being handled is done, with exit code 0: exit()
// rather than quit(), which asks the windows, which may refuse, and would
// let an open modal box return as if OK had been pressed.
// The notifier is the application object's child, and its connection holds
// the handlers: they go with it, and so with the toolkit, however that ends.
void EndEventLoopOnTerminationSignals() {
  if (termination_notifier) return;
  auto handlers = std::make_shared<platform::TerminationSignals>();
  if (handlers->Descriptor() < 0) return;
  termination_notifier =
      new QSocketNotifier(handlers->Descriptor(), QSocketNotifier::Read, qApp);
  QObject::connect(termination_notifier, &QSocketNotifier::activated,
                   termination_notifier, [handlers] {
                     handlers->Acknowledge();
                     QCoreApplication::exit(0);
                   });
}

// Ends the program, before it has a window, with `problem` as one line on
// stderr and status 1. Qt may be half started, so none of it is touched.
[[noreturn]] void EndWithoutWindow(const std::string& problem) {
  const std::string name =
      std::filesystem::path(platform::ExecutablePath()).filename().string();
  std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
  RemoveRuntimeFolder();
  std::fflush(nullptr);
  std::_Exit(1);
}

// Where the platform it is to start cannot open a window, Qt ends the
// process through qFatal: advice to reinstall the program, an abort and a
// core file. While Qt starts, a fatal message ends the program with one
// plain line instead, and the other messages are held, to be shown once Qt
// has started; a failure's line says all there is to say.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::mutex held_messages_lock;
std::vector<HeldMessage> held_messages;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context,
                      const QString& text) {
  if (type == QtFatalMsg) EndWithoutWindow(UnstartedPlatform());
  const std::lock_guard<std::mutex> lock(held_messages_lock);
  held_messages.push_back(
      {type, context.category ? context.category : "", text});
}

// A platform that starts without a screen, as the Linux frame buffer does
// without a device, ends the program as the first window is made.
void StartQt() {
  const QtMessageHandler shown = qInstallMessageHandler(HoldStartMessage);
  toolkit_program = platform::ExecutablePath();
  toolkit_argv[0] = toolkit_program.data();
  toolkit = new QApplication(toolkit_argc, toolkit_argv);
  if (QGuiApplication::screens().isEmpty()) {
    EndWithoutWindow(UnstartedPlatform());
  }
  qInstallMessageHandler(shown);
  const std::lock_guard<std::mutex> lock(held_messages_lock);
  for (const HeldMessage& message : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     message.category.c_str());
    shown(message.type, context, message.text);
  }
  held_messages.clear();
}

}  // namespace

// Qt ends the program at the end of the session by itself, through the
// termination signals or the display going away.
void StartToolkit(ApplicationOwner&) {
  if (!QCoreApplication::instance()) {
    if (const std::optional<std::string> problem = UnusableDisplay()) {
      EndWithoutWindow(*problem);
    }
    KeepSessionBusFromStarting();
    ProvideRuntimeFolder();
    StartQt();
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
  EndEventLoopOnTerminationSignals();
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

std::optional<int> RunEventLoop() { return QApplication::exec(); }

void EndEventLoop(int exit_code) { QCoreApplication::exit(exit_code); }

void StopToolkit() {
  delete termination_notifier;
  termination_notifier = nullptr;
  delete toolkit;
  toolkit = nullptr;
  RemoveRuntimeFolder();
}

void AbandonToolkit() {
  termination_notifier = nullptr;
  toolkit = nullptr;
  RemoveRuntimeFolder();
}

}  // namespace forms::widgetset
