#include <string>

#include <gtest/gtest.h>

#include "launcher/launch_command.hpp"

namespace mervik {
namespace {

TEST(LaunchCommand, ProgramTakesThePlaceOfTheLauncherFileName) {
  struct Case {
    const char* own;
    const char* program;
  };
  const Case cases[] = {
      {"/usr/lib/mervik/Mervik_DTS", "/usr/lib/mervik/Mervik_audit"},
      {"/Mervik_DTS", "/Mervik_audit"},
      {"/opt/dir.with/dots/x", "/opt/dir.with/dots/Mervik_audit"},
      {"Mervik_DTS", "Mervik_audit"},  // no folder at all
  };
  for (const Case& c : cases) {
    LaunchCommand command;
    ASSERT_TRUE(build_launch_command(c.own, kAuditViewerProgram, "a b.DTS", command)) << c.own;
    EXPECT_EQ(command.program, c.program);
    EXPECT_EQ(command.argument, "a b.DTS");
  }
  EXPECT_EQ(program_for(DtsFileKind::Audit), "Mervik_audit");
  EXPECT_EQ(program_for(DtsFileKind::Configuration), "Mervik_Configurator");
}

TEST(LaunchCommand, WholeCommandMustFitTheLimit) {
  const std::string own = "/opt/mervik/Mervik_DTS";
  const std::string_view name = kConfiguratorProgram;
  // Framing: two pairs of quotes, the blank between them and the terminator.
  const size_t room = kCommandLimit - 6 - std::string("/opt/mervik/").size() - name.size();
  LaunchCommand command;
  EXPECT_TRUE(build_launch_command(own, name, std::string(room, 'a'), command));
  EXPECT_EQ(command.argument.size(), room);
  EXPECT_FALSE(build_launch_command(own, name, std::string(room + 1, 'a'), command));

  EXPECT_FALSE(build_launch_command("", name, "a", command));
  // An own path of the whole limit is refused; one that leaves no room for the name too.
  EXPECT_FALSE(build_launch_command("/" + std::string(kCommandLimit - 1, 'd'), name, "", command));
  std::string deep = "/" + std::string(kCommandLimit - 8, 'd') + "/x";  // 8191 bytes
  EXPECT_FALSE(build_launch_command(deep, name, "", command));
}

}  // namespace
}  // namespace mervik
