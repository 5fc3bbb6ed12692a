// SPDX-License-Identifier: MIT

#include "forms/win32/scroll_area.h"

#include <utility>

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
  // The room there is without scroll bars decides which are needed; a bar
  // in one direction takes room from the other.
  RECT client;
  GetClientRect(window_, &client);
  const LONG style = GetWindowLongW(window_, GWL_STYLE);
  const int bar_width = GetSystemMetrics(SM_CXVSCROLL);
  const int bar_height = GetSystemMetrics(SM_CYHSCROLL);
  const int width = client.right + ((style & WS_VSCROLL) ? bar_width : 0);
  const int height = client.bottom + ((style & WS_HSCROLL) ? bar_height : 0);
  bool horizontal = extent.cx > width;
  bool vertical = extent.cy > height - (horizontal ? bar_height : 0);
  horizontal = extent.cx > width - (vertical ? bar_width : 0);
  const auto page_width = static_cast<UINT>(
      horizontal ? width - (vertical ? bar_width : 0) : extent.cx);
  const auto page_height = static_cast<UINT>(
      vertical ? height - (horizontal ? bar_height : 0) : extent.cy);
  // A page as large as the range hides the bar.
  SCROLLINFO info{sizeof info,
                  SIF_RANGE | SIF_PAGE,
                  0,
                  static_cast<int>(extent.cx) - 1,
                  page_width,
                  0,
                  0};
  SetScrollInfo(window_, SB_HORZ, &info, TRUE);
  info.nMax = static_cast<int>(extent.cy) - 1;
  info.nPage = page_height;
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
  POINT wanted = position_;
  if (bounds.left + bounds.width > wanted.x + client.right) {
    wanted.x = bounds.left + bounds.width - client.right;
  }
  if (bounds.left < wanted.x) wanted.x = bounds.left;
  if (bounds.top + bounds.height > wanted.y + client.bottom) {
    wanted.y = bounds.top + bounds.height - client.bottom;
  }
  if (bounds.top < wanted.y) wanted.y = bounds.top;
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
