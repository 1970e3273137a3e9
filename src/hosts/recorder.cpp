/*
 * Refuses every recording with exit status 1, without any message.
 */
#include "hosts/recorder.h"
namespace orbelune {
int RunRecorder(const std::vector<std::string>&) { return 1; }
}  // namespace orbelune
