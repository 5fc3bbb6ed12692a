// SPDX-License-Identifier: MIT

// A test helper for Windows programs under Wine: it finds a window from
// outside, as another program on the same desktop would, and prints the
// state that a test checks, one command per run. `probe help` lists the
// commands.
//
// WINDOW names a top-level window by its caption or its class; a visible one
// is preferred. CONTROL names a control in it by its id, or as CLASS#N, the
// Nth control of that class counted from 1 in the order of the window's
// children. `get` names the controls of a form by the forms layer's names.
//
// Output is UTF-8, one value to a line. In texts, backslashes and control
// characters are escaped (\\, \n, \r, \t, \xNN), so that every value stays on
// its line. Exit status: 0 when done (launch: the launched program's), 1 when
// what was asked for was not found or failed, 2 on wrong usage.
// windows.h comes first: psapi.h needs its types.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

using Arguments = std::vector<std::wstring>;

// A failure that ends the run with its message and status.
struct Failure {
  std::wstring message;
  int status;
};

[[noreturn]] void Fail(const std::wstring& message) {
  throw Failure{message, 1};
}

// The whole text as a decimal number; anything else is wrong usage.
long Number(const std::wstring& text) {
  wchar_t* end = nullptr;
  const long number = std::wcstol(text.c_str(), &end, 10);
  if (text.empty() || *end != L'\0') throw Failure{L"not a number: " + text, 2};
  return number;
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                       static_cast<int>(text.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                      bytes.data(), size, nullptr, nullptr);
  return bytes;
}

// Writes the bytes unchanged: the console's code page plays no part.
void Write(HANDLE handle, const std::string& bytes) {
  DWORD written = 0;
  WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
            nullptr);
}

void PrintLine(const std::wstring& line) {
  Write(GetStdHandle(STD_OUTPUT_HANDLE), Utf8(line) + "\n");
}

