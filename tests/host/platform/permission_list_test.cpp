/*
 * Asks the permission list built for the app page about plugin and command pairs, and compares
 * each answer with nullopt for a granted pair or with the exact refusal text for the others.
 */
#include "permission_list.h"

#include <gtest/gtest.h>

namespace vorla {
namespace {

TEST(PermissionList, GrantsWhatThePageUsesAndRefusesTheRest) {
  const PermissionList list = PermissionList::for_app_page();
  for (const auto& [plugin, command] :
       std::initializer_list<std::pair<const char*, const char*>>{{"dialog", "open"},
                                                                  {"dialog", "save"},
                                                                  {"fs", "read_text_file"},
                                                                  {"fs", "write_text_file"},
                                                                  {"fs", "read_dir"},
                                                                  {"path", "join"},
                                                                  {"opener", "open_url"},
                                                                  {"window", "close"},
                                                                  {"window", "destroy"}}) {
    // A grant is the absence of a message, so a failure here prints the refusal text next to the
    // pair that caused it.
    EXPECT_EQ(list.check(plugin, command), std::nullopt) << plugin << "." << command;
  }
  // A grant covers one command, not its whole plugin: opener is granted open_url above and still
  // refused open_path.
  EXPECT_EQ(list.check("opener", "open_path"), "opener.open_path not allowed by ACL");
  EXPECT_EQ(list.check("shell", "execute"), "shell.execute not allowed by ACL");
  // Names are matched with their case, so the granted read_text_file does not cover this spelling.
  EXPECT_EQ(list.check("fs", "Read_text_file"), "fs.Read_text_file not allowed by ACL");
  EXPECT_EQ(list.check("window", "set_title"), "window.set_title not allowed by ACL");
}

}  // namespace
}  // namespace vorla
