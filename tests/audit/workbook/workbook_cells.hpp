/*
 * Reads XML Spreadsheet 2003 text by plain string search, not by XML parsing. workbook_sheets
 * finds each Worksheet opening tag and takes its name up to the next quote. It then walks the Row
 * and Data elements that come before that sheet's closing tag, passing each name and cell text
 * through xml_unescaped.
 */
#pragma once
// The cells of an XML Spreadsheet 2003 workbook as the export writes it, sheet by
// sheet and row by row, with the XML escapes undone: what a spreadsheet program shows.
#include <string>
#include <string_view>
#include <vector>

namespace mervik::test {

struct WorkbookSheet {
  std::string name;
  std::vector<std::vector<std::string>> rows;
};

// Undoes only the four entities listed, in one left-to-right pass, so "&amp;lt;" yields "&lt;" and
// not "<"; any other ampersand sequence is copied unchanged.
inline std::string xml_unescaped(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool replaced = false;
    for (auto [entity, c] : {std::pair{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}})
      if (s.substr(i, std::string_view(entity).size()) == entity) {
        out += c;
        i += std::string_view(entity).size();
        replaced = true;
        break;
      }
    if (!replaced) out += s[i++];
  }
  return out;
}

inline std::vector<WorkbookSheet> workbook_sheets(std::string_view xml) {
  std::vector<WorkbookSheet> sheets;
  constexpr std::string_view kSheet = "<Worksheet ss:Name=\"", kSheetEnd = "</Worksheet>", kRow = "<Row",
                             kRowEnd = "</Row>", kData = "<Data ss:Type=\"", kDataEnd = "</Data>";
  for (size_t at = xml.find(kSheet); at != std::string_view::npos; at = xml.find(kSheet, at)) {
    at += kSheet.size();
    const size_t name_end = xml.find('"', at);
    const size_t end = xml.find(kSheetEnd, at);
    // A sheet with no closing quote or no closing tag ends the scan, and the sheets already read
    // are kept.
    if (name_end == std::string_view::npos || end == std::string_view::npos) break;
    WorkbookSheet sheet{xml_unescaped(xml.substr(at, name_end - at)), {}};
    // A Row found past this sheet's end, or npos, is greater than end, so the loop stops there.
    for (size_t row = xml.find(kRow, at); row < end; row = xml.find(kRow, row)) {
      const size_t row_end = xml.find(kRowEnd, row);
      std::vector<std::string> cells;
      for (size_t cell = xml.find(kData, row); cell < row_end; cell = xml.find(kData, cell)) {
        // The text starts after the first "\">" past the Data tag, which closes its Type
        // attribute.
        const size_t value = xml.find("\">", cell) + 2;
        const size_t value_end = xml.find(kDataEnd, value);
        cells.push_back(xml_unescaped(xml.substr(value, value_end - value)));
        cell = value_end;
      }
      sheet.rows.push_back(std::move(cells));
      row = row_end;
    }
    sheets.push_back(std::move(sheet));
    at = end;
  }
  return sheets;
}

}  // namespace mervik::test
