#include "hosts/wayland/wayland_show_form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "hosts/show_run.h"
#include "hosts/wayland/lock_prompt.h"
#include "hosts/wayland/prompt_painter.h"
#include "hosts/wayland/wayland_monitor_window.h"
#include "platform/lock_password.h"
#include "platform/qt/toolkit_messages.h"
#include "platform/running_show.h"
#include "platform/toolkit.h"
#include "platform/wayland/wayland_keyboard.h"
#include "platform/wayland/wayland_seat.h"
#include "process/program.h"

namespace orbelune {
namespace {

constexpr double kCoverSeconds = 5.0;
constexpr double kIdleSeconds = 0.5;
constexpr HWND kMarked = 1;  // the session mark takes any window that is not 0
// Often enough that the end follows the check at once to the eye.
constexpr double kCheckPollSeconds = 0.015;

using SteadyClock = std::chrono::steady_clock;

// How long the prompt's loop may wait for events: until the check's verdict
// may be in, until a hold ends, or a while.
double PromptWait(const LockPrompt& prompt) {
  if (prompt.Checking()) return kCheckPollSeconds;
  if (!prompt.Holding()) return kIdleSeconds;
  const double left = std::chrono::duration<double>(prompt.HoldEnd() - SteadyClock::now()).count();
  return std::clamp(left, 0.0, kIdleSeconds);
}

}  // namespace

WaylandShowForm::WaylandShowForm(std::unique_ptr<WaylandClient> client)
    : client_(std::move(client)), target_(1) {
  if (WaylandSeat* seat = client_->seat()) seat->SetInput(this);
  // Our events wake the toolkit's waits (the frame loop's, the modal loop's).
  events_ = std::make_unique<QSocketNotifier>(client_->fd(), QSocketNotifier::Read);
  QObject::connect(events_.get(), &QSocketNotifier::activated, [this] { Pump(0); });
  MarkRunningShow(kMarked);
}

WaylandShowForm::~WaylandShowForm() {
  events_.reset();
  if (WaylandSeat* seat = client_->seat()) seat->SetInput(nullptr);
  ReleaseWindowDC();
  target_.Lead(nullptr);
  cover_.reset();
  MarkRunningShow(0);
}

void WaylandShowForm::ReleaseWindowDC() {
  if (windowDC_) DeleteDC(windowDC_);
  windowDC_ = 0;
}

bool WaylandShowForm::ShowModal() {
  bool started = false;
  {
    ShowRun run(*this, TheProgram().settings, TheProgram().mouse, [this](HWND) { return AskPassword(); });
    run_ = &run;
    started = run.Modal();
    ReleaseWindowDC();
    run_ = nullptr;
  }
  target_.Lead(nullptr);
  // Only now, the password given: the session is unlocked.
  if (cover_) cover_->Unlock();
  return started;
}

// A protected show: the lock is made here, before anything else of the show,
// so that a compositor that refuses it leaves the show refused.
std::optional<std::string> WaylandShowForm::WhyInputCannotBeHeld() {
  const CoverKind kind = CoverOffered(client_->globals(), true);
  if (kind == CoverKind::None) return ShowForm::WhyInputCannotBeHeld();
  if (const auto why = StartCover(kind))
    return "Orbelune could not lock this Wayland session: " + *why + ".";
  return std::nullopt;
}

std::optional<std::string> WaylandShowForm::StartCover(CoverKind kind) {
  cover_ = std::make_unique<ScreenCover>(*client_, kind, [this](double s) { Pump(s); });
  return cover_->Start(kCoverSeconds);
}

// Each surface that is seen is a monitor of its own: a desktop of its own,
// so that no two are taken for mirrors of each other; the first leads.
std::vector<Monitor> WaylandShowForm::Look() {
  if (!cover_) {
    if (const auto why = StartCover(CoverOffered(client_->globals(), false)))
      std::fprintf(stderr, "orbelune: the show cannot cover the screen: %s\n", why->c_str());
  }
  monitors_.clear();
  std::vector<Monitor> monitors;
  for (const auto& s : cover_->surfaces()) {
    if (!s->Seen()) continue;
    monitors.push_back(Monitor{static_cast<int>(monitors_.size()), RECT{0, 0, s->width(), s->height()},
                               monitors_.empty()});
    monitors_.push_back(s.get());
  }
  return monitors;
}

std::vector<Monitor> WaylandShowForm::Monitors() { return Look(); }

// Between two passes: surfaces whose output went are let go (nothing
// presents to them any more), outputs that came are covered, and the run
// hears of the change.
std::optional<std::vector<Monitor>> WaylandShowForm::ChangedMonitors() {
  if (!cover_) return std::nullopt;
  // The desktop closing a window of the show asks to end it, as a key does.
  if (cover_->CloseAsked() && run_) run_->AskToClose();
  const std::vector<CoverSurface*> before = monitors_;
  for (CoverSurface* s : before) {
    if (s->Seen()) continue;
    if (target_.lead() == s) target_.Lead(nullptr);
    for (WaylandMonitorWindow* w : windows_)
      if (w->surface() == s) w->Lose();
  }
  if (std::any_of(before.begin(), before.end(), [](CoverSurface* s) { return s->Closed(); })) {
    monitors_.clear();  // about to go: never looked at again
  }
  cover_->Refresh();
  std::vector<CoverSurface*> now;
  for (const auto& s : cover_->surfaces())
    if (s->Seen()) now.push_back(s.get());
  if (now == before) return std::nullopt;
  return Look();
}

void WaylandShowForm::Cover(const ShowArea& area) {
  ReleaseWindowDC();
  target_.Lead(area.monitor < monitors_.size() ? monitors_[area.monitor] : nullptr);
}

ShowForm::Pixels WaylandShowForm::ClientPixels() const {
  const CoverSurface* lead = target_.lead();
  return lead ? Pixels{lead->width(), lead->height()} : Pixels{};
}

HDC WaylandShowForm::WindowDC() {
  const Pixels size = ClientPixels();
  if (!windowDC_) windowDC_ = CreateWindowDC(target_, size.width, size.height);
  return windowDC_;
}

std::unique_ptr<OtherMonitorWindow> WaylandShowForm::MakeMonitorWindow(const ShowArea& area, int number) {
  CoverSurface* surface = area.monitor < monitors_.size() ? monitors_[area.monitor] : nullptr;
  auto window = std::make_unique<WaylandMonitorWindow>(*this, area, number, surface);
  windows_.push_back(window.get());
  return window;
}

void WaylandShowForm::Forget(WaylandMonitorWindow* window) { std::erase(windows_, window); }

void WaylandShowForm::ClearWindow() {
  target_.SetPacing(false);
  const Pixels size = ClientPixels();
  if (windowDC_) BitBlt(windowDC_, 0, 0, size.width, size.height, 0, 0, 0, BLACKNESS);
}

void WaylandShowForm::RequestClose() {
  if (run_ && !run_->Closed()) run_->Close();
}

// Our events and the toolkit's, for up to `seconds`; repeats of a key held
// down are due on time. A compositor that went away leaves nothing to show
// on and no one to answer: the program ends (a session lock stays locked).
void WaylandShowForm::Pump(double seconds) {
  WaylandKeyboard* keyboard = client_->seat() ? client_->seat()->keyboard() : nullptr;
  if (keyboard) {
    if (const auto next = keyboard->NextRepeat())
      seconds = std::min(seconds, std::chrono::duration<double>(*next - SteadyClock::now()).count());
  }
  if (!client_->Dispatch(std::max(seconds, 0.0)))
    EndAsDisplayGone("orbelune: the Wayland compositor closed the connection");
  if (keyboard) keyboard->RepeatDue(SteadyClock::now());
}

void WaylandShowForm::Key(const KeyPress& key) {
  if (prompt_) {
    if (prompt_->Key(key, SteadyClock::now())) DrawPrompt();
    return;
  }
  // A key held down asks once.
  if (run_ && !key.repeated) run_->KeyDown();
}

void WaylandShowForm::Button() {
  if (run_ && !prompt_) run_->MouseDown();
}

void WaylandShowForm::PointerMoved(wl_surface* surface, double x, double y) {
  if (prompt_ || !cover_ || !run_) return;
  for (const auto& s : cover_->surfaces())
    if (s->surface() == surface)
      run_->MouseMove(static_cast<float>(x), static_cast<float>(y), s->width(), s->height());
}

// The password dialog of this host: the prompt on the lead surface, over
// the frame that stands still until it closes.
int WaylandShowForm::AskPassword() {
  LockPrompt prompt(PasswordToCheck());
  prompt_ = &prompt;
  DrawPrompt();
  while (!prompt.Done()) {
    Pump(PromptWait(prompt));
    YieldToWindowSystem();
    if (prompt.Tick(SteadyClock::now()) && !prompt.Done()) DrawPrompt();
  }
  prompt_ = nullptr;
  if (CoverSurface* surface = PromptSurface()) surface->Uncover(promptArea_);
  return prompt.Accepted() ? 1 : 0;
}

// The flight's surface, or the first one seen when its output has gone.
CoverSurface* WaylandShowForm::PromptSurface() const {
  if (target_.lead()) return target_.lead();
  if (!cover_) return nullptr;
  for (const auto& s : cover_->surfaces())
    if (s->Seen()) return s.get();
  return nullptr;
}

void WaylandShowForm::DrawPrompt() {
  CoverSurface* surface = PromptSurface();
  if (!surface || !prompt_) return;
  surface->Overlay([&](std::uint32_t* pixels, int stride) {
    promptArea_ = PaintPrompt(*prompt_, pixels, surface->width(), surface->height(), stride);
    return promptArea_;
  });
}

}  // namespace orbelune
