#pragma once
namespace orbelune {

// Starts one animation run, full screen or in the preview, and returns when its
// window has closed. Every failing statement is skipped.
void StartShow();

}  // namespace orbelune
