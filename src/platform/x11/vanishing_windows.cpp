/*
 * Keeps one process-wide set of window ids and an event filter that swallows the two kinds of X
 * error when they name an id in it, letting everything else through to the toolkit. Ids are never
 * taken out, so a registered one stays tolerated for the rest of the run.
 */
#include "platform/x11/vanishing_windows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <set>

namespace orbelune {
namespace {

constexpr std::uint8_t kBadWindow = 3;
constexpr std::uint8_t kBadDrawable = 9;

class VanishingErrorFilter final : public QAbstractNativeEventFilter {
 public:
  void Add(std::uint32_t window) {
    // With no application object yet, the id is still stored, and a later call installs the
    // filter.
    if (!installed_ && QCoreApplication::instance()) {
      QCoreApplication::instance()->installNativeEventFilter(this);
      installed_ = true;
    }
    windows_.insert(window);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type != 0) return false;  // only errors come with type 0
    const auto* error = static_cast<const xcb_generic_error_t*>(message);
    return (error->error_code == kBadWindow || error->error_code == kBadDrawable) &&
           windows_.contains(error->resource_id);
  }

 private:
  std::set<std::uint32_t> windows_;
  bool installed_ = false;
};

VanishingErrorFilter& Filter() {
  static VanishingErrorFilter filter;
  return filter;
}

}  // namespace

void ToleratePossibleVanishing(std::uint32_t window) { Filter().Add(window); }

}  // namespace orbelune
