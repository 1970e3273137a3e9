#pragma once
// What every window of the full-screen show is: borderless, on top, black,
// taking keys and pointer moves, F1 being one more key that ends the show.
class QWidget;

namespace orbelune {

void MakeShowWindow(QWidget& window);

// Shows a show window over the monitor it was placed on (or shows it there
// anew after a move).
void ShowOverMonitor(QWidget& window);

}  // namespace orbelune
