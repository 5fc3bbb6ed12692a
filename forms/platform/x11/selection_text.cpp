// SPDX-License-Identifier: MIT

#include "forms/platform/x11/selection_text.h"

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <utility>

#include "forms/platform/x11/replies.h"

namespace forms::x11 {
namespace {

// As long as Qt waits for a selection's owner.
constexpr std::chrono::milliseconds kTimeout{5000};

struct Disconnect {
  void operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
  }
};

struct Property {
  xcb_atom_t type = XCB_ATOM_NONE;
  std::string bytes;
};

// Waits up to the time allowed for the next event that `wanted` accepts,
// dropping the others; nothing when none comes or the connection breaks.
template <class Wanted>
ReplyPointer<xcb_generic_event_t> WaitForEvent(xcb_connection_t* connection,
                                               Wanted wanted) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeout;
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      ReplyPointer<xcb_generic_event_t> held(event);
      if (wanted(*held)) return held;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (xcb_connection_has_error(connection) || left.count() <= 0) {
      return nullptr;
    }
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&descriptor, 1, static_cast<int>(left.count()));
  }
}

int EventType(const xcb_generic_event_t& event) {
  // The high bit only says that another client sent the event.
  return event.response_type & 0x7F;
}

// The property's value and type, deleted as it is read, which is also what
// asks an owner sending in parts for the next part.
std::optional<Property> TakeProperty(xcb_connection_t* connection,
                                     xcb_window_t window, xcb_atom_t property) {
  const ReplyPointer<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 1, window, property,
                       XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
      nullptr));
  if (!reply) return std::nullopt;
  const auto* value =
      static_cast<const char*>(xcb_get_property_value(reply.get()));
  return Property{
      reply->type,
      std::string(value, static_cast<std::size_t>(
                             xcb_get_property_value_length(reply.get())))};
}

xcb_window_t SelectionOwner(xcb_connection_t* connection,
                            xcb_atom_t selection) {
  const ReplyPointer<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(
          connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : xcb_window_t{XCB_NONE};
}

// The root window of the screen that the display's name chose.
xcb_window_t Root(xcb_connection_t* connection, int screen_number) {
  xcb_screen_iterator_t screens =
      xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) {
    xcb_screen_next(&screens);
  }
  return screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_NONE};
}

}  // namespace

std::optional<std::string> SelectionUtf8Text(const std::string& display,
                                             const char* selection) {
  int screen_number = 0;
  const std::unique_ptr<xcb_connection_t, Disconnect> connection(
      xcb_connect(display.c_str(), &screen_number));
  if (xcb_connection_has_error(connection.get())) return std::nullopt;
  xcb_connection_t* const server = connection.get();
  const xcb_window_t root = Root(server, screen_number);
  const xcb_atom_t selection_atom = Atom(server, selection);
  const xcb_atom_t utf8 = Atom(server, "UTF8_STRING");
  const xcb_atom_t in_parts = Atom(server, "INCR");
  const xcb_atom_t property = Atom(server, "NEXTYEAR_SELECTION");
  if (root == XCB_NONE || selection_atom == XCB_ATOM_NONE ||
      utf8 == XCB_ATOM_NONE || in_parts == XCB_ATOM_NONE ||
      property == XCB_ATOM_NONE ||
      SelectionOwner(server, selection_atom) == XCB_NONE) {
    return std::nullopt;
  }

  // The owner puts the text on a window of the requester's; the window goes
  // with the connection.
  const xcb_window_t window = xcb_generate_id(server);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(server, 0, window, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                    XCB_CW_EVENT_MASK, &events);
  xcb_convert_selection(server, window, selection_atom, utf8, property,
                        XCB_CURRENT_TIME);
  xcb_flush(server);
  const ReplyPointer<xcb_generic_event_t> notified =
      WaitForEvent(server, [](const xcb_generic_event_t& event) {
        return EventType(event) == XCB_SELECTION_NOTIFY;
      });
  if (!notified ||
      reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())
              ->property == XCB_NONE) {
    return std::nullopt;
  }
  std::optional<Property> value = TakeProperty(server, window, property);
  if (!value) return std::nullopt;

  std::string text;
  if (value->type == in_parts) {
    // Each part comes as a new value of the property; an empty one ends.
    for (;;) {
      const ReplyPointer<xcb_generic_event_t> changed =
          WaitForEvent(server, [&](const xcb_generic_event_t& event) {
            const auto& change =
                reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return EventType(event) == XCB_PROPERTY_NOTIFY &&
                   change.atom == property &&
                   change.state == XCB_PROPERTY_NEW_VALUE;
          });
      if (!changed) return std::nullopt;
      const std::optional<Property> part =
          TakeProperty(server, window, property);
      if (!part) return std::nullopt;
      if (part->bytes.empty()) break;
      if (part->type != utf8) return std::nullopt;
      text += part->bytes;
    }
  } else if (value->type == utf8) {
    text = std::move(value->bytes);
  } else {
    return std::nullopt;
  }
  // Some owners end the text with a NUL, as a C string; Qt drops it too.
  if (text.ends_with('\0')) text.pop_back();
  return text;
}

}  // namespace forms::x11
