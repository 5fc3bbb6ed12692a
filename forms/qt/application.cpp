// SPDX-License-Identifier: MIT

// The toolkit's side of the application object: starting and stopping Qt,
// its event loop, and what the desktop learns of the application.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/platform.h"
#include "forms/platform/posix/display_check.h"
#include "forms/platform/posix/runtime_folder.h"
#include "forms/platform/posix/session_bus.h"
#include "forms/platform/posix/termination_signals.h"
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
platform::TerminationSignals* termination_handlers = nullptr;

// The kind of display a platform of Qt's talks to, the platform named as
// QT_QPA_PLATFORM names it (options after a colon).
platform::DisplayKind KindOf(std::string_view name) {
  name = name.substr(0, name.find(':'));
  if (name == "xcb") return platform::DisplayKind::X11;
  if (name.starts_with("wayland")) return platform::DisplayKind::Wayland;
  return platform::DisplayKind::Other;
}

// The displays Qt would try, in its order: those of the platforms that
// `named` (QT_QPA_PLATFORM) lists, or else Wayland and X11.
std::vector<platform::DisplayKind> PlatformsQtTries(std::string_view named) {
  if (named.empty()) {
    return {platform::DisplayKind::Wayland, platform::DisplayKind::X11};
  }
  std::vector<platform::DisplayKind> kinds;
  while (!named.empty()) {
    const std::size_t end = named.find(';');
    kinds.push_back(KindOf(named.substr(0, end)));
    named = end == std::string_view::npos ? "" : named.substr(end + 1);
  }
  return kinds;
}

// The termination signals are how a desktop ends its programs at the end of
// the session. They are caught from before the runtime folder is made until
// after it is removed, so that none of them ends the process with the folder
// left behind; one that comes while Qt starts waits for the event loop.
void CatchTerminationSignals() {
  if (!termination_handlers) {
    termination_handlers = new platform::TerminationSignals;
  }
}

void ReleaseTerminationSignals() {
  delete termination_handlers;
  termination_handlers = nullptr;
}

// Each termination signal is reported as the session's end, and the layer
// ends the event loop. The notifier is the application object's child.
void ReportTerminationSignals(ApplicationOwner& owner) {
  if (termination_notifier || termination_handlers->Descriptor() < 0) return;
  termination_notifier = new QSocketNotifier(termination_handlers->Descriptor(),
                                             QSocketNotifier::Read, qApp);
  QObject::connect(termination_notifier, &QSocketNotifier::activated,
                   termination_notifier, [&owner] {
                     termination_handlers->Acknowledge();
                     owner.SessionEnded();
                   });
}

// A session manager ends its clients by asking the application to quit,
// which Qt would do by closing every window, one by one, and each may
// refuse: the request is reported as the session's end instead, and goes
// no further. The layer never asks Qt to quit, so every such request is
// the platform's.
class SessionEndReport : public QObject {
 public:
  SessionEndReport(ApplicationOwner& owner, QObject* parent)
      : QObject(parent), owner_(owner) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != qApp || event->type() != QEvent::Quit) return false;
    owner_.SessionEnded();
    return true;
  }

 private:
  ApplicationOwner& owner_;
};

// Ends the program, before it has a window, with `problem` as one line on
// stderr and status 1. Qt may be half started, so none of it is touched.
[[noreturn]] void EndWithoutWindow(const std::string& problem) {
  std::fprintf(stderr, "%s: %s\n", platform::ExecutableFileName().c_str(),
               problem.c_str());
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
  if (type == QtFatalMsg)
    EndWithoutWindow(platform::UnstartedPlatform("QT_QPA_PLATFORM"));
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
    EndWithoutWindow(platform::UnstartedPlatform("QT_QPA_PLATFORM"));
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

// Without a display there is nothing to show a message box on, so the one
// line on stderr is all that is said.
void StartToolkit(ApplicationOwner& owner, std::string_view) {
  CatchTerminationSignals();
  if (!QCoreApplication::instance()) {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (const std::optional<std::string> problem = platform::UnusableDisplay(
            PlatformsQtTries(std::string_view(named.constData())),
            !named.isEmpty())) {
      EndWithoutWindow(*problem);
    }
    platform::KeepSessionBusFromStarting();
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
  ReportTerminationSignals(owner);
  qApp->installEventFilter(new SessionEndReport(owner, qApp));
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

// exit() rather than quit(), which asks the windows, which may refuse, and
// would let an open modal box return as if OK had been pressed.
void EndEventLoop(int exit_code) { QCoreApplication::exit(exit_code); }

void StopToolkit() {
  delete termination_notifier;
  termination_notifier = nullptr;
  delete toolkit;
  toolkit = nullptr;
  RemoveRuntimeFolder();
  ReleaseTerminationSignals();
}

// The handlers stay: the process is ending, and a signal now must not end it
// before it is done.
void AbandonToolkit() {
  termination_notifier = nullptr;
  toolkit = nullptr;
  RemoveRuntimeFolder();
}

}  // namespace forms::widgetset
