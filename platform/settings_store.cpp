/*
 * Keeps each program's settings in an INI file read and written through QSettings at a fixed path.
 * Each read builds a fresh QSettings on the path and returns a value only when its stored type
 * matches the one asked for. Each write goes through write_value, which creates the folder,
 * applies one setValue, syncs and maps the QSettings status to a WriteResult. No QSettings object
 * outlives a call, so every call sees what the file holds at that moment.
 */
#include "platform/settings_store.hpp"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <cstdlib>

namespace mervik {
namespace {

// The length is passed along, so a view that is not null-terminated converts correctly.
QString qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

template <typename Write>
SettingsStore::WriteResult write_value(const std::string& path, Write&& write) {
  QFileInfo file(QString::fromStdString(path));
  // mkpath creates every missing folder above the file and also succeeds when the folder already
  // exists.
  if (!QDir().mkpath(file.absolutePath())) return SettingsStore::WriteResult::AccessError;
  // Taken before QSettings touches the file, so a failed sync can tell a store that could not be
  // created from one that could not be saved.
  bool existed = file.exists();
  QSettings settings(file.absoluteFilePath(), QSettings::IniFormat);
  write(settings);
  // sync writes the file now, so status() reflects that write rather than only the earlier parse.
  settings.sync();
  if (settings.status() == QSettings::NoError) return SettingsStore::WriteResult::Ok;
  return existed ? SettingsStore::WriteResult::SaveError : SettingsStore::WriteResult::CreateError;
}

}  // namespace

std::string SettingsStore::default_path(std::string_view program) {
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored. Example: with it unset and HOME=/home/u, "Configurator"
  // gives /home/u/.config/Mervik/Configurator.conf; with neither set, the path is relative to the
  // current directory.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
    base = std::string(home) + "/.config";
  else
    base = ".config";
  return base + "/Mervik/" + std::string(program) + ".conf";
}

SettingsStore::OpenResult SettingsStore::open_for_reading() const {
  QFileInfo file(QString::fromStdString(path_));
  QFileInfo dir(file.absolutePath());
  // A folder that does not exist falls through to Missing below; one that exists but is not a
  // searchable directory cannot hold a reachable file.
  if (dir.exists() && !(dir.isDir() && dir.isExecutable())) return OpenResult::AccessError;
  if (!file.exists()) return OpenResult::Missing;
  if (!file.isFile() || !file.isReadable()) return OpenResult::OpenError;
  QSettings settings(file.absoluteFilePath(), QSettings::IniFormat);
  return settings.status() == QSettings::NoError ? OpenResult::Ok : OpenResult::OpenError;
}

std::optional<std::vector<uint8_t>> SettingsStore::read_binary(std::string_view name) const {
  QSettings settings(QString::fromStdString(path_), QSettings::IniFormat);
  QVariant value = settings.value(qstring(name));
  // The type must be exactly QByteArray, so a text value gives nothing here and read_text gives
  // nothing for a binary value.
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  QByteArray bytes = value.toByteArray();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::u16string> SettingsStore::read_text(std::string_view name) const {
  QSettings settings(QString::fromStdString(path_), QSettings::IniFormat);
  QVariant value = settings.value(qstring(name));
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  QString text = value.toString();
  // size() counts UTF-16 code units, matching the units copied from utf16().
  return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

SettingsStore::WriteResult SettingsStore::write_binary(std::string_view name, const std::vector<uint8_t>& value) const {
  return write_value(path_, [&](QSettings& s) {
    s.setValue(qstring(name), QByteArray(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size())));
  });
}

SettingsStore::WriteResult SettingsStore::write_text(std::string_view name, std::u16string_view value) const {
  return write_value(path_, [&](QSettings& s) {
    s.setValue(qstring(name), QString::fromUtf16(value.data(), static_cast<qsizetype>(value.size())));
  });
}

}  // namespace mervik
