/*
 * Names a page call by its file path or its own name, and supplies the default gate, whose two
 * hooks hand the responder straight back.
 */
#include "page_call_gate.h"

namespace vorla {

PageCall page_call_of(std::string_view name, const nlohmann::json& args) {
  const auto path = args.find("path");  // end() unless an object
  // A path that is missing or not a string leads to the Named case, even for the two file
  // commands.
  if (path != args.end() && path->is_string()) {
    if (name == "plugin:fs|read_text_file") return PageCall{CallKind::Read, path->get<std::string>()};
    if (name == "plugin:fs|write_text_file") return PageCall{CallKind::Write, path->get<std::string>()};
  }
  return PageCall{CallKind::Named, std::string(name)};
}

Responder PageCallGate::pass(const PageCall&, Responder respond) { return respond; }

Responder PageCallGate::pass_answer(const PageCall&, Responder respond) { return respond; }

}  // namespace vorla
