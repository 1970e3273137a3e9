#include "platform/wayland/wayland_keyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <clocale>
#include <cstring>
#include <cstdlib>

namespace orbelune {
namespace {

// The locale the compose table belongs to, as the C library would choose it.
const char* ComposeLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return "C";
}

// Evdev key numbers are the XKB key codes less 8.
constexpr std::uint32_t kEvdevOffset = 8;
// Room for what one key types; a key's text is given that room beforehand,
// so it is written in place and never left behind by a reallocation.
constexpr std::size_t kTextBytes = 64;

}  // namespace

WaylandKeyboard::WaylandKeyboard(wl_keyboard* keyboard)
    : keyboard_(keyboard), context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  if (!context_) return;
  composeTable_ =
      xkb_compose_table_new_from_locale(context_, ComposeLocale(), XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (composeTable_) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
}

WaylandKeyboard::~WaylandKeyboard() {
  if (compose_) xkb_compose_state_unref(compose_);
  if (composeTable_) xkb_compose_table_unref(composeTable_);
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  if (context_) xkb_context_unref(context_);
  wl_keyboard_release(keyboard_);
}

void WaylandKeyboard::Keymap(std::uint32_t format, int fd, std::uint32_t size) {
  if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 || !context_) {
    ::close(fd);
    return;
  }
  void* text = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (text == MAP_FAILED) return;
  xkb_keymap* keymap = xkb_keymap_new_from_string(context_, static_cast<const char*>(text),
                                                  XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  ::munmap(text, size);
  if (!keymap) return;
  if (state_) xkb_state_unref(state_);
  if (keymap_) xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = xkb_state_new(keymap_);
}

// A key's text may be part of a password: every copy of it is wiped once the
// key has been handed on (the buffers here, and the key's own text).
void WaylandKeyboard::Translate(xkb_keycode_t code, KeyPress& key) {
  key.keysym = xkb_state_key_get_one_sym(state_, code);
  char text[kTextBytes] = {};
  if (compose_ && xkb_compose_state_feed(compose_, key.keysym) == XKB_COMPOSE_FEED_ACCEPTED) {
    switch (xkb_compose_state_get_status(compose_)) {
      case XKB_COMPOSE_COMPOSING:
        key.keysym = 0;  // part of a sequence: nothing typed yet
        return;
      case XKB_COMPOSE_COMPOSED:
        xkb_compose_state_get_utf8(compose_, text, sizeof text);
        key.keysym = xkb_compose_state_get_one_sym(compose_);
        key.text = text;
        ::explicit_bzero(text, sizeof text);
        xkb_compose_state_reset(compose_);
        return;
      case XKB_COMPOSE_CANCELLED:
        xkb_compose_state_reset(compose_);
        key.keysym = 0;
        return;
      case XKB_COMPOSE_NOTHING:
        break;
    }
  }
  xkb_state_key_get_utf8(state_, code, text, sizeof text);
  key.text = text;
  ::explicit_bzero(text, sizeof text);
}

void WaylandKeyboard::Send(KeyPress& key) {
  if (input_ && (key.keysym != 0 || !key.text.empty())) input_->Key(key);
  if (!key.text.empty()) ::explicit_bzero(key.text.data(), key.text.size());
  key.text.clear();
}

void WaylandKeyboard::KeyEvent(std::uint32_t key, std::uint32_t state) {
  if (!state_) return;
  const xkb_keycode_t code = key + kEvdevOffset;
  if (state != WL_KEYBOARD_KEY_STATE_PRESSED) {
    if (held_ == code) held_.reset();
    return;
  }
  KeyPress press;
  press.text.reserve(kTextBytes);
  Translate(code, press);
  if (rate_ > 0 && xkb_keymap_key_repeats(keymap_, code)) {
    held_ = code;
    nextRepeat_ = Clock::now() + delay_;
  } else {
    held_.reset();
  }
  Send(press);
}

void WaylandKeyboard::Modifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                                std::uint32_t group) {
  if (state_) xkb_state_update_mask(state_, depressed, latched, locked, 0, 0, group);
}

void WaylandKeyboard::RepeatInfo(std::int32_t rate, std::int32_t delay) {
  rate_ = rate > 0 ? rate : 0;
  delay_ = std::chrono::milliseconds(delay > 0 ? delay : 0);
}

void WaylandKeyboard::Left() { held_.reset(); }

std::optional<WaylandKeyboard::Clock::time_point> WaylandKeyboard::NextRepeat() const {
  if (!held_) return std::nullopt;
  return nextRepeat_;
}

void WaylandKeyboard::RepeatDue(Clock::time_point now) {
  if (!held_ || !state_ || now < nextRepeat_) return;
  const auto period = std::chrono::microseconds(1'000'000 / rate_);
  while (held_ && nextRepeat_ <= now) {
    KeyPress press;
    press.text.reserve(kTextBytes);
    Translate(*held_, press);
    press.repeated = true;
    nextRepeat_ += period;
    Send(press);
  }
}

}  // namespace orbelune
