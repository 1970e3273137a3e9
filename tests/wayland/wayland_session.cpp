/*
 * Runs a headless sway, labwc or weston as a child process and lets a test look at it and act on
 * it. Start makes the folders, launches the compositor and waits until it answers; the socket, IPC
 * path and X display found then are what the other methods build on, so Start has to succeed
 * before they are used. Most questions go through Run, which calls a command-line client in a
 * shell, and the answer is parsed from its output. Questions about X11 windows use the one xcb
 * connection that ConnectX11 opens and the destructor closes.
 */
#include "wayland/wayland_session.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

namespace orbelune::test {
namespace {

namespace fs = std::filesystem;

// Sway refuses to run as root; scripts/test.sh makes this user for programs
// that do.
constexpr const char* kUser = "orbelune-test";
// The limit of each wait, not of the whole start: sway with Xwayland goes through four of them,
// one after another.
constexpr double kStartSeconds = 20;

bool Installed(const char* program) { return ::access(program, X_OK) == 0; }

// The first file in `folder` whose name starts with `prefix` and ends
// without `unless`, or "".
std::string FileIn(const std::string& folder, const std::string& prefix, const std::string& unless) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // With prefix "wayland-" and unless ".lock", "wayland-1" is taken and "wayland-1.lock" passed
    // over. An empty `unless` excludes nothing. Folders come in no fixed order, so the prefix
    // should fit just one file.
    if (name.rfind(prefix, 0) == 0 &&
        (unless.empty() || name.size() < unless.size() ||
         name.compare(name.size() - unless.size(), unless.size(), unless) != 0))
      return entry.path().string();
  }
  return "";
}

// For a shell: the text is taken literally, but may not hold a single quote itself.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Wayland's runtime folder has to belong to its user and be closed to others. The chown is left
// out when the owner is the test's own user, and a group of -1 leaves the group as it is. The
// parent folder must exist already.
void MakePrivateFolder(const std::string& path, uid_t owner) {
  fs::create_directory(path);
  fs::permissions(path, fs::perms::owner_all);
  if (owner != ::geteuid()) {
    EXPECT_EQ(::chown(path.c_str(), owner, static_cast<gid_t>(-1)), 0);
  }
}

}  // namespace

std::string Debian13Root(std::string* why) {
  // An empty variable counts as unset. The marker file decides, not the folder, so a root whose
  // building broke off is not taken. `why` may be null and is written only when no root is found.
  const char* given = std::getenv("ORBELUNE_DEBIAN13_ROOT");
  const std::string root = given && *given ? given : "/var/cache/orbelune/debian13-root";
  if (fs::exists(root + "/.orbelune-complete")) return root;
  if (why)
    *why = "no Debian 13 root at " + root +
           " (scripts/install-deps.sh --test builds it with debootstrap, as root, where Debian's "
           "mirror is reachable)";
  return "";
}

// Nothing runs yet: Start does the work, where a test can be skipped or fail.
WaylandSession::WaylandSession(SessionKind kind) : kind_(kind) {}

// Clients go before their server: the X clients and the X connection first, then the keyboard,
// then the compositor, which gets ten seconds to end by itself before SIGKILL.
WaylandSession::~WaylandSession() {
  other_.reset();
  if (x11_) xcb_disconnect(x11_);
  keyboard_.reset();
  if (compositor_) {
    compositor_->Signal(SIGTERM);
    if (!compositor_->WaitForExit(10)) compositor_->Signal(SIGKILL);
    compositor_->WaitForExit(10);
  }
  std::error_code error;
  // Files inside another root lie outside dir_, so they are removed here. base_ is still empty if
  // Start never ran. The error code keeps remove_all from throwing in a destructor.
  if (kind_.root && !base_.empty()) fs::remove_all(base_, error);
}