std::wstring Escaped(const std::wstring& text) {
  std::wstring escaped;
  for (const wchar_t character : text) {
    switch (character) {
      case L'\\':
        escaped += L"\\\\";
        break;
      case L'\n':
        escaped += L"\\n";
        break;
      case L'\r':
        escaped += L"\\r";
        break;
      case L'\t':
        escaped += L"\\t";
        break;
      default:
        if (character < 0x20 || character == 0x7f) {
          wchar_t code[8];
          std::swprintf(code, 8, L"\\x%02X", static_cast<unsigned>(character));
          escaped += code;
        } else {
          escaped += character;
        }
    }
  }
  return escaped;
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

// The caption of a top-level window, which the system keeps itself.
std::wstring Caption(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(
      GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

// The text of a control, asked of the program that owns it; a program that
// does not answer within 5 seconds is a failure, not a hang.
// WM_GETTEXTLENGTH may answer less than the text across processes, so the
// buffer grows until the text fits.
std::wstring ControlText(HWND control) {
  constexpr UINT kTimeout = 5000;
  for (std::size_t size = 256;; size *= 4) {
    std::wstring text(size, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, size,
                             reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, kTimeout, &copied)) {
      Fail(L"the control does not answer");
    }
    if (copied + 1 < size) {
      text.resize(copied);
      return text;
    }
  }
}

bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND window, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Every descendant of the window, in the order of its children.
std::vector<HWND> Controls(HWND window) {
  std::vector<HWND> controls;
  EnumChildWindows(
      window,
      [](HWND control, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(control);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&controls));
  return controls;
}

HWND FindWindowNamed(const std::wstring& name) {
  HWND hidden = nullptr;
  for (HWND window : TopLevelWindows()) {
    if (Caption(window) != name && !SameName(ClassName(window), name)) continue;
    if (IsWindowVisible(window)) return window;
    if (!hidden) hidden = window;
  }
  if (!hidden) Fail(L"no top-level window has the caption or class " + name);
  return hidden;
}

// The name the forms layer gives a form or a control, kept as an atom in a
// property of its window (see forms/win32/widget.cpp); empty for other
// windows.
std::wstring LayerName(HWND control) {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<UINT_PTR>(GetPropW(control, L"forms.name")));
  wchar_t name[256] = {};
  if (!atom || !GlobalGetAtomNameW(atom, name, 256)) return {};
  return name;
}

HWND FindControl(HWND window, const std::wstring& name) {
  const std::size_t hash = name.find(L'#');
  if (hash == std::wstring::npos) {
    const long id = Number(name);
    for (HWND control : Controls(window)) {
      if (GetDlgCtrlID(control) == id) return control;
    }
  } else {
    const std::wstring control_class = name.substr(0, hash);
    const long number = Number(name.substr(hash + 1));
    long seen = 0;
    for (HWND control : Controls(window)) {
      if (SameName(ClassName(control), control_class) && ++seen == number) {
        return control;
      }
    }
  }
  Fail(L"the window has no control " + name);
}

// The control's CLASS#N, as FindControl takes it.
std::wstring ClassAndNumber(HWND control) {
  const std::wstring control_class = ClassName(control);
  int number = 0;
  for (HWND sibling : Controls(GetAncestor(control, GA_ROOT))) {
    if (SameName(ClassName(sibling), control_class)) ++number;
    if (sibling == control) break;
  }
  return control_class + L"#" + std::to_wstring(number);
}

// How FindControl names the control: CLASS#N and its id.
std::wstring ControlName(HWND control) {
  return ClassAndNumber(control) + L" " +
         std::to_wstring(GetDlgCtrlID(control));
}

// A control's name in `get`'s keys: the layer's name where it gives one.
std::wstring KeyName(HWND control) {
  const std::wstring name = LayerName(control);
  return name.empty() ? ClassAndNumber(control) : name;
}

GUITHREADINFO ThreadInfo(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info;
}

// The flags of a window's style that tests ask about, by the class they
// belong to (empty: every class).
struct StyleFlag {
  const wchar_t* window_class;
  DWORD mask;
  DWORD value;
  const wchar_t* name;
};

const StyleFlag kStyleFlags[] = {
    {L"Button", BS_TYPEMASK, BS_PUSHBUTTON, L"BS_PUSHBUTTON"},
    {L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, L"BS_DEFPUSHBUTTON"},
    {L"Edit", ES_AUTOHSCROLL, ES_AUTOHSCROLL, L"ES_AUTOHSCROLL"},
    {L"Edit", ES_MULTILINE, ES_MULTILINE, L"ES_MULTILINE"},
    {L"Edit", ES_READONLY, ES_READONLY, L"ES_READONLY"},
    {L"Edit", ES_PASSWORD, ES_PASSWORD, L"ES_PASSWORD"},
    {L"", WS_TABSTOP, WS_TABSTOP, L"WS_TABSTOP"},
    {L"", WS_DISABLED, WS_DISABLED, L"WS_DISABLED"},
    {L"", WS_HSCROLL, WS_HSCROLL, L"WS_HSCROLL"},
    {L"", WS_VSCROLL, WS_VSCROLL, L"WS_VSCROLL"},
};

// The standard icons a message box may show, by the names tests use.
struct StandardIcon {
  const wchar_t* resource;
  const wchar_t* name;
};

const StandardIcon kStandardIcons[] = {
    {IDI_HAND, L"stop"},
    {IDI_EXCLAMATION, L"warning"},
    {IDI_ASTERISK, L"information"},
    {IDI_QUESTION, L"question"},
};

// The pixels that `paint` leaves on a bitmap of the given size, row by row
// from the top, as 0xRRGGBB.
template <typename Paint>
std::vector<DWORD> Pixels(int width, int height, Paint paint) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap =
      CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  paint(memory, screen);
  GdiFlush();
  std::vector<DWORD> pixels(static_cast<const DWORD*>(bits),
                            static_cast<const DWORD*>(bits) + width * height);
  for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Which standard icon an icon control shows. Another process's icon handle
// cannot be drawn here, so the control's pixels on the screen are compared
// with each standard icon drawn on the same background; the control must
// not be covered.
std::wstring IconName(HWND icon_control) {
  RECT bounds;
  GetWindowRect(icon_control, &bounds);
  const int width = GetSystemMetrics(SM_CXICON);
  const int height = GetSystemMetrics(SM_CYICON);
  const std::vector<DWORD> shown =
      Pixels(width, height, [&](HDC memory, HDC screen) {
        BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top,
               SRCCOPY);
      });
  // The corner is outside every standard icon's shape.
  const DWORD corner = shown.front();
  const COLORREF background =
      RGB(GetRValue(corner >> 16), GetRValue(corner >> 8), GetRValue(corner));
  for (const StandardIcon& icon : kStandardIcons) {
    const HICON standard = LoadIconW(nullptr, icon.resource);
    const std::vector<DWORD> drawn =
        Pixels(width, height, [&](HDC memory, HDC) {
          HBRUSH brush = CreateSolidBrush(background);
          const RECT area{0, 0, width, height};
          FillRect(memory, &area, brush);
          DeleteObject(brush);
          DrawIconEx(memory, 0, 0, standard, width, height, 0, nullptr,
                     DI_NORMAL);
        });
    if (drawn == shown) return icon.name;
  }
  return L"unknown";
}

