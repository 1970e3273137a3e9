#include "hosts/wayland/wayland_show_form.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/error_trap.h"
#include "engine/engine.h"
#include "hosts/close_check.h"
#include "hosts/exit_rules.h"
#include "hosts/show_state.h"
#include "hosts/wayland/lock_prompt.h"
#include "hosts/wayland/prompt_painter.h"
#include "platform/lock_password.h"
#include "platform/running_show.h"
#include "platform/text_canvas.h"
#include "platform/toolkit.h"
#include "platform/wayland/wayland_keyboard.h"
#include "platform/wayland/wayland_seat.h"

namespace orbelune {
namespace {

constexpr int kCanvasPixels = 100;  // 1500 twips at 96 dpi
constexpr double kCoverSeconds = 5.0;
constexpr double kIdleSeconds = 0.5;
constexpr HWND kMarked = 1;  // the session mark takes any window that is not 0

using SteadyClock = std::chrono::steady_clock;

}  // namespace

WaylandShowForm::WaylandShowForm(std::unique_ptr<WaylandClient> client) : client_(std::move(client)) {
  canvas_ = std::make_unique<TextCanvas>(kCanvasPixels, kCanvasPixels);
  const ErrorTrap quietly = ErrorTrap::Silent();
  quietly([&] { canvas_->SetBackColor(0x000000); });
  quietly([&] { canvas_->SetForeColor(0xFFFFFF); });
  quietly([&] { canvas_->SetFontName("MS Sans Serif"); });
  quietly([&] { canvas_->SetFontBold(true); });
  quietly([&] { canvas_->SetFontSize(24); });
  if (WaylandSeat* seat = client_->seat()) seat->SetInput(this);
  MarkRunningShow(kMarked);
}

WaylandShowForm::~WaylandShowForm() {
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

void WaylandShowForm::ShowModal() {
  if (!ShowForm_Load(*this)) return;
  ShowForm_Activate(*this);
  while (!closed_) Pump(kIdleSeconds);
  ReleaseWindowDC();
  target_.Lead(nullptr);
  // Only now, with the password given: the session is unlocked.
  if (cover_) cover_->Unlock();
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

void WaylandShowForm::CoverScreen() {
  if (!cover_) {
    if (const auto why = StartCover(CoverOffered(client_->globals(), false)))
      std::fprintf(stderr, "orbelune: the show cannot cover the screen: %s\n", why->c_str());
  }
  CoverSurface* lead = FirstSeen();
  target_.Lead(lead);
  ErrorTrap::Silent()([&] {
    TheEngine().SetSurfaceSize(lead ? lead->width() : 0, lead ? lead->height() : 0);
  });
}

void WaylandShowForm::MakeSurfaces() {
  Engine& engine = TheEngine();
  if (!windowDC_) windowDC_ = CreateWindowDC(target_, engine.SurfaceWidth, engine.SurfaceHeight);
  engine.Make_DCs(HostSurface{windowDC_, engine.SurfaceWidth, engine.SurfaceHeight, canvas_.get(),
                              RunMode::FullScreen});
}

// The lead's output went or was turned off: the flight starts anew on the
// first surface that is seen, between two passes of the frame loop.
void WaylandShowForm::FollowLead() {
  if (!cover_) return;
  CoverSurface* before = target_.lead();
  const bool leadGone = before && before->Closed();
  if (leadGone) target_.Lead(nullptr);
  cover_->Refresh();
  if (!leadGone && before && before->Seen()) return;
  CoverSurface* next = FirstSeen();
  if (!leadGone && next == before) return;
  leadFlies_ = ShowForm_FlyAnew(*this, [&] {
    ReleaseWindowDC();
    target_.Lead(next);
    TheEngine().SetSurfaceSize(next ? next->width() : 0, next ? next->height() : 0);
  });
}

CoverSurface* WaylandShowForm::FirstSeen() const {
  if (!cover_) return nullptr;
  for (const auto& s : cover_->surfaces())
    if (s->Seen()) return s.get();
  return nullptr;
}

std::vector<Engine*> WaylandShowForm::FlyingEngines() {
  FollowLead();
  if (!leadFlies_ || closed_ || !target_.lead()) return {};
  return {&TheEngine()};
}

void WaylandShowForm::ClearWindow() {
  target_.SetPacing(false);
  if (windowDC_)
    BitBlt(windowDC_, 0, 0, TheEngine().SurfaceWidth, TheEngine().SurfaceHeight, 0, 0, 0, BLACKNESS);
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
  if (!client_->Dispatch(std::max(seconds, 0.0))) {
    std::fprintf(stderr, "orbelune: the Wayland compositor closed the connection\n");
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (keyboard) keyboard->RepeatDue(SteadyClock::now());
  YieldToWindowSystem();
}

void WaylandShowForm::Key(const KeyPress& key) {
  if (prompt_) {
    if (prompt_->Key(key, SteadyClock::now())) DrawPrompt();
    return;
  }
  // A key held down asks once.
  if (!key.repeated) AskToClose();
}

void WaylandShowForm::Button() {
  if (!prompt_) AskToClose();
}

void WaylandShowForm::PointerMoved(wl_surface* surface, double x, double y) {
  if (prompt_ || !cover_) return;
  for (const auto& s : cover_->surfaces()) {
    if (s->surface() != surface) continue;
    bool ask = false;
    ErrorTrap::Silent()([&] {
      ask = MouseMoveAsksClose(static_cast<float>(x), static_cast<float>(y), s->width(), s->height());
    });
    if (ask) AskToClose();
  }
}

void WaylandShowForm::AskToClose() {
  if (closed_) return;
  if (!QueryCloseAllows([this] { return AskPassword(); })) return;
  ShowForm_Unload(*this);
  closed_ = true;
}

// The password dialog of this host: the prompt on the first surface, over
// the frame that stands still until it closes.
int WaylandShowForm::AskPassword() {
  LockPrompt prompt(PasswordToCheck());
  prompt_ = &prompt;
  DrawPrompt();
  while (!prompt.Done()) {
    const double wait = prompt.Holding()
        ? std::chrono::duration<double>(prompt.HoldEnd() - SteadyClock::now()).count()
        : kIdleSeconds;
    Pump(std::min(std::max(wait, 0.0), kIdleSeconds));
    if (prompt.Tick(SteadyClock::now())) break;
  }
  prompt_ = nullptr;
  if (CoverSurface* surface = PromptSurface()) surface->Uncover(promptArea_);
  return prompt.Accepted() ? 1 : 0;
}

// The flight's surface, or the first one left when its output has gone.
CoverSurface* WaylandShowForm::PromptSurface() const {
  if (target_.lead()) return target_.lead();
  return FirstSeen();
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
