#pragma once
namespace orbelune {

// Starts one animation run, full screen or in the preview, and returns when its
// window has closed. Every failing statement is skipped. False when a
// full-screen show did not start because the screen could not be locked.
bool StartShow();

}  // namespace orbelune