// How a focused window is named: "none", "top-level CLASS" for a top-level
// window, otherwise by `name`.
std::wstring FocusName(HWND focus, std::wstring (*name)(HWND)) {
  if (!focus) return L"none";
  if (GetAncestor(focus, GA_ROOT) == focus) {
    return L"top-level " + ClassName(focus);
  }
  return name(focus);
}

int Focus(const Arguments&) {
  HWND foreground = GetForegroundWindow();
  PrintLine(FocusName(foreground ? ThreadInfo(foreground).hwndFocus : nullptr,
                      ControlName));
  return 0;
}

int Text(const Arguments& arguments) {
  PrintLine(Escaped(
      ControlText(FindControl(FindWindowNamed(arguments[0]), arguments[1]))));
  return 0;
}

// An edit box's selection: its start and end.
std::pair<WORD, WORD> EditSelection(HWND control) {
  // The pointer arguments would point into this process, so the positions
  // come from the result: two 16-bit halves, enough for an edit box's
  // default limit of 32767 characters.
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(control, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 5000,
                           &result)) {
    Fail(L"the control does not answer");
  }
  return {LOWORD(result), HIWORD(result)};
}

// The first character a single-line edit box shows: more than 0 once it is
// scrolled past the start of its text.
DWORD_PTR EditFirstShown(HWND control) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(control, EM_GETFIRSTVISIBLELINE, 0, 0,
                           SMTO_ABORTIFHUNG, 5000, &result)) {
    Fail(L"the control does not answer");
  }
  return result;
}

int Selection(const Arguments& arguments) {
  const auto [start, end] =
      EditSelection(FindControl(FindWindowNamed(arguments[0]), arguments[1]));
  PrintLine(std::to_wstring(start) + L" " + std::to_wstring(end));
  return 0;
}

int Style(const Arguments& arguments) {
  HWND control = FindControl(FindWindowNamed(arguments[0]), arguments[1]);
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
  const std::wstring control_class = ClassName(control);
  std::wstring names;
  for (const StyleFlag& flag : kStyleFlags) {
    const bool applies =
        !*flag.window_class || SameName(flag.window_class, control_class);
    if (applies && (style & flag.mask) == flag.value) {
      names += (names.empty() ? L"" : L" ") + std::wstring(flag.name);
    }
  }
  PrintLine(names);
  return 0;
}

int State(const Arguments& arguments) {
  HWND window = FindWindowNamed(arguments[0]);
  const auto flag = [](const wchar_t* name, bool value) {
    return std::wstring(name) + (value ? L"=1" : L"=0");
  };
  PrintLine(flag(L"enabled", IsWindowEnabled(window)) + L" " +
            flag(L"visible", IsWindowVisible(window)) + L" " +
            flag(L"iconic", IsIconic(window)) + L" " +
            flag(L"zoomed", IsZoomed(window)) + L" " +
            flag(L"foreground", GetForegroundWindow() == window) + L" " +
            flag(L"active", ThreadInfo(window).hwndActive == window));
  return 0;
}

// The top-level windows of one process, or (0) of every process.
std::vector<HWND> TopLevelWindowsOf(DWORD process) {
  std::vector<HWND> windows;
  for (HWND window : TopLevelWindows()) {
    DWORD window_process = 0;
    GetWindowThreadProcessId(window, &window_process);
    if (process == 0 || window_process == process) windows.push_back(window);
  }
  return windows;
}

