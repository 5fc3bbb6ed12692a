// SPDX-License-Identifier: MIT

#include "forms/platform/x11/selection_text.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "forms/platform/x11/replies.h"

namespace forms::x11 {
namespace {

using Clock = std::chrono::steady_clock;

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

// Waits until `deadline` for the next event that `wanted` accepts,
// dropping the others; nothing when none comes or the connection breaks.
template <class Wanted>
ReplyPointer<xcb_generic_event_t> WaitForEvent(xcb_connection_t* connection,
                                               Clock::time_point deadline,
                                               Wanted wanted) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      ReplyPointer<xcb_generic_event_t> held(event);
      if (wanted(*held)) return held;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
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

// Asks the owner of `selection` to put it on `window`'s `property` as
// `target`, and waits until `deadline` for its answer; nothing when it
// gives none or refuses.
std::optional<Property> Convert(xcb_connection_t* connection,
                                xcb_window_t window, xcb_atom_t selection,
                                xcb_atom_t target, xcb_atom_t property,
                                Clock::time_point deadline, bool& timed_out) {
  xcb_convert_selection(connection, window, selection, target, property,
                        XCB_CURRENT_TIME);
  xcb_flush(connection);
  const ReplyPointer<xcb_generic_event_t> notified =
      WaitForEvent(connection, deadline, [](const xcb_generic_event_t& event) {
        return EventType(event) == XCB_SELECTION_NOTIFY;
      });
  if (!notified) {
    timed_out = true;
    return std::nullopt;
  }
  if (reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())
          ->property == XCB_NONE) {
    return std::nullopt;
  }
  return TakeProperty(connection, window, property);
}

// The atoms in a TARGETS answer.
std::vector<xcb_atom_t> Atoms(const std::string& bytes) {
  std::vector<xcb_atom_t> atoms(bytes.size() / sizeof(xcb_atom_t));
  std::memcpy(atoms.data(), bytes.data(), atoms.size() * sizeof(xcb_atom_t));
  return atoms;
}

}  // namespace

SelectionText SelectionUtf8Text(const std::string& display,
                                const char* selection) {
  int screen_number = 0;
  const std::unique_ptr<xcb_connection_t, Disconnect> connection(
      xcb_connect(display.c_str(), &screen_number));
  if (xcb_connection_has_error(connection.get())) return {};
  xcb_connection_t* const server = connection.get();
  const xcb_window_t root = Root(server, screen_number);
  const xcb_atom_t selection_atom = Atom(server, selection);
  const xcb_atom_t targets = Atom(server, "TARGETS");
  const xcb_atom_t in_parts = Atom(server, "INCR");
  const xcb_atom_t property = Atom(server, "FORMS_SELECTION");
  // The UTF-8 formats, the one named most plainly first.
  const std::array<xcb_atom_t, 3> utf8_formats{
      Atom(server, "UTF8_STRING"), Atom(server, "text/plain;charset=utf-8"),
      Atom(server, "text/plain")};
  for (const xcb_atom_t atom :
       {selection_atom, targets, in_parts, property, utf8_formats[0],
        utf8_formats[1], utf8_formats[2]}) {
    if (atom == XCB_ATOM_NONE) return {};
  }
  if (root == XCB_NONE || SelectionOwner(server, selection_atom) == XCB_NONE) {
    return {};
  }

  // The owner puts the text on a window of the requester's; the window goes
  // with the connection.
  const xcb_window_t window = xcb_generate_id(server);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(server, 0, window, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                    XCB_CW_EVENT_MASK, &events);
  // One time allowed for the formats and the text together, so that an
  // owner that does not answer holds the box no longer than Qt would wait.
  const Clock::time_point deadline = Clock::now() + kTimeout;
  SelectionText result;
  const std::optional<Property> offered =
      Convert(server, window, selection_atom, targets, property, deadline,
              result.timed_out);
  if (!offered) return result;
  const std::vector<xcb_atom_t> offered_formats = Atoms(offered->bytes);
  xcb_atom_t format = XCB_ATOM_NONE;
  for (const xcb_atom_t utf8_format : utf8_formats) {
    if (std::find(offered_formats.begin(), offered_formats.end(),
                  utf8_format) != offered_formats.end()) {
      format = utf8_format;
      break;
    }
  }
  if (format == XCB_ATOM_NONE) return result;
  std::optional<Property> value =
      Convert(server, window, selection_atom, format, property, deadline,
              result.timed_out);
  if (!value) return result;

  // Owners label text/plain as it or as UTF8_STRING.
  const auto is_text = [&](xcb_atom_t type) {
    return type == format || type == utf8_formats[0];
  };
  std::string text;
  if (value->type == in_parts) {
    // Each part comes as a new value of the property; an empty one ends.
    for (;;) {
      const ReplyPointer<xcb_generic_event_t> changed = WaitForEvent(
          server, Clock::now() + kTimeout,
          [&](const xcb_generic_event_t& event) {
            const auto& change =
                reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return EventType(event) == XCB_PROPERTY_NOTIFY &&
                   change.atom == property &&
                   change.state == XCB_PROPERTY_NEW_VALUE;
          });
      if (!changed) {
        result.timed_out = true;
        return result;
      }
      const std::optional<Property> part =
          TakeProperty(server, window, property);
      if (!part) return result;
      if (part->bytes.empty()) break;
      if (!is_text(part->type)) return result;
      text += part->bytes;
    }
  } else if (is_text(value->type)) {
    text = std::move(value->bytes);
  } else {
    return result;
  }
  // Some owners end the text with a NUL, as a C string; Qt drops it too.
  if (text.ends_with('\0')) text.pop_back();
  result.utf8 = std::move(text);
  return result;
}

}  // namespace forms::x11
