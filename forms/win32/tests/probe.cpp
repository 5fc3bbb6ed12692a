// Reads the state of a running program's windows from the Win32 side, for
// the real-window tests, and starts programs with a show request.
//
//   probe state CAPTION        every KEY=VALUE of the form captioned CAPTION
//   probe get CAPTION KEY      the VALUE of one KEY, or nothing
//   probe end-session CAPTION  tells the program of the form that the
//                              session ends, as logging off does
//   probe launch SHOW PROGRAM  starts PROGRAM with the show request SHOW,
//                              waits for it and exits with its exit code
//
// The keys: foreground (1 when the form is the foreground window), active
// (the caption of its thread's active window), focus (the name of the
// focused control), enabled, zoomed, iconic, client (WxH), scroll_bars
// (none, horizontal, vertical or both); for each control NAME.text,
// NAME.selection (START,END), NAME.bounds (LEFT,TOP,WIDTH,HEIGHT on the
// client area), NAME.enabled and for buttons NAME.default; and for the
// program's message boxes box.count, and for the last box.caption,
// box.text, box.icon (1 when it shows one), box.owner (its owner's caption)
// and box.owner_class.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                         static_cast<int>(text.size()), nullptr,
                                         0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                      narrow.data(), length, nullptr, nullptr);
  return narrow;
}

// WM_GETTEXTLENGTH may answer less than the text across processes, so the
// buffer grows until the text fits.
std::wstring TextOf(HWND window) {
  for (std::size_t size = 256;; size *= 4) {
    std::wstring text(size, L'\0');
    const auto length = static_cast<std::size_t>(SendMessageW(
        window, WM_GETTEXT, size, reinterpret_cast<LPARAM>(text.data())));
    if (length + 1 < size) {
      text.resize(length);
      return text;
    }
  }
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::string NameOf(HWND window) {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<UINT_PTR>(GetPropW(window, L"forms.name")));
  wchar_t name[256] = {};
  if (!atom || !GlobalGetAtomNameW(atom, name, 256))
    return ToUtf8(ClassOf(window));
  return ToUtf8(name);
}

// Line breaks and backslashes written out, so that a value is one line.
std::string OneLine(const std::wstring& text) {
  std::string line;
  for (const char byte : ToUtf8(text)) {
    if (byte == '\n') {
      line += "\\n";
    } else if (byte == '\r') {
      line += "\\r";
    } else if (byte == '\\') {
      line += "\\\\";
    } else {
      line += byte;
    }
  }
  return line;
}

struct Search {
  std::wstring caption;
  HWND form = nullptr;
};

BOOL CALLBACK FindForm(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (ClassOf(window) == L"forms.Form" && TextOf(window) == search->caption) {
    search->form = window;
    return FALSE;
  }
  return TRUE;
}

struct Boxes {
  DWORD process = 0;
  std::vector<HWND> found;
};

BOOL CALLBACK FindBoxes(HWND window, LPARAM data) {
  auto* boxes = reinterpret_cast<Boxes*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == boxes->process && IsWindowVisible(window) &&
      ClassOf(window) == L"#32770") {
    boxes->found.push_back(window);
  }
  return TRUE;
}

BOOL CALLBACK CollectChildren(HWND window, LPARAM data) {
  reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  return TRUE;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectChildren,
                   reinterpret_cast<LPARAM>(&children));
  return children;
}

using State = std::vector<std::pair<std::string, std::string>>;

void AddBoxes(State& state, HWND form) {
  Boxes boxes;
  GetWindowThreadProcessId(form, &boxes.process);
  EnumWindows(FindBoxes, reinterpret_cast<LPARAM>(&boxes));
  state.emplace_back("box.count", std::to_string(boxes.found.size()));
  if (boxes.found.empty()) return;
  HWND box = boxes.found.back();
  state.emplace_back("box.caption", OneLine(TextOf(box)));
  bool icon = false;
  std::wstring text;
  for (HWND child : Children(box)) {
    if (ClassOf(child) != L"Static") continue;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      icon = true;
    } else if (text.empty()) {
      text = TextOf(child);
    }
  }
  state.emplace_back("box.text", OneLine(text));
  state.emplace_back("box.icon", icon ? "1" : "0");
  HWND owner = GetWindow(box, GW_OWNER);
  state.emplace_back("box.owner", owner ? OneLine(TextOf(owner)) : "");
  state.emplace_back("box.owner_class", owner ? ToUtf8(ClassOf(owner)) : "");
}

