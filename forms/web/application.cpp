// SPDX-License-Identifier: MIT

// The browser's side of the application object. The page is the program's
// process: the browser starts it, runs its event loop and ends it when the
// user leaves the page.
#include <string>

#include "forms/widgetset.h"

namespace forms::widgetset {

// A page has no session of its own to end, leaving it ends the program, and
// it always has a display to be shown on.
void StartToolkit(ApplicationOwner&, std::string_view) {}

// The page's own icon and the name the browser installs it under come from
// the page and its manifest.
void SetApplicationTitle(const std::string&) {}

// The browser runs the loop, and goes on running it after main returns.
std::optional<int> RunEventLoop() { return std::nullopt; }

// A page cannot end itself: it stays until the user leaves it.
void EndEventLoop(int) {}

void StopToolkit() {}

void AbandonToolkit() {}

}  // namespace forms::widgetset
