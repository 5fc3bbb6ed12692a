// SPDX-License-Identifier: MIT

// What the X11 parts share to talk to the server through XCB: owning the
// replies and events it hands over, and looking up atoms.
#ifndef NEXTYEAR_FORMS_PLATFORM_X11_REPLIES_H_
#define NEXTYEAR_FORMS_PLATFORM_X11_REPLIES_H_

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace forms::x11 {

// XCB's replies and events are the caller's, to free with free().
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

// The atom named `name`, made when there is none; XCB_ATOM_NONE when the
// server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)),
                      name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace forms::x11

#endif  // NEXTYEAR_FORMS_PLATFORM_X11_REPLIES_H_