void WaylandSession::Start() {
  // Another user's compositor goes into its own folder below this one.
  fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // Clients get a runtime folder of the test's user, apart from the compositor's, which may belong
  // to another user.
  clientRuntime_ = dir_.file("client");
  MakePrivateFolder(clientRuntime_, ::geteuid());
  base_ = dir_.path().string();
  if (kind_.root) {
    if (::geteuid() != 0) GTEST_SKIP() << "a compositor of another root runs there only for root (chroot)";
    // Its files where it can see them: a folder of the root's /tmp, named
    // short, since the sockets in it are reached from here by their whole
    // path, which may not be long.
    static int sessions = 0;
    // Process 812's second session gets /tmp/ow812-2. The process id keeps test programs running
    // side by side apart, the counter the sessions of one program.
    inside_ = "/tmp/ow" + std::to_string(::getpid()) + "-" + std::to_string(++sessions);
    base_ = kind_.root + inside_;
    fs::create_directories(base_);
    fs::permissions(base_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  if (kind_.compositor == Compositor::Sway)
    StartSway();
  else if (kind_.compositor == Compositor::Labwc)
    StartLabwc();
  else
    StartWeston();
}

// Turns a path as the test sees it into the compositor's view of it. With the root /r and base_
// /r/tmp/ow812-2, /r/tmp/ow812-2/server becomes /tmp/ow812-2/server. `path` must lie in base_;
// without a root it stays as it is.
std::string WaylandSession::Inside(const std::string& path) const {
  if (!kind_.root) return path;
  return inside_ + path.substr(base_.size());
}

// Here through runuser; in a root through chroot, with a /proc and a
// /dev/shm of its own in a mount namespace that goes with it.
std::vector<std::string> WaylandSession::AsOwner(const passwd* owner,
                                                 const std::vector<std::string>& command) const {
  std::vector<std::string> line;
  if (kind_.root) {
    // As numbers, so that the root needs no user of that name. Without an owner the command runs
    // as root there.
    const std::string user = owner ? std::to_string(owner->pw_uid) + ":" + std::to_string(owner->pw_gid)
                                   : "0:0";
    // $0 is the root and $1 the user; after the shift "$@" is the command. The mounts are private
    // to this namespace, so they vanish with its last process and need no unmounting.
    line = {"unshare", "-m", "--propagation", "private", "sh", "-c",
            "user=$1; shift; mount -t proc proc \"$0/proc\" && "
            "mount -t tmpfs -o mode=1777 tmpfs \"$0/dev/shm\" && "
            "exec chroot --userspec=\"$user\" \"$0\" \"$@\"",
            kind_.root, user};
  } else if (owner) {
    line = {"runuser", "-u", owner->pw_name, "--"};
  }
  line.insert(line.end(), command.begin(), command.end());
  return line;
}

// A keyboard that stays plugged in, as a desktop's does: without one the
// seat has none, and a program sees a keyboard come and go with every key.
void WaylandSession::KeepKeyboard() {
  // -s takes milliseconds: wtype sleeps for an hour and holds its virtual keyboard all that time.
  // It connects through socket_, so that must be set before.
  keyboard_ = std::make_unique<ChildProcess>(std::vector<std::string>{"wtype", "-s", "3600000"},
                                             Environment());
}

// labwc has no IPC like sway's, so it counts as ready once its socket is there and wayland-info
// lists both outputs that WLR_HEADLESS_OUTPUTS asks for.
void WaylandSession::StartLabwc() {
  // Checked only for a labwc of this system; one in another root is at that path below the root.
  if (!kind_.root && !Installed("/usr/bin/labwc"))
    GTEST_SKIP() << "labwc is not installed";
  const passwd* user = ::getpwnam(kUser);
  if (!user) GTEST_SKIP() << "labwc does not run as root, and there is no user " << kUser;
  serverRuntime_ = base_ + "/server";
  MakePrivateFolder(serverRuntime_, user->pw_uid);
  // The session's background, as in sway (headless labwc shows it darker).
  const std::string config = base_ + "/labwc";
  fs::create_directory(config);
  WriteFile(config + "/autostart", "swaybg -c '#3366cc' >/dev/null 2>&1 &\n");
  WriteFile(config + "/rc.xml", "<?xml version=\"1.0\"?>\n<labwc_config></labwc_config>\n");
  // The empty name stands for the folder itself. The test writes these files as its own user, and
  // labwc reads them as another.
  for (const char* file : {"", "/autostart", "/rc.xml"})
    fs::permissions(config + file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
  // env -i keeps the variables of the desktop or shell that runs the tests away from the
  // compositor. pixman renders in software, so no graphics card is needed.
  compositor_ = std::make_unique<ChildProcess>(
      AsOwner(user, {"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + Inside(base_),
                     "XDG_RUNTIME_DIR=" + Inside(serverRuntime_), "WLR_BACKENDS=headless",
                     "WLR_LIBINPUT_NO_DEVICES=1", "WLR_HEADLESS_OUTPUTS=2", "WLR_RENDERER=pixman",
                     "/usr/bin/labwc", "-C", Inside(config)}),
      std::vector<std::string>{});
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
    // The lock file lies beside the socket and starts with the same name, hence the exclusion.
    // socket_ is set first because OutputsOfXdg connects through it.
    socket_ = FileIn(serverRuntime_, "wayland-", ".lock");
    return !socket_.empty() && OutputsOfXdg().size() == 2;
  })) << compositor_->ErrorOutput();
  KeepKeyboard();
}

