#include "platform/x11/window_maker.h"

#include <xcb/res.h>

#include "platform/x11/x_reply.h"

namespace orbelune {

std::optional<pid_t> WindowMaker(xcb_connection_t* c, xcb_window_t window) {
  const xcb_query_extension_reply_t* res = xcb_get_extension_data(c, &xcb_res_id);
  if (!res || !res->present) return std::nullopt;
  // Client ids came with version 1.2.
  XReply<xcb_res_query_version_reply_t> version(
      xcb_res_query_version_reply(c, xcb_res_query_version(c, 1, 2), nullptr));
  if (!version || (version->server_major == 1 && version->server_minor < 2)) return std::nullopt;
  const xcb_res_client_id_spec_t asked{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
  XReply<xcb_res_query_client_ids_reply_t> ids(
      xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &asked), nullptr));
  if (!ids) return std::nullopt;
  for (auto it = xcb_res_query_client_ids_ids_iterator(ids.get()); it.rem;
       xcb_res_client_id_value_next(&it)) {
    if (!(it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID)) continue;
    if (xcb_res_client_id_value_value_length(it.data) < 1) continue;
    return static_cast<pid_t>(*xcb_res_client_id_value_value(it.data));
  }
  return std::nullopt;
}

}  // namespace orbelune