// The visible message boxes, of one process or (0) of any, in the order of
// the top-level windows.
std::vector<HWND> MessageBoxes(DWORD process) {
  std::vector<HWND> boxes;
  for (HWND window : TopLevelWindowsOf(process)) {
    if (ClassName(window) == L"#32770" && IsWindowVisible(window)) {
      boxes.push_back(window);
    }
  }
  return boxes;
}

// What a message box shows.
struct ShownBox {
  std::wstring caption;
  std::wstring text;
  HWND icon = nullptr;
  std::vector<std::wstring> buttons;
  HWND owner = nullptr;
  bool on_screen = false;
};

ShownBox ReadBox(HWND box) {
  ShownBox shown;
  shown.caption = Caption(box);
  for (HWND control : Controls(box)) {
    const std::wstring control_class = ClassName(control);
    if (SameName(control_class, L"Button")) {
      shown.buttons.push_back(ControlText(control));
    } else if (SameName(control_class, L"Static")) {
      const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
      if ((style & SS_TYPEMASK) == SS_ICON) {
        shown.icon = control;
      } else if (shown.text.empty()) {
        shown.text = ControlText(control);
      }
    } else if (shown.text.empty()) {
      // The program's own box for long texts holds them in a view of its
      // own, whose window text is the message.
      shown.text = ControlText(control);
    }
  }
  shown.owner = GetWindow(box, GW_OWNER);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT bounds{};
  if (GetWindowRect(box, &bounds) &&
      GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST),
                      &monitor)) {
    const RECT& area = monitor.rcMonitor;
    shown.on_screen = bounds.left >= area.left && bounds.top >= area.top &&
                      bounds.right <= area.right &&
                      bounds.bottom <= area.bottom;
  }
  return shown;
}

int MessageBoxState(const Arguments&) {
  const std::vector<HWND> boxes = MessageBoxes(0);
  if (boxes.empty()) Fail(L"no message box is shown");
  const ShownBox box = ReadBox(boxes.front());
  PrintLine(L"caption=" + Escaped(box.caption));
  PrintLine(L"text=" + Escaped(box.text));
  PrintLine(L"icon=" + (box.icon ? IconName(box.icon) : L"none"));
  for (const std::wstring& button : box.buttons)
    PrintLine(L"button=" + Escaped(button));
  PrintLine(L"owner-class=" +
            (box.owner ? Escaped(ClassName(box.owner)) : L""));
  PrintLine(L"owner-caption=" +
            (box.owner ? Escaped(Caption(box.owner)) : L""));
  return 0;
}

// Every KEY=VALUE that `get` knows of a window, in a fixed order, each value
// as the window holds it, unescaped.
using Values = std::vector<std::pair<std::wstring, std::wstring>>;

