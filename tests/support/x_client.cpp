/*
 * Looks at and acts on the X server from a test, over an xcb connection that belongs to the test
 * alone. The queries send a request and wait for its reply at once; a missing reply, as for a
 * window that is gone, becomes false, 0 or an empty result. Requests that have no reply are
 * followed by Sync, so the server has carried them out before the method returns. KeyWitness holds
 * an XClient of its own, so its window and the key events sent to it belong to a separate client.
 */
#include "support/x_client.h"

#include <cstdlib>
#include <memory>

#include "platform/x11/window_maker.h"

namespace orbelune::test {
namespace {

// xcb allocates replies with malloc, so this frees them with free on every return path. A null
// reply gives an empty pointer, which callers test before use.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
  return {reply, &std::free};
}

}  // namespace

XClient::XClient(const char* display) {
  int number = 0;
  c_ = xcb_connect(display, &number);
  auto roots = xcb_setup_roots_iterator(xcb_get_setup(c_));
  // The roots are records of varying length, so they are stepped through, not indexed: ":0.1"
  // gives number 1 and takes one step.
  for (int i = 0; i < number && roots.rem; ++i) xcb_screen_next(&roots);
  const xcb_screen_t* screen = roots.data;
  root_ = screen->root;
  width_ = screen->width_in_pixels;
  height_ = screen->height_in_pixels;
}

XClient::~XClient() { xcb_disconnect(c_); }

// The server handles a connection's requests in order, so once this cheap query is answered, all
// earlier ones are done. The answer itself is dropped.
void XClient::Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

// A failed capture gives a Screenshot of width and height 0 with no pixels.
Screenshot XClient::Capture() {
  Screenshot shot;
  auto image = Owned(xcb_get_image_reply(
      c_,
      xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, static_cast<std::uint16_t>(width_),
                    static_cast<std::uint16_t>(height_), ~0u),
      nullptr));
  if (!image) return shot;
  // A 24-bit screen keeps its pixels in 32-bit units, blue in the low byte.
  const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
  const int count = xcb_get_image_data_length(image.get()) / 4;
  // Fewer units than pixels means the image is not in 32-bit units, and the loop below would read
  // past its end.
  if (count < width_ * height_) return shot;
  shot.width = width_;
  shot.height = height_;
  shot.pixels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < width_ * height_; ++i) shot.pixels.push_back(data[i] & 0xFFFFFFu);
  return shot;
}

// Viewable asks more than mapped: a mapped window inside an unmapped parent gives false.
bool XClient::IsViewable(xcb_window_t w) {
  auto attributes = Owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool XClient::BypassesWindowManager(xcb_window_t w) {
  auto attributes = Owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
  return attributes && attributes->override_redirect;
}

std::vector<int> XClient::Geometry(xcb_window_t w) {
  auto g = Owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
  if (!g) return {};
  return {g->x, g->y, g->width, g->height};
}

// The 0 asks the server to create an unknown atom, so XCB_ATOM_NONE comes back only when the
// request fails.
xcb_atom_t XClient::Atom(const std::string& name) {
  auto reply = Owned(xcb_intern_atom_reply(
      c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Unmapped windows higher up are passed over: with children A, B, C and C unmapped, B is on top.
bool XClient::IsOnTop(xcb_window_t w) {
  auto tree = Owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  // Bottom to top: the last viewable one is on top.
  for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i)
    if (IsViewable(children[i])) return children[i] == w;
  return false;
}

bool XClient::SelectionOwned(const std::string& selection) {
  const xcb_atom_t atom = Atom(selection);
  if (atom == XCB_ATOM_NONE) return false;
  auto owner = Owned(xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom), nullptr));
  return owner && owner->owner != XCB_WINDOW_NONE;
}

std::vector<xcb_window_t> XClient::Children(xcb_window_t w) {
  auto tree = Owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  std::vector<xcb_window_t> all;
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) all.push_back(children[i]);
  return all;
}

