// SPDX-License-Identifier: MIT

#include "forms/win32/long_message_box.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "forms/long_text_layout.h"

namespace forms {
namespace {

// Shows a scrolling message box for long texts and tells whether a text fits the system's box
// instead. ShowLongMessageBox runs a modal dialog whose Box, on its stack, reaches the dialog
// procedure through DWLP_USER. On WM_INITDIALOG, Build wraps the text, makes the controls and
// sizes the window. The text window finds its TextView through GWLP_USERDATA, and its scroll bar
// alone holds the top line. The view must be wrapped before the scroll range is set, and the font
// must outlive the dialog.
constexpr int kMargin = 12;
constexpr int kButtonWidth = 88;
constexpr int kTextControlId = 100;
constexpr int kIconControlId = 101;

// Texts past this length never fit the system's box: measuring them would
// only cost time.
constexpr std::size_t kLongestFitting = 4096;

// The font the user's settings give to message boxes. The caller owns it and must delete it.
HFONT MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

// The size `text` takes in `font` when wrapped at `width` pixels; wider
// than `width` where a word cannot be broken.
SIZE MeasureText(HFONT font, const std::wstring& text, int width, UINT flags) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  // With DT_CALCRECT among the flags, DrawTextW draws nothing and writes the needed size into this
  // rectangle. Without that flag it would draw on the screen itself.
  RECT area{0, 0, width, 0};
  DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &area, flags);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return {area.right, area.bottom};
}

// The box's text: wrapped once, at words where it can and anywhere where a
// word is wider than the box, and drawn a screenful at a time, so that a
// text of a million characters shows at once. The system's edit control
// and DrawText take time that grows with the square of a long word.
class TextView {
 public:
  static constexpr wchar_t kClass[] = L"forms.MessageText";

  // The view keeps a reference to the text and does not own the font, so both must outlive it.
  TextView(const std::wstring& text, HFONT font) : text_(text), font_(font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    // At least 1, so that metrics left at zero cannot put all lines on top of each other.
    line_height_ = std::max(1, static_cast<int>(metrics.tmHeight));
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
  }

  // Wraps the text at `width` pixels; the lines are shown from then on.
  WrappedText Wrap(int width) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font_);
    // The callback gives the width in pixels of `units` UTF-16 units from `at`. It needs the
    // view's font selected in `screen`, so the old font goes back only after the wrapping.
    WrappedText wrapped = WrapTextMeasuringOnce(
        std::wstring_view(text_), width,
        [this, screen](std::size_t at, std::size_t units) {
          SIZE size{};
          GetTextExtentPoint32W(screen, &text_[at], static_cast<int>(units),
                                &size);
          return static_cast<int>(size.cx);
        });
    // Each call replaces the lines of the one before, so Paint shows those of the last width
    // tried.
    lines_ = wrapped.lines;
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return wrapped;
  }

  int LineHeight() const { return line_height_; }
  const std::vector<WrappedLine>& Lines() const { return lines_; }
  const std::wstring& Text() const { return text_; }
  HFONT Font() const { return font_; }

 private:
  const std::wstring& text_;
  HFONT font_;
  int line_height_ = 1;
  std::vector<WrappedLine> lines_;
};

// The scroll functions reject a structure whose cbSize is not set. The mask names the fields that
// are read or written.
SCROLLINFO ScrollInfo(UINT mask) {
  SCROLLINFO scroll{};
  scroll.cbSize = sizeof scroll;
  scroll.fMask = mask;
  return scroll;
}

