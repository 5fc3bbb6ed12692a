// SPDX-License-Identifier: MIT

// The event type of the controls: a handler called with the component that
// raised the event.
#ifndef NEXTYEAR_FORMS_NOTIFY_EVENT_H_
#define NEXTYEAR_FORMS_NOTIFY_EVENT_H_

#include <functional>

#include "forms/object.h"

namespace forms {

// An empty TNotifyEvent means the event has no handler.
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace forms

#endif  // NEXTYEAR_FORMS_NOTIFY_EVENT_H_
