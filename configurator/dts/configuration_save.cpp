/*
 * Joins the EVA-DTS writer to a descriptor sink and to save_file, so both the direct write and the
 * safe save report any failure as one errno value.
 */
#include "configurator/dts/configuration_save.hpp"

#include <cerrno>

#include "configurator/dts/config_writer.hpp"
#include "configurator/dts/output_sink.hpp"

namespace mervik {

int write_configuration_to(int fd, const SettingsRecord& record) {
  config::FdSink sink(fd);
  if (config::write_configuration(sink, record) && sink.flush()) return 0;
  // A failure with no recorded errno is reported as ENOSPC, so 0 is returned only on success.
  return sink.error() != 0 ? sink.error() : ENOSPC;
}

SaveResult save_configuration_file(const std::string& path, const SettingsRecord& record,
                                   std::span<const FileIdentity> inputs) {
  return save_file(path, [&](int fd) { return write_configuration_to(fd, record); }, inputs);
}

}  // namespace mervik
