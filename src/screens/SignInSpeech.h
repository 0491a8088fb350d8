#pragma once

#include <string>

// The sign-in forms speak through the cat: the text of `key`, for `seconds`
// (negative: until the next text).
void sayOnCat(const std::string& key, float seconds);