State Read(HWND form) {
  State state;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
  state.emplace_back("foreground", GetForegroundWindow() == form ? "1" : "0");
  state.emplace_back(
      "active", thread.hwndActive ? OneLine(TextOf(thread.hwndActive)) : "");
  state.emplace_back("focus",
                     thread.hwndFocus ? NameOf(thread.hwndFocus) : "none");
  state.emplace_back("enabled", IsWindowEnabled(form) ? "1" : "0");
  state.emplace_back("zoomed", IsZoomed(form) ? "1" : "0");
  state.emplace_back("iconic", IsIconic(form) ? "1" : "0");
  RECT client;
  GetClientRect(form, &client);
  state.emplace_back("client", std::to_string(client.right) + "x" +
                                   std::to_string(client.bottom));
  const LONG style = GetWindowLongW(form, GWL_STYLE);
  const bool horizontal = style & WS_HSCROLL;
  const bool vertical = style & WS_VSCROLL;
  state.emplace_back("scroll_bars", horizontal && vertical ? "both"
                                    : horizontal           ? "horizontal"
                                    : vertical             ? "vertical"
                                                           : "none");
  for (HWND child : Children(form)) {
    const std::string name = NameOf(child);
    state.emplace_back(name + ".text", OneLine(TextOf(child)));
    RECT bounds;
    GetWindowRect(child, &bounds);
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&bounds), 2);
    state.emplace_back(name + ".bounds",
                       std::to_string(bounds.left) + "," +
                           std::to_string(bounds.top) + "," +
                           std::to_string(bounds.right - bounds.left) + "," +
                           std::to_string(bounds.bottom - bounds.top));
    state.emplace_back(name + ".enabled", IsWindowEnabled(child) ? "1" : "0");
    const std::wstring kind = ClassOf(child);
    if (kind == L"Edit") {
      const auto selection =
          static_cast<DWORD>(SendMessageW(child, EM_GETSEL, 0, 0));
      state.emplace_back(name + ".selection",
                         std::to_string(LOWORD(selection)) + "," +
                             std::to_string(HIWORD(selection)));
    } else if (kind == L"Button") {
      const LONG button_style = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
      state.emplace_back(name + ".default",
                         button_style == BS_DEFPUSHBUTTON ? "1" : "0");
    }
  }
  AddBoxes(state, form);
  return state;
}

void Print(const std::string& text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(),
            static_cast<DWORD>(text.size()), &written, nullptr);
}

int Launch(int show, const wchar_t* program) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  std::wstring command = L"\"" + std::wstring(program) + L"\"";
  if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    Print("cannot start the program\n");
    return 127;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exit_code);
}

struct Process {
  DWORD id = 0;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM data) {
  auto* process = reinterpret_cast<Process*>(data);
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  if (id == process->id) process->windows.push_back(window);
  return TRUE;
}

// Sends what the system sends every top-level window of a program when the
// user logs off: the question, and then the end.
void EndSession(HWND form) {
  Process process;
  GetWindowThreadProcessId(form, &process.id);
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&process));
  for (HWND window : process.windows) {
    SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  }
  for (HWND window : process.windows) {
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"end-session" && argc == 3) {
    Search search{argv[2]};
    EnumWindows(FindForm, reinterpret_cast<LPARAM>(&search));
    if (!search.form) return 1;
    EndSession(search.form);
    return 0;
  }
  if (command == L"launch" && argc == 4) {
    return Launch(_wtoi(argv[2]), argv[3]);
  }
  if ((command == L"state" && argc == 3) || (command == L"get" && argc == 4)) {
    Search search{argv[2]};
    EnumWindows(FindForm, reinterpret_cast<LPARAM>(&search));
    if (!search.form) return 1;
    const std::string key = argc == 4 ? ToUtf8(argv[3]) : "";
    for (const auto& [name, value] : Read(search.form)) {
      if (key.empty()) {
        Print(name + "=" + value + "\n");
      } else if (name == key) {
        Print(value + "\n");
      }
    }
    return 0;
  }
  Print(
      "usage: probe state CAPTION | get CAPTION KEY | end-session CAPTION |"
      " launch SHOW PROGRAM\n");
  return 2;
}
