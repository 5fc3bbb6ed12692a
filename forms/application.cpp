#include "forms/application.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <exception>
#include <filesystem>
#include <system_error>

#include "forms/error_box.h"
#include "forms/exception_message.h"
#include "forms/show_request.h"
#include "forms/termination_signals.h"
#include "forms/title.h"

namespace forms {
namespace {

constexpr char kIconResource[] = ":/MAINICON";
constexpr char kIconFormat[] = "PNG";

// Shown for an exception that carries no message of its own.
constexpr std::string_view kUnknownException = "不明な例外が発生しました";

// The toolkit is given the program's own path and no arguments, so that
// nothing on the command line changes what it does. It keeps a reference to
// both for its whole life.
std::string toolkit_program;
int toolkit_argc = 1;
char* toolkit_argv[] = {nullptr, nullptr};

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path path =
      std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("nextyear") : path.string();
}

TApplication the_application;

}  // namespace

TApplication* const Application = &the_application;

TApplication::TApplication() = default;

TApplication::~TApplication() {
  // Reached with the toolkit still running only when something called exit()
  // from inside the event loop, as Qt does when the connection to the display
  // breaks. Qt's own globals may be gone by now, so nothing of the toolkit is
  // touched: the process is ending and takes it all.
  if (!toolkit_) return;
  for (auto& form : forms_) static_cast<void>(form.release());
  static_cast<void>(toolkit_.release());
}

void TApplication::Initialize() {
  if (!QCoreApplication::instance()) {
    toolkit_program = ExecutablePath();
    toolkit_argv[0] = toolkit_program.data();
    toolkit_ = std::make_unique<QApplication>(toolkit_argc, toolkit_argv);
  }
  title_ = ApplicationTitle(QCoreApplication::applicationFilePath());
  // The window manager's class name and the desktop entry both follow the
  // application name. The display name is left unset: Qt would append it to
  // every window caption.
  QCoreApplication::setApplicationName(title_);
  QGuiApplication::setDesktopFileName(title_);
  // Closing the main form ends the program, whatever else is open.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // Named with its format: for a name without a suffix Qt loads every
  // image-format plugin to guess it, which costs start-up time.
  if (QFile::exists(QLatin1String(kIconResource))) {
    QGuiApplication::setWindowIcon(
        QIcon(QPixmap(QLatin1String(kIconResource), kIconFormat)));
  }
  termination_signals_ = new TerminationSignals(qApp);
  // There is nothing to save, and the program is not to be restarted with
  // the next session.
  QObject::connect(qApp, &QGuiApplication::saveStateRequest, qApp,
                   [](QSessionManager& manager) {
                     manager.setRestartHint(QSessionManager::RestartNever);
                   });
}

void TApplication::AddForm(std::unique_ptr<TForm> form,
                           std::function<void()> forget) {
  if (!main_form_) main_form_ = form.get();
  forms_.push_back(std::move(form));
  forget_references_.push_back(std::move(forget));
}

int TApplication::Run() {
  int exit_code = 1;
  if (main_form_ && !creation_failed_) {
    ShowForRequest(*main_form_, LauncherShowRequest());
    exit_code = QApplication::exec();
  }
  Finish();
  return exit_code;
}

void TApplication::Terminate() { QCoreApplication::exit(0); }

void TApplication::Finish() {
  for (const auto& forget : forget_references_) forget();
  forget_references_.clear();
  main_form_ = nullptr;
  forms_.clear();
  delete termination_signals_;
  toolkit_.reset();
}

void TApplication::HandleException() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException(kUnknownException);
  }
}

void TApplication::ShowException(std::string_view message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

  const QPointer<QWidget> active = QApplication::activeWindow();
  QWidget* placement = active ? active.data() : main_form_;
  QScreen* screen =
      placement ? placement->screen() : QGuiApplication::primaryScreen();

  // No parent: the box belongs to the application, not to the main window,
  // and the application-wide modality blocks every window.
  ErrorBox box(title_, QString::fromStdString(MessageWithFullStop(message)),
               screen);
  box.setWindowModality(Qt::ApplicationModal);
  box.adjustSize();
  box.move(screen->availableGeometry().center() - box.rect().center());
  box.exec();

  if (active) active->activateWindow();
}

}  // namespace forms
