// SPDX-License-Identifier: MIT

// Measures start-up: the time from exec until a program's window is viewable
// on the X server, and the program's resident memory at that moment. The
// programs run interleaved, in a rotating order, so that a busy machine
// slows all of them alike; medians and their ratios are printed.
//
// Usage: startup_benchmark [--launcher COMMAND] RUNS NAME=PROGRAM...
// The ratios compare each program with every one named after it. With a
// launcher, each program starts as COMMAND PROGRAM (COMMAND split at spaces),
// for instance under Wine; the launcher must exec the program, whose window
// is found by its process id.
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
#include <sstream>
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

// Starts the program, waits until its window is viewable and ends it again;
// keeps the figures when `record` is set.
bool RunOnce(Display* display, const std::vector<std::string>& launcher,
             Program& program, bool record) {
  std::vector<std::string> words = launcher;
  words.push_back(program.path);
  std::vector<char*> command;
  for (std::string& word : words) command.push_back(word.data());
  command.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(command[0], command.data());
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
  if (record) {
    program.milliseconds.push_back(elapsed.count());
    program.resident_kib.push_back(ResidentKiB(pid));
  }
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
  std::vector<std::string> launcher;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "--launcher") {
    std::istringstream words(argv[2]);
    for (std::string word; words >> word;) launcher.push_back(word);
    first = 3;
  }
  if (argc < first + 2) {
    std::fprintf(stderr,
                 "usage: %s [--launcher COMMAND] RUNS NAME=PROGRAM...\n",
                 argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[first]);
  std::vector<Program> programs;
  for (int i = first + 1; i < argc; ++i) {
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

  // A first round that is not counted brings every program and its
  // libraries into memory, and under Wine starts its desktop and services,
  // which are no program's own start-up.
  for (Program& program : programs) {
    if (!RunOnce(display, launcher, program, false)) return 1;
  }
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      Program& program = programs[(run + i) % programs.size()];
      if (!RunOnce(display, launcher, program, true)) return 1;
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