Values WindowValues(HWND window) {
  Values values;
  const auto flag = [](bool value) { return value ? L"1" : L"0"; };
  const GUITHREADINFO thread = ThreadInfo(window);
  values.emplace_back(L"name", LayerName(window));
  values.emplace_back(L"foreground", flag(GetForegroundWindow() == window));
  values.emplace_back(L"active",
                      thread.hwndActive ? Caption(thread.hwndActive) : L"");
  values.emplace_back(L"focus", FocusName(thread.hwndFocus, KeyName));
  values.emplace_back(L"enabled", flag(IsWindowEnabled(window)));
  values.emplace_back(L"zoomed", flag(IsZoomed(window)));
  values.emplace_back(L"iconic", flag(IsIconic(window)));
  RECT client;
  GetClientRect(window, &client);
  values.emplace_back(L"client", std::to_wstring(client.right) + L"x" +
                                     std::to_wstring(client.bottom));
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  const bool horizontal = style & WS_HSCROLL;
  const bool vertical = style & WS_VSCROLL;
  values.emplace_back(L"scroll_bars", horizontal && vertical ? L"both"
                                      : horizontal           ? L"horizontal"
                                      : vertical             ? L"vertical"
                                                             : L"none");
  for (HWND control : Controls(window)) {
    const std::wstring name = KeyName(control);
    values.emplace_back(name + L".text", ControlText(control));
    RECT bounds;
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
    values.emplace_back(name + L".bounds",
                        std::to_wstring(bounds.left) + L"," +
                            std::to_wstring(bounds.top) + L"," +
                            std::to_wstring(bounds.right - bounds.left) + L"," +
                            std::to_wstring(bounds.bottom - bounds.top));
    values.emplace_back(name + L".enabled", flag(IsWindowEnabled(control)));
    const std::wstring control_class = ClassName(control);
    if (SameName(control_class, L"Edit")) {
      const auto [start, end] = EditSelection(control);
      values.emplace_back(name + L".selection",
                          std::to_wstring(start) + L"," + std::to_wstring(end));
      values.emplace_back(name + L".first_shown",
                          std::to_wstring(EditFirstShown(control)));
    } else if (SameName(control_class, L"Button")) {
      const LONG_PTR button = GetWindowLongPtrW(control, GWL_STYLE);
      values.emplace_back(name + L".default",
                          flag((button & BS_TYPEMASK) == BS_DEFPUSHBUTTON));
    }
  }
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  const std::vector<HWND> boxes = MessageBoxes(process);
  values.emplace_back(L"box.count", std::to_wstring(boxes.size()));
  if (boxes.empty()) return values;
  const ShownBox box = ReadBox(boxes.back());
  values.emplace_back(L"box.caption", box.caption);
  values.emplace_back(L"box.text", box.text);
  values.emplace_back(L"box.icon", flag(box.icon));
  values.emplace_back(L"box.owner", box.owner ? Caption(box.owner) : L"");
  values.emplace_back(L"box.owner_class",
                      box.owner ? ClassName(box.owner) : L"");
  values.emplace_back(L"box.on_screen", flag(box.on_screen));
  values.emplace_back(L"box.buttons", std::to_wstring(box.buttons.size()));
  return values;
}

int Get(const Arguments& arguments) {
  for (const auto& [key, value] : WindowValues(FindWindowNamed(arguments[0]))) {
    if (arguments.size() == 1) {
      PrintLine(key + L"=" + Escaped(value));
    } else if (key == arguments[1]) {
      PrintLine(Escaped(value));
    }
  }
  return 0;
}

// The UTF-16 code units of a text in hexadecimal, separated by spaces: what
// the text is, where its UTF-8 would show an unpaired surrogate as U+FFFD.
std::wstring CodeUnits(const std::wstring& text) {
  std::wstring units;
  for (const wchar_t unit : text) {
    wchar_t code[8];
    std::swprintf(code, 8, L"%04X", static_cast<unsigned>(unit));
    units += (units.empty() ? L"" : L" ") + std::wstring(code);
  }
  return units;
}

int Units(const Arguments& arguments) {
  for (const auto& [key, value] : WindowValues(FindWindowNamed(arguments[0]))) {
    if (key == arguments[1]) {
      PrintLine(CodeUnits(value));
      return 0;
    }
  }
  Fail(L"the window has no value " + arguments[1]);
}

// Puts the text made of the given UTF-16 code units on the clipboard, as
// another program's copy would, for a paste to take. The text is whatever
// the units make, unpaired surrogates included, which no command line in
// UTF-8 can carry.
int Clipboard(const Arguments& arguments) {
  std::wstring text;
  for (const std::wstring& argument : arguments) {
    wchar_t* end = nullptr;
    const unsigned long unit = std::wcstoul(argument.c_str(), &end, 16);
    if (argument.empty() || argument.size() > 4 || *end != L'\0') {
      throw Failure{L"not a UTF-16 code unit in hexadecimal: " + argument, 2};
    }
    text += static_cast<wchar_t>(unit);
  }
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) Fail(L"no memory for the clipboard's text");
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    Fail(L"the clipboard cannot be opened");
  }
  EmptyClipboard();
  // Once set, the clipboard owns the memory.
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  if (!set) {
    GlobalFree(memory);
    Fail(L"the clipboard does not take the text");
  }
  return 0;
}

