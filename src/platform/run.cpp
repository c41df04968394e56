#include "application.h"
#include "gtk_dialogs.h"

namespace vorla {

void run() { run_application(std::make_unique<GtkDialogs>()); }

}  // namespace vorla
