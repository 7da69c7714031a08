#pragma once

#include <fstream>
#include <string>
#include <utility>
#include <vector>

// The schema tables of schema_tables.txt: per file, its import path and its
// block of lines in the listing form of Testing::DescribeFile.
inline std::vector<std::pair<std::string, std::string>> ReadSchemaTables() {
    std::ifstream in(std::string(VORN_SOURCE_DIR) + "/tests/sdk/Scripts/gRPC/GameConfig/schema_tables.txt");
    std::vector<std::pair<std::string, std::string>> blocks;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("file ", 0) == 0) blocks.push_back({line.substr(5, line.find(' ', 5) - 5), ""});
        if (!blocks.empty()) blocks.back().second += line + "\n";
    }
    return blocks;
}
