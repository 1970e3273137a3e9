#pragma once
// The objects behind the drawing handles and the table that checks handles.
// A handle is a slot index in its low 20 bits and the slot's generation above
// them, so a deleted handle stays invalid after its slot is reused.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/gdi.h"

namespace orbelune::soft {

// A run of pixels that a call may read or write: rows are `stride` apart.
struct Picture {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// Converts a 0x00BBGGRR colour to the in-memory pixel 0xFFRRGGBB.
constexpr std::uint32_t PixelOf(COLORREF colour) {
  return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
inline constexpr std::uint32_t kBlackPixel = 0xFF000000u;

struct Bitmap {
  struct FreeDeleter {
    void operator()(std::uint32_t* p) const;
  };
  std::unique_ptr<std::uint32_t[], FreeDeleter> pixels;
  std::shared_ptr<LentPicture> lent;  // a window's picture, in place of `pixels`
  int width = 0;
  int height = 0;
  HDC selectedIn = 0;  // the context that holds it, if any
};

struct Brush {
  std::uint32_t pixel = 0;
  int selections = 0;  // contexts that hold it
};

struct Pen {
  std::uint32_t pixel = kBlackPixel;  // one pixel wide
};

struct Bounds {
  bool enabled = false;
  bool empty = true;
  RECT rect;
  void Add(int left, int top, int right, int bottom);
};

struct Context {
  enum class Kind { Memory, Window, Pixels } kind = Kind::Memory;
  HBITMAP bitmap = 0;  // memory contexts
  HBRUSH brush = 0;
  HGDIOBJ pen = 0;
  PresentTarget* target = nullptr;  // window contexts
  Picture picture;                  // window (size only) and pixel contexts
  Bounds bounds;
};

using Object = std::variant<Bitmap, Brush, Pen, Context>;

class Table {
 public:
  // Inline, as Find: every drawing call looks up several handles.
  static Table& Instance() {
    static Table table;
    return table;
  }

  HGDIOBJ Add(Object object);
  bool Remove(HGDIOBJ handle);
  Object* Find(HGDIOBJ handle) {
    const std::uint32_t index = (handle & kIndexMask);
    if (index == 0 || index > slots_.size()) return nullptr;
    Slot& slot = slots_[index - 1];
    if (!slot.used || slot.generation != (handle >> kIndexBits)) return nullptr;
    return &slot.object;
  }
  template <class T>
  T* Get(HGDIOBJ handle) {
    Object* o = Find(handle);
    return o ? std::get_if<T>(o) : nullptr;
  }
  int Live() const { return live_; }

  // Stock objects: never counted as live and never deleted.
  HBRUSH WhiteBrush() const { return whiteBrush_; }
  HGDIOBJ BlackPen() const { return blackPen_; }
  HBITMAP DefaultBitmap() const { return defaultBitmap_; }
  bool IsStock(HGDIOBJ handle) const;

  // The picture a context draws into; empty for a bad handle or a context
  // without one.
  Picture PictureOf(const Context& dc);

 private:
  static constexpr std::uint32_t kIndexBits = 20;
  static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
  static constexpr std::uint32_t kGenerationLimit = 1u << (32 - kIndexBits);

  Table();
  struct Slot {
    std::uint32_t generation = 1;
    bool used = false;
    Object object;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  int live_ = 0;
  HBRUSH whiteBrush_ = 0;
  HGDIOBJ blackPen_ = 0;
  HBITMAP defaultBitmap_ = 0;
};

}  // namespace orbelune::soft
