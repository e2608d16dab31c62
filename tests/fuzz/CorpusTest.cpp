/*
 * Feeds each stored input to the reader it belongs to, whole and then ever shorter, and expects no
 * exception.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "fuzz/FuzzTarget.h"
#include "support/Hex.h"

namespace Zelmor {
namespace {

std::vector<std::string> CorpusLines(const std::string& target) {
    // A file that cannot be opened gives no lines, which the test reports as a missing corpus.
    std::ifstream file(std::filesystem::path(ZELMOR_FUZZ_CORPUS) / (target + ".hex"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

TEST(Corpus, EveryReaderTakesItsInputsWholeAndCutShort) {
    ASSERT_FALSE(FuzzTarget::All().empty());
    for (const auto& [name, check] : FuzzTarget::All()) {
        const std::vector<std::string> lines = CorpusLines(name);
        EXPECT_FALSE(lines.empty()) << name << " has no corpus";
        for (const std::string& line : lines) {
            // Takes one byte off the end each time: an input of three bytes is tried at lengths 3,
            // 2 and 1, but not empty.
            for (std::string input = FromHex(line); !input.empty(); input.pop_back()) {
                EXPECT_NO_THROW(check(input)) << name << ", the first " << input.size() << " bytes of " << line;
            }
        }
    }
}

}  // namespace
}  // namespace Zelmor
