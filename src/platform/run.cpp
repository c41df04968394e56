/*
 * Starts the application with GTK dialogs that are given the documents folder.
 */
#include "app_context.h"
#include "application.h"
#include "gtk_dialogs.h"

namespace vorla {

void run() { run_application(std::make_unique<GtkDialogs>(documents_folder())); }

}  // namespace vorla