// Weston runs directly as the test's user, root included, so it needs neither AsOwner nor a folder
// of another owner.
void WaylandSession::StartWeston() {
  if (!Installed("/usr/bin/weston"))
    GTEST_SKIP() << "weston is not installed (scripts/install-deps.sh installs it)";
  serverRuntime_ = dir_.file("server");
  MakePrivateFolder(serverRuntime_, ::geteuid());
  const std::string log = dir_.file("weston.log");
  // A renderer that keeps pixels (the headless default keeps none), and
  // --debug, which lets weston-screenshooter read them.
  // The background that sway's sessions have too: an output that no window
  // of ours covers is seen.
  const std::string config = dir_.file("weston.ini");
  WriteFile(config, "[shell]\nbackground-color=0xff3366cc\n");
  // A fixed socket name lets the path be known without a search, and an idle time of 0 keeps
  // weston from blanking its outputs during a long test.
  std::vector<std::string> args{"/usr/bin/weston", "--backend=headless-backend.so", "--use-pixman",
                                "--socket=wayland-0", "--idle-time=0", "--debug", "--log=" + log,
                                "--config=" + config};
  if (kind_.xwayland) args.push_back("--xwayland");
  // The bare names unset DISPLAY and WAYLAND_DISPLAY, which may belong to the desktop the tests
  // run on.
  compositor_ = std::make_unique<ChildProcess>(
      args, std::vector<std::string>{"XDG_RUNTIME_DIR=" + serverRuntime_, "DISPLAY", "WAYLAND_DISPLAY"});
  socket_ = serverRuntime_ + "/wayland-0";
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return fs::exists(socket_); })) << ReadFile(log);
  // display_ stays empty then, and Environment unsets DISPLAY for the clients.
  if (!kind_.xwayland) return;
  // Weston names its X server in its log once it listens.
  const std::string marker = "xserver listening on display ";
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
    const std::string text = ReadFile(log);
    const auto at = text.find(marker);
    if (at == std::string::npos) return false;
    const auto from = at + marker.size();
    // From "xserver listening on display :1" this takes ":1", up to the end of the line.
    display_ = text.substr(from, text.find('\n', from) - from);
    return true;
  })) << ReadFile(log);
  ConnectX11();
}

