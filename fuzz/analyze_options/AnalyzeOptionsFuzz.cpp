// sfanalyze's command line: the input's NUL-separated parts are the
// arguments after the program name.
#include "AnalyzeOptions.h"
#include "FuzzCheck.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<std::string> words{"sfanalyze"};
    // Empty input still yields one empty argument; "a", NUL, "b" yields two.
    words.emplace_back();
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    std::vector<char *> argv;
    // Pointers are taken only once words is complete, since growing it could move the strings.
    for (std::string &word : words)
        argv.push_back(word.data());
    // Ends the array with null as main's argv does; argc leaves it out.
    argv.push_back(nullptr);

    std::string error;
    const std::optional<AnalyzeOptions> options =
        parseAnalyzeOptions(static_cast<int>(words.size()), argv.data(), error);
    // A rejection must explain itself.
    if (!options)
        FUZZ_CHECK(!error.empty());
    else
        FUZZ_CHECK(!options->window || (*options->window >= 0 && *options->window <= 5));
    return 0;
}
