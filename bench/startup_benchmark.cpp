// SPDX-License-Identifier: MIT

// Measures start-up: the time from exec until a program's window is viewable
// on the X server, and the program's resident memory at that moment. The
// programs run interleaved, in a rotating order, so that a busy machine
// slows all of them alike; medians and their ratios are printed.
//
// Usage: startup_benchmark RUNS NAME=PROGRAM [NAME=PROGRAM ...]
// The ratios compare each program with every one named after it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Program {
  std::string name;
  std::string path;
  std::vector<double> milliseconds;
  std::vector<double> resident_kib;
};

// How often the X server is asked; often enough for a fine result, seldom
// enough not to slow the program that is starting on the same server.
constexpr auto kPollInterval = std::chrono::microseconds(500);

long WindowPid(Display* display, Window window) {
  static const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL,
                         &type, &format, &count, &remaining,
                         &data) == Success &&
      data && count == 1 && format == 32) {
    pid = *reinterpret_cast<long*>(data);
  }
  if (data) XFree(data);
  return pid;
}

bool HasViewableWindow(Display* display, Window parent, long pid) {
  Window root = 0;
  Window parent_of = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &parent_of, &children, &count)) {
    return false;
  }
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable &&
        WindowPid(display, children[i]) == pid) {
      found = true;
    } else {
      found = HasViewableWindow(display, children[i], pid);
    }
  }
  if (children) XFree(children);
  return found;
}

double ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6);
  }
  return 0;
}

bool RunOnce(Display* display, Program& program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program.path.c_str(), program.path.c_str(), nullptr);
    _exit(127);
  }
  bool shown = false;
  while (!shown) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "%s exited before showing a window\n",
                   program.name.c_str());
      return false;
    }
    shown = HasViewableWindow(display, DefaultRootWindow(display), pid);
    if (!shown) std::this_thread::sleep_for(kPollInterval);
  }
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  program.milliseconds.push_back(elapsed.count());
  program.resident_kib.push_back(ResidentKiB(pid));
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return true;
}

// Windows come and go while the tree is read; a request about one that has
// just gone fails, which only means it is not the one looked for.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle]
                           : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Program> programs;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
      std::fprintf(stderr, "not NAME=PROGRAM: %s\n", argv[i]);
      return 2;
    }
    programs.push_back(
        {argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreError);

  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      Program& program = programs[(run + i) % programs.size()];
      if (!RunOnce(display, program)) return 1;
    }
  }

  std::printf("start-up over %d interleaved runs (medians)\n", runs);
  std::printf("%-12s %12s %14s\n", "program", "time (ms)", "resident (KiB)");
  for (const Program& program : programs) {
    std::printf("%-12s %12.1f %14.0f\n", program.name.c_str(),
                Median(program.milliseconds), Median(program.resident_kib));
  }
  std::printf("\nratios of medians:\n");
  for (std::size_t i = 0; i < programs.size(); ++i) {
    for (std::size_t j = i + 1; j < programs.size(); ++j) {
      const Program& a = programs[i];
      const Program& b = programs[j];
      std::printf("%-12s / %-12s time %5.2fx   resident memory %5.2fx\n",
                  a.name.c_str(), b.name.c_str(),
                  Median(a.milliseconds) / Median(b.milliseconds),
                  Median(a.resident_kib) / Median(b.resident_kib));
    }
  }
  XCloseDisplay(display);
  return 0;
}
