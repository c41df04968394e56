/*
 * Shows the file choosers and question boxes with GTK 3, and passes URLs to the desktop. A chooser
 * is built, given its filters and start folder, and then run; a box gets its text first and its
 * buttons from the method that asks. gtk_dialog_run blocks its caller in a nested main loop until
 * the user answers, so other events are still handled meanwhile. A DialogPtr owns each dialog,
 * which destroys it on every way out, but only after the picked names have been read from it.
 */
#include "gtk_dialogs.h"

#include <gtk/gtk.h>

#include <cctype>
#include <string>

#include "documents_folder.h"
#include "font_aliases.h"
#include "gobject_ptr.h"

namespace fs = std::filesystem;

namespace vorla {

namespace {

// The program's one window, so that a chooser stays above it.
GtkWindow* program_window() {
  // Only the list itself is ours to free, not the windows in it. Menus and tooltips are listed
  // too, as popup windows, hence the type check below. With no visible window the result is null
  // and the chooser simply has no parent.
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* item = windows; item != nullptr && found == nullptr; item = item->next) {
    GtkWindow* window = GTK_WINDOW(item->data);
    if (gtk_widget_get_visible(GTK_WIDGET(window)) && gtk_window_get_window_type(window) == GTK_WINDOW_TOPLEVEL) {
      found = window;
    }
  }
  g_list_free(windows);
  return found;
}

// GTK 3 patterns are case-sensitive; "LEVEL.JSON" is a level file all the same.
std::string any_case_pattern(const std::string& extension) {
  // "json" becomes "*.[jJ][sS][oO][nN]" and "mp3" becomes "*.[mM][pP]3".
  std::string pattern = "*.";
  for (const char c : extension) {
    // std::isalpha is undefined for negative values, which a plain char can hold for bytes of
    // non-ASCII text.
    const auto letter = static_cast<unsigned char>(c);
    if (std::isalpha(letter)) {
      pattern += {'[', static_cast<char>(std::tolower(letter)), static_cast<char>(std::toupper(letter)), ']'};
    } else {
      pattern += c;
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const std::string& extension : filter.extensions) {
      gtk_file_filter_add_pattern(gtk_filter, any_case_pattern(extension).c_str());
    }
    // The new filter has a floating reference that the chooser takes over, so it is not released
    // here.
    gtk_file_chooser_add_filter(chooser, gtk_filter);
  }
}

// Destroys the dialog when the pick is over.
struct DialogCloser {
  void operator()(GtkWidget* dialog) const { gtk_widget_destroy(dialog); }
};
using DialogPtr = std::unique_ptr<GtkWidget, DialogCloser>;

DialogPtr file_chooser(const std::optional<std::string>& title, GtkFileChooserAction action, const char* accept_label) {
  return DialogPtr(gtk_file_chooser_dialog_new(title ? title->c_str() : nullptr, program_window(), action, "_Cancel",
                                               GTK_RESPONSE_CANCEL, accept_label, GTK_RESPONSE_ACCEPT, nullptr));
}

// A warning box with no buttons yet. No owner window: the editor's window stays usable while
// the box shows.
DialogPtr warning_box(const std::string& title, const std::string& text) {
  // The text goes in through "%s", so a percent sign in a file name is shown and not read as a
  // format.
  DialogPtr box(
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_WARNING, GTK_BUTTONS_NONE, "%s", text.c_str()));
  gtk_window_set_title(GTK_WINDOW(box.get()), title.c_str());
  gtk_window_set_position(GTK_WINDOW(box.get()), GTK_WIN_POS_CENTER);
  return box;
}

}  // namespace

// Without a folder GTK starts in "Recent" or the program's working folder.
void GtkDialogs::start_in_folder(GtkFileChooser* chooser, const std::optional<std::string>& suggested) const {
  if (const auto folder = chooser_start_folder(suggested, documents_)) {
    gtk_file_chooser_set_current_folder(chooser, folder->c_str());
  }
}

std::vector<fs::path> GtkDialogs::pick_to_open(const OpenDialogRequest& request) {
  const auto action = request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
  DialogPtr dialog = file_chooser(request.title, action, "_Open");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
  gtk_file_chooser_set_select_multiple(chooser, request.multiple);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  add_filters(chooser, request.filters);
  start_in_folder(chooser, request.default_path);
  std::vector<fs::path> picked;
  // An empty list means the user cancelled or closed the chooser.
  if (gtk_dialog_run(GTK_DIALOG(dialog.get())) != GTK_RESPONSE_ACCEPT) return picked;
  // Also used for a single pick, which gives a list of one. The list and each name in it are ours:
  // emplace_back copies a name into a path, and g_slist_free_full then frees both.
  GSList* names = gtk_file_chooser_get_filenames(chooser);
  for (GSList* name = names; name != nullptr; name = name->next) picked.emplace_back(static_cast<char*>(name->data));
  g_slist_free_full(names, g_free);
  return picked;
}