void WaylandSession::StartSway() {
  if (!kind_.root && !Installed("/usr/bin/sway"))
    GTEST_SKIP() << "sway is not installed (scripts/install-deps.sh installs it)";
  const passwd* user = nullptr;
  uid_t owner = ::geteuid();
  // Only a test run by root needs another user; otherwise sway runs as the test's own and `user`
  // stays null, so that AsOwner adds no runuser.
  if (owner == 0) {
    user = ::getpwnam(kUser);
    if (!user) GTEST_SKIP() << "sway does not run as root, and there is no user " << kUser
                            << " (scripts/test.sh makes it)";
    owner = user->pw_uid;
  }
  serverRuntime_ = base_ + "/server";
  MakePrivateFolder(serverRuntime_, owner);
  // Its X server lets the test's user in (when sway runs as another), then
  // says where it listens.
  const std::string config = base_ + "/sway.conf", displayFile = serverRuntime_ + "/display";
  const passwd* self = ::getpwuid(::geteuid());
  // "force" starts Xwayland at once rather than at the first X client, "disable" never.
  std::string text = kind_.xwayland ? "xwayland force\n" : "xwayland disable\n";
  // A background that no window of ours shows: an output left uncovered is seen.
  text += "output * bg #3366cc solid_color\n";
  // The name is written to a .new file and then moved, and a rename happens in one step: the wait
  // for displayFile below cannot see it half written.
  if (kind_.xwayland)
    text += "exec sh -c " +
            Quoted("xhost +si:localuser:" + std::string(self ? self->pw_name : "root") +
                   " >/dev/null 2>&1; echo \"$DISPLAY\" >" + Inside(displayFile) + ".new && mv " +
                   Inside(displayFile) + ".new " + Inside(displayFile)) +
            "\n";
  WriteFile(config, text);
  fs::permissions(config, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
  compositor_ = std::make_unique<ChildProcess>(
      AsOwner(user, {"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + Inside(base_),
                     "XDG_RUNTIME_DIR=" + Inside(serverRuntime_), "WLR_BACKENDS=headless",
                     "WLR_LIBINPUT_NO_DEVICES=1", "WLR_HEADLESS_OUTPUTS=2", "WLR_RENDERER=pixman",
                     "/usr/bin/sway", "-c", Inside(config)}),
      std::vector<std::string>{});
  // Both sockets can exist before sway serves them, so an answered version request is what shows
  // that it is ready. The paths are set before Swaymsg, which uses them.
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
    socket_ = FileIn(serverRuntime_, "wayland-", ".lock");
    ipc_ = FileIn(serverRuntime_, "sway-ipc.", "");
    return !socket_.empty() && !ipc_.empty() && Swaymsg("-t get_version").find("\"major\"") != std::string::npos;
  })) << compositor_->ErrorOutput();
  KeepKeyboard();
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
    const auto seats = QJsonDocument::fromJson(QByteArray::fromStdString(Swaymsg("-t get_seats"))).array();
    // In wl_seat's capabilities the pointer is 1 and the keyboard 2: a seat with 3 passes, one
    // with 1 is waited on. KeepKeyboard only starts wtype, so the keyboard shows up some time
    // later.
    return !seats.isEmpty() && (seats[0].toObject()["capabilities"].toInt() & 2) != 0;
  })) << "wtype gave the seat no keyboard: " << keyboard_->ErrorOutput();
  if (!kind_.xwayland) return;
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] { return fs::exists(displayFile); }))
      << compositor_->ErrorOutput();
  // The file ends with echo's newline, which would otherwise become part of the display's name.
  display_ = ReadFile(displayFile);
  while (!display_.empty() && std::isspace(static_cast<unsigned char>(display_.back()))) display_.pop_back();
  ConnectX11();
}

// The test holds an X connection for the whole session, as a desktop does:
// weston starts Xwayland at the first X client and lets it end with the last.
void WaylandSession::ConnectX11() {
  ASSERT_FALSE(display_.empty());
  ASSERT_TRUE(WaitUntil(kStartSeconds, [&] {
    // xcb_connect returns an object even when it fails, and that has to be released too before the
    // next try.
    if (x11_) xcb_disconnect(x11_);
    x11_ = xcb_connect(display_.c_str(), nullptr);
    return xcb_connection_has_error(x11_) == 0;
  })) << "Xwayland on " << display_ << " does not answer";
  // The test's own clients of it, as of a desktop's X display.
  ::setenv("DISPLAY", display_.c_str(), 1);
  other_ = std::make_unique<ForeignDisplay>();
}

// WAYLAND_DISPLAY holds the socket's whole path, so clients find it although XDG_RUNTIME_DIR names
// a different folder. A bare DISPLAY unsets the variable, which keeps clients off the X server of
// the desktop around the tests.
std::vector<std::string> WaylandSession::Environment() const {
  return {"XDG_RUNTIME_DIR=" + clientRuntime_, "WAYLAND_DISPLAY=" + socket_,
          "XDG_SESSION_TYPE=wayland", display_.empty() ? "DISPLAY" : "DISPLAY=" + display_};
}