// Counts unmapped windows too, unlike IsOnTop. With children A, B, C, asking for B gives A; the
// search starts at 1 because A has nothing beneath it.
xcb_window_t XClient::WindowUnder(xcb_window_t w) {
  auto tree = Owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
  if (!tree) return 0;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 1; i < xcb_query_tree_children_length(tree.get()); ++i)
    if (children[i] == w) return children[i - 1];
  return 0;
}

// Searches breadth first, so a window nearer the root wins over a deeper one with the same
// caption. The root's own name is not compared.
xcb_window_t XClient::FindByName(const std::string& caption) {
  std::vector<xcb_window_t> queue{root_};
  // The queue grows inside the loop, which would invalidate iterators, hence the index.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // The length is in 4-byte units: up to 1024 bytes of the name are read.
    auto name = Owned(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, queue[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
    if (name && i > 0 &&
        std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(name.get()))) == caption)
      return queue[i];
    auto tree = Owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, queue[i]), nullptr));
    // A window may go between being listed and being asked; the search carries on with the others.
    if (!tree) continue;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // One by one: GCC 14 takes a range insert of a count it cannot see for an overflow.
    for (int k = 0; k < xcb_query_tree_children_length(tree.get()); ++k) queue.push_back(children[k]);
  }
  return 0;
}

bool XClient::HasState(xcb_window_t w, const std::string& state) {
  const xcb_atom_t wanted = Atom(state);
  auto reply = Owned(xcb_get_property_reply(
      c_, xcb_get_property(c_, 0, w, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr));
  if (!reply || wanted == XCB_ATOM_NONE) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and an atom takes four, so 8 bytes are two states. A window without the
  // property gives 0.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i)
    if (atoms[i] == wanted) return true;
  return false;
}

// False when another client already holds the keyboard. Asynchronous modes keep events flowing
// during the grab.
bool XClient::GrabKeyboard() {
  auto reply = Owned(xcb_grab_keyboard_reply(
      c_, xcb_grab_keyboard(c_, 0, root_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
      nullptr));
  return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

void XClient::UngrabKeyboard() {
  xcb_ungrab_keyboard(c_, XCB_CURRENT_TIME);
  // Once this returns, another client can take the grab.
  Sync();
}

bool XClient::GrabPointer() {
  auto reply = Owned(xcb_grab_pointer_reply(
      c_,
      xcb_grab_pointer(c_, 0, root_, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                       XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr));
  return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

void XClient::UngrabPointer() {
  xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
  Sync();
}

KeyWitness::KeyWitness() {
  xcb_connection_t* c = x_.get();
  id_ = xcb_generate_id(c);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // Set as the window is created, so no key can arrive before the window listens for it.
  const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, id_, screen->root, 10, 10, 200, 200, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &mask);
  xcb_map_window(c, id_);
  x_.Sync();
}

// The connection is still open here: x_ closes it after this body.
KeyWitness::~KeyWitness() {
  xcb_destroy_window(x_.get(), id_);
  x_.Sync();
}

// The server refuses the focus to a window that is not viewable.
void KeyWitness::TakeFocus() {
  xcb_set_input_focus(x_.get(), XCB_INPUT_FOCUS_POINTER_ROOT, id_, XCB_CURRENT_TIME);
  x_.Sync();
}

int KeyWitness::KeysReceived() {
  // Events the server sent before its answer are queued by the time the answer is read, so the
  // loop finds them.
  x_.Sync();
  while (xcb_generic_event_t* e = xcb_poll_for_event(x_.get())) {
    // The top bit marks events sent by another client; masking it off counts those as well.
    // Releases are read and dropped. The count is a running total: three presses, then two more,
    // give 3 and then 5.
    if ((e->response_type & 0x7F) == XCB_KEY_PRESS) ++keys_;
    std::free(e);
  }
  return keys_;
}

}  // namespace orbelune::test
