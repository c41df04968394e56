#pragma once

#include <glib-object.h>

#include <memory>

namespace vorla {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// Owns one reference of a GObject.
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFreeDeleter {
  void operator()(gpointer memory) const { g_free(memory); }
};

// Owns a string or block that GLib allocated.
using GCharPtr = std::unique_ptr<char, GFreeDeleter>;

}  // namespace vorla