// `command` is shell text, so the caller quotes its arguments. Neither the exit status nor the
// standard error is passed on: a command that fails at once looks like one that printed nothing,
// and callers treat an empty result as failure or as no data.
std::string WaylandSession::Run(const std::string& command) const {
  const std::string line = "env XDG_RUNTIME_DIR=" + Quoted(clientRuntime_) +
                           " WAYLAND_DISPLAY=" + Quoted(socket_) + " " + command + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(line.c_str(), "r")) {
    char buffer[65536];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

std::string WaylandSession::Swaymsg(const std::string& arguments) const {
  // -r asks for raw JSON, which the callers parse or search.
  return Run("swaymsg -r -s " + Quoted(ipc_) + " " + arguments);
}

// The arguments are shell text. True says that wtype ended well, not that a window took the keys.
bool WaylandSession::Type(const std::string& wtypeArguments) const {
  const std::string line = "env XDG_RUNTIME_DIR=" + Quoted(clientRuntime_) +
                           " WAYLAND_DISPLAY=" + Quoted(socket_) + " wtype " + wtypeArguments;
  return std::system(line.c_str()) == 0;
}

bool WaylandSession::ClickInX11(xcb_window_t window, int x, int y) const {
  const std::string line = "env DISPLAY=" + Quoted(display_) + " xdotool mousemove --window " +
                           std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y) +
                           " click 1 >/dev/null 2>&1";
  // x and y count from the window's top left corner. xdotool is not run at all without an X
  // display or with window 0, the result of a search that found nothing.
  return !display_.empty() && window != 0 && std::system(line.c_str()) == 0;
}

std::vector<SwayWindow> WaylandSession::Windows() const {
  std::vector<SwayWindow> windows;
  // `output` is passed by value, so a name set at an output node reaches everything below it and
  // no sibling. A window "A" in a workspace of HEADLESS-1 is recorded with HEADLESS-1.
  const std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node,
                                                                           QString output) {
    const QString type = node["type"].toString();
    if (type == "output") output = node["name"].toString();
    // Containers that only split the layout have no name. They are left out, but the walk still
    // goes on into their children.
    if ((type == "con" || type == "floating_con") && !node["name"].toString().isEmpty()) {
      const QJsonObject r = node["rect"].toObject();
      windows.push_back({node["name"].toString().toStdString(), output.toStdString(), r["x"].toInt(),
                         r["y"].toInt(), r["width"].toInt(), r["height"].toInt(),
                         node["fullscreen_mode"].toInt() != 0, node["focused"].toBool()});
    }
    // Sway lists floating windows apart from tiled ones, so both lists are followed.
    for (const char* children : {"nodes", "floating_nodes"})
      for (const auto& child : node[children].toArray()) walk(child.toObject(), output);
  };
  // An empty answer parses to an empty object, without type or children, and gives no windows.
  walk(QJsonDocument::fromJson(QByteArray::fromStdString(Swaymsg("-t get_tree"))).object(), {});
  return windows;
}

// Outputs as xdg-output names and places them (wayland-info), for a
// compositor without sway's IPC.
std::vector<Output> WaylandSession::OutputsOfXdg() const {
  std::vector<Output> outputs;
  std::istringstream lines(Run("wayland-info -i zxdg_output_manager_v1"));
  std::string line;
  // Reads from the current line only. In "logical_x: 1280, logical_y: 0" the key logical_x gives
  // 1280, as atoi stops at the comma. -1 stands for a missing key, so the checks below take values
  // from 0 up.
  auto number = [&](const std::string& key) {
    const auto at = line.find(key + ": ");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 2);
  };
  while (std::getline(lines, line)) {
    // Such a line opens a new output, and the lines after it fill that one in. The manager's own
    // heading, zxdg_output_manager_v1, does not contain this text; whatever comes before the first
    // output is skipped.
    if (line.find("xdg_output_v1") != std::string::npos) outputs.push_back({});
    if (outputs.empty()) continue;
    Output& o = outputs.back();
    // 7 is the length of the key with its opening quote; the name runs to the line's last quote.
    if (const auto at = line.find("name: '"); at != std::string::npos)
      o.name = line.substr(at + 7, line.rfind('\'') - at - 7);
    if (number("logical_x") >= 0) {
      o.x = number("logical_x");
      o.y = number("logical_y");
    }
    if (number("logical_width") >= 0) {
      o.width = number("logical_width");
      o.height = number("logical_height");
    }
  }
  return outputs;
}

