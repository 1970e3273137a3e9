#pragma once
// Watches one of our own windows for what other programs do to it: any client
// of the X server can unmap or destroy any window on it. The owner is told
// inside the yield that handles the event. Events that another program merely
// sends to look like these are not believed.
#include <functional>
#include <memory>

#include "platform/window_handle.h"

namespace orbelune {

class OwnWindowWatch {
 public:
  // Unmapped is also told when we hide the window ourselves (the owner knows
  // when it did), and before Destroyed when a mapped window is destroyed.
  // From Destroyed on, the toolkit's requests about the window and the native
  // windows inside it fail quietly instead of as X errors.
  enum class Act { Unmapped, Destroyed };
  using ActHandler = std::function<void(Act)>;

  OwnWindowWatch(HWND window, ActHandler onAct);
  ~OwnWindowWatch();
  OwnWindowWatch(const OwnWindowWatch&) = delete;
  OwnWindowWatch& operator=(const OwnWindowWatch&) = delete;

  // Maps the window again and puts it above every other window, with the
  // dialogs it owns above it.
  void MapAndRaise() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbelune
