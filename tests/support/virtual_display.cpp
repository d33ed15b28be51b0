/*
 * Starts an Xvfb process for the test, points DISPLAY at it, and reads the resulting screen back
 * from the file that the server keeps in a temporary folder. The constructor returns only once the
 * server has reported its display number, and the destructor ends the process. The static methods
 * hold no handle to the server: they, and the tools they launch, find it through DISPLAY, so they
 * need a living VirtualDisplay to act on its screen.
 */
#include "tests/support/virtual_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "authoring/byte_writer.h"
#include "host/system/fatal_error.h"

// Last, since it defines names such as None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

/// The positions of the big-endian words that start the server's screen file.
enum HeaderWord { kHeaderSize = 0, kWidth = 4, kHeight = 5, kBytesPerRow = 12, kColorCount = 19 };
constexpr size_t kBytesPerColor = 12;

bool running = false;

// Takes the most significant byte first: word 4 starts at byte 16, and the bytes 0, 0, 5, 0 there
// give 5 * 256 = 1280.
uint32_t ReadWord(const Authoring::Bytes& file, HeaderWord word) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | file.at(word * 4 + i);
  return value;
}

}  // namespace

// StartServer runs while display_ is being initialised, so folder_ and server_, which it uses,
// must stay declared before display_.
VirtualDisplay::VirtualDisplay(Host::Size size) : display_("DISPLAY", StartServer(size).c_str()) {
  running = true;
}

VirtualDisplay::~VirtualDisplay() {
  running = false;
  kill(server_, SIGTERM);
  // Reaps the child, so that no zombie is left and the server has ended before folder_ is
  // destroyed.
  waitpid(server_, nullptr, 0);
}

bool VirtualDisplay::IsRunning() { return running; }

std::string VirtualDisplay::StartServer(Host::Size size) {
  std::array<int, 2> channel{};
  if (pipe(channel.data()) != 0) Host::FatalError("Cannot make a pipe.");
  const std::string descriptor = std::to_string(channel[1]);
  const std::string screen = std::to_string(size.width) + "x" + std::to_string(size.height) + "x24";

  server_ = fork();
  if (server_ < 0) Host::FatalError("Cannot start a process.");
  if (server_ == 0) {
    // Ends the server even when the test process dies without running the destructor; the setting
    // survives the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
           folder_.Path().c_str(), "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
    // Reached only when execlp fails. _exit skips the exit handlers and stdio buffers that the
    // child copied from its parent.
    _exit(EXIT_FAILURE);
  }

  // The server writes its number, and a line end, once it is ready.
  close(channel[1]);
  std::string name = ":";
  // If the server ends without answering, read returns 0, because the parent has closed its own
  // writing end; the name then stays ":".
  for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(channel[0]);
  if (name == ":") Host::FatalError("Xvfb did not start.");
  return name;
}

Picture VirtualDisplay::Screen() const {
  const Authoring::Bytes file = Authoring::LoadFile(folder_.Path("Xvfb_screen0"));
  Host::Image image{static_cast<int>(ReadWord(file, kWidth)), static_cast<int>(ReadWord(file, kHeight)), {}};
  // The pixels follow the header and the colour table: a header of 160 bytes with 256 colours puts
  // them at 160 + 256 * 12 = 3232.
  const size_t firstRow = ReadWord(file, kHeaderSize) + ReadWord(file, kColorCount) * kBytesPerColor;
  const size_t rowBytes = ReadWord(file, kBytesPerRow);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Each pixel takes four bytes, blue first; the fourth is ignored and alpha is set to opaque.
      const uint8_t* bgr = &file.at(firstRow + y * rowBytes + x * 4);
      image.rgba.insert(image.rgba.end(), {bgr[2], bgr[1], bgr[0], 255});
    }
  }
  return Picture(std::move(image));
}

bool VirtualDisplay::RunXdotool(const std::string& arguments) {
  return std::system(("xdotool " + arguments).c_str()) == 0;
}

int VirtualDisplay::CountWindows() {
  // The empty pattern matches every window, the root too, which is the one at depth 0.
  FILE* search = popen("xdotool search --onlyvisible --maxdepth 1 '' 2>/dev/null", "r");
  if (search == nullptr) Host::FatalError("Cannot run xdotool.");
  int lines = 0;
  for (int c = 0; (c = std::fgetc(search)) != EOF;) lines += c == '\n';
  pclose(search);
  return lines - 1;
}

std::optional<VirtualDisplay::Place> VirtualDisplay::PlaceOfWindow(const std::string& title) {
  FILE* listing = popen("xwininfo -root -tree 2>/dev/null", "r");
  if (listing == nullptr) Host::FatalError("Cannot run xwininfo.");
  // A line is: id "title": (class) WIDTHxHEIGHT+X+Y  +ABSOLUTE_X+ABSOLUTE_Y, where the window has a title.
  const std::string named = "\"" + title + "\":";
  std::optional<Place> place;
  for (std::array<char, 1024> line{}; !place && std::fgets(line.data(), line.size(), listing);) {
    const std::string text = line.data();
    const size_t name = text.find(named);
    if (name == std::string::npos) continue;
    // Searching from the end keeps a parenthesis in the title from being taken for the end of the
    // class.
    const size_t size = text.find_last_of(')');
    Place found;
    // From " 640x480+5+5  +10+20" this takes 640, 480, 10 and 20; %*s skips the relative position
    // and is not counted in the 4.
    if (size != std::string::npos && std::sscanf(text.c_str() + size + 1, " %dx%d%*s +%d+%d", &found.width,
                                                 &found.height, &found.x, &found.y) == 4)
      place = found;
  }
  pclose(listing);
  return place;
}

int VirtualDisplay::CloseWindow(const std::string& title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  // Without a window manager, a program's windows are the root's own children.
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  int asked = 0;
  for (unsigned i = 0; i < count; ++i) {
    // Read as bytes, since a title may be stored in another encoding than the one that XFetchName takes.
    XTextProperty name = {};
    XWindowAttributes attributes = {};
    const bool fits = XGetWMName(display, children[i], &name) != 0 && name.value != nullptr &&
                      std::string(reinterpret_cast<const char*>(name.value), name.nitems) == title &&
                      XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                      attributes.map_state == IsViewable;
    // XGetWMName allocates the value, so it is freed whether or not the window fits.
    if (name.value != nullptr) XFree(name.value);
    if (!fits) continue;
    XEvent close = {};
    close.xclient.type = ClientMessage;
    close.xclient.window = children[i];
    close.xclient.message_type = protocols;
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(deleteWindow);
    close.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the event goes to the client that created the window.
    asked += XSendEvent(display, children[i], False, NoEventMask, &close) != 0;
  }
  if (children != nullptr) XFree(children);
  // Closing the connection also flushes the queued events to the server.
  XCloseDisplay(display);
  return asked;
}

}  // namespace Testing
