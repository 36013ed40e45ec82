#pragma once
// The configuration file written by write_configuration through the safe save: a
// failure never leaves a half-written file in place of a good one.
#include <span>
#include <string>

#include "common/safe_save.hpp"
#include "configurator/model/settings_record.hpp"

namespace mervik {

// The configuration written straight to an open descriptor (standard output): 0, or
// the errno of the failed write.
int write_configuration_to(int fd, const SettingsRecord& record);

// `inputs`: the files the record was read from in this run, which are never replaced.
SaveResult save_configuration_file(const std::string& path, const SettingsRecord& record,
                                   std::span<const FileIdentity> inputs = {});

}  // namespace mervik
