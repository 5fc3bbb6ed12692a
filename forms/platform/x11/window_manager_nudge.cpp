// SPDX-License-Identifier: MIT

#include "forms/platform/x11/window_manager_nudge.h"

#include <cstring>

#include "forms/platform/x11/replies.h"

namespace forms::x11 {
namespace {

// Asks the X server about a shown window and, while it still waits to be mapped, sends the root
// window a message that gives the window manager an event to act on. NudgeWindowManager rules out
// mapped and iconic windows first, and sends only where a window manager has announced itself. No
// state is kept between calls, so each call waits for fresh replies from the server.
bool IsMapped(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPointer<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(
          connection, xcb_get_window_attributes(connection, window), nullptr));
  return !reply || reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// Whether the window manager keeps the window unmapped because it is
// minimised: its WM_STATE, which the window manager sets, says iconic.
bool IsIconic(xcb_connection_t* connection, xcb_window_t window) {
  constexpr uint32_t kIconicState = 3;
  const xcb_atom_t state = Atom(connection, "WM_STATE");
  const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, state, state, 0, 1),
      nullptr));
  // An absent property, or one of another type, comes back with no value bytes, so this check must
  // precede the four-byte copy.
  if (!reply || xcb_get_property_value_length(reply.get()) < 4) return false;
  uint32_t value = 0;
  std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
  return value == kIconicState;
}

// Whether a window manager has announced itself on the root window.
bool HasWindowManager(xcb_connection_t* connection, xcb_window_t root) {
  const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, root,
                       Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                       XCB_ATOM_WINDOW, 0, 1),
      nullptr));
  return reply && xcb_get_property_value_length(reply.get()) > 0;
}

void RequestFrameExtents(xcb_connection_t* connection, xcb_window_t root,
                         xcb_window_t window) {
  xcb_client_message_event_t request = {};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(
      connection, 0, root,
      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
      reinterpret_cast<const char*>(&request));
  // xcb only queues the request; unflushed, it could stay in this client's buffer and wake nobody.
  xcb_flush(connection);
}

}  // namespace

bool NudgeWindowManager(xcb_connection_t* connection, xcb_window_t window) {
  if (IsMapped(connection, window) || IsIconic(connection, window)) {
    return false;
  }
  const xcb_window_t root =
      xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  if (HasWindowManager(connection, root)) {
    RequestFrameExtents(connection, root, window);
  }
  // True even when nothing was sent, so that the caller tries again while a window manager may
  // still be starting.
  return true;
}

}  // namespace forms::x11
