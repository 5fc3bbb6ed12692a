// SPDX-License-Identifier: MIT

// What Win32 needs to show the program's content, without any of the
// program's own code: the bare window with the same three controls at the
// same places, in the same font. Its button shows a standard error box owned
// by the window, quoting nothing but the upper box's text, so that the test
// helper can be tried on one.
#include <windows.h>

#include <string>

namespace {

// Registers a window class, opens one window and pumps messages until that window is destroyed.
// The control ids tie the parts together: WM_CREATE builds the children under them, WM_COMMAND
// recognises the button by its id, and the upper box is looked up by id when its text is quoted.
constexpr int kUpperBox = 101;
constexpr int kLowerBox = 102;
constexpr int kButton = 103;

const wchar_t kCaption[] = L"来年を求めるプログラム";

std::wstring ControlText(HWND window, int id) {
  HWND control = GetDlgItem(window, id);
  // The reported length leaves out the terminator, hence the extra place; the resize then drops
  // it. For "98" the buffer holds 3 characters and ends with 2; an empty box gives 1 and then 0.
  std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
  text.resize(
      GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
  return text;
}

void CreateControls(HWND window) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  // A negative height asks for a character height of 12, not a cell height. The controls keep
  // using this handle after the function returns, so it must not be deleted here.
  const HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 VARIABLE_PITCH | FF_SWISS, L"ＭＳ Ｐゴシック");
  struct Control {
    const wchar_t* window_class;
    const wchar_t* text;
    DWORD style;
    int id, left, top, width, height;
  };
  const Control controls[] = {
      {L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER, kUpperBox, 16, 16, 121, 20},
      {L"EDIT", L"", ES_AUTOHSCROLL | WS_BORDER, kLowerBox, 16, 48, 121, 20},
      {L"BUTTON", L"来年", BS_PUSHBUTTON, kButton, 152, 32, 75, 25},
  };
  for (const Control& control : controls) {
    HWND handle = CreateWindowExW(
        0, control.window_class, control.text,
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | control.style, control.left,
        control.top, control.width, control.height, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance,
        nullptr);
    // Child controls do not inherit a font, so each one is told.
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam,
                                 LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      CreateControls(window);
      return 0;
    case WM_COMMAND:
      // Edit boxes send WM_COMMAND too, for instance on a change of text, so both the id and the
      // notification code are tested.
      if (LOWORD(wparam) == kButton && HIWORD(wparam) == BN_CLICKED) {
        MessageBoxW(window, ControlText(window, kUpperBox).c_str(), kCaption,
                    MB_OK | MB_ICONSTOP);
        return 0;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProcedure;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour used as a class brush is passed as its index plus one, since index 0 would
  // read as no brush.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"BareWin32Controls";
  if (!RegisterClassW(&window_class)) return 1;
  HWND window =
      CreateWindowExW(0, window_class.lpszClassName, kCaption,
                      WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 250,
                      108, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  MSG message;
  // Stops on 0, which is WM_QUIT, and also on -1, which reports an error.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab and other dialog keys; a message it accepts has already been processed and must
    // not be dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
