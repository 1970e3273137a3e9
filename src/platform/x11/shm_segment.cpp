#include "platform/x11/shm_segment.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/x11/x_reply.h"

namespace orbelune {
namespace {

// The memory is handed to the server as a file descriptor, which only a
// connection over a local socket can carry (libxcb would close any other
// connection when asked to pass one).
bool OverLocalSocket(xcb_connection_t* c) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  return ::getsockname(xcb_get_file_descriptor(c), reinterpret_cast<sockaddr*>(&address),
                       &length) == 0 &&
         address.ss_family == AF_UNIX;
}

// What the server offers: nothing, memory passed as a descriptor (1.2), and
// pixmaps on it.
struct Offer {
  bool segments = false;
  bool pixmaps = false;
};

Offer ServerOffer(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(c, &xcb_shm_id);
  if (!shm || !shm->present || !OverLocalSocket(c)) return {};
  XReply<xcb_shm_query_version_reply_t> version(
      xcb_shm_query_version_reply(c, xcb_shm_query_version(c), nullptr));
  if (!version || (version->major_version < 2 && version->minor_version < 2)) return {};
  return {true, version->shared_pixmaps != 0 && version->pixmap_format == XCB_IMAGE_FORMAT_Z_PIXMAP};
}

}  // namespace

std::unique_ptr<ShmSegment> ShmSegment::Create(xcb_connection_t* c, std::size_t bytes) {
  const Offer offer = ServerOffer(c);
  if (bytes == 0 || !offer.segments) return nullptr;
  const int fd = ::memfd_create("orbelune-picture", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  void* data = MAP_FAILED;
  if (::ftruncate(fd, static_cast<off_t>(bytes)) == 0)
    data = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (data == MAP_FAILED) {
    ::close(fd);
    return nullptr;
  }
  // libxcb closes the descriptor once it has been sent; the mapping stays.
  const xcb_shm_seg_t id = xcb_generate_id(c);
  XReply<xcb_generic_error_t> refused(
      xcb_request_check(c, xcb_shm_attach_fd_checked(c, id, fd, /*read_only=*/0)));
  if (refused) {
    ::munmap(data, bytes);
    return nullptr;
  }
  return std::unique_ptr<ShmSegment>(new ShmSegment(c, data, bytes, id, offer.pixmaps));
}

ShmSegment::~ShmSegment() {
  // Requests are handled in order: images put from the segment before this
  // are read before the server lets go of it.
  xcb_shm_detach(c_, id_);
  xcb_flush(c_);
  ::munmap(data_, bytes_);
}

}  // namespace orbelune
