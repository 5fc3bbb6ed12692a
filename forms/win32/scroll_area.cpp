// SPDX-License-Identifier: MIT

#include "forms/win32/scroll_area.h"

#include <utility>

#include "forms/client_scrolling.h"

namespace forms {
namespace {

// How far one press of a scroll bar's arrow scrolls.
constexpr int kScrollLine = 8;

}  // namespace

ScrollArea::ScrollArea(std::function<SIZE()> extent,
                       std::function<void()> place_controls)
    : extent_(std::move(extent)), place_controls_(std::move(place_controls)) {}

void ScrollArea::Fit() {
  if (fitting_ || !window_) return;
  fitting_ = true;
  const SIZE extent = extent_();
  // The room there is without scroll bars decides which are needed.
  RECT client;
  GetClientRect(window_, &client);
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  const Size bar{GetSystemMetrics(SM_CXVSCROLL),
                 GetSystemMetrics(SM_CYHSCROLL)};
  const Size room{client.right + ((style & WS_VSCROLL) ? bar.width : 0),
                  client.bottom + ((style & WS_HSCROLL) ? bar.height : 0)};
  const ScrollBars bars = ScrollBarsFor(
      {static_cast<int>(extent.cx), static_cast<int>(extent.cy)}, room, bar);
  // A page as large as the range hides the bar.
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_PAGE,
                  0,
                  static_cast<int>(extent.cx) - 1,
                  static_cast<UINT>(bars.page.width),
                  0,
                  0};
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
  info.nMax = static_cast<int>(extent.cy) - 1;
  info.nPage = static_cast<UINT>(bars.page.height);
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  fitting_ = false;
  info.fMask = SIF_POS;
  GetScrollInfo(window_, SB_HORZ, &info);
  const int x = info.nPos;
  GetScrollInfo(window_, SB_VERT, &info);
  const int y = info.nPos;
  if (x != position_.x || y != position_.y) ScrollTo({x, y});
}

void ScrollArea::PlaceWithoutFitting(const std::function<void()>& place) {
  const bool fitting = fitting_;
  fitting_ = true;
  place();
  fitting_ = fitting;
  Fit();
}

void ScrollArea::Scroll(int bar, WORD request) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (request) {
    case SB_LINEUP:
      position -= kScrollLine;
      break;
    case SB_LINEDOWN:
      position += kScrollLine;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  GetScrollInfo(window_, bar, &info);
  POINT scrolled = position_;
  (bar == SB_HORZ ? scrolled.x : scrolled.y) = info.nPos;
  ScrollTo(scrolled);
}

void ScrollArea::Wheel(int delta) {
  if (GetWindowLongW(window_, GWL_STYLE) & WS_VSCROLL) {
    Scroll(SB_VERT, delta > 0 ? SB_LINEUP : SB_LINEDOWN);
  }
}

void ScrollArea::ShowRect(Rect bounds) {
  RECT client;
  GetClientRect(window_, &client);
  const Point shown = ScrolledToShow(
      {static_cast<int>(position_.x), static_cast<int>(position_.y)},
      {client.right, client.bottom}, bounds);
  const POINT wanted{shown.x, shown.y};
  if (wanted.x == position_.x && wanted.y == position_.y) return;
  SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
  info.nPos = wanted.x;
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
  info.nPos = wanted.y;
  SetScrollInfo(window_, SB_VERT, &info, TRUE);
  Fit();
  ScrollTo(wanted);
}

void ScrollArea::ScrollTo(POINT position) {
  position_ = position;
  place_controls_();
  InvalidateRect(window_, nullptr, TRUE);
}

}  // namespace forms
