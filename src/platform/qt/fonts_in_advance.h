#pragma once
// The system's font configuration, loaded on a thread of its own while the
// toolkit starts. The toolkit loads it the first time it looks for a font,
// which for the show is when it renders the message's pictures, just before
// the first frame: parsing the configuration files takes about as long as
// rendering all 36 pictures. Loaded in advance on the second core, the
// toolkit finds it ready (the library keeps one configuration a process).
//
//   FontsInAdvance fonts;     // first thing in main
//   QApplication app(...);    // meanwhile
//
// The object waits for the loading when it goes, so that nothing of it runs
// while the process ends.
#include <thread>

namespace orbelune {

class FontsInAdvance {
 public:
  FontsInAdvance();
  ~FontsInAdvance();
  FontsInAdvance(const FontsInAdvance&) = delete;
  FontsInAdvance& operator=(const FontsInAdvance&) = delete;

 private:
  std::thread loader_;  // none when no thread could be had
};

}  // namespace orbelune