std::vector<Output> WaylandSession::Outputs() const {
  // labwc has no sway IPC to ask; the path below depends on it.
  if (kind_.compositor == Compositor::Labwc) return OutputsOfXdg();
  std::vector<Output> outputs;
  for (const auto& o : QJsonDocument::fromJson(QByteArray::fromStdString(Swaymsg("-t get_outputs"))).array()) {
    const QJsonObject r = o.toObject()["rect"].toObject();
    outputs.push_back({o.toObject()["name"].toString().toStdString(), r["x"].toInt(), r["y"].toInt(),
                       r["width"].toInt(), r["height"].toInt()});
  }
  return outputs;
}

std::string WaylandSession::Screenshot(const Output& area) const {
  // grim takes "x,y WxH": an output of 1280 by 720 at 1280,0 is asked for as '1280,0 1280x720'.
  // The picture comes back on standard output. Weston's branch does not use `area`.
  if (kind_.compositor != Compositor::Weston)
    return Run("grim -t ppm -g " +
               Quoted(std::to_string(area.x) + "," + std::to_string(area.y) + " " +
                      std::to_string(area.width) + "x" + std::to_string(area.height)) +
               " -");
  // weston-screenshooter writes a file named after the second into the
  // folder it runs in.
  static int shots = 0;
  // A folder for each shot, so that FileIn can find no earlier picture in it.
  const std::string folder = dir_.file("shot" + std::to_string(++shots));
  fs::create_directory(folder);
  Run("sh -c " + Quoted("cd " + folder + " && exec timeout 20 weston-screenshooter"));
  // No file means that the screenshot failed or ran out of time; the result is empty then, as it
  // is when grim fails.
  const std::string file = FileIn(folder, "wayland-screenshot", "");
  return file.empty() ? "" : ReadFile(file);
}

// An empty or unreadable screenshot gives a null image, which callers can test with isNull.
QImage WaylandSession::Look(const Output& area) const {
  const std::string image = Screenshot(area);
  // grim's PPM, or weston-screenshooter's PNG: told apart by their contents.
  return QImage::fromData(reinterpret_cast<const uchar*>(image.data()), static_cast<int>(image.size()));
}

// swaymsg reports a result for each command in the string; with several of them, one success is
// enough for true.
bool WaylandSession::SwayCommand(const std::string& command) const {
  return Swaymsg(Quoted(command)).find("\"success\": true") != std::string::npos;
}

bool WaylandSession::CanUnplugOutputs() const {
  if (!sway()) return false;
  const auto version = QJsonDocument::fromJson(QByteArray::fromStdString(Swaymsg("-t get_version"))).object();
  // Sway 1.7 gives false, 1.8 and 2.0 give true. No answer reads as 0.0, thus false.
  return version["major"].toInt() > 1 || version["minor"].toInt() >= 8;
}

std::string WaylandSession::Version() const {
  if (!sway()) return kind_.name;
  const auto version = QJsonDocument::fromJson(QByteArray::fromStdString(Swaymsg("-t get_version"))).object();
  // Major and minor only: 1.10.1 becomes "1.10".
  return std::to_string(version["major"].toInt()) + "." + std::to_string(version["minor"].toInt());
}

// Compares the raw bytes with the first screenshot for about five seconds, so one differing pixel
// is enough. A later screenshot that fails does not count as a change.
bool WaylandSession::ScreenChanges(const Output& area) const {
  const std::string first = Screenshot(area);
  if (first.empty()) return false;
  return WaitUntil(5, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string next = Screenshot(area);
    return !next.empty() && next != first;
  });
}

