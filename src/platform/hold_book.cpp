/*
 * Turns the growing text of the holds file into a queue of waiting holds and a set of released
 * ids. Each read resumes at the offset where the last one stopped, so no line is taken in twice. A
 * hold leaves the queue when a call takes it, while released ids are kept.
 */
#include "hold_book.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace vorla {

namespace {

std::optional<CallKind> kind_named(const json& name) {
  if (name == "read") return CallKind::Read;
  if (name == "write") return CallKind::Write;
  if (name == "call") return CallKind::Named;
  return std::nullopt;
}

std::optional<HoldPoint> point_named(const json& name) {
  if (name == "start") return HoldPoint::Start;
  if (name == "answer") return HoldPoint::Answer;
  return std::nullopt;
}

// The line must be an object, since value() throws on other types; a missing key gives null, which
// the checks below reject.
std::optional<Hold> hold_of(const json& line) {
  const auto kind = kind_named(line.value("hold", json()));
  const auto at = point_named(line.value("at", json()));
  const json target = line.value(kind == CallKind::Named ? "name" : "path", json());
  const json id = line.value("id", json());
  if (!kind || !at || !target.is_string() || !id.is_string()) return std::nullopt;
  return Hold{id.get<std::string>(), PageCall{*kind, target.get<std::string>()}, *at};
}

}  // namespace

void HoldBook::read(std::string_view text) {
  // With "a\nbc", the first pass reads "a" and moves the offset to 2; "bc" waits until its newline
  // arrives.
  for (std::size_t end = text.find('\n', read_bytes_); end != std::string_view::npos;
       end = text.find('\n', read_bytes_)) {
    read_line(text.substr(read_bytes_, end - read_bytes_));
    read_bytes_ = end + 1;
  }
}

void HoldBook::read_line(std::string_view text) {
  if (text.find_first_not_of(" \t\r") == std::string_view::npos) return;
  // Malformed text yields a discarded value instead of an exception, and fails both object tests
  // below.
  const json line = json::parse(text, nullptr, false);
  if (line.is_object() && line.contains("release") && line["release"].is_string()) {
    released_.insert(line["release"].get<std::string>());
  } else if (auto hold = line.is_object() ? hold_of(line) : std::nullopt) {
    waiting_.push_back(std::move(*hold));
  } else {
    std::cerr << "holds: line skipped: " << text << '\n';
  }
}

std::optional<Hold> HoldBook::take(const PageCall& call, bool answer_only) {
  const auto found = std::ranges::find_if(
      waiting_, [&](const Hold& hold) { return hold.call == call && (!answer_only || hold.at == HoldPoint::Answer); });
  if (found == waiting_.end()) return std::nullopt;
  // Moved out before the erase, which invalidates the iterator; two equal lines therefore hold two
  // successive calls.
  Hold taken = std::move(*found);
  waiting_.erase(found);
  return taken;
}

bool HoldBook::released(std::string_view id) const { return released_.contains(id); }

}  // namespace vorla
