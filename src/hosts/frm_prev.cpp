#include "hosts/frm_prev.h"
#include "core/runtime_error.h"
namespace orbelune {
void ShowFrmPrevModal() { throw RuntimeError(kObjectUnloaded); }
}  // namespace orbelune