std::optional<fs::path> GtkDialogs::pick_to_save(const SaveDialogRequest& request) {
  DialogPtr dialog = file_chooser(request.title, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog.get());
  // GTK itself asks before an existing file is accepted, so an accepted name needs no second
  // question.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  add_filters(chooser, request.filters);
  start_in_folder(chooser, request.default_path);
  if (request.default_path) {
    // The name field takes a bare name, not a path: for "/levels/one.json" it shows "one.json",
    // while the folder was set separately above. The file need not exist yet.
    gtk_file_chooser_set_current_name(chooser, fs::path(*request.default_path).filename().c_str());
  }
  if (gtk_dialog_run(GTK_DIALOG(dialog.get())) != GTK_RESPONSE_ACCEPT) return std::nullopt;
  GCharPtr name(gtk_file_chooser_get_filename(chooser));
  // GTK gives no name when the choice has no local path; that counts as a cancelled save.
  if (!name) return std::nullopt;
  return fs::path(name.get());
}

SaveChoice GtkDialogs::ask_to_save(const std::string& title, const std::string& text) {
  DialogPtr box = warning_box(title, text);
  gtk_dialog_add_buttons(GTK_DIALOG(box.get()), "_Yes", GTK_RESPONSE_YES, "_No", GTK_RESPONSE_NO, "_Cancel",
                         GTK_RESPONSE_CANCEL, nullptr);
  switch (gtk_dialog_run(GTK_DIALOG(box.get()))) {
    case GTK_RESPONSE_YES:
      return SaveChoice::Save;
    case GTK_RESPONSE_NO:
      return SaveChoice::DontSave;
    // Escape and the window's close button end up here as well, as GTK_RESPONSE_DELETE_EVENT, so
    // dismissing the box neither saves nor discards anything.
    default:
      return SaveChoice::Cancel;
  }
}

bool GtkDialogs::ask_to_reload(const std::string& title, const std::string& text) {
  DialogPtr box = warning_box(title, text);
  gtk_dialog_add_buttons(GTK_DIALOG(box.get()), "重新加载", GTK_RESPONSE_ACCEPT, "取消", GTK_RESPONSE_CANCEL, nullptr);
  // Enter reloads.
  gtk_dialog_set_default_response(GTK_DIALOG(box.get()), GTK_RESPONSE_ACCEPT);
  // Any other way of leaving the box, closing it included, counts as no.
  return gtk_dialog_run(GTK_DIALOG(box.get())) == GTK_RESPONSE_ACCEPT;
}

StoppedPageChoice GtkDialogs::ask_to_close_stopped_page(const std::string& title, const std::string& text) {
  DialogPtr box = warning_box(title, text);
  gtk_dialog_add_buttons(GTK_DIALOG(box.get()), "重新加载", GTK_RESPONSE_ACCEPT, "不保存", GTK_RESPONSE_REJECT, "取消",
                         GTK_RESPONSE_CANCEL, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(box.get()), GTK_RESPONSE_ACCEPT);
  switch (gtk_dialog_run(GTK_DIALOG(box.get()))) {
    case GTK_RESPONSE_ACCEPT:
      return StoppedPageChoice::Reload;
    // Only the explicit button closes without saving; dismissing the box falls through to Cancel.
    case GTK_RESPONSE_REJECT:
      return StoppedPageChoice::CloseWithoutSaving;
    default:
      return StoppedPageChoice::Cancel;
  }
}

namespace {

// The user's own environment for a program we start: without the font aliases meant for our page.
GObjectPtr<GAppLaunchContext> users_launch_context() {
  GObjectPtr<GAppLaunchContext> context(g_app_launch_context_new());
  // There are three cases. An empty outer value means the variable was never changed, and the
  // program inherits it as it is. A stored file is put back. A value without a file means the user
  // had none, so the variable is removed; otherwise the program would inherit our alias
  // configuration.
  if (const auto& user = replaced_fontconfig_file()) {
    if (user->file) {
      g_app_launch_context_setenv(context.get(), "FONTCONFIG_FILE", user->file->c_str());
    } else {
      g_app_launch_context_unsetenv(context.get(), "FONTCONFIG_FILE");
    }
  }
  return context;
}

}  // namespace

// Handed to the desktop's default handler, never to a shell.
std::optional<std::string> GtkDialogs::open_url(const std::string& url) {
  GError* error = nullptr;
  // The temporary launch context lives until the whole call has returned.
  if (g_app_info_launch_default_for_uri(url.c_str(), users_launch_context().get(), &error)) return std::nullopt;
  // The message is copied first because g_error_free releases it with the error.
  std::string reason = error ? error->message : "no application handles this address";
  if (error) g_error_free(error);
  return "failed to open url " + url + ": " + reason;
}

}  // namespace vorla
