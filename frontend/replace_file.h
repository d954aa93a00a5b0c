// Writes a whole small file so that the old one stays intact if the program dies half-way.
#pragma once

#include <string>

namespace brantic {

// Writes text to a temporary file beside path, then moves it over path. False if any step
// failed; path is then unchanged and the temporary file is gone.
bool replace_file(const std::string& path, const std::string& text);

}  // namespace brantic