xcb_window_t WaylandSession::FindX11Window(const std::string& caption) const {
  if (!x11_) return 0;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x11_)).data->root;
  std::vector<xcb_window_t> queue{root};
  // Breadth first, so of several windows with this caption the one nearest the root wins. The
  // queue grows while it is walked, which is why it is walked by index.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // Entry 0 is the root window, which is searched but not compared.
    if (i > 0) {
      // The 256 counts units of four bytes, so at most 1024 bytes of the name are read. The
      // comparison is exact, with no partial matches.
      auto* name = xcb_get_property_reply(
          x11_, xcb_get_property(x11_, 0, queue[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
          nullptr);
      const bool match =
          name && std::string(static_cast<const char*>(xcb_get_property_value(name)),
                              static_cast<std::size_t>(xcb_get_property_value_length(name))) == caption;
      std::free(name);
      if (match) return queue[i];
    }
    auto* tree = xcb_query_tree_reply(x11_, xcb_query_tree(x11_, queue[i]), nullptr);
    // A window can vanish between being listed and being asked about; it is passed over then.
    if (!tree) continue;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    // One by one: GCC 14 takes a range insert of a count it cannot see for an overflow.
    for (int k = 0; k < xcb_query_tree_children_length(tree); ++k) queue.push_back(children[k]);
    std::free(tree);
  }
  return 0;
}


// The compositor's own process: sway run as another user is the child of
// runuser, which cannot pass SIGKILL on.
void WaylandSession::KillCompositor() {
  ASSERT_TRUE(compositor_ && compositor_->running()) << "no compositor runs";
  const std::string pid = std::to_string(compositor_->pid());
  std::string children = ReadFile("/proc/" + pid + "/task/" + pid + "/children");
  // stoi reads the first process id in the list: "4711 " gives 4711. With no child, the started
  // process itself is the target.
  const pid_t own = children.empty() ? compositor_->pid() : std::stoi(children);
  ASSERT_EQ(::kill(own, SIGKILL), 0) << "compositor " << own;
  // Waits for the process the test started, which may be the wrapper; it ends once its child is
  // dead.
  ASSERT_TRUE(compositor_->WaitForExit(10)) << compositor_->ErrorOutput();
}

bool WaylandSession::X11Alive() const {
  if (!x11_ || xcb_connection_has_error(x11_)) return false;
  // The connection's error flag tells only what xcb has noticed so far. A request that needs a
  // reply makes it find out now; no reply means the server is gone.
  auto* reply = xcb_get_input_focus_reply(x11_, xcb_get_input_focus(x11_), nullptr);
  std::free(reply);
  return reply != nullptr;
}


bool WaylandSession::X11WindowShows(const std::string& caption) const {
  const xcb_window_t w = FindX11Window(caption);
  if (!w) return false;
  auto* a = xcb_get_window_attributes_reply(x11_, xcb_get_window_attributes(x11_, w), nullptr);
  // Viewable means that the window and all its ancestors are mapped. It may still be covered by
  // others.
  const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(a);
  return viewable;
}


bool WaylandSession::X11WindowChanges(const std::string& caption) const {
  const xcb_window_t w = FindX11Window(caption);
  const auto look = [&] {
    // X refuses the request unless the window is viewable and the 400 by 300 pixels from its top
    // left corner lie within it. No image comes back then, and `look` returns an empty string.
    auto* image = xcb_get_image_reply(
        x11_, xcb_get_image(x11_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, 400, 300, ~0u), nullptr);
    std::string pixels;
    if (image) {
      pixels.assign(reinterpret_cast<const char*>(xcb_get_image_data(image)),
                    static_cast<std::size_t>(xcb_get_image_data_length(image)));
      std::free(image);
    }
    return pixels;
  };
  const std::string first = look();
  // As in ScreenChanges, a look that fails is not a change; without a first image there is nothing
  // to compare, and the answer is false.
  return w != 0 && !first.empty() && WaitUntil(5, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::string next = look();
    return !next.empty() && next != first;
  });
}

}  // namespace orbelune::test
