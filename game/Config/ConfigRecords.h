#pragma once

#include <charconv>
#include <map>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Data/ConfigReader.h"

namespace Popfall {

// Reads the nested record i_Field; an absent one keeps every default.
template <typename Record>
void ReadRecord(Engine::ConfigReader& i_Reader, const char* i_Field, Record& io_Record) {
  Engine::ConfigReader child = i_Reader.Child(i_Field);
  io_Record.Read(child);
}

// Reads {"0": {...}, "1": {...}} into a table keyed by int; entries read themselves. An entry
// whose key is not an integer is logged and skipped.
template <typename Record>
void ReadKeyedTable(Engine::ConfigReader& i_Reader, const char* i_Field, std::map<int, Record>& o_Table) {
  Engine::ConfigReader table = i_Reader.Child(i_Field);
  for (const auto& entry : table.Object().items()) {
    const std::string& key = entry.key();
    int index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size()) {
      Engine::Log::Warn("table '{}': key '{}' is not an integer; entry skipped", i_Field, key);
      continue;
    }
    Record record;
    Engine::ConfigReader child = table.Child(key);
    record.Read(child);
    o_Table[index] = std::move(record);
  }
}

}  // namespace Popfall
