/*
 * Holds the error given when a command's output would overwrite one of its inputs, along with the
 * list of this file's messages.
 */
#pragma once
// Messages of the commands that check and rewrite files.
#include "common/message.hpp"

namespace mervik::msg {

// The slot takes the output name.
inline constexpr Message cli_output_is_input{
    "Выходной файл «%s» совпадает с входным. Выберите для результата другое имя.",
    "The output file \"%s\" is the input file. Choose another name for the result.",
    "Die Ausgabedatei „%s“ ist die Eingabedatei. Wählen Sie für das Ergebnis einen anderen Namen.",
    "Le fichier de sortie «\u00a0%s\u00a0» est le fichier d'entrée. Choisissez un autre nom pour le résultat."};
inline constexpr const Message* config_cli_messages[] = {&cli_output_is_input};

}  // namespace mervik::msg
