#include "main_loop.h"

#include <glib.h>

namespace vorla {

namespace {

using Task = std::function<void()>;

gboolean run_once(gpointer task) {
  (*static_cast<Task*>(task))();
  return G_SOURCE_REMOVE;
}

void destroy(gpointer task) { delete static_cast<Task*>(task); }

}  // namespace

void post_to_main_loop(std::function<void()> task) {
  // A source of the global default context, dispatched only by the thread iterating it.
  g_idle_add_full(G_PRIORITY_DEFAULT, run_once, new Task(std::move(task)), destroy);
}

}  // namespace vorla
