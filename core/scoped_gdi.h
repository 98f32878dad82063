// GDI objects, selections and screen device contexts that are given back when
// they go out of scope, on every way out, in the manner of ScopedHandle.
#pragma once
#include <windows.h>

namespace ravot {

// A brush, pen, region or font of ours, deleted at the end of its scope.
template <class Object>
class ScopedGdiObject {
 public:
  explicit ScopedGdiObject(Object object = nullptr) : object_(object) {}
  ~ScopedGdiObject() { reset(); }
  ScopedGdiObject(const ScopedGdiObject&) = delete;
  ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

  Object get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset(Object object = nullptr) {
    if (object_) DeleteObject(object_);
    object_ = object;
  }
  Object release() {
    Object object = object_;
    object_ = nullptr;
    return object;
  }

 private:
  Object object_;
};

using ScopedBrush = ScopedGdiObject<HBRUSH>;
using ScopedRegion = ScopedGdiObject<HRGN>;

// An object selected into a device context, the one it replaced selected
// back at the end of the scope.
class ScopedSelection {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~ScopedSelection() {
    if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_);
  }
  ScopedSelection(const ScopedSelection&) = delete;
  ScopedSelection& operator=(const ScopedSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// The screen's device context, released at the end of the scope; 0 when the
// system gave none.
class ScopedScreenDc {
 public:
  ScopedScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScopedScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  ScopedScreenDc(const ScopedScreenDc&) = delete;
  ScopedScreenDc& operator=(const ScopedScreenDc&) = delete;

  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HDC dc_;
};

}  // namespace ravot
