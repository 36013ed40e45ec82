/*
 * Maps an errno to a text in the user's language. A fixed table pairs the errors of file and media
 * operations with their Message, and any errno not in it falls back to the C library's own text,
 * untranslated. The same table also yields every Message it holds, in table order, for checking
 * the message tables.
 */
#include "common/system_error_text.hpp"

#include <cerrno>
#include <cstring>
#include <array>
#include <iterator>

namespace mervik {

namespace {

// English as the C library words it, so that the tool's English output stays the same.
constexpr Message kIo{"Ошибка ввода/вывода", "Input/output error", "Eingabe-/Ausgabefehler",
                      "Erreur d'entrée/sortie"};
constexpr Message kNoSpace{"На устройстве не осталось места", "No space left on device",
                           "Auf dem Gerät ist kein Speicherplatz mehr verfügbar",
                           "Aucun espace disponible sur le périphérique"};
// EFBIG is what a write beyond the process's file-size limit fails with once SIGXFSZ no longer
// stops the process.
constexpr Message kTooLarge{"Файл слишком велик", "File too large", "Datei zu groß", "Fichier trop volumineux"};
constexpr Message kQuota{"Превышена дисковая квота", "Disk quota exceeded", "Das Speicherkontingent ist überschritten",
                         "Quota de disque dépassé"};
constexpr Message kAccess{"Отказано в доступе", "Permission denied", "Keine Berechtigung", "Permission refusée"};
constexpr Message kNotPermitted{"Операция не разрешена", "Operation not permitted", "Die Operation ist nicht erlaubt",
                                "Opération non permise"};
constexpr Message kReadOnlyMedium{"Файловая система доступна только для чтения", "Read-only file system",
                                  "Das Dateisystem ist nur lesbar",
                                  "Système de fichiers accessible en lecture seule"};
constexpr Message kMissing{"Нет такого файла или каталога", "No such file or directory",
                           "Datei oder Verzeichnis nicht gefunden", "Aucun fichier ou dossier de ce nom"};
constexpr Message kNotFolder{"Это не каталог", "Not a directory", "Ist kein Verzeichnis", "N'est pas un dossier"};
constexpr Message kFolder{"Это каталог", "Is a directory", "Ist ein Verzeichnis", "Est un dossier"};
constexpr Message kNameTooLong{"Слишком длинное имя файла", "File name too long", "Dateiname zu lang",
                               "Nom de fichier trop long"};
constexpr Message kLinkLoop{"Слишком много уровней символьных ссылок", "Too many levels of symbolic links",
                            "Zu viele Ebenen symbolischer Verknüpfungen", "Trop de niveaux de liens symboliques"};
constexpr Message kNoDevice{"Нет такого устройства", "No such device", "Kein solches Gerät",
                            "Aucun périphérique de ce type"};
constexpr Message kNoDeviceOrAddress{"Нет такого устройства или адреса", "No such device or address",
                                     "Kein solches Gerät und keine solche Adresse",
                                     "Aucun périphérique ni adresse de ce type"};
constexpr Message kBusy{"Устройство или ресурс занято", "Device or resource busy", "Gerät oder Ressource belegt",
                        "Périphérique ou ressource occupé"};

// An input that holds nothing the reader looks for (an empty audit file).
constexpr Message kNoData{"Нет данных", "No data available", "Keine Daten verfügbar", "Aucune donnée disponible"};

// Each entry points at one of the texts above; all of them have static storage, so the pointers
// stay valid for the whole run.
struct Entry {
  int error;
  const Message* text;
};

// system_error_text searches this front to back, so if one errno stood twice, the first entry
// would be the one used.
constexpr Entry kEntries[] = {
    {EIO, &kIo},           {ENOSPC, &kNoSpace},       {EFBIG, &kTooLarge},     {EDQUOT, &kQuota},
    {EACCES, &kAccess},    {EPERM, &kNotPermitted},   {EROFS, &kReadOnlyMedium}, {ENOENT, &kMissing},
    {ENOTDIR, &kNotFolder}, {EISDIR, &kFolder},       {ENAMETOOLONG, &kNameTooLong}, {ELOOP, &kLinkLoop},
    {ENODEV, &kNoDevice},  {ENXIO, &kNoDeviceOrAddress}, {EBUSY, &kBusy},
    {ENODATA, &kNoData},
};

// Built at compile time from kEntries, in the same order, so system_error_messages can return a
// span over a static array without building anything per call.
constexpr auto kMessages = [] {
  std::array<const Message*, std::size(kEntries)> list{};
  for (size_t i = 0; i < list.size(); ++i) list[i] = kEntries[i].text;
  return list;
}();

}  // namespace

// The walk compares error exactly, so 0, a negative value or any errno absent from the table falls
// through to strerror.
std::string system_error_text(int error, uint8_t language_index) {
  for (const Entry& e : kEntries)
    if (e.error == error) return std::string(message_text(*e.text, language_index));
  // strerror's text is copied into the returned string at once, before a later strerror call can
  // overwrite a buffer it may reuse.
  return std::strerror(error);
}

std::span<const Message* const> system_error_messages() { return kMessages; }

}  // namespace mervik