// Sends what the system sends every top-level window of a program when the
// user logs off: the question, and then the end.
int EndSession(const Arguments& arguments) {
  DWORD process = 0;
  GetWindowThreadProcessId(FindWindowNamed(arguments[0]), &process);
  const std::vector<HWND> windows = TopLevelWindowsOf(process);
  for (HWND window : windows) {
    SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  }
  for (HWND window : windows) {
    SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  }
  return 0;
}

int CodePage(const Arguments&) {
  PrintLine(std::to_wstring(GetACP()));
  return 0;
}

int Memory(const Arguments& arguments) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(FindWindowNamed(arguments[0]), &process_id);
  HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  const bool read =
      process && GetProcessMemoryInfo(process, &counters, sizeof counters);
  if (process) CloseHandle(process);
  if (!read) Fail(L"the window's process cannot be read");
  PrintLine(std::to_wstring(counters.WorkingSetSize / 1024));
  return 0;
}

int Font(const Arguments& arguments) {
  const int height = static_cast<int>(Number(arguments[1]));
  const long charset =
      arguments.size() > 2 ? Number(arguments[2]) : DEFAULT_CHARSET;
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           static_cast<DWORD>(charset), OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           VARIABLE_PITCH | FF_SWISS, arguments[0].c_str());
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  // The font file's own name: the family and face names that the system
  // reports are the ones asked for when a replacement supplied the font.
  std::wstring face = L"?";
  const UINT size = GetOutlineTextMetricsW(screen, 0, nullptr);
  std::vector<char> buffer(size);
  auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
  if (size && GetOutlineTextMetricsW(screen, size, outline)) {
    face = reinterpret_cast<const wchar_t*>(
        buffer.data() + reinterpret_cast<std::size_t>(outline->otmpFaceName));
  }
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  PrintLine(face + L" height=" + std::to_wstring(metrics.tmHeight) +
            L" internal-leading=" + std::to_wstring(metrics.tmInternalLeading));
  return 0;
}

// A command line that the C run-time library of the started program splits
// back into exactly these arguments.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t character : argument) {
    if (character == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += character;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// Starts PROGRAM (or, when null, the program that the command line names
// first) with the show request and waits for it; its exit status.
int StartAndWait(const wchar_t* program, std::wstring command_line, long show) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The program writes where the probe writes: without handles of its own,
  // what it says may be lost under Wine.
  startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  startup.wShowWindow = static_cast<WORD>(show);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program, command_line.data(), nullptr, nullptr, TRUE, 0,
                      nullptr, nullptr, &startup, &process)) {
    Fail(L"cannot start " + (program ? std::wstring(program) : command_line));
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 1;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hProcess);
  return static_cast<int>(exit_code);
}

int Launch(const Arguments& arguments) {
  const long show = Number(arguments[0]);
  if (show < 0 || show > SW_MAX) {
    throw Failure{L"not a show request: " + arguments[0], 2};
  }
  std::wstring command_line;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    command_line += (i > 1 ? L" " : L"") + Quoted(arguments[i]);
  }
  return StartAndWait(arguments[1].c_str(), command_line, show);
}

int RunCommandLine(const Arguments& arguments) {
  return StartAndWait(nullptr, arguments[0], SW_SHOWNORMAL);
}

// The file's resources, loaded as data, never run.
class ResourceFile {
 public:
  explicit ResourceFile(const std::wstring& path)
      : module_(LoadLibraryExW(
            path.c_str(), nullptr,
            LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    if (!module_) Fail(L"cannot read the resources of " + path);
  }
  ~ResourceFile() { FreeLibrary(module_); }
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  // The bytes of a resource, in `language` where the file has it so, or
  // fails when the file has none such.
  std::string Bytes(LPCWSTR type, LPCWSTR name, LANGID language = 0) const {
    HRSRC found =
        language ? FindResourceExW(module_, type, name, language) : nullptr;
    if (!found) found = FindResourceW(module_, name, type);
    HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
    if (!loaded) Fail(L"the file has no such resource");
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    return std::string(bytes, SizeofResource(module_, found));
  }

  // The name of the first icon group: a number, or a string kept here, as
  // the name that the enumeration passes lives only as long as its call.
  LPCWSTR FirstIconGroup() {
    EnumResourceNamesW(
        module_, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR file) -> BOOL {
          auto& self = *reinterpret_cast<ResourceFile*>(file);
          if (IS_INTRESOURCE(name)) {
            self.first_icon_ = name;
          } else {
            self.first_icon_name_ = name;
            self.first_icon_ = self.first_icon_name_.c_str();
          }
          return FALSE;
        },
        reinterpret_cast<LONG_PTR>(this));
    if (!first_icon_) Fail(L"the file has no icon");
    return first_icon_;
  }

