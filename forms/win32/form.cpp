// SPDX-License-Identifier: MIT

#include "forms/win32/form.h"

#include <algorithm>

#include "forms/platform/windows/checked.h"
#include "forms/platform/windows/resolution.h"
#include "forms/show_request.h"
#include "forms/win32/control.h"
#include "forms/win32/widget.h"
#include "forms/win32/window_creation.h"

namespace forms {
namespace {

constexpr wchar_t kWindowClass[] = L"forms.Form";

int SystemColourIndex(SystemColour colour) {
  switch (colour) {
    case SystemColour::ButtonFace:
      return COLOR_BTNFACE;
    case SystemColour::ButtonText:
      return COLOR_BTNTEXT;
    case SystemColour::Window:
      return COLOR_WINDOW;
    case SystemColour::WindowText:
      break;
  }
  return COLOR_WINDOWTEXT;
}

BYTE CharsetOf(Charset charset) {
  switch (charset) {
    case Charset::Ansi:
      return ANSI_CHARSET;
    case Charset::ShiftJis:
      return SHIFTJIS_CHARSET;
    case Charset::Default:
      break;
  }
  return DEFAULT_CHARSET;
}

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD,
                       LPARAM found) noexcept {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool HasFace(const std::wstring& face, BYTE charset) {
  LOGFONTW wanted{};
  wanted.lfCharSet = charset;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, NoteFound,
                      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

namespace widgetset {

std::unique_ptr<FormPeer> CreateFormPeer(FormOwner& owner) {
  return std::make_unique<FormWindow>(owner);
}

}  // namespace widgetset

void FormWindow::RegisterWindowClass() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = Procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, L"MAINICON");
  window_class.hIconSm = static_cast<HICON>(LoadImageW(
      instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kWindowClass;
  Checked(RegisterClassExW(&window_class), "RegisterClassExW");
}

void FormWindow::UnregisterWindowClass() {
  UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
}

FormWindow::FormWindow(FormOwner& owner)
    : owner_(owner),
      scroll_area_([this] { return Extent(); }, [this] { PlaceControls(); }) {
  // The window has the system's default frame, and a task-bar entry of its
  // own although the application's hidden window owns it.
  handle_ =
      CreatedWindow(CreateWindowExW(WS_EX_APPWINDOW, kWindowClass, L"",
                                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                    CW_USEDEFAULT, ApplicationWindow(), nullptr,
                                    GetModuleHandleW(nullptr), this),
                    PeerNotCreated::Peer::Form);
  scroll_area_.Attach(handle_);
}

FormWindow::~FormWindow() {
  // The controls' peers are gone by now: the form outlives them.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  ForgetWindowName(handle_);
  DestroyWindow(handle_);
  if (font_) DeleteObject(font_);
}

FormWindow* FormWindow::Of(HWND window) {
  wchar_t name[std::size(kWindowClass) + 1] = {};
  if (!window ||
      !GetClassNameW(window, name, static_cast<int>(std::size(name))) ||
      std::wstring_view(name) != kWindowClass) {
    return nullptr;
  }
  return reinterpret_cast<FormWindow*>(
      GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FormWindow::SetName(std::string_view name) {
  SetWindowName(handle_, name);
}

void FormWindow::SetCaption(std::string_view caption) {
  SetWindowTextW(handle_, ToWide(caption).c_str());
}

void FormWindow::Move(Point position) {
  SetWindowPos(handle_, nullptr, position.x, position.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetOuterSize(Size size) {
  SetWindowPos(handle_, nullptr, 0, 0, size.width, size.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetColour(SystemColour colour) {
  system_colour_ = SystemColourIndex(colour);
  InvalidateRect(handle_, nullptr, TRUE);
}

void FormWindow::SetFont(const Font& font) {
  const BYTE charset = CharsetOf(font.charset);
  std::wstring face = ToWide(font.face);
  if (!HasFace(face, charset)) {
    for (const std::string& fallback : font.fallbacks) {
      if (HasFace(ToWide(fallback), charset)) {
        face = ToWide(fallback);
        break;
      }
    }
  }
  LOGFONTW wanted{};
  // A negative height asks for the character height, internal leading
  // excluded, which the description gives for 96 pixels per inch; the
  // font's height follows the resolution of the window's monitor.
  wanted.lfHeight =
      -MulDiv(font.height, PixelsPerInch(handle_), USER_DEFAULT_SCREEN_DPI);
  wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfItalic = font.italic;
  wanted.lfUnderline = font.underline;
  wanted.lfStrikeOut = font.strike_out;
  wanted.lfCharSet = charset;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  HFONT created =
      CheckedHandle(CreateFontIndirectW(&wanted), "CreateFontIndirectW");
  if (!created) return;
  HFONT old = font_;
  font_ = created;
  font_description_ = font;
  text_colour_ = SystemColourIndex(font.colour);
  for (ControlWindow* control : controls_) {
    SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_),
                 TRUE);
  }
  PlaceControls();
  if (old) DeleteObject(old);
}

// The character height of the font as created, internal leading excluded.
// A description's TextHeight is its design face's line height, which may
// have no internal leading where the faces that stand in for it here have
// some (one asked for 12-pixel characters may measure 15 pixels a line, 3
// of them leading), and scaling the controls by 15/12 would push them past
// the unscaled outer size into scroll bars. The character height is what
// the font was asked for, at 96 pixels per inch and scaled with the
// screen's resolution, so the controls keep their designed places and
// follow the font on screens of other resolutions.
int FormWindow::TextHeight() const {
  HDC context = GetDC(handle_);
  HGDIOBJ old =
      SelectObject(context, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, old);
  ReleaseDC(handle_, context);
  return std::max(
      1, static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading));
}

void FormWindow::SetControls(const std::vector<ControlPeer*>& controls) {
  // The windows' stacking order follows the tab order, as the system's own
  // navigation expects.
  HWND previous = HWND_TOP;
  for (ControlPeer* peer : controls) {
    HWND window = Window(*peer);
    SetWindowPos(window, previous, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = window;
  }
  FitScrollBars();
}

void FormWindow::Focus(ControlPeer& peer) {
  auto& control = dynamic_cast<ControlWindow&>(peer);
  SetFocus(control.Handle());
  Rect bounds = control.DesignedBounds();
  bounds.height = control.FittedHeight(bounds);
  scroll_area_.ShowRect(bounds);
}

void FormWindow::Show(int show_request) {
  switch (ShowStateForRequest(show_request)) {
    case ShowState::Maximized:
      ShowWindow(handle_, SW_SHOWMAXIMIZED);
      break;
    case ShowState::MinimizedWithoutActivating:
      ShowWindow(handle_, SW_SHOWMINNOACTIVE);
      break;
    case ShowState::Normal:
      ShowWindow(handle_, SW_SHOWNORMAL);
      break;
  }
  UpdateWindow(handle_);
}

void FormWindow::Add(ControlWindow& control) { controls_.push_back(&control); }

void FormWindow::Remove(ControlWindow& control) {
  std::erase(controls_, &control);
}

SIZE FormWindow::Extent() const {
  SIZE extent{0, 0};
  for (const ControlWindow* control : controls_) {
    const Rect bounds = control->DesignedBounds();
    extent.cx = std::max<LONG>(extent.cx, bounds.left + bounds.width);
    extent.cy =
        std::max<LONG>(extent.cy, bounds.top + control->FittedHeight(bounds));
  }
  return extent;
}

void FormWindow::PlaceControls() {
  scroll_area_.PlaceWithoutFitting([this] {
    for (ControlWindow* control : controls_) {
      control->Place(control->DesignedBounds());
    }
  });
}

// A window procedure: nothing may unwind through the system that calls it.
LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wparam,
                                       LPARAM lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<FormWindow*>(
        reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form =
      reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!form) return DefWindowProcW(window, message, wparam, lparam);
  return form->HandleMessage(message, wparam, lparam);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) {
        owner_.Activated();
      }
      return 0;
    case WM_SETFOCUS:
      if (!IsIconic(handle_)) owner_.Activated();
      return 0;
    case WM_CLOSE:
      ShowWindow(handle_, SW_HIDE);
      owner_.Closed();
      return 0;
    case WM_COMMAND:
      if (ControlWindow* control =
              ControlWindow::Of(reinterpret_cast<HWND>(lparam))) {
        control->Command(HIWORD(wparam));
        return 0;
      }
      break;
    case WM_SIZE:
      FitScrollBars();
      return 0;
    case WM_DPICHANGED:
      if (font_) owner_.ResolutionChanged();
      return 0;
    case WM_HSCROLL:
      scroll_area_.Scroll(SB_HORZ, LOWORD(wparam));
      return 0;
    case WM_VSCROLL:
      scroll_area_.Scroll(SB_VERT, LOWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      scroll_area_.Wheel(GET_WHEEL_DELTA_WPARAM(wparam));
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(handle_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client,
               GetSysColorBrush(system_colour_));
      return 1;
    }
    case WM_CTLCOLOREDIT: {
      auto context = reinterpret_cast<HDC>(wparam);
      SetTextColor(context, GetSysColor(text_colour_));
      SetBkColor(context, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(GetSysColorBrush(system_colour_));
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

}  // namespace forms
