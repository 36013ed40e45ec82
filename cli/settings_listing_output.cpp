/*
 * Parses the options shared by the listing commands and loads one configuration through the DTS
 * reader, with a prompter for its questions. It renders a settings listing, or the changes between
 * two, as text or as JSON. The listing and change data arrive already built, and these functions
 * only shape them. print_output sends the result to standard output through write_output.
 */
#include "cli/settings_listing_output.hpp"

#include <unistd.h>

#include <cerrno>

#include "cli/cli_messages.hpp"
#include "cli/file_prompter.hpp"
#include "cli/input_file.hpp"
#include "cli/output_file.hpp"
#include "common/dts_reader.hpp"
#include "common/json_writer.hpp"
#include "common/language.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik::cli {

namespace {

using listing::ListedSetting;
using listing::SettingValue;

// Writes the text, type and value keys into an object the caller has already opened; the JSON form
// of the value follows its type.
void write_value(JsonWriter& json, const ListedSetting& s) {
  json.key("text").string(s.shown);
  json.key("type").string(listing::type_name(s.value.type));
  json.key("value");
  switch (s.value.type) {
    case SettingValue::Type::Integer:
    case SettingValue::Type::Choice:
      json.number(s.value.number);
      break;
    case SettingValue::Type::Money:
      // Money is written with its count of decimals instead of as a plain number.
      json.money(s.value.number, static_cast<int>(s.value.decimals));
      break;
    case SettingValue::Type::Flag:
      json.boolean(s.value.number != 0);
      break;
    // Every other type is written as its text.
    default:
      json.string(s.value.text);
      break;
  }
}

// "label: value"; French puts a no-break space before the colon.
std::string colon(uint8_t language) { return language == kFrench ? "\u00a0: " : ": "; }

}  // namespace

bool take_listing_args(const std::vector<std::string>& args, size_t count, std::string_view usage,
                       const Context& context, ListingArgs& out) {
  // After "--" every argument is a file name, even one that starts with '-'.
  bool options_end = false;
  for (const std::string& a : args) {
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && a == "--json") {
      out.json = true;
    } else if (!options_end && a == "--strict") {
      out.strict = true;
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      print_error(context, msg::cli_bad_option, {MessageArg(a)});
      return false;
    } else {
      out.files.push_back(a);
    }
  }
  // Files are appended to out, so out must start empty for this count to be right.
  if (out.files.size() != count) {
    print_error(context, msg::cli_wrong_arguments, {MessageArg(usage)});
    return false;
  }
  return true;
}

int read_configuration(const std::string& path, bool strict, const Context& context, SettingsRecord& record,
                       unsigned& questions) {
  InputFile input;
  if (!input.open(path, context)) return 2;
  // Questions go to standard error, and strict is passed on to the prompter.
  FilePrompter prompter(stderr, path, context.language_index, strict);
  DtsReader reader(input.fd());
  const bool loaded = load_configuration(&reader, prompter, record, true);
  // Questions are added to the count even when the load then fails.
  questions += prompter.questions();
  // A read error is checked first, so a failed read gets its own message instead of the generic
  // end-of-load one.
  if (report_read_error(path, reader.read_error(), false, context)) return 2;
  if (!loaded) {
    print_file_error(context, path, msg::cli_load_ended);
    return 2;
  }
  return 0;
}

std::string listing_text(const listing::SettingsListing& listing, uint8_t language) {
  std::string text;
  for (const listing::ListedPage& page : listing.pages) {
    // Pages are separated by a blank line, with none before the first page or after the last.
    if (!text.empty()) text += "\n";
    text += page.title + "\n";
    // Each setting is indented two spaces under its page title, as "  label: shown".
    for (const ListedSetting& s : page.settings) text += "  " + s.label + colon(language) + s.shown + "\n";
  }
  return text;
}

std::string listing_json(const listing::SettingsListing& listing, const std::string& file, uint8_t language) {
  JsonWriter json;
  json.begin_object();
  json.key("file").string(file);
  json.key("language").string(language_code(language));
  json.key("decimal_places").unsigned_number(listing.money_decimals);
  json.key("pages").begin_array();
  for (const listing::ListedPage& page : listing.pages) {
    json.begin_object();
    json.key("page").number(page.page);
    json.key("key").string(page.key);
    json.key("title").string(page.title);
    json.key("settings").begin_array();
    for (const ListedSetting& s : page.settings) {
      json.begin_object();
      json.key("key").string(s.key);
      json.key("label").string(s.label);
      write_value(json, s);
      json.end_object();
    }
    json.end_array();
    json.end_object();
  }
  json.end_array();
  json.end_object();
  return json.text();
}

std::string diff_text(const std::vector<listing::SettingChange>& changes, uint8_t language) {
  const std::string unset(message_text(msg::shell::dont_change, language));
  std::string text;
  // Starting at -1 makes the first change open a heading. A heading is written again each time the
  // page changes, so changes from one page must be adjacent to share a heading.
  int page = -1;
  for (const listing::SettingChange& c : changes) {
    if (c.page != page) {
      if (!text.empty()) text += "\n";
      text += c.page_title + "\n";
      page = c.page;
    }
    // A side that lacks the setting shows the localized don't-change text, as in "  Label: 5 →
    // <that text>".
    text +=
        "  " + c.label + colon(language) + (c.a ? c.a->shown : unset) + " \u2192 " + (c.b ? c.b->shown : unset) + "\n";
  }
  return text;
}

std::string diff_json(const std::vector<listing::SettingChange>& changes, const std::string& a, const std::string& b,
                      uint8_t language) {
  JsonWriter json;
  json.begin_object();
  json.key("a").string(a);
  json.key("b").string(b);
  json.key("language").string(language_code(language));
  // "same" is true exactly when the change list is empty.
  json.key("same").boolean(changes.empty());
  json.key("changes").begin_array();
  for (const listing::SettingChange& c : changes) {
    json.begin_object();
    json.key("page").number(c.page);
    json.key("page_key").string(c.page_key);
    json.key("page_title").string(c.page_title);
    json.key("key").string(c.key);
    json.key("label").string(c.label);
    // Loops over both optional sides by address, and comparing the pointer with &c.a picks the key
    // "a" or "b".
    for (const auto* side : {&c.a, &c.b}) {
      json.key(side == &c.a ? "a" : "b");
      // A side that lacks the setting is written as JSON null rather than as an object.
      if (!*side) {
        json.null();
        continue;
      }
      json.begin_object();
      write_value(json, **side);
      json.end_object();
    }
    json.end_object();
  }
  json.end_array();
  json.end_object();
  return json.text();
}

int print_output(const std::string& text, const Context& context) {
  return write_output(
      "-",
      [&](int fd) {
        size_t done = 0;
        // Loops because a write may accept only part of the remaining text.
        while (done < text.size()) {
          const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
          if (n < 0 && errno == EINTR) continue;
          // A write of zero bytes becomes ENOSPC, so the loop cannot spin and the caller still
          // gets a nonzero error.
          if (n <= 0) return n < 0 ? errno : ENOSPC;
          done += static_cast<size_t>(n);
        }
        return 0;
      },
      {}, context);
}

}  // namespace mervik::cli