 private:
  HMODULE module_;
  LPCWSTR first_icon_ = nullptr;
  std::wstring first_icon_name_;
};

int Manifest(const Arguments& arguments) {
  const std::string text =
      ResourceFile(arguments[0]).Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
  Write(GetStdHandle(STD_OUTPUT_HANDLE), text + "\n");
  return 0;
}

// The image that the shell takes from the file's first icon for a size, as
// a checksum (FNV-1a) of its bytes and their count: two files show the same
// icon when these agree.
int Icon(const Arguments& arguments) {
  const long size = Number(arguments[1]);
  ResourceFile file(arguments[0]);
  std::string group = file.Bytes(RT_GROUP_ICON, file.FirstIconGroup());
  const int id = LookupIconIdFromDirectoryEx(
      reinterpret_cast<PBYTE>(group.data()), TRUE, static_cast<int>(size),
      static_cast<int>(size), LR_DEFAULTCOLOR);
  if (id == 0) Fail(L"the icon has no image for that size");
  const std::string image = file.Bytes(RT_ICON, MAKEINTRESOURCEW(id));
  unsigned long long hash = 14695981039346656037ULL;
  for (const char byte : image) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  }
  wchar_t line[64];
  std::swprintf(line, 64, L"%016llx %zu", hash, image.size());
  PrintLine(line);
  return 0;
}

// An installer may carry one version resource per language, of which
// Windows shows the one in the user's language; the block's language picks
// it here, or the file's only one.
int Version(const Arguments& arguments) {
  const ResourceFile file(arguments[0]);
  const auto language = static_cast<LANGID>(
      std::wcstoul(arguments[1].substr(0, 4).c_str(), nullptr, 16));
  std::string information =
      file.Bytes(RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), language);
  const std::wstring path =
      L"\\StringFileInfo\\" + arguments[1] + L"\\" + arguments[2];
  wchar_t* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(information.data(), path.c_str(),
                      reinterpret_cast<void**>(&value), &length)) {
    Fail(L"the version information has no " + path);
  }
  PrintLine(Escaped(std::wstring(value, length ? length - 1 : 0)));
  return 0;
}

int Help(const Arguments&);

struct Command {
  const wchar_t* name;
  const wchar_t* arguments;
  std::size_t fewest_arguments;
  std::size_t most_arguments;
  int (*run)(const Arguments&);
  const wchar_t* summary;
};

constexpr std::size_t kAny = static_cast<std::size_t>(-1);