// Null until Build stores the pointer, so the messages sent while the window is being created find
// no view.
TextView* ViewOf(HWND window) {
  return reinterpret_cast<TextView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

int TopLine(HWND window) {
  SCROLLINFO scroll = ScrollInfo(SIF_POS);
  if (!GetScrollInfo(window, SB_VERT, &scroll)) return 0;
  return scroll.nPos;
}

void ScrollTo(HWND window, int line) {
  SCROLLINFO scroll = ScrollInfo(SIF_POS);
  scroll.nPos = line;
  SetScrollInfo(window, SB_VERT, &scroll, TRUE);
  // The background is erased too: Paint draws the letters transparently, and the old lines would
  // show through the new ones.
  InvalidateRect(window, nullptr, TRUE);
}

void Paint(HWND window, const TextView& view) {
  PAINTSTRUCT paint;
  HDC device = BeginPaint(window, &paint);
  HGDIOBJ old = SelectObject(device, view.Font());
  SetBkMode(device, TRANSPARENT);
  SetTextColor(device, GetSysColor(COLOR_WINDOWTEXT));
  RECT client;
  GetClientRect(window, &client);
  const int height = view.LineHeight();
  const auto& lines = view.Lines();
  const int first = TopLine(window);
  // Only the lines in view are drawn, so the cost of painting follows the window's height and not
  // the length of the text.
  const int end = EndOfLinesInView(first, static_cast<int>(lines.size()),
                                   height, client.bottom);
  for (int index = first; index < end; ++index) {
    const int top = (index - first) * height;
    const WrappedLine& line = lines[static_cast<std::size_t>(index)];
    ExtTextOutW(device, 0, top, 0, nullptr, view.Text().c_str() + line.start,
                static_cast<UINT>(line.length), nullptr);
  }
  SelectObject(device, old);
  EndPaint(window, &paint);
}

// A window procedure: nothing may unwind through the system that calls it.
LRESULT CALLBACK TextViewProcedure(HWND window, UINT message, WPARAM wparam,
                                   LPARAM lparam) noexcept {
  TextView* view = ViewOf(window);
  if (!view) return DefWindowProcW(window, message, wparam, lparam);
  // SIF_ALL includes the track position, which dragging the thumb needs.
  SCROLLINFO scroll = ScrollInfo(SIF_ALL);
  switch (message) {
    case WM_PAINT:
      Paint(window, *view);
      return 0;
    case WM_VSCROLL: {
      GetScrollInfo(window, SB_VERT, &scroll);
      int line = scroll.nPos;
      const int page = static_cast<int>(scroll.nPage);
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          line -= 1;
          break;
        case SB_LINEDOWN:
          line += 1;
          break;
        case SB_PAGEUP:
          line -= page;
          break;
        case SB_PAGEDOWN:
          line += page;
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          // The message itself carries only 16 bits of the thumb's position; nTrackPos has all 32,
          // which a text of more than 65535 lines needs.
          line = scroll.nTrackPos;
          break;
        case SB_TOP:
          line = scroll.nMin;
          break;
        case SB_BOTTOM:
          line = scroll.nMax;
          break;
        default:
          break;
      }
      ScrollTo(window, ClampedTopLine(line, scroll.nMax + 1, page));
      return 0;
    }
    case WM_MOUSEWHEEL: {
      GetScrollInfo(window, SB_VERT, &scroll);
      const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      const int page = static_cast<int>(scroll.nPage);
      // Turning the wheel forward gives a positive delta and moves towards the start: one notch,
      // 120 / 120, takes the top line from 10 to 7.
      ScrollTo(window, ClampedTopLine(scroll.nPos - 3 * notches,
                                      scroll.nMax + 1, page));
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

Size WorkAreaSize(const RECT& work_area) {
  return {work_area.right - work_area.left, work_area.bottom - work_area.top};
}

// What one box needs while it is open. The references are to ShowLongMessageBox's arguments, which
// stay valid because the modal call returns only after the dialog has ended.
struct Box {
  const std::wstring& caption;
  const std::wstring& message;
  const RECT& work_area;
  const std::function<void()>& before_closing;
  HFONT font = nullptr;
  TextView* view = nullptr;
  HWND text_window = nullptr;
  bool closing = false;
};

void Place(HWND control, Rect bounds) {
  SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.width,
               bounds.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes a child of no size, which Build places once all of them exist. For a child window the menu
// argument is its control id.
HWND AddControl(HWND box, const wchar_t* window_class, const wchar_t* text,
                DWORD style, int id, HFONT font) {
  HWND control = CreateWindowExW(
      0, window_class, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, box,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      GetModuleHandleW(nullptr), nullptr);
  if (control) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  return control;
}

void RegisterTextViewClass() {
  // The initialiser runs once per process, so later boxes do not register the class again. A
  // failure shows when Build cannot create the text window.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = TextViewProcedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour is the colour's index plus one.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = TextView::kClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  static_cast<void>(registered);
}

// Lays the box out for its text and centres it on the work area. False when
// a control could not be made.
bool Build(HWND window, Box& box) {
  SetWindowTextW(window, box.caption.c_str());
  const int icon_size = GetSystemMetrics(SM_CXICON);
  TextView& view = *box.view;
  const int line = view.LineHeight();
  // The wrapping comes before the controls are made, since it decides whether the text window gets
  // a scroll bar. The view must have its lines before the scroll range is set below.
  const LongTextFit fit =
      FitLongText(MessageTextLimits(WorkAreaSize(box.work_area)), line,
                  GetSystemMetrics(SM_CXVSCROLL),
                  [&view](int width) { return view.Wrap(width); });
  const bool scrolls = fit.scrolls;
  const int visible_lines = fit.visible_lines;
  // At least as wide as a line is high, so that an empty or very narrow text still has a window of
  // some width.
  const int text_width = std::max(fit.wrapped.widest, line) + fit.scroll_bar;
  // Room for the label, both edges and 8 pixels more: a line of 15 with edges of 2 gives 15 + 4 +
  // 8 = 27.
  const int button_height = line + 2 * GetSystemMetrics(SM_CYEDGE) + 8;
  const MessageBoxLayout layout =
      LayOutMessageBox(icon_size, {text_width, fit.height},
                       {kButtonWidth, button_height}, kMargin);

  RegisterTextViewClass();
  HWND icon =
      AddControl(window, L"STATIC", nullptr, SS_ICON, kIconControlId, box.font);
  box.text_window =
      AddControl(window, TextView::kClass, nullptr, scrolls ? WS_VSCROLL : 0,
                 kTextControlId, box.font);
  HWND ok = AddControl(window, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON,
                       IDOK, box.font);
  if (!icon || !box.text_window || !ok) return false;
  SendMessageW(icon, STM_SETICON,
               reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
  // The text is the window's own as well, for whatever reads windows'
  // texts: assistive technology, and tests.
  SetWindowTextW(box.text_window, box.message.c_str());
  // From here on TextViewProcedure paints and scrolls; until now it passed everything to
  // DefWindowProcW.
  SetWindowLongPtrW(box.text_window, GWLP_USERDATA,
                    reinterpret_cast<LONG_PTR>(box.view));
  if (scrolls) {
    SCROLLINFO scroll = ScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    scroll.nMax = static_cast<int>(view.Lines().size()) - 1;
    scroll.nPage = static_cast<UINT>(visible_lines);
    SetScrollInfo(box.text_window, SB_VERT, &scroll, FALSE);
  }

  Place(icon, layout.icon);
  Place(box.text_window, layout.text);
  Place(ok, layout.button);

  RECT outer{0, 0, layout.client.width, layout.client.height};
  // The frame grows the rectangle outwards, so left and top become negative and the outer size is
  // the difference of the edges: -3 to 403 is 406 wide.
  AdjustWindowRectEx(
      &outer, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
      static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  const Size size{outer.right - outer.left, outer.bottom - outer.top};
  const Size area = WorkAreaSize(box.work_area);
  const Point position = CentredOn(
      {box.work_area.left, box.work_area.top, area.width, area.height}, size);
  SetWindowPos(window, nullptr, position.x, position.y, size.width, size.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetFocus(ok);
  return true;
}

void Close(HWND window, Box& box) {
  if (box.closing) return;
  // Set before the callback runs: if that handles messages and a second OK or Escape arrives, the
  // callback is not called again.
  box.closing = true;
  box.before_closing();
  EndDialog(window, IDOK);
}

// A dialog procedure: nothing may unwind through the system that calls it.
INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam,
                           LPARAM lparam) noexcept {
  // Null for messages that come before WM_INITDIALOG, so the cases below test it.
  Box* box = reinterpret_cast<Box*>(GetWindowLongPtrW(window, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      box = reinterpret_cast<Box*>(lparam);
      SetWindowLongPtrW(window, DWLP_USER, lparam);
      if (!Build(window, *box)) Close(window, *box);
      // The focus is set: the dialog manager leaves it.
      return FALSE;
    case WM_COMMAND:
      // OK, Return, and Escape or the close box (which send IDCANCEL).
      if (box && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        Close(window, *box);
        return TRUE;
      }
      return FALSE;
    case WM_MOUSEWHEEL:
      // The wheel turned over the button, which has the focus, scrolls the
      // text.
      if (box && box->text_window) {
        // TextViewProcedure must handle the wheel itself: DefWindowProcW would pass it up to this
        // box, which would send it down again without end.
        SendMessageW(box->text_window, message, wparam, lparam);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// An empty template: the controls are made as the box is laid out. The
// font is the controls' own, so the template names none.
struct alignas(4) Template {
  DLGTEMPLATE header;
  // Three zero words stand for no menu, the system's dialog class and an empty title. They must
  // follow the header directly, and the template must start on a 4-byte boundary.
  std::array<WORD, 3> menu_class_title;
};

}  // namespace

bool FitsSystemMessageBox(const std::wstring& message, const RECT& work_area) {
  if (message.size() > kLongestFitting) return false;
  HFONT font = MessageFont();
  const Size limits = MessageTextLimits(WorkAreaSize(work_area));
  const SIZE text =
      MeasureText(font, message, limits.width,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  DeleteObject(font);
  // The width counts as well, because an unbreakable word widens the result: a word of 900 pixels
  // against a limit of 600 does not fit, however few the lines.
  return text.cx <= limits.width && text.cy <= limits.height;
}

void ShowLongMessageBox(HWND owner, const std::wstring& caption,
                        const std::wstring& message, const RECT& work_area,
                        const std::function<void()>& before_closing) {
  Box box{caption, message, work_area, before_closing};
  box.font = MessageFont();
  TextView view(message, box.font);
  box.view = &view;
  Template dialog{};
  dialog.header.style =
      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND;
  dialog.header.dwExtendedStyle = WS_EX_DLGMODALFRAME;
  // On -1 the dialog was not made and Close has not run, so the callback is called here. When
  // Build fails, Close has already called it.
  if (DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.header, owner,
                              Procedure,
                              reinterpret_cast<LPARAM>(&box)) == -1) {
    before_closing();
  }
  // Only now, when the dialog and its controls no longer use the font.
  DeleteObject(box.font);
}

}  // namespace forms
