// Writing and reading the snack and hot-drink section records: both sections of each
// kind with every option set, 32 recipes of four steps and the cleaning schedule per
// hot section (about 700 MC5 lines), as the configurator does on Save and Open.
#include <benchmark/benchmark.h>

#include <string>

#include "common/dts_reader.hpp"
#include "common/prompter.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/hot_records.hpp"
#include "configurator/dts/output_sink.hpp"
#include "configurator/dts/snack_records.hpp"

namespace {

using namespace mervik;

// Answers Yes to every question, so a load never stops at a question, and counts nothing: these
// rows time writing and reading only.
class YesPrompter : public Prompter {
 public:
  Answer ask_continue(const Message&, MessageArgs) override { return Answer::Yes; }
  Answer ask_once_only(const Message&, MessageArgs) override { return Answer::Yes; }
};

// Every element of every section table at the top of what a file carries.
void set_all(const config::Record& record, void* base, unsigned section) {
  // Each element gets the smaller of its write and read limits less its bias, at the table row for
  // `section`; for limits 250 and 999 with bias 1 the field holds 249.
  for (const config::Element& e : record.elements)
    config::store_number(base, e.field, section, std::min(e.write_max, e.read_max) - e.bias);
}

SettingsRecord all_sections_set() {
  SettingsRecord r{};
  // The record is zeroed by `{}` and then given its empty state, before anything is set.
  make_empty_record(r);
  r.machine.section_layout = 0x22;
  r.machine.sections_seen = 1;
  // The same tables are set for sections 0 and 1, with `s` choosing the row.
  for (unsigned s = 0; s < 2; ++s) {
    for (const config::Record* record : config::snack_record_tables()) set_all(*record, &r, s);
    for (const config::Record* record : config::hot_section_record_tables()) set_all(*record, &r, s);
    for (unsigned soluble = 0; soluble < kSolubles; ++soluble)
      set_all(config::hotclean_record_table(), reinterpret_cast<unsigned char*>(&r) + soluble * 8, s);
    // Every recipe of the section gets the same fixed steps, with the ingredient number k + 1
    // making the steps differ from one another. A negative whip start is stored too.
    for (RecipeEntry& e : r.hot.recipes[s]) {
      e.set_mask = kRecipeSugarSet | kRecipeStirrerSet | kRecipeIngredientsSet;
      e.sugar_mode = 9;
      e.stirrer_mode = 1;
      for (unsigned k = 0; k < kRecipeSteps; ++k) {
        e.ingredients[k] = static_cast<uint8_t>(k + 1);
        e.water_ml[k] = 120;
        e.quantity[k] = 22;
        e.delay[k] = 15;
        e.powder_delay[k] = 5;
        e.speed[k] = 70;
        e.whip_start[k] = -5;
        e.whip_stop[k] = 30;
      }
    }
  }
  return r;
}

void BM_WriteSectionRecords(benchmark::State& state) {
  // The record is built once, outside the loop, so only writing is timed.
  const SettingsRecord r = all_sections_set();
  size_t bytes = 0;
  for (auto _ : state) {
    // A new sink each pass keeps the text from growing across passes; as `r` does not change,
    // every pass writes the same number of bytes.
    config::StringSink sink;
    config::write_configuration(sink, r);
    bytes = sink.text.size();
    benchmark::DoNotOptimize(sink.text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteSectionRecords);

void BM_LoadSectionRecords(benchmark::State& state) {
  config::StringSink sink;
  // The text is written once, before the loop, and each pass loads it again into the same record.
  config::write_configuration(sink, all_sections_set());
  const std::string text = sink.text;
  YesPrompter yes;
  SettingsRecord r{};
  for (auto _ : state) {
    DtsReader reader(text.data(), text.size());
    benchmark::DoNotOptimize(load_configuration(&reader, yes, r, true));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadSectionRecords);

}  // namespace