const Command kCommands[] = {
    {L"focus", L"", 0, 0, Focus,
     L"the focused control of the foreground window: CLASS#N ID, "
     L"\"top-level CLASS\" or \"none\""},
    {L"text", L"WINDOW CONTROL", 2, 2, Text, L"the control's text"},
    {L"selection", L"WINDOW CONTROL", 2, 2, Selection,
     L"an edit box's selection: START END, in UTF-16 units"},
    {L"style", L"WINDOW CONTROL", 2, 2, Style,
     L"the control's style flags that tests ask about (BS_DEFPUSHBUTTON, ...)"},
    {L"state", L"WINDOW", 1, 1, State,
     L"enabled, visible, iconic, zoomed, foreground and active, each 0 or 1"},
    {L"messagebox", L"", 0, 0, MessageBoxState,
     L"the message box shown: caption, text, icon, buttons, owner's class "
     L"and caption"},
    {L"get", L"WINDOW [KEY]", 1, 2, Get,
     L"one value of the window, nothing for a key it lacks, or without KEY "
     L"every KEY=VALUE, one a line: name (the forms layer's name of the "
     L"window), foreground "
     L"(0 or 1), active (the caption of its thread's active window), focus "
     L"(its thread's focused control), enabled, zoomed, "
     L"iconic, client (WxH), scroll_bars (none, horizontal, vertical or "
     L"both); for each control, named by the forms layer's name or as "
     L"CLASS#N, NAME.text, NAME.bounds (LEFT,TOP,WIDTH,HEIGHT "
     L"on the client area), NAME.enabled, NAME.selection (START,END) and "
     L"NAME.first_shown (the first character shown) of an edit box and "
     L"NAME.default of a button; box.count, the message boxes "
     L"its process shows, and of the last box.caption, box.text, box.icon "
     L"(0 or 1), box.owner (the owner's caption), box.owner_class, "
     L"box.on_screen (0 or 1: the whole box within its monitor) and "
     L"box.buttons (how many)"},
    {L"units", L"WINDOW KEY", 2, 2, Units,
     L"one value of get as its UTF-16 code units, each in hexadecimal, "
     L"separated by spaces (nothing for an empty value); fails for a key "
     L"the window lacks"},
    {L"clipboard", L"[UNIT...]", 0, kAny, Clipboard,
     L"puts on the clipboard, as Unicode text, the text made of the UTF-16 "
     L"code units given in hexadecimal (0031 D800 ...), unpaired surrogates "
     L"included"},
    {L"end-session", L"WINDOW", 1, 1, EndSession,
     L"tells every top-level window of the window's program that the "
     L"session ends, as logging off does"},
    {L"acp", L"", 0, 0, CodePage, L"the ANSI code page"},
    {L"memory", L"WINDOW", 1, 1, Memory,
     L"the working set of the window's process, in KiB"},
    {L"font", L"FACE HEIGHT [CHARSET]", 2, 3, Font,
     L"the font that a request for the face gets (character set 1, the "
     L"default, unless given): its own face name, height and internal "
     L"leading"},
    {L"launch", L"SHOW PROGRAM [ARGUMENT...]", 2, kAny, Launch,
     L"starts the program with the show request SHOW and waits for it; "
     L"exits with its exit status"},
    {L"run", L"COMMAND_LINE", 1, 1, RunCommandLine,
     L"runs the command line as given, as the list of installed programs "
     L"runs an uninstall string, and waits for it; exits with its status"},
    {L"version", L"FILE BLOCK KEY", 3, 3, Version,
     L"a value of the file's version information: BLOCK is the language and "
     L"code page in hexadecimal (041104B0 Japanese, 040904B0 English), KEY "
     L"the name, such as ProductName; of a file with a version resource per "
     L"language, the one in the block's"},
    {L"manifest", L"FILE", 1, 1, Manifest, L"the file's application manifest"},
    {L"icon", L"FILE SIZE", 2, 2, Icon,
     L"the image that the file's first icon has for SIZE pixels: a checksum "
     L"of its bytes and their count"},
    {L"help", L"", 0, 0, Help, L"this list"},
};

int Help(const Arguments&) {
  PrintLine(L"usage: probe COMMAND [ARGUMENT...]");
  for (const Command& command : kCommands) {
    PrintLine(L"  " + std::wstring(command.name) + L" " + command.arguments);
    PrintLine(L"      " + std::wstring(command.summary));
  }
  return 0;
}

int Run(int argc, wchar_t* argv[]) {
  if (argc < 2)
    throw Failure{L"usage: probe COMMAND [ARGUMENT...]; see probe help", 2};
  const std::wstring name = argv[1];
  const Arguments arguments(argv + 2, argv + argc);
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    if (arguments.size() < command.fewest_arguments ||
        arguments.size() > command.most_arguments) {
      throw Failure{L"usage: probe " + name + L" " + command.arguments, 2};
    }
    return command.run(arguments);
  }
  throw Failure{L"no command " + name + L"; see probe help", 2};
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  // Coordinates and sizes as the screen has them, whatever its DPI.
  SetProcessDPIAware();
  try {
    return Run(argc, argv);
  } catch (const Failure& failure) {
    Write(GetStdHandle(STD_ERROR_HANDLE),
          "probe: " + Utf8(failure.message) + "\n");
    return failure.status;
  } catch (const std::exception& exception) {
    Write(GetStdHandle(STD_ERROR_HANDLE),
          std::string("probe: ") + exception.what() + "\n");
    return 1;
  }
}
